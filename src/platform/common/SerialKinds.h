// SPDX-License-Identifier: MIT
// The device kinds every backend offers, one opener per kind, and the factory that picks one
// by the name's prefix. A backend's SerialOpen adds its own kinds in front of these. A new
// kind is one file with its opener (a peer inside the program derives from PeerDevice) and
// one line in OpenCommonKind.
#pragma once
#include <memory>
#include <string>
#include "platform/Serial.h"

namespace platform::serial {

std::unique_ptr<SerialDevice> OpenTermiosDevice(const std::string& path,
                                                const SerialSettings& settings, std::string& error);
// Puts every open terminal device's settings back; safe in a signal handler (program end).
void RestoreLinesFromSignal();
std::unique_ptr<SerialDevice> OpenTcpDevice(const std::string& hostPort, std::string& error);

// A rig driven by hamlib, answering the radio link's commands: "MODEL:DEVICE[:BAUD]", and a
// running rigctld at "HOST:PORT".
std::unique_ptr<SerialDevice> OpenHamlibDevice(const std::string& target, std::string& error);
std::unique_ptr<SerialDevice> OpenRigctldDevice(const std::string& hostPort, std::string& error);
// True when the hamlib plug-in is there to drive such ports (it is loaded by the question).
bool HamlibInstalled();

std::unique_ptr<SerialDevice> OpenCommonKind(const std::string& name,
                                             const SerialSettings& settings, std::string& error);

}  // namespace platform::serial
