// SPDX-License-Identifier: MIT
// The command line given to the shell for a configured program name with placeholders.
#pragma once
#include <optional>
#include <string>
#include "logstore/LogRecord.h"

// A command without "%" is used unchanged. Otherwise it is cut at its first "%", and then, in
// this order and each only when the command holds it anywhere, the entry's CALLSIGN ("%C"),
// FREQUENCY ("%F") and custom field ("%T") are appended, trailing blanks removed, with nothing
// between them. Each value goes in as one shell-quoted word, so that no text of a QSO (a
// callsign from a cluster spot, say) can run a command of its own; for that the cut command
// must not leave a quote open before the values: the user's own quote just before the "%" is
// dropped, one opened earlier is closed, and a backslash at the cut is dropped. A cut inside
// a backquote cannot be made safe: nullopt, the command is not run.
std::optional<std::string> BuildShellCommand(const std::string& command, const LogRecord& entry);
