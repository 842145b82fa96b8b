// SPDX-License-Identifier: MIT
// The output channel of dupe-wbl: a text file or the printer "LPT1:". A text file is written
// whole when it is closed (through a temporary file, synced), so no cut file is ever left;
// printer lines are gathered and sent in large pieces, and a printer that fails ends the
// program with its message.
#pragma once
#include <string>

class DupeOutput {
 public:
  void OpenFile(const std::string& name);   // replaced when closed
  void OpenPrinter();
  void Reserve(size_t bytes);               // room for a file's text, so it grows in one step
  void Write(const std::string& bytes);
  void Line(const std::string& line = "");  // the line and CR LF
  void Close();                             // the file written, or what is left printed
  // Ending early (Esc, a failure): what was printed stays printed, a file is not written.
  ~DupeOutput();

 private:
  void SendToPrinter();
  std::string pending_;
  std::string fileName_;
  bool toPrinter_ = false;
  bool open_ = false;
};
