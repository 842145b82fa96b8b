// SPDX-License-Identifier: MIT
// A small world for the award tests: PREFIX.LIB and DXCC.LIB of five entities and a deleted
// one, and a logbook of QSOs whose standings are known by hand.
#pragma once
#include <string>
#include <vector>
#include "dxdata/DxccTable.h"
#include "dxdata/PrefixIndex.h"
#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"
#include "support/TempDir.h"

namespace AwardsTest {

inline std::string Pad(const std::string& text, size_t width) {
  std::string t = text.substr(0, width);
  t.resize(width, ' ');
  return t;
}

inline std::string PrefixLine(const std::string& key, const std::string& dxcc,
                              const std::string& country, const std::string& itu,
                              const std::string& cq, const std::string& tag) {
  return Pad(key, 5) + Pad(dxcc, 8) + Pad(country, 24) + Pad(itu, 14) + Pad(cq, 14) +
         Pad(tag, 3) + "  0.0  0.0\r\n";
}

inline std::string PrefixLib() {
  return PrefixLine("KH6", "KH6", "Hawaii", "61", "31", "OC") +
         PrefixLine("JA", "JA", "Japan", "45", "25", "AS") +
         PrefixLine("K", "K", "United States", "8", "5", "NA") +
         PrefixLine("G", "G", "England", "27", "14", "EU") +
         PrefixLine("F", "F", "France", "27", "14", "EU");
}

inline std::string DxccLib() {
  return "291,K,NA,5,8,0,United States\r\n110,KH6,OC,31,61,0,Hawaii\r\n"
         "339,JA,AS,25,45,0,Japan\r\n223,G,EU,14,27,0,England\r\n227,F,EU,14,27,0,France\r\n"
         "28,,,,,-1,Canal Zone\r\n";
}

// Writes the two reference files into the current directory and loads them.
inline void InstallReferenceFiles() {
  TempDir::Write("PREFIX.LIB", PrefixLib());
  TempDir::Write("DXCC.LIB", DxccLib());
  LoadPrefixIndexFrom(FindPrefixFile());
  LoadDxccTable();
}

inline double At(int year, int month, int day, int hour, int minute) {
  return DateSerial(year, month, day) + TimeSerial(hour, minute, 0);
}

inline LogRecord Qso(const std::string& call, const std::string& frequency, const std::string& mode,
                     char qsl, double start, const std::string& state = "",
                     const std::string& country = "") {
  LogRecord rec;
  SetFieldText(rec, kCallsign, call);
  SetFieldText(rec, kFrequency, frequency);
  SetFieldText(rec, kMode, mode);
  SetFieldText(rec, kState, state);
  SetFieldText(rec, kCountry, country);
  rec.qslStatus = std::string(1, qsl);
  rec.startTime = start;
  rec.endTime = start;
  return rec;
}

// Entities on two bands, one confirmed by its QSL status; states, zones, a deleted entity, a
// call without an entity and a free slot at the end.
inline std::vector<LogRecord> FixtureQsos() {
  return {
      Qso("K1ABC", "14.025", "CW", ' ', At(2024, 3, 1, 12, 0), "CT"),
      Qso("K1ABC", "7.030", "CW", 'R', At(2024, 3, 2, 22, 15), "CT"),
      Qso("G4XYZ", "14.200", "SSB", 'S', At(2024, 3, 3, 9, 30)),
      Qso("JA1AAA", "21.074", "FT8", 'X', At(2024, 3, 4, 6, 45)),
      Qso("KH6BB", "14.070", "PSK", ' ', At(2024, 3, 5, 7, 0), "HI"),
      Qso("HP1XX", "14.010", "CW", 'R', At(1975, 6, 1, 1, 0), "", "Canal Zone"),
      Qso("ZZ9ZZ", "28.400", "SSB", ' ', At(2024, 3, 6, 18, 0)),
      LogRecord(),
  };
}

inline std::string LogBytes(const std::vector<LogRecord>& qsos) {
  std::string bytes;
  for (const LogRecord& rec : qsos) bytes += EncodeRecord(rec);
  return bytes;
}

}  // namespace AwardsTest
