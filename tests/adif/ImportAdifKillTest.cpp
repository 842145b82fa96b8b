// SPDX-License-Identifier: MIT
// An ADIF import in a process killed at exact bytes of what it writes: the logbook is the old
// one or holds the whole import, its notepad file is the old one or the new one, and the
// logbook never refers to a note that is not there. The next open leaves no temporary file.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "adif/ImportAdif.h"
#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"
#include "support/KillPoint.h"
#include "support/TempDir.h"

namespace {

constexpr int kOldQsos = 20;
constexpr int kOldNotes = 2;
constexpr int kImported = 30;
constexpr size_t kNote = 480;

std::string OldLog() {
  std::string bytes;
  for (int n = 1; n <= kOldQsos; ++n) {
    LogRecord rec;
    SetFieldText(rec, kCallsign, "K" + std::to_string(n) + "OLD");
    SetFieldText(rec, kFrequency, "14.025");
    rec.startTime = rec.endTime = DateSerial(2024, 3, 1) + n / 24.0;
    rec.notepad = n <= kOldNotes ? n + 1 : 0;   // the first note of a logbook is record 2
    bytes += EncodeRecord(rec);
  }
  return bytes;
}

std::string OldNotes() {
  return std::string(kNote, ' ') + std::string(kNote, 'a') + std::string(kNote, 'b');
}

std::string Call(int n) { return "N" + std::to_string(n) + "NEW"; }

// Thirty QSOs on 40 m, every tenth with a note.
std::string Adi() {
  std::string text = "<EOH>\n";
  for (int n = 1; n <= kImported; ++n) {
    const std::string call = Call(n);
    text += "<CALL:" + std::to_string(call.size()) + ">" + call +
            " <QSO_DATE:8>20240302 <TIME_ON:4>1200 <BAND:3>40m <MODE:2>CW";
    if (n % 10 == 0) text += " <NOTES:5>note" + std::to_string(n / 10);
    text += " <EOR>\n";
  }
  return text;
}

TEST(ImportAdifKillTest, KilledImportLeavesTheOldLogbookOrTheWholeImport) {
  const std::string oldLog = OldLog();
  const std::string oldNotes = OldNotes();
  const size_t newLogSize = oldLog.size() + kImported * kRecordLength;
  std::vector<uint64_t> limits = KillPointsAcross(newLogSize, 20);
  limits.push_back(kNoKillPoint);
  int logsOld = 0, logsNew = 0, notesAhead = 0;
  for (uint64_t limit : limits) {
    TempDir dir("logwbl-adifkill-");
    TempDir::Write("TEST.LOG", oldLog);
    TempDir::Write("TEST.NOT", oldNotes);
    const KillOutcome outcome = RunWithKillPoint(limit, [] {
      if (ImportAdif(Adi(), "TEST", false).refusedWhole) throw 1;
    });
    EXPECT_EQ(outcome, limit == kNoKillPoint ? KillOutcome::Finished : KillOutcome::Killed) << limit;

    const std::string log = TempDir::Read("TEST.LOG");
    const std::string notes = TempDir::Read("TEST.NOT");
    const bool notesNew = notes.size() == oldNotes.size() + 3 * kNote;
    EXPECT_TRUE(notes == oldNotes || (notesNew && notes.compare(0, oldNotes.size(), oldNotes) == 0))
        << "a notepad file of " << notes.size() << " bytes after a kill at byte " << limit;
    if (log == oldLog) {
      ++logsOld;
      if (notesNew) ++notesAhead;
      continue;
    }
    ++logsNew;
    ASSERT_EQ(log.size(), newLogSize) << limit;
    EXPECT_EQ(log.compare(0, oldLog.size(), oldLog), 0) << limit;
    ASSERT_TRUE(notesNew) << "the logbook refers to notes that are missing, kill at " << limit;
    for (int n = 1; n <= kImported; ++n) {
      const LogRecord rec = DecodeRecord(log.substr(oldLog.size() + (n - 1) * kRecordLength, kRecordLength));
      EXPECT_EQ(RightTrim(rec.callsign), Call(n));
      if (n % 10 != 0) continue;
      // Notes 4, 5 and 6 follow the three records of the old file.
      ASSERT_EQ(rec.notepad, 3 + n / 10);
      EXPECT_EQ(notes.substr((rec.notepad - 1) * kNote, 5), "note" + std::to_string(n / 10));
    }
  }
  // The kills fell in both files: before the notes were whole, and between the two files.
  EXPECT_EQ(logsNew, 1);
  EXPECT_GT(notesAhead, 0);
  EXPECT_GT(logsOld - notesAhead, 0);
}

}  // namespace
