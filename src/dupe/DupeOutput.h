// SPDX-License-Identifier: MIT
// The output channel of dupe-wbl: a text file or the printer "LPT1:". Lines are gathered and
// sent in large pieces; a printer that fails ends the program with its message.
#pragma once
#include <string>

class DupeOutput {
 public:
  void OpenFile(const std::string& name);   // created or overwritten
  void OpenPrinter();
  void Write(const std::string& bytes);
  void Line(const std::string& line = "");  // the line and CR LF
  void Close();                             // sends what is left
  ~DupeOutput();

 private:
  void Flush();
  std::string pending_;
  bool toPrinter_ = false;
  bool open_ = false;
};
