// SPDX-License-Identifier: MIT
// A varied logbook exported and imported into an empty one comes back the same, up to what
// ADIF cannot carry, which the test lists; the export of a logbook whose notepad file grew
// far past memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "adif/ExportAdif.h"
#include "adif/ImportAdif.h"
#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"
#include "support/RecordBytes.h"
#include "support/TempDir.h"

namespace {

LogRecord Qso(const std::string& call, double start, double end, const std::string& freq,
              const std::string& mode) {
  LogRecord rec;
  SetFieldText(rec, kCallsign, call);
  rec.startTime = start;
  rec.endTime = end;
  SetFieldText(rec, kFrequency, freq);
  SetFieldText(rec, kMode, mode);
  return rec;
}

std::string Note(const std::vector<std::string>& lines) {
  std::string note;
  for (const std::string& line : lines) note += FitField(line, 80);
  return FitField(note, 480);
}

TEST(AdifRoundTrip, ExportThenImportGivesTheSameLog) {
  TempDir dir("adif-trip-");
  const double day = DateSerial(1992, 12, 20);
  std::vector<LogRecord> log;
  LogRecord a = Qso("W1AW", day + TimeSerial(12, 0, 0), day + TimeSerial(12, 5, 30), "14.025.00", "CW");
  SetFieldText(a, kName, "HIRAM");
  SetFieldText(a, kCity, "NEWINGTON");
  SetFieldText(a, kState, "CT");
  SetFieldText(a, kCountry, "USA");
  SetFieldText(a, kReportSent, "599");
  SetFieldText(a, kReportRcvd, "579");
  SetFieldText(a, kPower, "100");
  SetFieldText(a, kQslStatus, "X");
  SetFieldText(a, kInfo, "FIRST QSO OF THE DAY");
  SetFieldText(a, kCustom, "ARRL-1");
  a.notepad = 2;
  log.push_back(a);
  // Across midnight, on 2 m in SSB, QSL sent, a note of two lines.
  LogRecord b = Qso("VE3XYZ", day + TimeSerial(23, 58, 0), day + 1 + TimeSerial(0, 3, 0), "144.200", "USB");
  SetFieldText(b, kState, "ON");
  SetFieldText(b, kQslStatus, "S");
  SetFieldText(b, kPower, "1500");
  b.notepad = 3;
  log.push_back(b);
  LogRecord c = Qso("G3ABC", day + 1 + TimeSerial(8, 0, 0), day + 1 + TimeSerial(8, 0, 0), "7.0", "LSB");
  SetFieldText(c, kQslStatus, "R");
  log.push_back(c);
  LogRecord d = Qso("JA1XX", day + 2, day + 2 + TimeSerial(0, 1, 0), "21.080", "RTTY");
  log.push_back(d);
  // What ADIF cannot carry: FSK and CWN go out as RTTY and CW, a state outside the US and
  // Canada and a power that is no number are left out, é loses its accent.
  LogRecord e = Qso("VK2AAA", day + 3, day + 3, "14.080", "FSK");
  SetFieldText(e, kState, "NSW");
  SetFieldText(e, kPower, "QRP");
  SetFieldText(e, kName, "REN\x82");
  log.push_back(e);
  LogRecord f = Qso("OH2BH", day + 4, day + 4, "3.510", "CWN");
  log.push_back(f);

  std::string bytes;
  for (const LogRecord& rec : log) bytes += EncodeRecord(rec);
  TempDir::Write("OLD.LOG", bytes);
  TempDir::Write("OLD.NOT", std::string(480, ' ') + Note({"WORKED HIM ON 20 M", "", "QSL VIA BURO"}) +
                                Note({"", "SECOND LINE ONLY"}));

  const AdifExport exported = ExportAdif("OLD", false, "20261220 120000");
  ASSERT_TRUE(exported.ok) << exported.error;
  EXPECT_EQ(exported.qsos, 6);
  const AdifImport imported = ImportAdif(exported.text, "NEW", false);
  ASSERT_FALSE(imported.refusedWhole) << imported.error;
  EXPECT_EQ(imported.imported, 6);
  EXPECT_EQ(imported.duplicates, 0);
  EXPECT_EQ(imported.refused, 0);

  std::vector<LogRecord> expected = log;
  expected[4].mode = FitField("RTTY", 4);
  expected[4].state = FitField("", 3);
  expected[4].power = FitField("", 4);
  expected[4].name = FitField("RENe", 10);
  expected[5].mode = FitField("CW", 4);
  const std::vector<LogRecord> got = DecodeRecords(TempDir::Read("NEW.LOG"));
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(EncodeRecord(got[i]), EncodeRecord(expected[i])) << "QSO " << i + 1;
  // The notes are renumbered in the new notepad file, and keep their lines.
  const std::string notes = TempDir::Read("NEW.NOT");
  ASSERT_EQ(notes.size(), 3u * 480);
  EXPECT_EQ(notes.substr(480, 480), Note({"WORKED HIM ON 20 M", "", "QSL VIA BURO"}));
  EXPECT_EQ(notes.substr(960, 480), Note({"", "SECOND LINE ONLY"}));
}

TEST(AdifRoundTrip, ExportReadsOnlyTheNotesItsQsosReferTo) {
  // A damaged notepad number once had a note written far out: the notepad file is a sparse
  // 64 GiB. The export reads the notes it needs, not the whole file.
  TempDir dir("adif-far-notes-");
  const double day = DateSerial(2024, 3, 1);
  LogRecord near = Qso("W1AW", day, day, "14.025", "CW");
  near.notepad = 2;
  LogRecord far = Qso("K2FAR", day, day, "7.025", "CW");
  far.notepad = 100000000;
  LogRecord past = Qso("N3END", day, day, "3.525", "CW");
  past.notepad = 2147483647;   // past the file's end: no note
  TempDir::Write("BIG.LOG", EncodeRecord(near) + EncodeRecord(far) + EncodeRecord(past));
  TempDir::Write("BIG.NOT", std::string(480, ' ') + Note({"NEAR NOTE"}));
  std::filesystem::resize_file("BIG.NOT", 64ull << 30);
  {
    std::fstream notes("BIG.NOT", std::ios::in | std::ios::out | std::ios::binary);
    notes.seekp(static_cast<std::streamoff>(100000000 - 1) * 480);
    notes << Note({"FAR NOTE"});
  }

  const AdifExport exported = ExportAdif("BIG", false, "20261220 120000");
  ASSERT_TRUE(exported.ok) << exported.error;
  EXPECT_EQ(exported.qsos, 3);
  const std::string& text = exported.text;
  const size_t k2 = text.find("<CALL:5>K2FAR");
  const size_t n3 = text.find("<CALL:5>N3END");
  ASSERT_NE(k2, std::string::npos);
  ASSERT_NE(n3, std::string::npos);
  EXPECT_LT(text.find("<NOTES:9>NEAR NOTE"), k2);
  EXPECT_NE(text.find("<NOTES:8>FAR NOTE", k2), std::string::npos);
  EXPECT_EQ(text.find("<NOTES:", n3), std::string::npos);
}

}  // namespace
