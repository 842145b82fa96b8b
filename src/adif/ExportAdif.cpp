// SPDX-License-Identifier: MIT
// Writing a logbook's QSOs as ADI: the record fields mapped to ADIF fields, notes as NOTES,
// the custom field as an application field named in the header.
#include "adif/ExportAdif.h"
#include <cctype>
#include <cstdlib>
#include <vector>
#include "adif/AdifFields.h"
#include "adif/AdifWriter.h"
#include "dxdata/DxccTable.h"
#include "dxdata/PrefixIndex.h"
#include "logstore/LogRecord.h"
#include "logstore/LogbookName.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

constexpr int kNoteLength = 480;
constexpr int kNoteLine = 80;

std::string Text(const std::string& field) {
  std::string text = RightTrim(ToAdifText(field));
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return *end == '\0' && std::isdigit(static_cast<unsigned char>(text[0]));
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The six lines of a note, trimmed, joined by CR LF, with the blank lines at its end left out.
std::string NoteText(const std::string& note) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < note.size(); at += kNoteLine)
    lines.push_back(RightTrim(ToAdifText(note.substr(at, kNoteLine))));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\r\n" : "") + lines[i];
  return text;
}

// The notepad file is read one note at a time: a damaged notepad number can have grown it to
// a sparse file far larger than memory.
constexpr int kNoteChannel = 9;

std::string NoteOf(bool notesOpen, int32_t number) {
  if (!notesOpen || number <= 0) return "";
  const int64_t at = static_cast<int64_t>(number - 1) * kNoteLength;
  if (at >= platform::FileLength(kNoteChannel)) return "";
  std::string note;
  platform::FileGetRecord(kNoteChannel, number, note);
  return note;
}

void AddTimes(const LogRecord& rec, std::string& out) {
  std::string date;
  std::string time;
  if (!AdifDateTime(rec.startTime, date, time)) return;
  out += AdifField("QSO_DATE", date) + AdifField("TIME_ON", time);
  if (rec.endTime == 0 || !AdifDateTime(rec.endTime, date, time)) return;
  out += AdifField("QSO_DATE_OFF", date) + AdifField("TIME_OFF", time);
}

// The entity's DXCC number, zones and continent, so other loggers count the same entities; a
// country that has left the DXCC list gives its own number and nothing else.
std::string EntityFields(const LogRecord& rec) {
  const DxccTableState& table = DxccTable();
  if (const DxccEntity* gone = DeletedEntityNamed(table, rec.country))
    return AdifField("DXCC", std::to_string(gone->number));
  const DxccMatch entity = DxccOf(table, rec.callsign);
  if (entity.number == 0) return "";
  std::string out = AdifField("DXCC", std::to_string(entity.number));
  if (entity.cqZone > 0) out += AdifField("CQZ", std::to_string(entity.cqZone));
  if (entity.ituZone > 0) out += AdifField("ITUZ", std::to_string(entity.ituZone));
  return out + AdifField("CONT", entity.continent);
}

}  // namespace

std::string QsoToAdif(const std::string& recordBytes, const std::string& note, bool contest) {
  const LogRecord rec = DecodeRecord(recordBytes);
  std::string out = AdifField("CALL", Text(rec.callsign));
  AddTimes(rec, out);
  const std::string freq = AdifFrequency(rec.frequency);
  out += AdifField("FREQ", freq);
  if (!freq.empty()) out += AdifField("BAND", AdifBandOf(std::strtod(freq.c_str(), nullptr)));
  const AdifMode mode = AdifModeOf(Text(rec.mode));
  out += AdifField("MODE", mode.mode) + AdifField("SUBMODE", mode.submode);
  if (contest) {
    const std::string serial = Text(rec.name);
    if (AllDigits(serial)) {
      out += AdifField("STX", std::to_string(std::atol(serial.c_str())));
    } else {
      out += AdifField("NAME", serial);
    }
    out += AdifField("STX_STRING", Text(rec.reportSent)) + AdifField("SRX_STRING", Text(rec.reportRcvd));
    out += AdifField("APP_LOGWBL_MULT", Text(rec.city));
  } else {
    out += AdifField("RST_SENT", Text(rec.reportSent)) + AdifField("RST_RCVD", Text(rec.reportRcvd));
    out += AdifField("NAME", Text(rec.name)) + AdifField("QTH", Text(rec.city));
  }
  const std::string state = Text(rec.state);
  if (IsStateOrProvince(state)) out += AdifField("STATE", state);
  out += AdifField("COUNTRY", Text(rec.country));
  out += EntityFields(rec);
  const std::string power = Text(rec.power);
  if (IsNumber(power)) out += AdifField("TX_PWR", power);
  char sent = 'N';
  char rcvd = 'N';
  QslCodesOf(rec.qslStatus[0], sent, rcvd);
  out += AdifField("QSL_SENT", std::string(1, sent)) + AdifField("QSL_RCVD", std::string(1, rcvd));
  out += AdifField("COMMENT", Text(rec.info));
  out += AdifField("NOTES", NoteText(note));
  out += AdifField("APP_LOGWBL_CUSTOM", Text(rec.custom));
  return out + "<EOR>\r\n";
}

AdifExport ExportAdif(const std::string& logbookName, bool contest,
                      const std::string& createdTimestamp) {
  AdifExport result;
  if (PrefixIndex().keys.empty()) LoadPrefixIndex();
  if (!DxccTable().loaded) LoadDxccTable();
  const std::string base = DropExtension(logbookName);
  std::string bytes;
  if (platform::PathKindOf(base + ".LOG") != platform::PathKind::File ||
      !platform::ReadWholeFile(base + ".LOG", bytes)) {
    result.error = "cannot read the logbook " + base + ".LOG";
    return result;
  }
  bool notesOpen = false;
  if (platform::PathKindOf(base + ".NOT") == platform::PathKind::File) {
    try {
      platform::FileOpen(kNoteChannel, base + ".NOT", platform::FileMode::Random, kNoteLength);
      notesOpen = true;
    } catch (const platform::ProgramError&) {
      // An unreadable notepad file: the QSOs are exported without their notes.
    }
  }
  std::string title = "TRACK";
  if (platform::PathKindOf(base + ".TRK") == platform::PathKind::File &&
      platform::ReadWholeFile(base + ".TRK", title))
    title = title.substr(0, title.find_first_of("\r\n"));

  size_t count = bytes.size() / kRecordLength;
  const std::string blankCall(kCallsign.width, ' ');
  // Free slots at the end of the file are no QSOs.
  while (count > 0 && bytes.compare((count - 1) * kRecordLength, kCallsign.width, blankCall) == 0)
    --count;
  std::string comments = "APP_LOGWBL_CUSTOM holds the custom field " + Text(title) + "\r\n";
  if (contest) comments += "APP_LOGWBL_MULT holds the contest multiplier received\r\n";
  result.text = AdifHeader(base, createdTimestamp, comments);
  for (size_t n = 0; n < count; ++n) {
    const std::string record = bytes.substr(n * kRecordLength, kRecordLength);
    if (record.compare(0, kCallsign.width, blankCall) == 0) continue;
    int32_t number = DecodeRecord(record).notepad;
    result.text += QsoToAdif(record, NoteOf(notesOpen, number), contest);
    ++result.qsos;
  }
  if (notesOpen) platform::FileClose(kNoteChannel);
  result.ok = true;
  return result;
}
