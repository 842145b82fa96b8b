// SPDX-License-Identifier: MIT
// Base address and interrupt line of serial ports 3 and 4, defined when the radio or the TNC
// uses them; read by the serial driver.
#pragma once

struct PortDefinition {
  bool defined = false;
  int baseAddress = 0;
  int irq = 0;
};

struct PortDefinitions {
  PortDefinition port3;   // 3E8h, IRQ 2 when used
  PortDefinition port4;   // 2E8h, IRQ 5 when used
};

PortDefinitions& PortDefs();

// Defines port 3 and/or 4 from the radio and TNC ports of the configuration.
void DefineExtraPorts();
