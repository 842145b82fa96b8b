// SPDX-License-Identifier: MIT
// The DX panel on the headless screen: what it shows, the confirmation of uncertain entries,
// the stored country, the state lookup it triggers, and a prefix file that is missing or gone.
#include <gtest/gtest.h>

#include <random>

#include "dxdata/DxInfo.h"
#include "dxdata/StateInfo.h"
#include "platform/Errors.h"
#include "platform/Process.h"
#include "DxTestSupport.h"

namespace {

using platform::headless::RowText;
using platform::headless::Text;

class DxInfoTest : public DxTest {
 protected:
  static std::string SmallPrefixLib() {
    return PrefixLib("KH6", "KH6", "Hawaii", "61", "31", "OC", "21.12", "-157") +
           PrefixLib("TA1", "*TA1", "European Turkey", "39", "20", "EU", "41.0", "29.0") +
           PrefixLib("JA", "JA", "Japan", "45", "25", "AS", "35.7", "139.7") +
           PrefixLib("TA", "TA", "Turkey", "39", "20", "AS", "39.0", "35.0") +
           PrefixLib("VE", "VE", "Canada", "4", "5", "NA", "44.35", "-78.8") +
           PrefixLib("K", "K", "United States of America", "8", "5", "NA", "37.6", "-91.9") +
           PrefixLib("W", "K", "United States of America", "8", "5", "NA", "37.6", "-91.9");
  }

  static int YesNoQuestions() {
    int n = 0;
    for (const auto& tone : platform::headless::Tones()) n += tone.hertz == 2000;
    return n;
  }

  static std::string Country() { return Log().buffers[kEntryBuffer].country; }
};

TEST_F(DxInfoTest, PanelForAJapaneseCall) {
  InstallPrefixLib(SmallPrefixLib());
  SetEntry("JA1ABC");
  DxInfo();
  EXPECT_EQ(Text(11, 50, 31), "\xB3 <Ctl> = Additional Commands \xB3");
  EXPECT_EQ(Text(12, 50, 31).substr(0, 7), "\xC6\xCD\xCD\xCD\xCD\xCD\xCD");
  EXPECT_EQ(Text(12, 57, 18), " DX INFO (JA1ABC) ");   // centred on column 66
  EXPECT_EQ(Text(13, 51, 29), " " + Pad("DXCC Prefix = JA", 28));
  EXPECT_EQ(Text(14, 51, 29), " Country = Japan (AS)        ");
  EXPECT_EQ(Text(15, 51, 29), " CQ Zone = 25                ");
  EXPECT_EQ(Text(16, 51, 29), " ITU Zone = 45               ");
  EXPECT_EQ(Text(17, 51, 29), " Beam Heading = 316 degrees  ");
  EXPECT_EQ(Text(18, 51, 29), std::string(29, ' '));
  EXPECT_EQ(Country(), Pad("Japan", 20));
  EXPECT_EQ(Text(10, 13, 20), Pad("Japan", 20));       // shown on the logging screen
  EXPECT_EQ(platform::headless::AttrAt(14, 52), Attrs().highlight);   // inside the bar
  EXPECT_EQ(platform::headless::AttrAt(11, 50), Attrs().normal);
}

TEST_F(DxInfoTest, PortableCallUsesThePrefixAfterTheCall) {
  InstallPrefixLib(SmallPrefixLib());
  SetEntry("W1XYZ/KH6");
  DxInfo();
  EXPECT_EQ(Text(12, 56, 21), " DX INFO (W1XYZ/KH6) ");
  EXPECT_EQ(Text(14, 52, 21), "Country = Hawaii (OC)");
  EXPECT_EQ(Text(17, 52, 26), "Beam Heading = 269 degrees");
  EXPECT_EQ(Country(), Pad("Hawaii", 20));
}

TEST_F(DxInfoTest, LongCountryLineHasNoTitleAndStaysOnItsRow) {
  InstallPrefixLib(SmallPrefixLib());
  SetEntry("K1ABC");
  DxInfo();
  EXPECT_EQ(Text(14, 52, 29), "United States of America (NA)");
  EXPECT_EQ(Text(15, 1, 2), "  ");                     // nothing ran over into the next row
  EXPECT_EQ(Country(), Pad("United States of America", 20));   // cut to the field
}

TEST_F(DxInfoTest, UncertainEntryConfirmedWithYes) {
  InstallPrefixLib(SmallPrefixLib());
  SetEntry("TA1ABC");
  platform::headless::PushText("Y");
  DxInfo();
  EXPECT_EQ(YesNoQuestions(), 1);
  EXPECT_EQ(Text(13, 52, 22), "DXCC Prefix = *TA1    ");
  EXPECT_EQ(Text(14, 52, 31 - 3), Pad("European Turkey (EU)", 28));
  EXPECT_EQ(Text(18, 52, 20), std::string(20, ' '));   // the question is wiped
  EXPECT_EQ(Country(), Pad("European Turkey", 20));
}

TEST_F(DxInfoTest, UncertainEntryAsksCorrectDxccUnderThePanel) {
  InstallPrefixLib(SmallPrefixLib());
  SetEntry("TA1ABC");
  EXPECT_THROW(DxInfo(), platform::headless::ScriptExhausted);   // waiting for the answer
  EXPECT_EQ(Text(18, 52, 20), "Correct DXCC (Y/N)? ");
  EXPECT_EQ(Text(13, 52, 22), "DXCC Prefix = *TA1    ");
}

TEST_F(DxInfoTest, UncertainEntryRefusedShowsTheNextMatch) {
  InstallPrefixLib(SmallPrefixLib());
  SetEntry("TA1ABC");
  platform::headless::PushText("N");
  DxInfo();
  EXPECT_EQ(YesNoQuestions(), 1);
  EXPECT_EQ(Text(13, 52, 22), "DXCC Prefix = TA      ");
  EXPECT_EQ(Text(14, 52, 28), Pad("Country = Turkey (AS)", 28));
  EXPECT_EQ(Text(17, 52, 25), "Beam Heading = 34 degrees");
  EXPECT_EQ(Country(), Pad("Turkey", 20));
}

TEST_F(DxInfoTest, RefusedWithNoFurtherMatchKeepsTheLastShownCountry) {
  InstallPrefixLib(PrefixLib("4U1V", "*4U1V", "Vienna Intl Ctr", "28", "15", "EU", "48.2", "16.3") +
                   PrefixLib("JA", "JA", "Japan", "45", "25", "AS", "35.7", "139.7"));
  SetEntry("4U1VIC", "", "OLD COUNTRY");
  platform::headless::PushText("N");
  DxInfo();
  EXPECT_EQ(YesNoQuestions(), 1);
  EXPECT_EQ(Text(14, 52, 28), Pad("Vienna Intl Ctr (EU)", 28));
  EXPECT_EQ(Country(), Pad("Vienna Intl Ctr", 20));
}

TEST_F(DxInfoTest, ContestModeStoresTheCountryWithoutShowingIt) {
  InstallPrefixLib(SmallPrefixLib());
  Program().contestMode = true;
  SetEntry("JA1ABC");
  DxInfo();
  EXPECT_EQ(Country(), Pad("Japan", 20));
  EXPECT_EQ(Text(10, 13, 20), std::string(20, ' '));
  EXPECT_EQ(Text(14, 52, 20), "Country = Japan (AS)");
}

TEST_F(DxInfoTest, NoMatchOrNoCallLeavesScreenAndCountryAlone) {
  InstallPrefixLib(SmallPrefixLib());
  for (const char* call : {"ZS6ABC", ""}) {
    SetEntry(call, "", "KEPT");
    DxInfo();
    EXPECT_EQ(Country(), Pad("KEPT", 20)) << call;
    EXPECT_EQ(RowText(12), std::string(80, ' ')) << call;
    EXPECT_EQ(RowText(14), std::string(80, ' ')) << call;
  }
}

TEST_F(DxInfoTest, MissingPrefixFileLeavesTheMessageAndFindsNothing) {
  LoadPrefixIndexFrom("");
  EXPECT_EQ(Program().pendingMessage, "PREFIX.LIB NOT FOUND");
  EXPECT_TRUE(PrefixIndex().keys.empty());
  Program().pendingMessage.clear();
  LoadPrefixIndexFrom((dir_ / "NOWHERE" / "PREFIX.LIB").string());
  EXPECT_EQ(Program().pendingMessage, "PREFIX.LIB NOT FOUND");
  SetEntry("JA1ABC", "", "KEPT");
  DxInfo();
  EXPECT_EQ(Country(), Pad("KEPT", 20));
  EXPECT_EQ(RowText(12), std::string(80, ' '));
}

// Lines shorter than the 78 bytes of their fields cannot be read. A file with none that can
// be read gets the message of a missing file; one with some keeps those and says nothing.
TEST_F(DxInfoTest, DamagedPrefixFile) {
  const std::string good = SmallPrefixLib().substr(2 * 80, 80);   // the JA line
  const struct {
    const char* name;
    std::string bytes;
    size_t lines;   // indexed
  } cases[] = {
      {"empty", "", 0},
      {"short lines", "JA   JA      Japan\r\nK    K\r\n", 0},
      {"binary without a line end", std::string(50, '\xFF') + std::string(3, '\0'), 0},
      {"a line cut by a lone CR", good.substr(0, 30) + "\r" + good.substr(31), 0},
      {"one good line among damaged ones", "garbage\r\n" + good + "x\r\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Program().pendingMessage.clear();
    InstallPrefixLib(c.bytes);
    EXPECT_EQ(PrefixIndex().keys.size(), c.lines);
    SetEntry("JA1ABC", "", "KEPT");
    DxInfo();
    if (c.lines == 0) {
      EXPECT_EQ(Program().pendingMessage, "PREFIX.LIB NOT FOUND");
      EXPECT_EQ(Country(), Pad("KEPT", 20));
      EXPECT_EQ(RowText(12), std::string(80, ' '));
    } else {
      EXPECT_EQ(Program().pendingMessage, "");
      EXPECT_EQ(Country(), Pad("Japan", 20));
    }
    platform::headless::Reset();
  }
}

TEST_F(DxInfoTest, PrefixFileFoundInAnyCaseAndElseTheShippedOne) {
  WriteFile("prefix.lib", SmallPrefixLib());
  LoadPrefixIndex();
  EXPECT_EQ(PrefixIndex().keys.size(), 7u);
  EXPECT_EQ(PrefixIndex().filePath, (dir_ / "prefix.lib").string());

  std::filesystem::remove("prefix.lib");
  LoadPrefixIndex();                                   // none here: the installed data file
  EXPECT_TRUE(Program().pendingMessage.empty());
  EXPECT_GT(PrefixIndex().keys.size(), 1000u);
  EXPECT_EQ(PrefixIndex().filePath, platform::DataFilePath("PREFIX.LIB"));
}

TEST_F(DxInfoTest, LookupReadsTheIndexedFileAfterADirectoryChange) {
  InstallPrefixLib(SmallPrefixLib());
  std::filesystem::create_directory("other");
  std::filesystem::current_path("other");
  SetEntry("JA1ABC");
  DxInfo();
  EXPECT_EQ(Country(), Pad("Japan", 20));
}

TEST_F(DxInfoTest, PrefixFileGoneOrChangedAfterStartUp) {
  InstallPrefixLib(SmallPrefixLib());
  std::filesystem::remove("PREFIX.LIB");
  SetEntry("JA1ABC", "", "KEPT");
  DxInfo();
  EXPECT_EQ(Country(), Pad("KEPT", 20));
  EXPECT_EQ(RowText(12), std::string(80, ' '));

  // Another file in its place: lines that no longer carry their indexed key are passed over,
  // so the walk still finds the line that now stands under the index's next matching key.
  WriteFile("PREFIX.LIB", PrefixLib("ZS", "ZS", "South Africa", "57", "38", "AF", "-29", "24") +
                              PrefixLib("TA1", "*TA1", "European Turkey", "39", "20", "EU", "41",
                                        "29"));
  SetEntry("TA1ABC", "", "KEPT");
  platform::headless::PushText("N");
  DxInfo();
  EXPECT_EQ(YesNoQuestions(), 1);
  EXPECT_EQ(Country(), Pad("European Turkey", 20));
}

TEST_F(DxInfoTest, StateReplacesPrefixAndHeadingLines) {
  InstallPrefixLib(SmallPrefixLib());
  WriteFile("STATES.LIB", "PA,40.9,-77.8,Pennsylvania\r\n");
  SetEntry("W3ABC", "PA");
  DxInfo();
  EXPECT_EQ(Text(13, 52, 22), "State = PA            ");
  EXPECT_EQ(Text(17, 52, 26), "Beam Heading = 72 degrees ");
  EXPECT_EQ(Text(18, 52, 12), "Pennsylvania");
  EXPECT_EQ(Text(14, 52, 29), "United States of America (NA)");
}

TEST_F(DxInfoTest, StateLookupRunsWithoutAPrefixMatch) {
  InstallPrefixLib(SmallPrefixLib());
  WriteFile("STATES.LIB", "CO,39.0,-105.5,\r\n");
  SetEntry("ZS6ABC", "CO", "KEPT");
  DxInfo();
  EXPECT_EQ(Text(13, 52, 16), "State = CO      ");
  EXPECT_EQ(Text(17, 66, 12), " 285 degrees");
  EXPECT_EQ(Text(18, 52, 10), std::string(10, ' '));    // no comment
  EXPECT_EQ(Country(), Pad("KEPT", 20));
}

TEST_F(DxInfoTest, BlankStateSkipsTheStateFile) {
  InstallPrefixLib(SmallPrefixLib());
  SetEntry("JA1ABC", "   ");
  EXPECT_NO_THROW(DxInfo());          // no STATES.LIB is read, so none is needed
  EXPECT_EQ(Text(13, 52, 14), "DXCC Prefix = ");
}

TEST_F(DxInfoTest, StatesFileFromTheHomeDirectoryElseTheShippedOne) {
  EXPECT_EQ(StatesFilePath(), platform::DataFilePath("STATES.LIB"));
  WriteFile("STATES.LIB", "PA,40.9,-77.8,Home file\r\n");
  EXPECT_EQ(StatesFilePath(), Program().homeDirectory + "STATES.LIB");
  std::filesystem::create_directory("other");
  std::filesystem::current_path("other");            // the home directory, not the current one
  SetEntry("W3ABC", "PA");
  StateInfo();
  EXPECT_EQ(Text(18, 52, 9), "Home file");
}

TEST_F(DxInfoTest, MissingStatesFileGoesToTheErrorTrap) {
  SetEntry("W3ABC", "PA");
  try {
    StateInfoFrom((dir_ / "STATES.LIB").string());
    FAIL() << "no error";
  } catch (const platform::ProgramError& e) {
    EXPECT_EQ(e.number, platform::kErrFileNotFound);
  }
}

}  // namespace

namespace {

// The cells outside the DX panel (rows 11 to 18, columns 50 to 80) and the COUNTRY field
// (row 10, columns 13 to 32) that differ between two screens, as "row,col" texts.
std::vector<std::string> ChangesOutsideThePanel(const std::vector<std::string>& before) {
  std::vector<std::string> changes;
  for (int row = 1; row <= 25; ++row) {
    std::string now = RowText(row);
    for (int col = 1; col <= 80; ++col) {
      bool panel = row >= 11 && row <= 18 && col >= 50;
      bool country = row == 10 && col >= 13 && col <= 32;
      if (!panel && !country && now[col - 1] != before[row - 1][col - 1])
        changes.push_back(std::to_string(row) + "," + std::to_string(col));
    }
  }
  return changes;
}

// A prefix file of arbitrary bytes: the panel may show rubbish, but the lookup ends and the
// screen stays whole: nothing outside the panel and the COUNTRY field is written.
TEST_F(DxInfoTest, ArbitraryPrefixFileNeverBreaksTheLookup) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::string bytes;
    for (int line = 0; line < 20; ++line) {
      // Every other line is keyed for the call, so its rubbish reaches the panel.
      std::string text = (line % 2 == 0) ? "JA   " : "";
      int length = static_cast<int>(random() % 100);
      for (int i = 0; i < length; ++i) text += static_cast<char>(random() % 256);
      bytes += text + "\r\n";
    }
    InstallPrefixLib(bytes);
    SetEntry("JA1ABC");
    for (int i = 0; i < 20; ++i) platform::headless::PushText("N");
    std::vector<std::string> before;
    for (int row = 1; row <= 25; ++row) {
      PrintAt(std::string(80, static_cast<char>('a' + row)), row, 1, 7);
      before.push_back(RowText(row));
    }
    EXPECT_NO_THROW(DxInfo()) << round;
    EXPECT_EQ(ChangesOutsideThePanel(before), std::vector<std::string>()) << round;
  }
}

}  // namespace
