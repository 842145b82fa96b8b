// SPDX-License-Identifier: MIT
// The cty.dat converter on a small country file: zones and their overrides, entities to
// confirm, the longitude turned to east positive, the order of the lines, their length.
#include <gtest/gtest.h>

#include <map>
#include "dxdata/CtyConvert.h"
#include "dxdata/PrefixIndex.h"
#include "DxTestSupport.h"

namespace {

std::string Fixture() {
  return DxTest::ReadFile(std::string(LOGWBL_FIXTURES) + "/dxdata/zones_and_marks_cty.dat");
}

// Cuts at fixed offsets and ignores line ends, so one line of the wrong length shifts all that
// follow. 170 bytes would give pieces of 80, 80 and 10.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size(); at += kPrefixLineLength)
    lines.push_back(bytes.substr(at, kPrefixLineLength));
  return lines;
}

// The map key is the five-column prefix key plus the first byte of the DXCC field, so JA is found
// as "JA   J". If two lines share both, the later one replaces the earlier.
std::map<std::string, PrefixLine> ByKey(const std::string& bytes) {
  std::map<std::string, PrefixLine> out;
  for (const std::string& l : Lines(bytes)) {
    PrefixLine line = DecodePrefixLine(l);
    out[line.key + line.dxcc.substr(0, 1)] = line;   // "*" entries apart from plain ones
  }
  return out;
}

TEST(CtyConvertTest, EveryLineIs80BytesWithCrLf) {
  CtyConversion c = ConvertCtyToPrefixLib(Fixture());
  // Without this stop an empty library would pass the checks below: its size leaves no remainder
  // and the loop has nothing to visit.
  ASSERT_FALSE(c.prefixLib.empty());
  EXPECT_EQ(c.prefixLib.size() % kPrefixLineLength, 0u);
  EXPECT_EQ(static_cast<int>(c.prefixLib.size() / kPrefixLineLength), c.lines);
  for (const std::string& l : Lines(c.prefixLib)) {
    EXPECT_EQ(l.substr(78), "\r\n") << l;
    EXPECT_EQ(l.substr(0, 78).find_first_of("\r\n"), std::string::npos) << l;
  }
}

TEST(CtyConvertTest, FieldsZonesAndOverrides) {
  // The map has to outlive the references taken from it below. A missing line makes at() throw,
  // which fails the test.
  std::map<std::string, PrefixLine> lines = ByKey(ConvertCtyToPrefixLib(Fixture()).prefixLib);
  const PrefixLine& ja = lines.at("JA   J");
  EXPECT_EQ(ja.dxcc, "JA      ");
  EXPECT_EQ(ja.country, DxTest::Pad("Japan", 24));
  EXPECT_EQ(ja.ituZone, DxTest::Pad("45", 14));
  EXPECT_EQ(ja.cqZone, DxTest::Pad("25", 14));
  EXPECT_EQ(ja.tag, "AS ");
  EXPECT_EQ(ja.latitude, "36.40");
  EXPECT_EQ(ja.longitude, "138.4");            // cty.dat counts west positive

  const PrefixLine& jh = lines.at("JH   J");   // JH(26)[46]
  EXPECT_EQ(jh.cqZone, DxTest::Pad("26", 14));
  EXPECT_EQ(jh.ituZone, DxTest::Pad("46", 14));
  // A prefix with its own zones still carries the entity's main prefix here, which is why its map
  // key ends in J.
  EXPECT_EQ(jh.dxcc, "JA      ");

  const PrefixLine& n = lines.at("N    K");    // N(4)[7], zones without leading zeros
  EXPECT_EQ(n.cqZone, DxTest::Pad("4", 14));
  EXPECT_EQ(n.ituZone, DxTest::Pad("7", 14));
  // The override on N stays with N; K keeps the entity's own zone.
  EXPECT_EQ(lines.at("K    K").cqZone, DxTest::Pad("5", 14));
  EXPECT_EQ(lines.at("K    K").longitude, "-91.7");   // west: negative

  const PrefixLine& kh7 = lines.at("KH7  K");  // position and continent overrides
  EXPECT_EQ(kh7.latitude, "19.50");
  // The field is five columns wide and "-155.5" needs six, so the decimal goes and the whole
  // degree is padded on the left.
  EXPECT_EQ(kh7.longitude, " -156");          // 155.5 W, the nearest whole degree that fits
  EXPECT_EQ(kh7.tag, "NA ");
  EXPECT_EQ(lines.at("KH6  K").longitude, " -157");

  EXPECT_EQ(lines.at("ZZ   Z").country, "A Country Name Longer Th");   // cut to 24
}

TEST(CtyConvertTest, EntitiesToConfirmKeepTheirMark) {
  std::map<std::string, PrefixLine> lines = ByKey(ConvertCtyToPrefixLib(Fixture()).prefixLib);
  // The mark takes the first of the eight DXCC columns. The key in front of it stays plain TA1, so
  // calls still match it.
  EXPECT_EQ(lines.at("TA1  *").dxcc, "*TA1    ");
  EXPECT_EQ(lines.at("TA1  *").country, DxTest::Pad("European Turkey", 24));
  EXPECT_EQ(lines.at("TA   T").dxcc, "TA      ");
}

TEST(CtyConvertTest, LongestMatchingPrefixComesFirst) {
  CtyConversion c = ConvertCtyToPrefixLib(Fixture());
  PrefixIndexState index;
  BuildPrefixIndex(c.prefixLib, index);
  // One key per line is what lets a match number serve as a line number in the library below.
  ASSERT_EQ(static_cast<int>(index.keys.size()), c.lines);
  const struct {
    const char* call;
    const char* country;
  } cases[] = {
      {"KH6ABC", "Hawaii"},  {"KH7XX", "Hawaii"}, {"KH0AA", "United States"},
      {"K1ABC", "United States"}, {"TA1ABC", "European Turkey"}, {"TA2ABC", "Turkey"},
      {"JH1ABC", "Japan"}, {"4U1ITU", "ITU HQ"},
  };
  // Matches are numbered from 1, so match 3 starts at byte 160. KH0AA shows that a call which fits
  // no longer KH key still falls back to the United States.
  for (const auto& t : cases) {
    int n = NextPrefixMatch(index.keys, t.call, 0);
    ASSERT_GT(n, 0) << t.call;
    std::string line = c.prefixLib.substr((n - 1) * kPrefixLineLength, kPrefixLineLength);
    EXPECT_EQ(DecodePrefixLine(line).country, DxTest::Pad(t.country, 24)) << t.call;
  }
  // No key is preceded by a shorter key it begins with.
  for (size_t i = 0; i < index.keys.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      // Keys are padded with blanks, so they are cut at the first one; a key that fills all its
      // columns has none and is taken whole. K before KH6 would fail, KH6 before K passes, and so
      // do equal keys.
      std::string earlier = index.keys[j].substr(0, index.keys[j].find(' '));
      std::string later = index.keys[i].substr(0, index.keys[i].find(' '));
      EXPECT_FALSE(later.size() > earlier.size() && later.compare(0, earlier.size(), earlier) == 0)
          << later << " after " << earlier;
    }
  }
}

TEST(CtyConvertTest, WhatTheFormatCannotHold) {
  CtyConversion c = ConvertCtyToPrefixLib(Fixture());
  EXPECT_EQ(c.entities, 9);
  EXPECT_EQ(c.exactCallsSkipped, 5);          // =JA1ZZZ, =TA1/OLD, =4U1ITU, =4U1WRC, =3D2CR
  EXPECT_EQ(c.longPrefixesSkipped, 1);        // LP123456
  // This entity's 4U1 calls are exact ones and are skipped, so its primary prefix becomes a key.
  // That is how 4U1ITU finds ITU HQ in the test above.
  EXPECT_EQ(c.primaryKeysAdded, std::vector<std::string>{"ITU HQ"});
  EXPECT_EQ(c.entitiesWithoutLines, std::vector<std::string>{"Conway Reef"});
  // A skipped call or an overlong prefix must not turn up cut to five characters either, as it
  // would then match calls it was never meant for.
  EXPECT_EQ(c.prefixLib.find("JA1ZZ"), std::string::npos);
  EXPECT_EQ(c.prefixLib.find("LP123"), std::string::npos);
  EXPECT_EQ(c.prefixLib.find("Conway"), std::string::npos);
  EXPECT_EQ(c.lines, 20);
}

TEST(CtyConvertTest, UnreadableRecordsAreCountedAndPassedOver) {
  CtyConversion c = ConvertCtyToPrefixLib(
      "Broken: 1: 2;\n"
      "No Position:  1:  2:  EU:  north:  east:  0.0:  NP:\n NP;\n"
      "Fine:  14:  27:  EU:  52.77:  1.47:  0.0:  G:\n G;\n");
  // One record has too few fields, the other has words for its position. Neither stops the record
  // after them from being converted.
  EXPECT_EQ(c.badRecords, 2);
  EXPECT_EQ(c.lines, 1);
  EXPECT_EQ(DecodePrefixLine(c.prefixLib).longitude, "-1.47");
  EXPECT_EQ(ConvertCtyToPrefixLib("").lines, 0);
}

TEST(CtyConvertTest, APositionThatIsNoNumberMakesTheRecordUnreadable) {
  // C number parsing accepts "nan" and "inf" as numbers, so a check that only asks whether the
  // text parses would let these records through.
  CtyConversion c = ConvertCtyToPrefixLib(
      "Nowhere:  1:  2:  EU:  nan:  1.0:  0.0:  NW:\n NW;\n"
      "Far Out:  1:  2:  EU:  1.0:  -inf:  0.0:  FO:\n FO;\n"
      "Fine:  14:  27:  EU:  52.77:  1.47:  0.0:  G:\n G<nan/infinity>;\n");
  EXPECT_EQ(c.badRecords, 2);
  ASSERT_EQ(c.lines, 1);
  // A bad override costs only itself: G keeps its line, with the position from the header.
  EXPECT_EQ(DecodePrefixLine(c.prefixLib).latitude, "52.77");   // the override is passed over
  EXPECT_EQ(DecodePrefixLine(c.prefixLib).longitude, "-1.47");
}

TEST(CtyConvertTest, ALineEndInsideAHeaderFieldDoesNotCutTheLine) {
  CtyConversion c =
      ConvertCtyToPrefixLib("Fine:  1\r\n4:  27:  E\tU:  52.77:  1.47:  0.0:  G:\n G;\n");
  ASSERT_EQ(c.lines, 1);
  ASSERT_EQ(c.prefixLib.size(), static_cast<size_t>(kPrefixLineLength));
  EXPECT_EQ(c.prefixLib.substr(0, 78).find_first_of("\r\n"), std::string::npos);
  PrefixIndexState index;
  BuildPrefixIndex(c.prefixLib, index);
  EXPECT_EQ(index.keys.size(), 1u);
  // Each control character becomes one blank, so CR LF between 1 and 4 leaves two and the field
  // keeps its width.
  EXPECT_EQ(DecodePrefixLine(c.prefixLib).cqZone, DxTest::Pad("1  4", 14));
  EXPECT_EQ(DecodePrefixLine(c.prefixLib).tag, "E U");
}

}  // namespace

namespace {

// A few lines in the form of cty.csv: an entity with a zone override and exact calls, an
// entity marked "*" that belongs to another's number, one with exact calls only, and a line
// that is no entity.
const char kCtyCsv[] =
    "K,United States,291,NA,5,8,37.60,91.87,5.0,K W AA0(4)[7] =K1XYZ/KH6 =N2NL/MM(7);\n"
    "*IT9,Sicily,248,EU,15,28,37.50,-14.00,-1.0,IT9 IB9;\n"
    "I,Italy,248,EU,15,28,42.82,-12.58,-1.0,I IZ;\n"
    "3D2/c,Conway Reef,489,OC,32,56,-22.00,-175.00,-12.0,=3D2CR =3D20CR{AS};\n"
    "not an entity line;\n";

TEST(CtyCsvConvertTest, PrefixLinesAndTheEntityFile) {
  const CtyConversion c = ConvertCtyCsvToPrefixLib(kCtyCsv);
  EXPECT_EQ(c.entities, 4);
  EXPECT_EQ(c.badRecords, 1);
  std::map<std::string, PrefixLine> lines = ByKey(c.prefixLib);
  EXPECT_EQ(lines.at("AA0  K").cqZone, DxTest::Pad("4", 14));
  EXPECT_EQ(lines.at("AA0  K").ituZone, DxTest::Pad("7", 14));
  EXPECT_EQ(lines.at("IT9  *").dxcc, "*IT9    ");
  // 91.87 west would need six columns as "-91.87", so it is rounded to one decimal.
  EXPECT_EQ(lines.at("K    K").longitude, "-91.9");
  EXPECT_EQ(lines.count("3D2C*"), 0u);   // exact calls only: no line
  const std::string dxccLib = c.dxccLib;
  // Exact calls, which the prefix lines cannot hold, appear here with their overrides applied:
  // N2NL/MM gets CQ zone 7 but keeps ITU zone 8, and 3D20CR gets AS for OC. Sicily and Italy share
  // number 248, and the mark stays on Sicily. Canal Zone is not in the input; the converter adds
  // it.
  for (const char* line : {"291,K,NA,5,8,0,United States\r\n", "=K1XYZ/KH6,291,NA,5,8\r\n",
                           "=N2NL/MM,291,NA,7,8\r\n", "248,*IT9,EU,15,28,0,Sicily\r\n",
                           "248,I,EU,15,28,0,Italy\r\n", "489,3D2/c,OC,32,56,0,Conway Reef\r\n",
                           "=3D20CR,489,AS,32,56\r\n", "28,,,,,-1,Canal Zone\r\n"})
    EXPECT_NE(dxccLib.find(line), std::string::npos) << line;
}

}  // namespace
