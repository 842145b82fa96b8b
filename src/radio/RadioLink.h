// SPDX-License-Identifier: MIT
// The radio control link: opening and identifying the radio, one command and its reply with
// the time-outs and error counting, the status poll, and the frequency conversions.
#pragma once
#include <string>

constexpr int kRadioBaud = 4800;
constexpr int kRadioStopBits = 2;

// Takes the radio port from the configuration; a configured radio is enabled again.
void RadioConfigure(int port);

void RadioInit();
std::string RadioCommand(const std::string& command);
void RadioPoll();

// Closes the TNC port and the radio port.
void RadioClosePorts();

// 11 digits in Hz to the parts of the frequency text: MHz without leading zeros, kHz, the
// hundreds and tens of Hz. The caller joins them with ".".
void DigitsToText(const std::string& digits, std::string& mhz, std::string& khz, std::string& hz);
std::string FrequencyText(const std::string& digits);
std::string TextToDigits(const std::string& text);

// The mode name of a mode digit "1"-"7", else "".
std::string ModeName(const std::string& digit);
