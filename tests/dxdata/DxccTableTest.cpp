// SPDX-License-Identifier: MIT
// The entity of a call (number, continent, zones) from PREFIX.LIB and DXCC.LIB, checked
// against cty.csv read here on its own: prefixes, exact calls, zone overrides, portable forms.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include "dxdata/CtyConvert.h"
#include "dxdata/DxccTable.h"
#include "DxTestSupport.h"

namespace {

// Resolves calls to entities and compares the answers with a second reading of cty.csv, then with
// a small hand-written pair of files. CtyCsvOracle sorts the CSV into exact calls and prefixes,
// and CheckCalls puts the same calls to it and to DxccOf. One test feeds this comparison with
// libraries converted from the CSV at run time, another with the shipped ones; both skip when the
// CSV reads back empty. Each test passes the same PREFIX.LIB text to InstallPrefixLib and then to
// BuildDxccTable, so the indexed file and the table describe the same lines.
const std::string kInstalledCtyCsv = "/usr/share/hamradio-files/cty.csv";

struct Expected {
  // Stays 0 when the oracle finds nothing; CheckCalls treats that as a failure of the test data.
  int number = 0;
  std::string continent;
  int cq = 0;
  int itu = 0;
};

// cty.csv as its own format says: exact calls ("=") and prefixes, each with optional
// (CQ) [ITU] {continent} overrides of its entity's values; the longest prefix wins.
class CtyCsvOracle {
 public:
  explicit CtyCsvOracle(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> f;
      std::stringstream fields(line);
      std::string field;
      // Stops after nine fields, so the getline below takes everything behind the ninth comma as
      // one list of calls and prefixes.
      for (int i = 0; i < 9 && std::getline(fields, field, ','); ++i) f.push_back(field);
      std::string rest;
      std::getline(fields, rest);
      // Short or blank lines must be dropped here, because std::stoi throws on text that is no
      // number.
      if (f.size() < 9) continue;
      const Expected entity{std::stoi(f[2]), f[3], std::stoi(f[4]), std::stoi(f[5])};
      std::stringstream tokens(rest);
      std::string token;
      // Extraction splits at any white space, so a carriage return at the line end is dropped and
      // a token is never empty when back() is called.
      while (tokens >> token) {
        if (token.back() == ';') token.pop_back();
        Add(token, entity);
      }
    }
  }

  // Exact entries go before prefixes, the whole call before its country part. For "K1ABC/KH6" with
  // country part "KH6", and no exact entry, the prefixes tried are "KH6", "KH" and "K".
  Expected Of(const std::string& call, const std::string& countryPart) const {
    if (auto hit = exact_.find(call); hit != exact_.end()) return hit->second;
    if (auto hit = exact_.find(countryPart); hit != exact_.end()) return hit->second;
    // Counts down so that the longest prefix wins, and ends before 0 so that the unsigned length
    // never wraps.
    for (size_t length = countryPart.size(); length > 0; --length)
      if (auto hit = prefixes_.find(countryPart.substr(0, length)); hit != prefixes_.end())
        return hit->second;
    return {};
  }

 private:
  // An empty result means that the token has no such override, and Add then keeps the entity's own
  // value.
  static std::string Between(const std::string& token, char open, char close) {
    const size_t a = token.find(open);
    const size_t b = token.find(close);
    return a == std::string::npos || b == std::string::npos ? "" : token.substr(a + 1, b - a - 1);
  }

  // The entity comes by value, so an override changes this token's copy and not the ones that
  // follow. A name already in the map keeps its first entry, since emplace does not overwrite.
  void Add(const std::string& token, Expected entity) {
    const bool exact = token[0] == '=';
    // The length is the position of the first override mark less the skipped "=". In "=AB1CD(4)"
    // the mark is at 6, giving 5 characters, "AB1CD"; without a mark the huge length is clipped to
    // the end of the token.
    const std::string name = token.substr(exact ? 1 : 0, token.find_first_of("([{<~") - (exact ? 1 : 0));
    if (std::string cq = Between(token, '(', ')'); !cq.empty()) entity.cq = std::stoi(cq);
    if (std::string itu = Between(token, '[', ']'); !itu.empty()) entity.itu = std::stoi(itu);
    if (std::string cont = Between(token, '{', '}'); !cont.empty()) entity.continent = cont;
    (exact ? exact_ : prefixes_).emplace(name, entity);
  }

  std::map<std::string, Expected> exact_;
  std::map<std::string, Expected> prefixes_;
};

// A call and the part of it that names the country.
struct CallCase {
  const char* call;
  // Given by hand, because the oracle has no rule for portable calls. "9M2/PG5M" stands whole:
  // cutting it from the right still arrives at "9M2".
  const char* countryPart;
};

const CallCase kCalls[] = {
    {"K1ABC", "K1ABC"},        {"W0XYZ", "W0XYZ"},       {"KH6ABC", "KH6ABC"},
    {"K1ABC/KH6", "KH6"},      {"VP2E/K1ABC", "VP2E"},   {"W1XYZ/P", "W1XYZ"},
    {"W1XYZ/7", "W1XYZ"},      {"UA9FAA", "UA9FAA"},     {"UA3ABC", "UA3ABC"},
    {"IG9ABC", "IG9ABC"},      {"IT9ABC", "IT9ABC"},     {"G4ABC", "G4ABC"},
    {"GM3ABC", "GM3ABC"},      {"DL1ABC", "DL1ABC"},     {"JA1ABC", "JA1ABC"},
    {"VE3ABC", "VE3ABC"},      {"ZS6ABC", "ZS6ABC"},     {"VK9XX", "VK9XX"},
    {"7O2A", "7O2A"},          {"3D2CR", "3D2CR"},       {"9M2/PG5M", "9M2/PG5M"},
    {"3Y0J", "3Y0J"},          {"TA1ABC", "TA1ABC"},     {"EA8ABC", "EA8ABC"},
};

class DxccTableTest : public DxTest {
 protected:
  void CheckCalls(const DxccTableState& table, const CtyCsvOracle& oracle) {
    for (const CallCase& c : kCalls) {
      const Expected want = oracle.Of(c.call, c.countryPart);
      // Without this check a call unknown to both sides would pass as 0 equal to 0. The assertion
      // leaves CheckCalls only, not the calling test.
      ASSERT_GT(want.number, 0) << c.call << " is in no entity of cty.csv";
      const DxccMatch got = DxccOf(table, c.call);
      EXPECT_EQ(got.number, want.number) << c.call;
      EXPECT_EQ(got.continent, want.continent) << c.call;
      EXPECT_EQ(got.cqZone, want.cq) << c.call;
      EXPECT_EQ(got.ituZone, want.itu) << c.call;
    }
  }
};

TEST_F(DxccTableTest, ConvertedFromCtyCsvAgreesWithCtyCsv) {
  const std::string csv = ReadFile(kInstalledCtyCsv);
  if (csv.empty()) GTEST_SKIP() << kInstalledCtyCsv << " not installed (Debian hamradio-files)";
  const CtyConversion conversion = ConvertCtyCsvToPrefixLib(csv);
  InstallPrefixLib(conversion.prefixLib);
  DxccTableState table;
  BuildDxccTable(conversion.dxccLib, conversion.prefixLib, table);
  CheckCalls(table, CtyCsvOracle(csv));
  ASSERT_NE(DxccEntityOf(table, 291), nullptr);
  EXPECT_EQ(DxccEntityOf(table, 291)->name, "United States");
  // The entity marked "*" (Sicily) does not take the name of the DXCC entity it belongs to.
  EXPECT_EQ(DxccEntityOf(table, 248)->name, "Italy");
}

TEST_F(DxccTableTest, ShippedFilesAgreeWithCtyCsv) {
  const std::string csv = ReadFile(kInstalledCtyCsv);
  if (csv.empty()) GTEST_SKIP() << kInstalledCtyCsv << " not installed (Debian hamradio-files)";
  // The libraries come from the source tree; InstallPrefixLib then writes a copy for the index.
  const std::string data = std::string(LOGWBL_SOURCE_DIR) + "/data/";
  const std::string prefixLib = ReadFile(data + "PREFIX.LIB");
  InstallPrefixLib(prefixLib);
  DxccTableState table;
  BuildDxccTable(ReadFile(data + "DXCC.LIB"), prefixLib, table);
  CheckCalls(table, CtyCsvOracle(csv));
}

TEST_F(DxccTableTest, SmallFilesJoinByPrimaryPrefix) {
  // PrefixLib takes the ITU zone before the CQ zone, while the DXCC.LIB lines below hold CQ first:
  // Hawaii is "61", "31" here and 31,61 there. KH6 stands before K because the first matching line
  // wins.
  const std::string prefixLib =
      PrefixLib("KH6", "KH6", "Hawaii", "61", "31", "OC", "21.1", "-157") +
      PrefixLib("K", "K", "United States", "8", "5", "NA", "37.6", "-91.8") +
      PrefixLib("XX9", "XX9", "Old Macao", "44", "24", "AS", "22.2", "113.5");
  // Holds two entities, one exact call marked "=", and a deleted entity with -1 and no prefix. XX9
  // is left out on purpose, so its prefix line joins to nothing.
  const std::string dxccLib =
      "291,K,NA,5,8,0,United States\r\n110,KH6,OC,31,61,0,Hawaii\r\n"
      "=K1XYZ/KH6,291,NA,5,8\r\n28,,,,,-1,Canal Zone\r\n";
  InstallPrefixLib(prefixLib);
  DxccTableState table;
  BuildDxccTable(dxccLib, prefixLib, table);
  EXPECT_EQ(DxccOf(table, "KH6AB").number, 110);
  EXPECT_EQ(DxccOf(table, "kh6ab ").number, 110);
  EXPECT_EQ(DxccOf(table, "K1ABC/KH6").number, 110);
  EXPECT_EQ(DxccOf(table, "K1XYZ/KH6").number, 291);   // the exact call wins
  EXPECT_EQ(DxccOf(table, "XX9AA").number, 0);         // its line names no entity
  EXPECT_EQ(DxccOf(table, "").number, 0);
  // The lookup by name ignores case and surrounding blanks.
  ASSERT_NE(DeletedEntityNamed(table, " canal zone "), nullptr);
  EXPECT_EQ(DeletedEntityNamed(table, "Canal Zone")->number, 28);
  // Hawaii is in the table but carries 0 instead of -1, so it must not be found among the deleted
  // entities.
  EXPECT_EQ(DeletedEntityNamed(table, "Hawaii"), nullptr);

  // A PREFIX.LIB without DXCC.LIB still gives lines, only no entity numbers.
  DxccTableState bare;
  BuildDxccTable("", prefixLib, bare);
  EXPECT_FALSE(bare.loaded);
  EXPECT_EQ(DxccOf(bare, "KH6AB").number, 0);
}

}  // namespace
