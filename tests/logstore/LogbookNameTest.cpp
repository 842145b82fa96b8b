// SPDX-License-Identifier: MIT
// Logbook name rules: extension, directory split, blanks, the existence check, the default.
#include "LogstoreTestSupport.h"
#include "logstore/LogbookName.h"
#include "platform/Errors.h"
#include "platform/Headless.h"
#include "setup/Config.h"
#include "setup/ContestSettings.h"

TEST(LogbookNameTest, ExtensionDroppedAndNameSplit) {
  struct Case { std::string typed, directory, file, logbookName; };
  const Case cases[] = {
      {"MYLOG.DAT", "", "MYLOG.LOG", "MYLOG"},
      {"MYLOG", "", "MYLOG.LOG", "MYLOG"},
      {"MY.LOG.OLD", "", "MY.LOG", "MY"},
      {"C:\\LOG.LOG", "", "C:\\LOG.LOG", "C:\\LOG"},         // "\" at position 3: no directory
      {"AB\\X", "", "AB\\X.LOG", "AB\\X"},
      {"LOGS\\MY LOG", "LOGS", "MYLOG.LOG", "LOGS\\MYLOG"},   // blanks leave the file part
      {"C:\\HAM\\DX.LOG", "C:\\HAM", "DX.LOG", "C:\\HAM\\DX"},
      {"/tmp/dir.x/my log.txt", "/tmp/dir.x", "mylog.LOG", "/tmp/dir.x/mylog"},
      {"logs/2026", "logs", "2026.LOG", "logs/2026"},
  };
  for (const Case& c : cases) {
    LogbookPath p = SplitLogbookName(c.typed);
    EXPECT_EQ(p.directory, c.directory) << c.typed;
    EXPECT_EQ(p.file, c.file) << c.typed;
    EXPECT_EQ(p.logbookName, c.logbookName) << c.typed;
  }
  EXPECT_EQ(SplitLogbookName("LOGS\\A").FullName(), "LOGS\\A.LOG");
}

class LogbookCheckTest : public LogstoreDirTest {};

TEST_F(LogbookCheckTest, ExistenceCheckCodes) {
  std::filesystem::create_directory("dir");
  WriteLog("dir/HERE.LOG", {Qso("K1A")});
  WriteLog("plain", {});
  std::filesystem::create_directory("ISDIR.LOG");
  struct Case { std::string name; int code; };
  const Case cases[] = {
      {"dir/HERE", 0},
      {"DIR\\here", 0},                               // found whatever the case
      {"dir/NEW", 1},
      {"NEW", 1},
      {"nodir/NEW", 2},
      {"plain/NEW", platform::kErrPathNotFound},      // a file where a directory should be
      {"ISDIR", platform::kErrPathFileAccess},        // a directory where the file should be
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckLogbookPath(SplitLogbookName(c.name)), c.code) << c.name;
}

TEST_F(LogbookCheckTest, DefaultNameRules) {
  platform::headless::Reset({2026, 3, 1, 9, 0, 0, 0, 0});
  Cfg() = Config{};
  Contest() = ContestSettings{};
  Program().logbookName.clear();

  Cfg().logbookName = "HOME";
  EXPECT_EQ(DefaultLogbookName(), "HOME");
  Cfg().logbookName = "   ";
  EXPECT_EQ(DefaultLogbookName(), "2026LOG");
  EXPECT_EQ(YearlyLogbookName(1992), "1992LOG");

  Program().logbookName = "NAMED";
  EXPECT_EQ(DefaultLogbookName(), "NAMED");
  Log().lastLoadedName = "LOADED";
  EXPECT_EQ(DefaultLogbookName(), "LOADED");

  Program().contestMode = true;
  EXPECT_EQ(DefaultLogbookName(), "160CW");
}
