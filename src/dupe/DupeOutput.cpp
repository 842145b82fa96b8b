// SPDX-License-Identifier: MIT
// Text files replaced whole, printer output through the printer conventions.
#include "dupe/DupeOutput.h"
#include "dupe/DupeJob.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "print/PrinterDevice.h"

namespace {

// Gathers text in one buffer and delivers it by target: a file is replaced whole on Close, while
// the printer gets a piece whenever this size is reached and the rest on Close. Opening either
// target first closes the one before.
constexpr size_t kPieceSize = 1 << 16;

}  // namespace

void DupeOutput::OpenFile(const std::string& name) {
  Close();
  // Refused at opening, before a whole log is formatted for a name that cannot be written.
  if (platform::PathKindOf(name) == platform::PathKind::Directory)
    throw DupeFailure("Cannot create the file " + name);
  fileName_ = name;
  toPrinter_ = false;
  open_ = true;
}

void DupeOutput::OpenPrinter() {
  Close();
  toPrinter_ = true;
  open_ = true;
}

void DupeOutput::Reserve(size_t bytes) {
  if (!toPrinter_) pending_.reserve(bytes);
}

void DupeOutput::Write(const std::string& bytes) {
  pending_ += bytes;
  if (toPrinter_ && pending_.size() >= kPieceSize) SendToPrinter();
}

void DupeOutput::Line(const std::string& line) {
  pending_ += line;
  Write(kPrinterLineEnd);
}

void DupeOutput::SendToPrinter() {
  if (pending_.empty()) return;
  std::string piece;
  // Emptied before sending, so a failed piece is not sent again.
  piece.swap(pending_);
  if (!PrinterSend(piece)) {
    // Marks the channel closed so that the destructor does not try the failed printer once more.
    open_ = false;
    throw DupeFailure("Printer Fault");
  }
}

void DupeOutput::Close() {
  if (!open_) return;
  if (toPrinter_) {
    SendToPrinter();
    open_ = false;
    return;
  }
  open_ = false;
  std::string bytes;
  bytes.swap(pending_);
  try {
    platform::ReplaceFileAtomically(fileName_, bytes);
  } catch (const platform::ProgramError& error) {
    throw DupeFailure("Cannot write the file " + fileName_ + " (error " +
                      std::to_string(error.number) + ")");
  }
}

DupeOutput::~DupeOutput() {
  if (!open_ || !toPrinter_) return;
  try {
    SendToPrinter();
  } catch (const DupeFailure&) {
    // A second failure after the first adds nothing.
  }
}
