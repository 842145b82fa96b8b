// SPDX-License-Identifier: MIT
// Program entry of LOG-WBL.
#include "platform/Lifecycle.h"

int main(int argc, char** argv) {
  platform::PlatformStart();
  platform::PlatformStop();
  return 0;
}
