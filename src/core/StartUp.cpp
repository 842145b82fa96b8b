// SPDX-License-Identifier: MIT
// Start-up in its fixed order, and the program's run around it.
#include "core/StartUp.h"
#include <cstdio>
#include <exception>
#include "awards/NewOneMark.h"
#include "core/CommandLine.h"
#include "core/ErrorTrap.h"
#include "core/FeatureHooks.h"
#include "core/MainMenu.h"
#include "logging/ClockRefresh.h"
#include "state/ProgramState.h"
#include "core/TitleScreen.h"
#include "dxdata/PrefixIndex.h"
#include "logstore/LogRecord.h"
#include "logstore/LogStore.h"
#include "openlogbook/OpenLogbook.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Lifecycle.h"
#include "radio/RadioLink.h"
#include "screen/Mouse.h"
#include "screen/ScreenParams.h"
#include "screen/Video.h"
#include "setup/Config.h"
#include "setup/ContestSettings.h"
#include "setupscreen/ContestSetup.h"
#include "setupscreen/LoadConfig.h"
#include "network/NetworkLink.h"
#include "wsjtx/WsjtxLink.h"
#include "wsjtx/WsjtxService.h"

namespace {

constexpr int kQslLabelWidth = 34;
constexpr int kMemoryReserve = 17000;

// The mouse pointer may not leave the text screen.
void InitMouse() {
  ScreenParams& sp = Params();
  if (MouseButtons() == 0) return;
  sp.top = 1;
  sp.left = 1;
  sp.bottom = sp.rows;
  sp.right = sp.columns;
  MouseRange(sp);
}

constexpr const char* kWaitingQsosFile = "WSJTX-WAITING.ADI";

// QSOs logged in WSJT-X or JTDX reach the logbook at the idle save points (the logging
// hooks); a port that cannot be opened is reported on the main menu.
void StartWsjtxLink() {
  std::string error;
  if (!WsjtxStart(error)) Program().pendingMessage = "WSJT-X: " + error.substr(0, 60);
}

// The station joins its multi-station group once its logbook is loaded.
void StartNetwork() {
  std::string error;
  if (!NetworkStart(error)) Program().pendingMessage = "NETWORK: " + error.substr(0, 60);
}

// What is still waiting at the end is kept as ADIF beside the logbooks, for an import.
void StopWsjtxLink() {
  if (!WsjtxRunning()) return;
  WsjtxStop();
  const int kept = KeepWaitingWsjtxQsos(Program().homeDirectory + kWaitingQsosFile);
  if (kept > 0)
    std::fprintf(stderr, "log-wbl: %d QSO(s) from WSJT-X could not be saved; they are in %s\n", kept,
                 kWaitingQsosFile);
}

std::string HomeDirectory() {
  std::string dir = platform::CurrentDirectory();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

bool StartUp(const std::string& tail) {
  ProgramState& program = Program();
  ResetEntryRecord();
  program.lastQsoTime = LocalNowDateTime();
  program.menuCol = 3;
  program.menuRow = 15;
  const CommandLine line = ParseCommandLine(tail);
  if (line.monochrome) program.monochrome = true;

  Params().memoryReserve = kMemoryReserve;
  DetectScreen(Params());
  if (LastToolkitError() == -1) return false;
  InitMouse();

  LoadConfig(true);
  LoadPrefixIndex();
  RegisterAwardHooks();
  program.homeDirectory = HomeDirectory();
  program.logbookName = line.logbookName;
  program.nameGiven = line.nameGiven;
  MouseHide();

  if (line.contest) {
    program.contestMode = true;
    ContestSetup();
    if (line.contestLogbook) program.logbookName = Contest().logbookName;
  } else if (!line.nameGiven) {
    TitleScreen();
  }
  program.qslLabelLine = FitField("TNX for QSO from: " + RightTrim(Cfg().callsign),
                                  kQslLabelWidth);
  OpenOrLoad(program.nameGiven);
  StartWsjtxLink();
  StartNetwork();
  program.trapArmed = true;
  try {
    RadioInit();
  } catch (const platform::ProgramError& error) {
    TrapError(error.number);  // no interface answering: "Radio I/O ERROR" on the main menu
  }
  return true;
}

std::string FatalMessage(int number, const std::string& detail) {
  std::string text = kProgramName + ": " + TrapMessage(number);
  // The plain "error N" of a bare error number says nothing more than the message.
  if (!detail.empty() && detail != "error " + std::to_string(number)) text += " (" + detail + ")";
  return text;
}

int RunLogWbl(const std::string& tail) {
  // A tail that cannot be read is reported before the terminal is taken over.
  const std::string error = ParseCommandLine(tail).error;
  if (!error.empty()) {
    std::fprintf(stderr, "log-wbl: %s (the switches are /M and /C)\n", error.c_str());
    return 2;
  }
  RegisterFeatureHooks();
  platform::PlatformStart();
  try {
    if (!StartUp(tail)) {
      platform::PlatformStop();
      return 1;
    }
    MainMenuLoop();
    ServiceWsjtx();
    ServiceNetwork();
    NetworkStop();
  } catch (const platform::headless::ScriptExhausted&) {
    platform::PlatformStop();
    throw;
  } catch (const platform::ProgramError& error) {
    platform::PlatformFatal(FatalMessage(error.number, error.what()));
  } catch (const std::exception& error) {
    platform::PlatformFatal(kProgramName + ": " + error.what());
  }
  platform::PlatformStop();
  StopWsjtxLink();
  return 0;
}
