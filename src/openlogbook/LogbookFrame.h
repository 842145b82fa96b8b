// SPDX-License-Identifier: MIT
// The logbook frame: title line, and when full the entry-count line and the bottom rule.
#pragma once

void LogbookFrame(bool full);
