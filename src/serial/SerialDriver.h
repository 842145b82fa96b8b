// SPDX-License-Identifier: MIT
// The serial port driver: ports 1-16 bound to two slots, 2048-byte receive and transmit rings
// fed by one I/O thread per open port, and a status code from every operation.
#pragma once
#include <string>

constexpr int kComOk = 0;
constexpr int kComBadPort = -1;
constexpr int kComBadBaud = -2;
constexpr int kComBadParity = -3;
constexpr int kComBadStopBits = -4;
constexpr int kComBadDataBits = -5;
constexpr int kComNotOpen = -7;
constexpr int kComNoRoom = -8;
constexpr int kComNoDevice = -9;
constexpr int kComBadIrq = -14;
constexpr int kComNoSlot = -26;

constexpr int kComRingSize = 2048;
constexpr int kComReadLimit = 1024;
constexpr int kModemCts = 0x10;  // bit 4 of the modem status

void ComSetPort(int port, int base, int irq, int& status);
// Baud 38400, 57600 and 115200 are passed as -384, -576 and -1152.
void ComOpen(int port, int baud, int parity, int stopBits, int dataBits, int& status);
void ComClose(int port, int& status);
std::string ComRead(int port, int maximum, int& status);
void ComWrite(int port, const std::string& text, int& status);
void ComLineStatus(int port, int& lineStatus, int& modemStatus, int& status);
int ComRxCount(int port, int& status);
int ComFindChar(int port, int ch, int& status);
void ComSetTxTranslation(int port, const std::string& character, const std::string& replacement,
                         int enable, int& status);

// The UART divisor of a baud value of the table, 0 for a value not in it.
int ComDivisor(int baud);

// With enable nonzero the port's device is opened again by its I/O thread whenever it goes
// away (a stream's far end closed it, an adapter was unplugged), after a pause that grows
// with every try that fails. Set before ComOpen; kept until the program ends.
void ComSetReconnect(int port, int enable, int& status);
// The pause before the next try to reopen after that many failed tries, in milliseconds.
int ComRetryPauseMs(int failures);

// What an open port's device is connected to.
struct ComLinkState {
  bool open = false;    // the port is open
  bool linked = false;  // its device is connected to the far end now
  int links = 0;        // connections made since the port was opened
  bool stream = false;  // a TCP stream rather than a line
  std::string target;   // HOST:PORT of a stream, else the device name
};
ComLinkState ComLink(int port);

// Why the port's device cannot be used (it failed to open, or it went away), "" when nothing
// is known; and the name of the radio behind it when the device knows one.
std::string ComFault(int port);
std::string ComModelName(int port);
// What the open port's device says of its rig: every MHz digit in its frequency field, and
// a last reading too old to trust.
bool ComWholeFrequency(int port);
bool ComStale(int port);
// True while the port is open on a stream (TCP), which has no line to reset by reopening.
bool ComStream(int port);

// Closes every port, puts the devices back and frees both slots (program end).
void ComShutdown();
