// SPDX-License-Identifier: MIT
// The headless screen, speaker, printer, shell and lifecycle: everything recorded for tests.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "platform/Headless.h"
#include "platform/Lifecycle.h"
#include "platform/Printer.h"
#include "platform/Process.h"
#include "platform/Sound.h"
#include "platform/Video.h"
#include "platform/common/PrinterDevice.h"
#include "platform/headless/HeadlessState.h"

namespace platform::headless {
namespace {

// Replaces screen, speaker, printer and shell with plain memory, so that a test can set up
// failures first and read afterwards what the program did. The test's functions and the platform
// functions further down meet in the one Devices object behind D(). Reset returns it, the cell
// array and the script to their starting state. With LOGWBL_PRINTER set, printing goes to the real
// device instead of the recorded text.
constexpr double kTicksPerSecond = 18.2;

struct Devices {
  bool colour = true;
  bool shown = true;   // the terminal is large enough for the screen
  std::vector<ToneRecord> tones;
  std::string printerOutput;
  bool printerFails = false;
  int printerFailingOpens = 0;
  long long printerBytesLeft = -1;   // -1: no limit
  bool printerCloseFails = false;
  bool printerOpen = false;
  bool printerDevice = false;  // LOGWBL_PRINTER is set: the real device is used
  std::vector<std::string> shellCommands;
  int shellStatus = 0;
};

Devices& D() {
  static Devices devices;
  return devices;
}

}  // namespace

void Reset(const LocalDateTime& start) {
  VideoMemory& v = Video();
  v = VideoMemory{};
  v.cursorVisible = false;
  // Must come before the state is replaced, since that clears printerDevice and the real device
  // would be left open.
  if (D().printerDevice) printer::DeviceClose();
  D() = Devices{};
  ResetScript(start);
}

void SetColour(bool colour) { D().colour = colour; }
void SetScreenShown(bool shown) { D().shown = shown; }

const std::vector<ToneRecord>& Tones() { return D().tones; }
void ClearTones() { D().tones.clear(); }

std::string RowText(int row) { return Text(row, 1, kScreenCols); }

// Text longer than the rest of its row runs on into the next one and stops at the last cell of the
// screen. A start outside the screen gives an empty string.
std::string Text(int row, int col, int length) {
  std::string out;
  if (row < 1 || col < 1 || col > kScreenCols) return out;
  int index = (row - 1) * kScreenCols + (col - 1);
  for (int i = 0; i < length && index < kScreenRows * kScreenCols; ++i, ++index)
    out += static_cast<char>(Video().cells[index / kScreenCols][index % kScreenCols].ch);
  return out;
}

uint8_t AttrAt(int row, int col) {
  if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols) return 0;
  return Video().cells[row - 1][col - 1].attr;
}

const std::string& PrinterOutput() { return D().printerOutput; }
void SetPrinterFails(bool fails) { D().printerFails = fails; }
// Counts down by open: with 2, the next two opens fail and the third goes through.
void SetPrinterFailsFor(int opens) { D().printerFailingOpens = opens; }
void SetPrinterTakes(long long bytes) { D().printerBytesLeft = bytes; }
void SetPrinterCloseFails(bool fails) { D().printerCloseFails = fails; }

const std::vector<std::string>& ShellCommands() { return D().shellCommands; }
void SetShellStatus(int status) { D().shellStatus = status; }

}  // namespace platform::headless

namespace platform {

using headless::D;

bool VideoHasColour() { return D().colour; }
bool VideoShown() { return D().shown; }
void VideoRender() {}

void Tone(int hertz, double ticks) {
  D().tones.push_back({hertz, ticks});
  // A tone holds up the program, so the virtual clock moves by its length: 9.1 ticks are 500 ms.
  // ToneStart does not wait and leaves the clock alone.
  if (ticks > 0) headless::Advance(static_cast<int64_t>(std::lround(ticks * 1000.0 / headless::kTicksPerSecond)));
}

void ToneStart(int hertz, double ticks) { D().tones.push_back({hertz, ticks}); }

bool PrinterOpen() {
  // Tested before the countdown, so opens refused here do not use it up.
  if (D().printerFails) return false;
  if (D().printerFailingOpens > 0) {
    --D().printerFailingOpens;
    return false;
  }
  const char* env = std::getenv("LOGWBL_PRINTER");
  D().printerDevice = env && *env;
  if (D().printerDevice) {
    D().printerOpen = printer::DeviceOpen(printer::Target());
  } else {
    D().printerOpen = true;
  }
  return D().printerOpen;
}

bool PrinterWrite(const std::string& bytes) {
  if (D().printerFails || !D().printerOpen) return false;
  if (D().printerDevice) return printer::DeviceWrite(bytes);
  if (D().printerBytesLeft >= 0) {
    // A write over the limit is stored in part and reported as failed: with 10 bytes left, writing
    // 8 succeeds, then writing 5 stores 2 and returns false.
    const size_t taken = std::min<size_t>(bytes.size(), static_cast<size_t>(D().printerBytesLeft));
    D().printerOutput += bytes.substr(0, taken);
    D().printerBytesLeft -= static_cast<long long>(taken);
    return taken == bytes.size();
  }
  D().printerOutput += bytes;
  return true;
}

bool PrinterClose() {
  bool ok = !D().printerDevice || printer::DeviceClose();
  // The set failure applies only to an open printer, so closing one that is already closed does
  // not report it.
  if (D().printerCloseFails && D().printerOpen) ok = false;
  D().printerOpen = false;
  return ok;
}

int RunShellCommand(const std::string& command) {
  D().shellCommands.push_back(command);
  return D().shellStatus;
}

void PlatformStart() {}
void PlatformStartCommandLine() {}
void PlatformEndWithParent() {}
void PlatformSetName(const std::string&) {}
void PlatformStop() {}
void PlatformSuspend() {}
void PlatformResume() {}

// Throws instead of ending the process, so a test can catch the fatal exit and look at its
// message.
[[noreturn]] void PlatformFatal(const std::string& message) { throw headless::FatalExit(message); }

}  // namespace platform
