// SPDX-License-Identifier: MIT
// Loading the configuration at start-up and from the menus: read LOG-WBL.CFG, derive the
// settings in use, and open the setup screen when asked or when the file was not complete.
#include "setupscreen/LoadConfig.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "setup/ConfigFile.h"
#include "radio/RadioLink.h"
#include "setup/PortDefinitions.h"
#include "setupscreen/SetupScreen.h"

namespace {

// False when the file is missing, short, garbled or unreadable: the setup screen is needed.
bool ReadWithoutFailing() {
  try {
    return ReadConfigFile();
  } catch (const platform::ProgramError&) {
    return false;
  }
}

}  // namespace

void LoadConfig(bool loadOnly) {
  // A rewrite of the file killed part-way leaves its temporary file; the file itself is whole.
  platform::RemoveRewriteTemporaries(kConfigFileName);
  const bool complete = ReadWithoutFailing();
  ComputeDerivedValues();
  ComputeScreenAttributes();
  DefineExtraPorts();
  RadioConfigure(Cfg().radioPort);
  if (loadOnly && complete) return;
  SetupScreen();
}
