// SPDX-License-Identifier: MIT
// Ports 3 and 4 have no standard address; the configuration fixes the ones they use.
#include "setup/PortDefinitions.h"

#include "setup/Config.h"

PortDefinitions& PortDefs() {
  static PortDefinitions definitions;
  return definitions;
}

void DefineExtraPorts() {
  const Config& c = Cfg();
  PortDefinitions& defs = PortDefs();
  if (c.radioPort == 3 || c.tncPort == 3) defs.port3 = {true, 0x3E8, 2};
  if (c.radioPort == 4 || c.tncPort == 4) defs.port4 = {true, 0x2E8, 5};
}
