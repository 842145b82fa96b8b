// SPDX-License-Identifier: MIT
// Wiring the lower layers' hooks to the features above them, once at start-up.
#pragma once

void RegisterFeatureHooks();
