// SPDX-License-Identifier: MIT
// Adding up a log for the awards: each QSO's entity, state and zone marked worked or
// confirmed on its band and in its mode group, then the report of the counts and the lists.
#include "awards/Standings.h"

#include <algorithm>
#include <unordered_map>
#include "logstore/Bands.h"

namespace {

// The entities of the 50 states: the United States, Alaska, Hawaii.
constexpr int kUsaEntities[] = {291, 6, 110};
constexpr int kZones = 40;

// Compared with the whole mode, unlike CW, which is looked for anywhere in it. A phone mode
// missing here would count as digital.
const char* const kPhoneModes[] = {"SSB", "USB", "LSB", "AM", "FM", "PH", "PHON", "PHONE", "DV"};

template <typename Test>
int CountMarks(const AwardTally& tally, Test test) {
  // Counts keys, not QSOs: an entity worked ten times is one entry in the tally and counts once.
  return static_cast<int>(std::count_if(tally.marks.begin(), tally.marks.end(),
                                        [&](const auto& entry) { return test(entry.second); }));
}

// The first QSO for a key creates its entry, and that alone makes it worked, even with no band or
// mode known. Bits are added and not taken away, so one confirmed QSO confirms the key whatever
// follows. Bands and modes have separate masks, so which mode was worked on which band is not
// kept.
void Mark(AwardTally& tally, int key, int band, ModeGroup group, bool confirmed) {
  AwardMark& mark = tally.marks[key];
  // Band index 5 sets bit 5, the value 32; an unknown band sets none.
  const uint32_t bandBit = band >= 0 ? 1u << band : 0;
  const uint8_t modeBit = group != ModeGroup::None ? 1u << static_cast<int>(group) : 0;
  mark.workedBands |= bandBit;
  mark.workedModes |= modeBit;
  if (confirmed) {
    mark.confirmed = true;
    mark.confirmedBands |= bandBit;
    mark.confirmedModes |= modeBit;
  }
}

// The place in WasStates counted from 1, with 0 for a text that is no state: "AL" gives 1, "AK"
// gives 2. The report subtracts the 1 again to find the name.
int StateNumber(const std::string& state) {
  const std::vector<std::string>& states = WasStates();
  const auto at = std::find(states.begin(), states.end(), UpperCase(Trim(state)));
  return at == states.end() ? 0 : static_cast<int>(at - states.begin()) + 1;
}

std::string Number(int value, int width) {
  std::string text = std::to_string(value);
  // Sizes are unsigned, so the width is compared before subtracting. 7 in width 4 gets three
  // blanks; 12345 is longer than the width and stays whole.
  return std::string(text.size() < static_cast<size_t>(width) ? width - text.size() : 0, ' ') + text;
}

// The bands shown: 160 to 6 m always, the higher ones when logged.
std::vector<int> ShownBands(uint32_t logged) {
  std::vector<int> bands;
  // Indexes 0 to 9 are taken in any case, the rest when their bit is set in the logged mask.
  for (int b = 0; b < kBands; ++b)
    if (b <= 9 || (logged & (1u << b)) != 0) bands.push_back(b);
  return bands;
}

// Items joined by ", " into lines of at most 78 characters, each indented by two blanks.
void AddList(const std::vector<std::string>& items, std::vector<std::string>& lines) {
  if (items.empty()) {
    lines.push_back("  (none)");
    return;
  }
  // The line starts with one blank and each item brings its own, which makes the indent of two and
  // the single blank between items.
  std::string line = " ";
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string item = " " + items[i] + (i + 1 < items.size() ? "," : "");
    // A line of exactly 78 characters is kept. With 70 on the line, an item of 9 would make 79, so
    // it starts the next line; the comma of the item before it stays at the end of the full line.
    if (line.size() + item.size() > 78) {
      lines.push_back(line);
      line = " ";
    }
    line += item;
  }
  lines.push_back(line);
}

// The reverse of BandIndexOf: index 0 is band letter A.
std::string BandName(int band) { return BandMetres(static_cast<char>('A' + band)); }

// Adds the totals, the table by band and the table by mode for one award. A key counts in every
// band column it was worked on, so the columns may add up to more than the total.
void AddTable(const std::string& title, const AwardTally& tally, const std::vector<int>& bands,
              std::vector<std::string>& lines) {
  lines.push_back(title + ": " + std::to_string(tally.Worked()) + " worked, " +
                  std::to_string(tally.Confirmed()) + " confirmed");
  std::string head = "  Band       ";
  std::string worked = "  Worked     ";
  std::string confirmed = "  Confirmed  ";
  for (int b : bands) {
    // Right-aligned in four characters, as the counts below are. A band name must not be longer
    // than four, because the subtraction is unsigned.
    head += std::string(4 - BandName(b).size(), ' ') + BandName(b);
    worked += Number(tally.WorkedOnBand(b), 4);
    confirmed += Number(tally.ConfirmedOnBand(b), 4);
  }
  lines.push_back(head);
  lines.push_back(worked);
  lines.push_back(confirmed);
  lines.push_back("  Mode          CW Phone Digital");
  // Widths 4, 6 and 8 follow the heading: Phone and Digital with the blank before them take six
  // and eight.
  lines.push_back("  Worked     " + Number(tally.WorkedInMode(ModeGroup::Cw), 4) +
                  Number(tally.WorkedInMode(ModeGroup::Phone), 6) +
                  Number(tally.WorkedInMode(ModeGroup::Digital), 8));
  lines.push_back("  Confirmed  " + Number(tally.ConfirmedInMode(ModeGroup::Cw), 4) +
                  Number(tally.ConfirmedInMode(ModeGroup::Phone), 6) +
                  Number(tally.ConfirmedInMode(ModeGroup::Digital), 8));
}

// The name function turns a tally's key into its text, so entities, states and zones share this
// list.
template <typename Name>
void AddUnconfirmed(const AwardTally& tally, Name name, std::vector<std::string>& lines) {
  lines.push_back("  Worked, not confirmed:");
  std::vector<std::string> items;
  for (const auto& [key, mark] : tally.marks)
    if (!mark.confirmed) items.push_back(name(key));
  AddList(items, lines);
}

// A number the table does not hold is shown with a question mark, as in "291 ?", so it still
// appears in the list.
std::string EntityName(const DxccTableState& table, int number) {
  const DxccEntity* entity = DxccEntityOf(table, number);
  return std::to_string(number) + " " + (entity ? entity->name : std::string("?"));
}

}  // namespace

// CW is tested first and as a part of the text, so "CW-R" is CW. Any other text that is not a
// listed phone mode, such as "RTTY", is digital; None is left for a blank mode.
ModeGroup ModeGroupOf(const std::string& mode) {
  const std::string m = UpperCase(Trim(mode));
  if (m.empty()) return ModeGroup::None;
  if (m.find("CW") != std::string::npos) return ModeGroup::Cw;
  for (const char* phone : kPhoneModes)
    if (m == phone) return ModeGroup::Phone;
  return ModeGroup::Digital;
}

// Gives -1 for a frequency outside the known bands. The result is used as a bit number in the band
// masks, so callers test for -1 before they shift.
int BandIndexOf(const std::string& frequency) {
  const char letter = BandLetterOf(LeadingNumber(frequency));
  return letter >= 'A' && letter < 'A' + kBands ? letter - 'A' : -1;
}

bool IsConfirmedStatus(const std::string& qslStatus) {
  const std::string s = UpperCase(Trim(qslStatus));
  return s == "R" || s == "X";
}

// The number of entries is enough, because an entry is made when its key is worked.
int AwardTally::Worked() const { return static_cast<int>(marks.size()); }
int AwardTally::Confirmed() const {
  return CountMarks(*this, [](const AwardMark& m) { return m.confirmed; });
}
// The band must be a valid index, not -1, as it is the shift count.
int AwardTally::WorkedOnBand(int band) const {
  return CountMarks(*this, [band](const AwardMark& m) { return (m.workedBands >> band) & 1u; });
}
int AwardTally::ConfirmedOnBand(int band) const {
  return CountMarks(*this, [band](const AwardMark& m) { return (m.confirmedBands >> band) & 1u; });
}
// The group's enum value is its bit number here and in Mark; the two must stay the same.
int AwardTally::WorkedInMode(ModeGroup group) const {
  const int g = static_cast<int>(group);
  return CountMarks(*this, [g](const AwardMark& m) { return (m.workedModes >> g) & 1u; });
}
int AwardTally::ConfirmedInMode(ModeGroup group) const {
  const int g = static_cast<int>(group);
  return CountMarks(*this, [g](const AwardMark& m) { return (m.confirmedModes >> g) & 1u; });
}

// The place in this list is the state's key in the WAS tally, for StateNumber and for the report.
const std::vector<std::string>& WasStates() {
  static const std::vector<std::string> states = {
      "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL",
      "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT",
      "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI",
      "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY"};
  return states;
}

namespace {

// What one QSO adds: its entity (0 none; `gone` for a deleted entity), zone, state, band,
// mode group and whether it is confirmed.
struct QsoFacts {
  int entity = 0;
  bool gone = false;
  int cqZone = 0;
  int state = 0;
  int band = -1;
  ModeGroup group = ModeGroup::None;
  bool confirmed = false;
};

// Both ways of adding up end here, so the rules for what counts towards which award stand in one
// place.
void Count(const QsoFacts& q, Standings& standings) {
  ++standings.qsos;
  if (q.band >= 0) standings.bandsLogged |= 1u << q.band;
  if (q.gone) {
    Mark(standings.deleted, q.entity, q.band, q.group, q.confirmed);
    // A QSO with a deleted entity adds nothing to DXCC, WAZ or WAS, though it is in the QSO total
    // and its band is among those logged.
    return;
  }
  if (q.entity == 0) {
    ++standings.withoutEntity;
  } else {
    Mark(standings.dxcc, q.entity, q.band, q.group, q.confirmed);
    // The zone comes with the entity, so a QSO without an entity has none; numbers outside 1 to 40
    // are not counted.
    if (q.cqZone >= 1 && q.cqZone <= kZones) Mark(standings.waz, q.cqZone, q.band, q.group, q.confirmed);
  }
  const bool usa = std::find(std::begin(kUsaEntities), std::end(kUsaEntities), q.entity) !=
                   std::end(kUsaEntities);
  // A state counts when the entity is one of the three or is not known. So WAS can still be added
  // up when calls get no entity number, while a state's letters logged with another entity are
  // ignored.
  if (q.state > 0 && (usa || q.entity == 0)) Mark(standings.was, q.state, q.band, q.group, q.confirmed);
}

// The entity of a call and country: an old QSO with a country that has left the DXCC list
// counts for that entity, apart.
void EntityFacts(const DxccTableState& table, const std::string& call, const std::string& country,
                 QsoFacts& q) {
  // The country is looked at before the call: the call alone would give an entity of the present
  // list. The zone stays 0 here.
  if (const DxccEntity* gone = DeletedEntityNamed(table, country)) {
    q.entity = gone->number;
    q.gone = true;
    return;
  }
  const DxccMatch entity = DxccOf(table, call);
  q.entity = entity.number;
  q.cqZone = entity.cqZone;
}

// The offset is that of the record's start. The text keeps its padding, so callers trim it or pass
// it to functions that do.
std::string FieldOf(const std::string& bytes, size_t at, const FieldLayout& field) {
  return bytes.substr(at + static_cast<size_t>(field.offset), static_cast<size_t>(field.width));
}

}  // namespace

// For one decoded record, with the same rules as StandingsOfBytes; a change to how facts are found
// belongs in both. A record with a blank callsign adds nothing, not even to the QSO total.
void AddToStandings(const LogRecord& qso, const DxccTableState& table, Standings& standings) {
  if (RightTrim(qso.callsign).empty()) return;
  QsoFacts q;
  EntityFacts(table, qso.callsign, qso.country, q);
  q.state = StateNumber(qso.state);
  q.band = BandIndexOf(qso.frequency);
  q.group = ModeGroupOf(qso.mode);
  q.confirmed = IsConfirmedStatus(qso.qslStatus);
  Count(q, standings);
}

// A whole log: the fields read straight from the records; the deleted-entity test is made
// once per country (a log holds far fewer countries than QSOs).
Standings StandingsOfBytes(const std::string& logBytes, const DxccTableState& table) {
  Standings standings;
  std::unordered_map<std::string, int> goneByCountry;   // deleted entity number, or 0
  // An incomplete record at the end is left out: of 400 bytes, the records at 0 and 166 are read,
  // and the one at 332 would end at 498.
  for (size_t at = 0; at + kRecordLength <= logBytes.size(); at += kRecordLength) {
    const std::string call = RightTrim(FieldOf(logBytes, at, kCallsign));
    if (call.empty()) continue;
    QsoFacts q;
    const std::string country = RightTrim(FieldOf(logBytes, at, kCountry));
    // Added is true the first time a country is met, and only then is the table searched. A 0 is
    // kept as well, so countries that are not deleted are not searched for again.
    auto [gone, added] = goneByCountry.try_emplace(country, 0);
    if (added) {
      const DxccEntity* entity = DeletedEntityNamed(table, country);
      gone->second = entity ? entity->number : 0;
    }
    if (gone->second != 0) {
      q.entity = gone->second;
      q.gone = true;
    } else {
      const DxccMatch entity = DxccOf(table, call);
      q.entity = entity.number;
      q.cqZone = entity.cqZone;
    }
    q.state = StateNumber(FieldOf(logBytes, at, kState));
    q.band = BandIndexOf(FieldOf(logBytes, at, kFrequency));
    q.group = ModeGroupOf(FieldOf(logBytes, at, kMode));
    q.confirmed = IsConfirmedStatus(FieldOf(logBytes, at, kQslStatus));
    Count(q, standings);
  }
  return standings;
}

std::vector<std::string> StandingsReport(const Standings& standings, const DxccTableState& table) {
  std::vector<std::string> lines;
  // The same columns serve all three tables. They come from every logged QSO with a known band, so
  // a band used only with deleted entities is shown too.
  const std::vector<int> bands = ShownBands(standings.bandsLogged);
  lines.push_back("QSOs: " + std::to_string(standings.qsos) +
                  ", calls without a known entity: " + std::to_string(standings.withoutEntity));
  if (!table.loaded) lines.push_back("DXCC.LIB NOT FOUND: no entity numbers");
  lines.push_back("");
  AddTable("DXCC entities", standings.dxcc, bands, lines);
  AddUnconfirmed(standings.dxcc, [&](int n) { return EntityName(table, n); }, lines);
  lines.push_back("  Deleted entities (counted apart): " + std::to_string(standings.deleted.Worked()) +
                  " worked, " + std::to_string(standings.deleted.Confirmed()) + " confirmed");
  std::vector<std::string> gone;
  for (const auto& [number, mark] : standings.deleted.marks)
    gone.push_back(EntityName(table, number) + (mark.confirmed ? " (confirmed)" : ""));
  // AddList would write "(none)" for an empty list; the line above already says 0 worked.
  if (!gone.empty()) AddList(gone, lines);
  lines.push_back("");
  AddTable("WAS states", standings.was, bands, lines);
  // Count takes only state numbers above 0, so n - 1 is a valid place in the list.
  AddUnconfirmed(standings.was, [](int n) { return WasStates()[static_cast<size_t>(n - 1)]; }, lines);
  lines.push_back("");
  AddTable("WAZ zones", standings.waz, bands, lines);
  AddUnconfirmed(standings.waz, [](int n) { return std::to_string(n); }, lines);
  return lines;
}
