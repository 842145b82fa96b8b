// SPDX-License-Identifier: MIT
// Confirmations from LoTW or eQSL: an ADIF file whose records mark QSOs of a logbook
// confirmed. No QSO is ever added; only the QSL status of the matched ones changes.
#pragma once
#include <string>
#include <vector>

struct AdifConfirmation {
  bool refusedWhole = false;           // nothing was written
  std::string error;                   // why, when refused whole
  int matched = 0;                     // QSOs marked confirmed now
  int alreadyConfirmed = 0;            // matched a QSO that was confirmed before
  int unmatched = 0;                   // no QSO of the log, or no confirmation
  std::vector<std::string> messages;   // one per unmatched record: its place and why
};

// A record confirms a QSO with the same call, on the same band, in the same mode group
// (CW, phone, digital), starting within 30 minutes of it, when its QSL_RCVD,
// LOTW_QSL_RCVD or EQSL_QSL_RCVD says Y. The QSO's QSL status becomes R, or X when it was
// sent (S); the logbook is rewritten through a temporary file under the writer lock.
AdifConfirmation ConfirmAdif(const std::string& adiText, const std::string& logbookName);
