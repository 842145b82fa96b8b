// SPDX-License-Identifier: MIT
// The standings screen: the award report of the loaded logbook, scrolled by the arrows and
// the page keys, left with Esc.
#pragma once

void AwardsScreen();
