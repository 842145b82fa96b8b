// SPDX-License-Identifier: MIT
// cty.dat to PREFIX.LIB: one line per prefix, zones and positions with their overrides,
// longitudes turned round (cty.dat counts west positive, PREFIX.LIB east positive).
#include "dxdata/CtyConvert.h"


#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

#include "dxdata/PrefixIndex.h"
#include "logstore/Callsign.h"

namespace {

struct Entity {
  int dxcc = 0;            // ADIF entity number (cty.csv only)
  std::string name;
  std::string cqZone;
  std::string ituZone;
  std::string continent;
  double latitude = 0;     // north positive
  double longitude = 0;    // west positive, as cty.dat has it
  std::string primary;     // "*" first when the entity is not a DXCC entity
  std::vector<std::string> prefixes;
};

struct OutLine {
  std::string key;
  bool confirm;            // "*" entries go before a plain entry of the same key
  std::string text;
};

// An exact call of the file in upper case, as the table keeps it.
std::string UpperCall(std::string call) {
  for (char& c : call) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return call;
}

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

// A position is a finite number: "nan" and "inf" read as numbers but give no place.
bool ParseDouble(const std::string& text, double& value) {
  std::string t = Trim(text);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  auto result = std::from_chars(t.data(), t.data() + t.size(), value);
  return !t.empty() && result.ec == std::errc() && result.ptr == t.data() + t.size() &&
         std::isfinite(value);
}

// A zone number without leading zeros ("05" -> "5"); other text as it stands.
std::string ZoneText(const std::string& text) {
  std::string t = Trim(text);
  int value = 0;
  auto result = std::from_chars(t.data(), t.data() + t.size(), value);
  if (result.ec == std::errc() && result.ptr == t.data() + t.size()) return std::to_string(value);
  return t;
}

// A line end or other control character inside a field would cut the line in two, so each
// becomes a blank.
std::string Fit(const std::string& text, size_t width) {
  std::string t = text.substr(0, width);
  t.resize(width, ' ');
  for (char& c : t) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return t;
}

// Decimal degrees in a 5-character field, right-aligned, with as many decimals as fit.
std::string CoordinateText(double value) {
  for (int decimals = 2; decimals >= 0; --decimals) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                decimals);
    std::string text(buffer, result.ptr);
    if (text == "-0" || text == "-0.0" || text == "-0.00") text.erase(0, 1);
    if (text.size() <= static_cast<size_t>(kPrefixLatitude.width))
      return std::string(kPrefixLatitude.width - text.size(), ' ') + text;
  }
  return std::string(kPrefixLatitude.width, ' ');   // beyond any real coordinate
}

// Text between the opening and closing marks of an override, "" when absent.
std::string Override(const std::string& entry, char open, char close) {
  size_t begin = entry.find(open);
  if (begin == std::string::npos) return "";
  size_t end = entry.find(close, begin + 1);
  if (end == std::string::npos) return "";
  return entry.substr(begin + 1, end - begin - 1);
}

bool IsCallsignText(const std::string& key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
  });
}

bool ParseEntity(const std::string& record, Entity& entity) {
  size_t headerEnd = 0;
  std::vector<std::string> fields;
  size_t start = 0;
  for (int i = 0; i < 8; ++i) {
    size_t colon = record.find(':', start);
    if (colon == std::string::npos) return false;
    fields.push_back(Trim(record.substr(start, colon - start)));
    start = colon + 1;
  }
  headerEnd = start;
  entity.name = fields[0];
  entity.cqZone = ZoneText(fields[1]);
  entity.ituZone = ZoneText(fields[2]);
  entity.continent = fields[3];
  if (entity.name.empty() || !ParseDouble(fields[4], entity.latitude) ||
      !ParseDouble(fields[5], entity.longitude) || fields[7].empty())
    return false;
  entity.primary = fields[7];
  for (const std::string& part : Split(record.substr(headerEnd), ',')) {
    std::string p = Trim(part);
    p.erase(std::remove_if(p.begin(), p.end(), [](char c) { return c == ' ' || c == '\t' ||
                                                                  c == '\r' || c == '\n'; }),
            p.end());
    if (!p.empty()) entity.prefixes.push_back(p);
  }
  return true;
}

std::string LineFor(const Entity& entity, const std::string& key, const std::string& entry) {
  std::string cq = Override(entry, '(', ')');
  std::string itu = Override(entry, '[', ']');
  std::string continent = Override(entry, '{', '}');
  double latitude = entity.latitude;
  double longitude = entity.longitude;
  std::string position = Override(entry, '<', '>');
  if (!position.empty()) {
    std::vector<std::string> pair = Split(position, '/');
    double lat = 0;
    double lon = 0;
    if (pair.size() == 2 && ParseDouble(pair[0], lat) && ParseDouble(pair[1], lon)) {
      latitude = lat;
      longitude = lon;
    }
  }
  std::string line;
  line += Fit(key, kPrefixKey.width);
  line += Fit(entity.primary, kPrefixDxcc.width);
  line += Fit(entity.name, kPrefixCountry.width);
  line += Fit(itu.empty() ? entity.ituZone : ZoneText(itu), kPrefixItuZone.width);
  line += Fit(cq.empty() ? entity.cqZone : ZoneText(cq), kPrefixCqZone.width);
  line += Fit(continent.empty() ? entity.continent : continent, kPrefixTag.width);
  line += CoordinateText(latitude);
  line += CoordinateText(-longitude);   // east positive
  line += "\r\n";
  return line;
}

// The prefix itself, without the override marks that follow it.
std::string PrefixOf(const std::string& entry) {
  size_t end = entry.find_first_of("([<{~");
  return entry.substr(0, end);
}

void AddEntityLines(const Entity& entity, std::set<std::string>& seen, std::vector<OutLine>& lines,
                    CtyConversion& result) {
    ++result.entities;
    bool confirm = entity.primary[0] == '*';
    int before = static_cast<int>(lines.size());
    for (const std::string& entry : entity.prefixes) {
      if (entry[0] == '=') {
        ++result.exactCallsSkipped;
        continue;
      }
      std::string key = PrefixOf(entry);
      if (key.size() > static_cast<size_t>(kPrefixKeyLength)) {
        ++result.longPrefixesSkipped;
      } else if (!IsCallsignText(key)) {
        ++result.oddPrefixesSkipped;
      } else if (!seen.insert(key + (confirm ? "*" : "")).second) {
        ++result.duplicatesDropped;
      } else {
        lines.push_back({key, confirm, LineFor(entity, key, entry)});
      }
    }
    if (static_cast<int>(lines.size()) == before) {
      // Only exact callsigns: the primary prefix stands in when it is a plain prefix.
      std::string key = confirm ? entity.primary.substr(1) : entity.primary;
      if (key.size() <= static_cast<size_t>(kPrefixKeyLength) && IsCallsignText(key) &&
          seen.insert(key + (confirm ? "*" : "")).second) {
        lines.push_back({key, confirm, LineFor(entity, key, key)});
        result.primaryKeysAdded.push_back(entity.name);
      } else {
        result.entitiesWithoutLines.push_back(entity.name);
      }
    }
}

void FinishLines(std::vector<OutLine>& lines, CtyConversion& result) {
  // Longest key first; among equal keys the entry to confirm first, so that "no" leads on to
  // the plain one; otherwise in key order, so that the file reads like a list.
  std::stable_sort(lines.begin(), lines.end(), [](const OutLine& a, const OutLine& b) {
    if (a.key.size() != b.key.size()) return a.key.size() > b.key.size();
    if (a.key != b.key) return a.key < b.key;
    return a.confirm && !b.confirm;
  });
  for (const OutLine& line : lines) result.prefixLib += line.text;
  result.lines = static_cast<int>(lines.size());
}

// One line of cty.csv: primary prefix, name, entity number, continent, CQ zone, ITU zone,
// latitude, longitude (west positive), time offset, then the prefixes and exact calls
// separated by blanks, the line ended by ";".
bool ParseCsvEntity(const std::string& record, Entity& entity) {
  std::vector<std::string> fields = Split(Trim(record), ',');
  if (fields.size() < 10) return false;
  std::string rest = fields[9];
  for (size_t i = 10; i < fields.size(); ++i) rest += "," + fields[i];
  int number = 0;
  const std::string numberText = Trim(fields[2]);
  auto parsed = std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
  entity.primary = Trim(fields[0]);
  entity.name = Trim(fields[1]);
  entity.dxcc = number;
  entity.continent = Trim(fields[3]);
  entity.cqZone = ZoneText(fields[4]);
  entity.ituZone = ZoneText(fields[5]);
  if (entity.primary.empty() || entity.name.empty() || parsed.ec != std::errc() ||
      parsed.ptr != numberText.data() + numberText.size() || number <= 0 ||
      !ParseDouble(fields[6], entity.latitude) || !ParseDouble(fields[7], entity.longitude))
    return false;
  for (const std::string& part : Split(rest, ' ')) {
    std::string p = Trim(part);
    if (!p.empty() && p.back() == ';') p.pop_back();
    if (!p.empty()) entity.prefixes.push_back(p);
  }
  return true;
}

// A field of DXCC.LIB: the separator and line ends cannot occur inside one.
std::string DxccField(const std::string& text) {
  std::string t = text;
  for (char& c : t) {
    if (c == ',' || static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return t;
}

// The entity line: number, primary prefix, continent, CQ zone, ITU zone, deleted flag, name.
std::string DxccEntityLine(const Entity& entity) {
  return std::to_string(entity.dxcc) + "," + DxccField(entity.primary) + "," +
         DxccField(entity.continent) + "," + DxccField(entity.cqZone) + "," +
         DxccField(entity.ituZone) + ",0," + DxccField(entity.name) + "\r\n";
}

// An exact call with the zones and continent its overrides give: "=CALL,number,cont,cq,itu".
std::string DxccExactLine(const Entity& entity, const std::string& entry) {
  std::string cq = Override(entry, '(', ')');
  std::string itu = Override(entry, '[', ']');
  std::string continent = Override(entry, '{', '}');
  return DxccField(PrefixOf(entry)) + "," + std::to_string(entity.dxcc) + "," +
         DxccField(continent.empty() ? entity.continent : continent) + "," +
         DxccField(cq.empty() ? entity.cqZone : ZoneText(cq)) + "," +
         DxccField(itu.empty() ? entity.ituZone : ZoneText(itu)) + "\r\n";
}

// Entities of the DXCC list that no longer count for new contacts: no prefix leads to them,
// so old QSOs reach them by the country name they were logged with.
struct DeletedEntity {
  int number;
  const char* name;
};
constexpr DeletedEntity kDeletedEntities[] = {
    {2, "Abu Ail Is."},          {8, "Aldabra"},
    {19, "Bajo Nuevo"},          {23, "Blenheim Reef"},
    {25, "British North Borneo"}, {26, "British Somaliland"},
    {28, "Canal Zone"},          {30, "Celebe & Molucca Is."},
    {39, "Comoros (deleted)"},   {42, "Damao, Diu"},
    {44, "Desroches"},           {55, "Farquhar"},
    {57, "Fr. Equatorial Africa"}, {58, "French Indo-China"},
    {59, "French West Africa"},  {67, "French India"},
    {68, "Kuwait/Saudi Arabia NZ"}, {81, "Germany (deleted)"},
    {93, "Geyser Reef"},         {101, "Goa"},
    {113, "Ifni"},               {115, "Italian Somaliland"},
    {154, "Yemen Arab Rep."},    {164, "Manchuria"},
    {178, "Minerva Reef"},       {184, "Netherlands N. Guinea"},
    {193, "Okinawa"},            {194, "Okino Tori-shima"},
    {200, "Portuguese Timor"},   {208, "Ruanda-Urundi"},
    {210, "Saar"},               {226, "Saudi Arabia/Iraq NZ"},
    {228, "Serrana Bank & Roncador"}, {229, "German Dem. Rep."},
    {231, "Sikkim"},             {264, "Tangier"},
    {268, "Tibet"},              {271, "Trieste"},
};

}  // namespace

CtyConversion ConvertCtyToPrefixLib(const std::string& ctyText) {
  CtyConversion result;
  std::vector<OutLine> lines;
  std::set<std::string> seen;
  for (const std::string& record : Split(ctyText, ';')) {
    if (Trim(record).empty()) continue;
    Entity entity;
    if (!ParseEntity(record, entity)) {
      ++result.badRecords;
      continue;
    }
    AddEntityLines(entity, seen, lines, result);
  }
  FinishLines(lines, result);
  return result;
}

CtyConversion ConvertCtyCsvToPrefixLib(const std::string& csvText) {
  CtyConversion result;
  std::vector<OutLine> lines;
  std::set<std::string> seen;
  std::set<std::string> exactSeen;
  for (const std::string& record : Split(csvText, '\n')) {
    if (Trim(record).empty()) continue;
    Entity entity;
    if (!ParseCsvEntity(record, entity)) {
      ++result.badRecords;
      continue;
    }
    AddEntityLines(entity, seen, lines, result);
    // Entities marked "*" (counted apart by other awards) carry the DXCC entity they belong
    // to; their line is kept so that PREFIX.LIB lines naming them find their number.
    result.dxccLib += DxccEntityLine(entity);
    for (const std::string& entry : entity.prefixes) {
      if (entry[0] == '=' && IsCallsign(UpperCall(PrefixOf(entry).substr(1))) &&
          exactSeen.insert(PrefixOf(entry)).second)
        result.dxccLib += DxccExactLine(entity, entry);
    }
  }
  for (const DeletedEntity& gone : kDeletedEntities)
    result.dxccLib += std::to_string(gone.number) + ",,,,,-1," + gone.name + "\r\n";
  FinishLines(lines, result);
  return result;
}
