// SPDX-License-Identifier: MIT
// The entity fields of an exported QSO: DXCC number, CQ and ITU zones and continent from the
// call (exact-call entries and portable forms included), the number alone for a deleted
// entity, nothing for a call of no known entity.
#include <gtest/gtest.h>

#include "adif/ExportAdif.h"
#include "awards/AwardsTestSupport.h"

namespace {

class ExportEntityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrefixIndex() = PrefixIndexState();
    DxccTable() = DxccTableState();
    TempDir::Write("DXCC.LIB", AwardsTest::DxccLib() + "=K1XYZ/KH6,291,NA,5,8\r\n");
    TempDir::Write("PREFIX.LIB", AwardsTest::PrefixLib());
    LoadPrefixIndexFrom(FindPrefixFile());
    LoadDxccTable();
  }
  void TearDown() override {
    PrefixIndex() = PrefixIndexState();
    DxccTable() = DxccTableState();
  }
  static std::string Exported(const LogRecord& rec) { return QsoToAdif(EncodeRecord(rec), "", false); }
  TempDir dir_{"export-entity-"};
};

TEST_F(ExportEntityTest, FieldsFromTheCall) {
  const double start = AwardsTest::At(2024, 3, 1, 12, 0);
  const struct {
    const char* call;
    const char* country;
    const char* fields;   // what follows COUNTRY (or MODE without one)
  } cases[] = {
      {"KH6BB", "", "<DXCC:3>110 <CQZ:2>31 <ITUZ:2>61 <CONT:2>OC <QSL_SENT"},
      {"K1ABC/KH6", "", "<DXCC:3>110 <CQZ:2>31 <ITUZ:2>61 <CONT:2>OC <QSL_SENT"},
      {"K1XYZ/KH6", "", "<DXCC:3>291 <CQZ:1>5 <ITUZ:1>8 <CONT:2>NA <QSL_SENT"},
      {"JA1AAA", "Japan", "<COUNTRY:5>Japan <DXCC:3>339 <CQZ:2>25 <ITUZ:2>45 <CONT:2>AS <QSL_SENT"},
      {"HP1XX", "Canal Zone", "<COUNTRY:10>Canal Zone <DXCC:2>28 <QSL_SENT"},
      {"ZZ9ZZ", "", "<MODE:2>CW <QSL_SENT"},
  };
  for (const auto& c : cases) {
    const std::string text = Exported(AwardsTest::Qso(c.call, "14.025", "CW", ' ', start, "", c.country));
    EXPECT_NE(text.find(c.fields), std::string::npos) << c.call << ": " << text;
  }
}

}  // namespace
