// SPDX-License-Identifier: MIT
// The printer as the output channel of one run (logbook pages, labels, search matches): opened
// on the first write, so a run left before anything is printed sends nothing at all.
#pragma once
#include <string>

// Sends bytes as they are; a printer that cannot be opened or written raises the printer
// fault (ProgramError 25).
void PrintChannelWrite(const std::string& bytes);
// Ends the run's output; harmless when nothing was written. False when the output did not
// reach the printer in full (a printer command that failed or died).
bool PrintChannelClose();
// Ends a run that went to its end: a printer that did not take the output in full raises
// the printer fault.
void PrintChannelFinish();

// Closes the channel when a run ends, by return or by an error on its way to the trap; a
// run that printed calls PrintChannelFinish to learn whether the printer took it all.
struct PrintChannelRun {
  PrintChannelRun() = default;
  PrintChannelRun(const PrintChannelRun&) = delete;
  PrintChannelRun& operator=(const PrintChannelRun&) = delete;
  ~PrintChannelRun() { PrintChannelClose(); }
};
