// SPDX-License-Identifier: MIT
// The clock refresh between input polls.
#include "logging/ClockRefresh.h"

void ClockRefresh() {}
