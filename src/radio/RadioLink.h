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

// Takes the name of the radio from its port when the port knows it (a rig driven by hamlib).
void RadioTakePortName();

// Closes the TNC port and the radio port.
void RadioClosePorts();

// 11 digits in Hz to the parts of the frequency text: MHz without leading zeros, kHz, the
// hundreds and tens of Hz. The caller joins them with ".".
void DigitsToText(const std::string& digits, std::string& mhz, std::string& khz, std::string& hz);
std::string FrequencyText(const std::string& digits);
// On a port whose frequency field holds every MHz digit (Radio().wholeFrequency) a frequency
// text or a plain MHz number converts with its whole MHz part; other texts (kHz values), and
// every text of a radio of the model table, by the MHz width of the model.
std::string TextToDigits(const std::string& text);
// A plain MHz number (145.0001) to 11 digits, its whole MHz part kept.
std::string MhzToDigits(const std::string& mhz);
// True when DIGITS are 11 digits of a frequency above 0 Hz: what may be sent to set a VFO.
bool FrequencySendable(const std::string& digits);

// The mode name of a mode digit "1"-"7", else "".
std::string ModeName(const std::string& digit);
