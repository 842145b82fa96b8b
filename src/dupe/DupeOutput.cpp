// SPDX-License-Identifier: MIT
// Text file output on a file channel, printer output through the printer conventions.
#include "dupe/DupeOutput.h"
#include "dupe/DupeJob.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "print/PrinterDevice.h"

namespace {

constexpr int kOutputChannel = 2;
constexpr size_t kPieceSize = 1 << 16;

}  // namespace

void DupeOutput::OpenFile(const std::string& name) {
  Close();
  try {
    platform::FileOpen(kOutputChannel, name, platform::FileMode::Output);
  } catch (const platform::ProgramError&) {
    throw DupeFailure("Cannot create the file " + name);
  }
  toPrinter_ = false;
  open_ = true;
}

void DupeOutput::OpenPrinter() {
  Close();
  toPrinter_ = true;
  open_ = true;
}

void DupeOutput::Write(const std::string& bytes) {
  pending_ += bytes;
  if (pending_.size() >= kPieceSize) Flush();
}

void DupeOutput::Line(const std::string& line) { Write(line + kPrinterLineEnd); }

void DupeOutput::Flush() {
  if (!open_ || pending_.empty()) return;
  std::string piece;
  piece.swap(pending_);
  if (toPrinter_) {
    if (!PrinterSend(piece)) {
      open_ = false;
      throw DupeFailure("Printer Fault");
    }
    return;
  }
  try {
    platform::FileWrite(kOutputChannel, piece);
  } catch (const platform::ProgramError& error) {
    open_ = false;
    throw DupeFailure("Cannot write the file " + platform::FilePath(kOutputChannel) +
                      " (error " + std::to_string(error.number) + ")");
  }
}

void DupeOutput::Close() {
  if (!open_) return;
  Flush();
  if (!toPrinter_) platform::FileClose(kOutputChannel);
  open_ = false;
}

DupeOutput::~DupeOutput() {
  // Ending early (Esc, a failure) still leaves what was written; a second failure is dropped.
  try {
    Close();
  } catch (const DupeFailure&) {
  }
}
