// SPDX-License-Identifier: MIT
// LOG-WBL.CFG: exact bytes written, every value read back, and missing, short or garbled
// files keeping what was read.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include "platform/Errors.h"
#include "setup/Config.h"
#include "setup/ConfigFile.h"
#include "support/TempDir.h"

namespace {

// Pins the settings file from both sides: records are turned into bytes and compared with fixed
// texts, and texts are read into records and compared value by value. ConfigFileBytes and
// ReadConfigText work on a record handed to them, while WriteConfigFile and ReadConfigFile go
// through the shared Cfg() and a file on disk, so the fixture resets that record around each test.
// The default and the changed byte strings are the fixed points, and the short and garbled inputs
// are cut from the changed one. Two tests with seeded random input then cover texts that nobody
// listed.
const std::string kDefaultBytes =
    "Q9WBL,SAMPLE\r\n"
    "0,0           ,1200\r\n"
    " 0 , 7 \r\n"
    "mm-dd-yy,0\r\n"
    "37.7,-98.5\r\n"
    "RIG-WBL,DX-WBL %C,-1 \r\n"
    "N,8,1\r\n";

// Differs from the defaults in all seventeen stored values, so a value that was not read shows up
// as its default. A new stored setting needs a non-default value here, its bytes in kChangedBytes
// and a line in ExpectStoredEqual.
Config ChangedConfig() {
  Config c;
  c.callsign = "DL1ABC";
  c.logbookName = "";
  c.tncPortText = "2";
  c.radioPortText = "14";
  c.tncBaudText = "9600";
  c.screenColour = 1;
  c.printColour = 14;
  // The trailing blank fills the format up to eight characters, the length the reader gives back.
  c.dateFormat = "ddmmmyy ";
  c.utcHoursText = "-5.5";
  c.latitudeText = "-33.9";
  c.longitudeText = "151.2";
  c.shellProgram1 = "RIGCTL -M 2";
  c.shellProgram2 = "QRZ %C";
  c.graphicsPrinter = false;
  c.parity = "E";
  c.dataBitsText = "7";
  c.stopBitsText = "2";
  return c;
}

// Numbers are written with a blank or a minus sign in front and a blank behind, texts as they are.
// The flag is -1 for true and 0 for false, hence " 0 " here and "-1 " in the defaults. After
// "2,14" come ten blanks, up to column 14.
const std::string kChangedBytes =
    "DL1ABC,\r\n"
    "2,14          ,9600\r\n"
    " 1 , 14 \r\n"
    "ddmmmyy ,-5.5\r\n"
    "-33.9,151.2\r\n"
    "RIGCTL -M 2,QRZ %C, 0 \r\n"
    "E,7,2\r\n";

// Compares just the values the file holds. Numbers worked out from them, such as radioPort, are
// left out, so a record fresh from the reader can be compared without computing those first.
void ExpectStoredEqual(const Config& a, const Config& b) {
  EXPECT_EQ(a.callsign, b.callsign);
  EXPECT_EQ(a.logbookName, b.logbookName);
  EXPECT_EQ(a.tncPortText, b.tncPortText);
  EXPECT_EQ(a.radioPortText, b.radioPortText);
  EXPECT_EQ(a.tncBaudText, b.tncBaudText);
  EXPECT_EQ(a.screenColour, b.screenColour);
  EXPECT_EQ(a.printColour, b.printColour);
  EXPECT_EQ(a.dateFormat, b.dateFormat);
  EXPECT_EQ(a.utcHoursText, b.utcHoursText);
  EXPECT_EQ(a.latitudeText, b.latitudeText);
  EXPECT_EQ(a.longitudeText, b.longitudeText);
  EXPECT_EQ(a.shellProgram1, b.shellProgram1);
  EXPECT_EQ(a.shellProgram2, b.shellProgram2);
  EXPECT_EQ(a.graphicsPrinter, b.graphicsPrinter);
  EXPECT_EQ(a.parity, b.parity);
  EXPECT_EQ(a.dataBitsText, b.dataBitsText);
  EXPECT_EQ(a.stopBitsText, b.stopBitsText);
}

class ConfigFileTest : public ::testing::Test {
 protected:
  // Cfg() outlives a single test, so it is reset before and after. The temporary directory is a
  // member, made before SetUp and removed after TearDown.
  void SetUp() override { Cfg() = Config{}; }
  void TearDown() override { Cfg() = Config{}; }
  TempDir dir_;
};

TEST_F(ConfigFileTest, DefaultsGiveTheSevenLinesExactly) {
  EXPECT_EQ(ConfigFileBytes(Config{}), kDefaultBytes);
  // The committed fixture the end-to-end run compares with holds the same bytes.
  EXPECT_EQ(TempDir::Read(LOGWBL_SOURCE_DIR "/tests/setup/fixtures/default-LOG-WBL.CFG"),
            kDefaultBytes);
}

TEST_F(ConfigFileTest, ChangedSettingsGiveTheirBytes) {
  EXPECT_EQ(ConfigFileBytes(ChangedConfig()), kChangedBytes);
}

// The text before the second comma is filled with blanks to a multiple of 14, with at least one
// blank. "0,0" has 3 characters and gets 11; "123456,1234567" has exactly 14 and gets a whole
// further zone of 14; "1234567890123,12" has 16 and gets 12, up to 28.
TEST_F(ConfigFileTest, SecondLinePadsToTheNextFourteenColumnZone) {
  struct Case { const char* tnc; const char* radio; size_t blanks; };
  const Case cases[] = {{"0", "0", 11}, {"123456", "123456", 1}, {"123456", "1234567", 14},
                        {"1234567890123", "12", 12}};
  for (const Case& c : cases) {
    Config config;
    config.tncPortText = c.tnc;
    config.radioPortText = c.radio;
    const std::string bytes = ConfigFileBytes(config);
    const std::string line2 = bytes.substr(bytes.find("\r\n") + 2);
    const std::string head = std::string(c.tnc) + "," + c.radio;
    EXPECT_EQ(line2.substr(0, line2.find("\r\n")), head + std::string(c.blanks, ' ') + ",1200")
        << head;
  }
}

TEST_F(ConfigFileTest, WrittenFileReadsBackEveryValue) {
  Cfg() = ChangedConfig();
  WriteConfigFile();
  EXPECT_EQ(TempDir::Read("LOG-WBL.CFG"), kChangedBytes);
  // Back to the defaults, so that the changed values found afterwards can only have come from the
  // file. The next test does the reverse.
  Cfg() = Config{};
  ASSERT_TRUE(ReadConfigFile());
  ExpectStoredEqual(Cfg(), ChangedConfig());
}

TEST_F(ConfigFileTest, DefaultFileReadsBackAsTheDefaults) {
  TempDir::Write("LOG-WBL.CFG", kDefaultBytes);
  Cfg() = ChangedConfig();
  ASSERT_TRUE(ReadConfigFile());
  ExpectStoredEqual(Cfg(), Config{});
}

TEST_F(ConfigFileTest, FileNameIsFoundWhateverItsCase) {
  TempDir::Write("log-wbl.cfg", kChangedBytes);
  ASSERT_TRUE(ReadConfigFile());
  EXPECT_EQ(Cfg().callsign, "DL1ABC");
}

TEST_F(ConfigFileTest, BlanksAroundValuesAndBareLineFeedsAreAccepted) {
  Config c;
  ASSERT_TRUE(ReadConfigText("  K1ABC , MYLOG\n3,1,4800\n15,0\nddmmmyy,  +2\n1,2\nA,B,0\nO,7,2", c));
  EXPECT_EQ(c.callsign, "K1ABC");
  EXPECT_EQ(c.logbookName, "MYLOG");
  EXPECT_EQ(c.tncBaudText, "4800");
  EXPECT_EQ(c.screenColour, 15);
  EXPECT_EQ(c.dateFormat, "ddmmmyy ");   // padded back to 8
  EXPECT_EQ(c.utcHoursText, "+2");
  EXPECT_FALSE(c.graphicsPrinter);
  EXPECT_EQ(c.stopBitsText, "2");
}

TEST_F(ConfigFileTest, DateFormatIsCutToEight) {
  Config c;
  ASSERT_TRUE(ReadConfigText("A,B\r\n0,0,1\r\n0,7\r\ndd-mm-yyyy,0\r\n1,2\r\nA,B,-1\r\nN,8,1\r\n",
                             c));
  EXPECT_EQ(c.dateFormat, "dd-mm-yy");
}

// Cuts and corruptions of the changed file: how many values survive before the defaults.
TEST_F(ConfigFileTest, ShortOrGarbledFilesKeepTheValuesReadSoFar) {
  struct Case { const char* name; std::string bytes; int valuesKept; };
  const Case cases[] = {
      {"empty", "", 0},
      {"first value only", "DL1ABC", 1},
      {"two lines", kChangedBytes.substr(0, kChangedBytes.find(" 1 ,")), 5},
      {"colour not a number", "DL1ABC,\r\n2,14,9600\r\nX,14\r\n", 5},
      {"colour out of range", "DL1ABC,\r\n2,14,9600\r\n 1 , 16 \r\n", 6},
      {"flag not -1 or 0",
       kChangedBytes.substr(0, kChangedBytes.find(" 0 \r\n")) + "5\r\nE,7,2\r\n", 13},
      {"last line missing", kChangedBytes.substr(0, kChangedBytes.rfind("E,7,2")), 14},
      {"last value missing", kChangedBytes.substr(0, kChangedBytes.rfind(",2")), 16},
  };
  const Config changed = ChangedConfig();
  const Config defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config read;
    EXPECT_FALSE(ReadConfigText(c.bytes, read));
    const std::string* gotTexts[] = {&read.callsign, &read.logbookName, &read.tncPortText,
                                     &read.radioPortText, &read.tncBaudText};
    const std::string* wantTexts[] = {&changed.callsign, &changed.logbookName,
                                      &changed.tncPortText, &changed.radioPortText,
                                      &changed.tncBaudText};
    const std::string* defaultTexts[] = {&defaults.callsign, &defaults.logbookName,
                                         &defaults.tncPortText, &defaults.radioPortText,
                                         &defaults.tncBaudText};
    // Index i is value i + 1 of the file, so i < valuesKept means it was read. With "DL1ABC"
    // alone, the callsign is the changed one and the logbook is still the default, not empty.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(*gotTexts[i], i < c.valuesKept ? *wantTexts[i] : *defaultTexts[i]) << i;
    }
    EXPECT_EQ(read.screenColour, c.valuesKept >= 6 ? 1 : 0);
    EXPECT_EQ(read.printColour, c.valuesKept >= 7 ? 14 : 7);
    EXPECT_EQ(read.dateFormat, c.valuesKept >= 8 ? "ddmmmyy " : "mm-dd-yy");
    EXPECT_EQ(read.shellProgram2, c.valuesKept >= 13 ? changed.shellProgram2 : "DX-WBL %C");
    // The default is true and the changed file says false, so the flag stays true until value 14
    // has been read.
    EXPECT_EQ(read.graphicsPrinter, c.valuesKept < 14);
    EXPECT_EQ(read.parity, c.valuesKept >= 15 ? "E" : "N");
    EXPECT_EQ(read.dataBitsText, c.valuesKept >= 16 ? "7" : "8");
    // Stop bits are value 17, which no case here reaches.
    EXPECT_EQ(read.stopBitsText, "1");
  }
}

TEST_F(ConfigFileTest, MissingFileIsNotComplete) {
  EXPECT_FALSE(ReadConfigFile());
  ExpectStoredEqual(Cfg(), Config{});
}

// Each forbidden character becomes one blank, so the comma, carriage return and line feed before
// "rm" leave three. WriteConfigFile puts the replaced texts back into Cfg(), which keeps the
// record and the file equal.
TEST_F(ConfigFileTest, CommasAndLineBreaksInValuesAreWrittenAsBlanks) {
  Cfg().callsign = "W1AW,X";
  Cfg().shellProgram2 = "DX-WBL %C,\r\nrm";
  WriteConfigFile();
  // The record now holds what the file holds, and the file still reads as seventeen values.
  EXPECT_EQ(Cfg().callsign, "W1AW X");
  EXPECT_EQ(Cfg().shellProgram2, "DX-WBL %C   rm");
  const std::string bytes = TempDir::Read("LOG-WBL.CFG");
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "W1AW X,SAMPLE");
  Config read;
  ASSERT_TRUE(ReadConfigText(bytes, read));
  ExpectStoredEqual(read, Cfg());
}

// The result of the read is ignored, since most such texts are incomplete. What must hold either
// way is that colours stay within 0 to 15 and the date format has eight characters. The fixed seed
// makes a failure repeatable.
TEST_F(ConfigFileTest, ArbitraryBytesNeverBreakTheReader) {
  std::mt19937 random(1992);
  const std::string alphabet = " ,\r\n-0123456789.AZaz%\x1A\xFF";
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    const int length = static_cast<int>(random() % 120);
    for (int i = 0; i < length; ++i) bytes += alphabet[random() % alphabet.size()];
    Config c;
    ReadConfigText(bytes, c);
    ASSERT_GE(c.screenColour, 0) << bytes;
    ASSERT_LE(c.screenColour, 15) << bytes;
    ASSERT_GE(c.printColour, 0) << bytes;
    ASSERT_LE(c.printColour, 15) << bytes;
    ASSERT_EQ(c.dateFormat.size(), 8u) << bytes;
  }
}

TEST_F(ConfigFileTest, AnyTypedTextsSurviveTheRoundTrip) {
  // Whatever is typed, the file reads back as seventeen values, equal to what was written
  // with commas and control characters as blanks, cut to the length the setup screen takes.
  std::mt19937 random(2078);
  const std::string alphabet = "AZ09 ,.-%\r\n\t\x1A\x80";
  auto typed = [&] {
    std::string text;
    const int length = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    return text;
  };
  // Models the reader apart from its code: replace, trim, cut, then trim the end again, because
  // the cut can leave a blank last. With a limit of 4, "AZ0 9" is cut to "AZ0 " and ends as "AZ0".
  // A text of blanks gives an empty one.
  auto expected = [](const std::string& text, size_t longest) {
    std::string out;
    // The character must be unsigned: as a negative char, 0x80 would pass for a control character
    // and be expected as a blank.
    for (unsigned char ch : text) out += (ch == ',' || ch < 0x20) ? ' ' : static_cast<char>(ch);
    const size_t first = out.find_first_not_of(' ');
    out = first == std::string::npos ? "" : out.substr(first, out.find_last_not_of(' ') - first + 1);
    out = out.substr(0, longest);
    return out.substr(0, out.find_last_not_of(' ') + 1);
  };
  // Typed texts have 1 to 12 characters, so only the limits of 4, 5 and 3 cut anything here. The
  // longer limits are reached in LongValuesAreCutToWhatTheScreensHold.
  for (int round = 0; round < 500; ++round) {
    Config written;
    for (std::string* text : {&written.callsign, &written.logbookName, &written.tncPortText,
                              &written.radioPortText, &written.tncBaudText, &written.utcHoursText,
                              &written.latitudeText, &written.longitudeText,
                              &written.shellProgram1, &written.shellProgram2, &written.parity,
                              &written.dataBitsText, &written.stopBitsText}) {
      *text = typed();
    }
    written.screenColour = static_cast<int>(random() % 16);
    written.printColour = static_cast<int>(random() % 16);
    written.graphicsPrinter = random() % 2 == 0;
    Config read;
    ASSERT_TRUE(ReadConfigText(ConfigFileBytes(written), read)) << ConfigFileBytes(written);
    // Callsign 12; radio port 4 (row 10, column 56, before "    [Enter 0 if none]"); baud 5
    // (12, 15, before "Parity" at 21); stop bits 3; second program 44 (17, 36 to 79).
    EXPECT_EQ(read.callsign, expected(written.callsign, 12));
    EXPECT_EQ(read.radioPortText, expected(written.radioPortText, 4));
    EXPECT_EQ(read.tncBaudText, expected(written.tncBaudText, 5));
    EXPECT_EQ(read.shellProgram2, expected(written.shellProgram2, 44));
    EXPECT_EQ(read.stopBitsText, expected(written.stopBitsText, 3));
    EXPECT_EQ(read.screenColour, written.screenColour);
    EXPECT_EQ(read.printColour, written.printColour);
    EXPECT_EQ(read.graphicsPrinter, written.graphicsPrinter);
  }
}

// The file's line 1 with a callsign of 25 and line 6 with a second program of 79 characters;
// line 4 with the given hours.
std::string FileWithLongValues(const std::string& hours) {
  return "W1ABCDEFGHIJKLMNOPQRSTUVW,SAMPLE\r\n0,0           ,1200\r\n 0 , 7 \r\n"
         "mm-dd-yy," + hours + "\r\n37.7,-98.5\r\nRIG-WBL," + std::string(79, 'X') +
         ",-1 \r\nN,8,1\r\n";
}

TEST_F(ConfigFileTest, LongValuesAreCutToWhatTheScreensHold) {
  Config read;
  ASSERT_TRUE(ReadConfigText(FileWithLongValues("0"), read));
  EXPECT_EQ(read.callsign, "W1ABCDEFGHIJ");               // a log record's CALLSIGN: 12
  EXPECT_EQ(read.shellProgram2, std::string(44, 'X'));   // row 17, columns 36 to 79
  EXPECT_EQ(read.logbookName, "SAMPLE");
}

// Only a number outside -24 to 24 is replaced by the nearer limit. One within the range keeps its
// text, and so does "EST", which is no number.
TEST_F(ConfigFileTest, HoursBeyondADayAreReadAsADay) {
  struct HoursCase {
    const char* inFile;
    const char* read;
  } cases[] = {{"1000000", "24"}, {"1e308", "24"}, {"-500", "-24"},  {"24.5", "24"},
               {"24", "24"},      {"-10.5", "-10.5"}, {"5.75", "5.75"}, {"EST", "EST"}};
  for (const HoursCase& c : cases) {
    SCOPED_TRACE(c.inFile);
    Config read;
    ASSERT_TRUE(ReadConfigText(FileWithLongValues(c.inFile), read));
    EXPECT_EQ(read.utcHoursText, c.read);
  }
}

TEST_F(ConfigFileTest, FailedWriteThrowsAndKeepsTheOldFile) {
  // A directory in the file's place cannot be replaced by the new file.
  std::filesystem::create_directory("LOG-WBL.CFG");
  // The file inside keeps the directory from being empty, so removing it as an empty directory
  // cannot clear the way for the new file either.
  TempDir::Write("LOG-WBL.CFG/keep", "x");
  EXPECT_THROW(WriteConfigFile(), platform::ProgramError);
  EXPECT_TRUE(std::filesystem::is_directory("LOG-WBL.CFG"));
}

}  // namespace
