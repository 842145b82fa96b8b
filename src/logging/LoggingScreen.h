// SPDX-License-Identifier: MIT
// The logging screen: QSO entry in automatic or manual entry (Program().autoEntry), until Esc.
#pragma once

void LoggingScreen();
