// SPDX-License-Identifier: MIT
// Building, sorting, marking and printing the duplicate check sheets.
#include "dupe/DupeSheet.h"
#include <algorithm>
#include "dupe/BandClass.h"
#include "dupe/DupeOutput.h"
#include "dupe/DupeScreen.h"

namespace {

// The 12 characters of the callsign plus the 4 blanks Entry adds; a marked entry keeps the same
// width, 9 characters of the call and 7 of the mark.
constexpr size_t kEntryWidth = 16;
constexpr int kRowsPerColumn = 50;
// Only an upper limit for the row loop in FormatDupeSheet, whose own test at a page end stops it
// sooner: an empty sheet ends after row 50 of the 250 allowed.
constexpr int kBlankEntries = 250;
constexpr int kHeaderWidth = 47;
const char* const kDupeMark = "<-DUPE!";
const char* const kPhone = "Phone";
const char* const kDigital = "Digital";

std::string Entry(const DupeQso& rec) { return std::string(rec.callsign) + "    "; }

// Sorted ascending by byte value (the order a Shell sort over the gaps n/2, n/4 ... gives),
// then each entry equal to the next marked.
void SortAndMark(DupeSheet& sheet) {
  std::sort(sheet.entries.begin(), sheet.entries.end());
  for (size_t d = 0; d + 1 < sheet.entries.size(); ++d) {
    // Entry d + 1 is still unmarked when it is compared, so a run of equal calls is followed to
    // its end: of three, the first two are marked, the last stays plain and dupes grows by 2.
    if (sheet.entries[d] != sheet.entries[d + 1]) continue;
    sheet.entries[d] = sheet.entries[d].substr(0, 9) + kDupeMark;
    ++sheet.dupes;
  }
}

void ShowReading(int qso, const std::string& tail) {
  DupeShow(20, 5, "Reading " + PrintedNumber(qso) + tail);
}

// A number right-aligned in 4 positions; a longer one keeps all its digits.
std::string Number4(int n) {
  std::string text = std::to_string(n);
  return text.size() < 4 ? std::string(4 - text.size(), ' ') + text : text;
}

// Cuts or pads to exactly the width, so a 16-character entry gets one blank in a 17-wide column
// and the columns stay aligned.
std::string Field(const std::string& text, size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

std::string Header(const DupeSheet& sheet, const std::string& callsign,
                   const std::string& contestName, int page) {
  // The dashes shrink as the four texts grow: 6 + 2 + 5 + 10 characters leave 24 of them, and
  // texts of 47 or more leave none.
  const int used = static_cast<int>(callsign.size() + sheet.meters.size() +
                                    sheet.className.size() + contestName.size());
  const std::string rule(std::max(0, kHeaderWidth - used), '-');
  return "       CONTEST DUPE CHECK-SHEET, CALLSIGNS SORTED IN ALPHA-NUMERIC ORDER\r\n\r\n"
         "       " + callsign + " - " + sheet.meters + " Meter " + sheet.className + " - " +
         contestName + " " + rule + " Page " + PrintedNumber(page) + "\r\n\r\n";
}

}  // namespace

std::vector<DupeSheet> BuildDupeSheets(const std::vector<DupeQso>& records, bool separate) {
  std::vector<char> letters;
  std::vector<bool> digital;
  letters.reserve(records.size());
  digital.reserve(records.size());
  // lowest can only fall from L and highest only rise from A, so the loop over the letters below
  // reaches each letter found; those without QSOs are skipped through present.
  char lowest = 'L';
  char highest = 'A';
  bool present[26] = {};
  for (size_t i = 0; i < records.size(); ++i) {
    // The last QSO is shown even when no progress line is due, so the row ends on the full count.
    if (DupeProgressDue() || i + 1 == records.size()) ShowReading(static_cast<int>(i + 1), "");
    letters.push_back(ClassifyBand(records[i].frequency).letter);
    digital.push_back(ClassifyMode(records[i].mode) == kDigital);
    lowest = std::min(lowest, letters.back());
    highest = std::max(highest, letters.back());
    // Needs a letter from A to Z, the 26 places of present.
    present[letters.back() - 'A'] = true;
  }
  std::vector<DupeSheet> sheets;
  if (records.empty()) return sheets;
  if (!separate) {
    DupeSheet sheet;
    // The single sheet is headed with the lowest band letter found, whatever other bands the log
    // holds, and its className stays empty.
    sheet.letter = lowest;
    sheet.meters = MetersOfLetter(lowest);
    for (size_t i = 0; i < records.size(); ++i) {
      // Leaves through DupeSheetJob before a sheet has been printed; RunDupeWbl catches it and
      // returns 0.
      if (DupeEscWaiting()) throw DupeEnd{};
      sheet.entries.push_back(Entry(records[i]));
      if (DupeProgressDue() || i + 1 == records.size())
        ShowReading(static_cast<int>(i + 1), std::string(25, ' ') + sheet.meters + " Meter " +
                                                 "    ");
    }
    SortAndMark(sheet);
    sheets.push_back(std::move(sheet));
    return sheets;
  }
  for (char letter = lowest; letter <= highest; ++letter) {
    if (!present[letter - 'A']) continue;
    for (const char* className : {kPhone, kDigital}) {
      DupeSheet sheet;
      sheet.letter = letter;
      sheet.meters = MetersOfLetter(letter);
      for (size_t i = 0; i < records.size(); ++i) {
        if (DupeEscWaiting()) throw DupeEnd{};
        // Compares pointers, not text: className is a copy of kPhone or kDigital, so both sides
        // must keep coming from these two constants.
        if (letters[i] == letter && (digital[i] ? kDigital : kPhone) == className) {
          sheet.entries.push_back(Entry(records[i]));
          sheet.className = className;
        }
        if (DupeProgressDue() || i + 1 == records.size())
          ShowReading(static_cast<int>(i + 1), std::string(25, ' ') + sheet.meters + " Meter " +
                                                   sheet.className + "    ");
      }
      if (sheet.entries.empty()) continue;
      SortAndMark(sheet);
      sheets.push_back(std::move(sheet));
    }
  }
  return sheets;
}

std::string FormatDupeSheet(const DupeSheet& sheet, const std::string& callsign,
                            const std::string& contestName) {
  const int count = static_cast<int>(sheet.entries.size());
  const std::string blank(kEntryWidth, ' ');
  // n counts from 1; places past the last entry are printed blank.
  auto entry = [&](int n) { return n <= count ? sheet.entries[n - 1] : blank; };
  int page = 1;
  int row = 1;
  int base = 0;
  std::string out = Header(sheet, callsign, contestName, page);
  for (int e = 1; e <= count + kBlankEntries; ++e) {
    // Esc only ends the rows here: the totals below still count the whole sheet, and DupeSheetJob
    // goes on with its questions.
    if (DupeEscWaiting()) break;
    const int n = base + e;
    out += "    " + Number4(n) + ") " + Field(entry(n), 17) + "   " + Number4(n + 50) + ") " +
           Field(entry(n + 50), 16) + "   " + Number4(n + 100) + ") " +
           Field(entry(n + 100), 17) + "\r\n";
    if (++row <= kRowsPerColumn) continue;
    // Reached only after a full page of 50 rows, when e * 3 places have been printed. With 320
    // entries, rows 50 and 100 cover 150 and 300, so a third page follows and ends at 450.
    if (e * 3 >= count) break;
    ++page;
    // Columns two and three used 100 numbers that e did not count: row 51 opens page 2 with 100 +
    // 51 = 151.
    base += 100;
    row = 1;
    out += "\f\r\n" + Header(sheet, callsign, contestName, page);
  }
  out += "\r\n    END OF DUPE CHECK-SHEET... " + PrintedNumber(count) + "QSO's total -" +
         PrintedNumber(sheet.dupes) + "DUPE(S) =" + PrintedNumber(count - sheet.dupes) +
         "VALID QSO's.\r\n\r\n==== " + kDupeProgramName + " ====\r\n\f\r\n";
  return out;
}

std::string DupeFileName(const DupeSheet& sheet) {
  // "?" cannot stand in a file name: a sheet outside the band table is called OTHER.
  const std::string meters = sheet.meters == "?" ? "OTHER" : sheet.meters;
  // A meters text of "20" with "Digital" gives "20Digita".
  return (meters + sheet.className).substr(0, 8);
}

void DupeSheetJob(const DupeJob& job, const std::vector<DupeQso>& records) {
  // Built in full before the first question, so Esc during the sorting out of QSOs leaves nothing
  // half printed.
  const std::vector<DupeSheet> sheets = BuildDupeSheets(records, job.contest.separateDupeSheets);
  for (const DupeSheet& sheet : sheets) {
    DupeShow(21, 5, "Hit <Esc> to abort");
    DupeShow(20, 5, "Ready the PRINTER and HIT A KEY." + std::string(23, ' '));
    DupeWaitKey();
    // DupeShow changes only the cells its text covers, so the 11 characters are filled up to 32,
    // the length of the prompt they replace.
    DupeShow(20, 5, "Printing..." + std::string(21, ' '));
    for (;;) {
      DupeOutput printer;
      printer.OpenPrinter();
      printer.Write(FormatDupeSheet(sheet, job.callsign, job.contest.name));
      printer.Close();
      DupeShow(20, 5, "Make another printer copy (Y/N)?");
      const char answer = DupeWaitKey();
      if (answer != 'Y' && answer != 'y') break;
      DupeShow(20, 5, std::string(39, ' '));
    }
    DupeShow(20, 5, "Make an ASCII Disk File of the dupe sheet (Y/N)?");
    const char answer = DupeWaitKey();
    // Any key but Y or y means no and leads on to the next sheet.
    if (answer != 'Y' && answer != 'y') continue;
    const std::string name = DupeFileName(sheet);
    DupeShow(20, 5, "This disk file will be called--->" + name + ".DUP  " + std::string(10, ' '));
    DupeOutput file;
    file.OpenFile(name + ".DUP");
    // Formatted anew, so an Esc that shortened the printed copy does not shorten the file.
    file.Write(FormatDupeSheet(sheet, job.callsign, job.contest.name));
    file.Close();
  }
}
