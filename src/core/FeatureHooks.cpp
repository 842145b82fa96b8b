// SPDX-License-Identifier: MIT
// The calls the lower layers make upwards: the toolkit's idle refresh, date separators and
// <Ctrl> Commands box; the spot window's hand-over; the logging screen's worked-before view;
// the setup screen's logbook prompt; the WSJT-X link's saves and the group network's
// merge at the idle save points.
#include "core/FeatureHooks.h"

#include <string>
#include "core/RunProgram.h"
#include "logging/ClockRefresh.h"
#include "logging/LoggingHooks.h"
#include "logging/LoggingState.h"
#include "openlogbook/OpenLogbook.h"
#include "packet/PacketClusterWindow.h"
#include "packet/PacketHooks.h"
#include "packet/TncTerminal.h"
#include "radio/RadioState.h"
#include "review/Views.h"
#include "screen/ToolkitHooks.h"
#include "setup/Config.h"
#include "setupscreen/SetupHooks.h"
#include "network/NetworkLink.h"
#include "network/TalkPrompt.h"
#include "wsjtx/WsjtxService.h"

namespace {

// Opens a window of the TNC; false when no TNC is configured.
bool WithTnc(void (*window)()) {
  if (!Cfg().tncPresent) return false;
  window();
  return true;
}

void RegisterToolkitHooks() {
  ToolkitHooks& hooks = ToolkitHook();
  hooks.idleRefresh = ClockRefresh;
  hooks.dateSeparators = [] { return Cfg().dateFormat.find('-') != std::string::npos; };
  hooks.shellProgram = [](int which) {
    return which == 1 ? Cfg().shellProgram1 : Cfg().shellProgram2;
  };
  hooks.runProgram = RunProgram;
  hooks.tncTerminal = [] { return WithTnc(TncTerminal); };
  hooks.packetCluster = [] { return WithTnc(PacketClusterWindow); };
  // While the box waits the radio is not polled; afterwards its panel is drawn again.
  hooks.holdRadio = [](bool hold) {
    Radio().pollingSuspended = hold;
    if (!hold && Cfg().radioPresent) Radio().panelDue = true;
  };
}

}  // namespace

void RegisterFeatureHooks() {
  RegisterToolkitHooks();
  PacketHook().spotTaken = [] {
    Logging().spotWaiting = true;
    Logging().keepEntry = false;
  };
  LoggingHook().workedBeforeView = WorkedBeforeView;
  LoggingHook().idleSaveWork = [] {
    ServiceWsjtx();
    ServiceNetwork();
  };
  LoggingHook().talkToGroup = TalkToGroup;
  SetupHook().reopenLogbook = [] { OpenOrLoad(false); };
}
