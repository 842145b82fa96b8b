// SPDX-License-Identifier: MIT
// A logbook loaded read-only is never rewritten: the permanent sorted save, the compaction
// after a deletion and the labels' QSL status update (from the label run and from a search)
// are refused with the read-only message, and the file keeps its bytes, mode and owner.
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "openlogbook/OpenLogbook.h"
#include "print/LogbookPrint.h"
#include "print/PrintTestSupport.h"
#include "review/Search.h"
#include "review/Sort.h"
#include "support/ReadOnlyFile.h"

namespace {

using platform::kScanF2;

class ReadOnlyLogbookTest : public PrintTest {
 protected:
  // Loads TEST as the operator does, with its name given; returns the message the load left
  // for the main menu, which is then cleared.
  static std::string LoadTest() {
    platform::FileCloseAll();
    Program().logbookName = "TEST";
    OpenOrLoad(true);
    std::string message = Program().pendingMessage;
    Program().pendingMessage.clear();
    return message + " | ";
  }

  // The label options: type 1, the status update asked for.
  static void LabelsWithUpdate() {
    Slow(platform::kScanUp);
    SlowEnter();
    SlowText("Y");
  }
};

TEST_F(ReadOnlyLogbookTest, RewritesAreRefusedAndTheFileStaysAsItWas) {
  struct Case {
    const char* name;
    std::function<std::string()> steps;   // run in the child; what the operator was told
    std::string told;
  };
  const std::string refused = "READ-ONLY: saving refused | READ-ONLY: saving refused";
  const Case cases[] = {
      {"the permanent sorted save",
       [] {
         std::string loaded = LoadTest();
         for (const char* answer : {"Y", "Y"}) {
           LaterText(answer);
           platform::headless::PushWaitMs(400);
         }
         LaterEnter();   // the message's key
         Sort(1, "CALLSIGN");
         return loaded + platform::headless::Text(11, 33, 25) +
                (Log().sorted ? " sorted" : " file order");
       },
       refused + " sorted"},
      {"the compaction after a deletion",
       [] {
         std::string loaded = LoadTest();
         Later(kScanF2);
         LaterText("Y");
         platform::headless::PushWaitMs(400);
         LaterEsc();
         EditEntry(2);
         std::string marks;
         for (int n = 1; n <= Log().count; ++n) marks += Log().index[n].editMark;
         return loaded + Program().pendingMessage + " [" + marks + "]";
       },
       refused + " [    ]"},
      {"the label run's status update",
       [] {
         std::string loaded = LoadTest();
         SlowEnter();   // by number: entries 1 and 2
         SlowText("1");
         platform::headless::PushEnter();
         platform::headless::PushText("2 ");
         platform::headless::PushEnter();
         LabelsWithUpdate();
         PrintOrLabels(OutputKind::QslLabel);
         return loaded + Program().pendingMessage + " [" + Printed() + "]";
       },
       refused + " []"},
      {"a search's labels with the status update",
       [] {
         std::string loaded = LoadTest();
         Slow(platform::kScanDown);   // from "Screen" to "QSL Labels"
         Slow(platform::kScanDown);
         SlowEnter();
         SlowEnter();                 // CALLSIGN, one item
         SlowEnter();
         SlowText("K");
         platform::headless::PushEnter();
         LabelsWithUpdate();
         Search();
         return loaded + Program().pendingMessage + " [" + Printed() + "]";
       },
       refused + " []"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    WriteLog({Qso("K4AB", 1), Qso("K3AB", 2), Qso("K2AB", 3), Qso("K1AB", 4)});
    platform::FileCloseAll();
    const std::string before = FileBytes("TEST.LOG");
    struct stat was;
    ASSERT_EQ(stat("TEST.LOG", &was), 0);
    EXPECT_EQ(RunWithReadOnlyFile("TEST.LOG", c.steps), c.told);
    EXPECT_EQ(FileBytes("TEST.LOG"), before);
    struct stat now;
    ASSERT_EQ(stat("TEST.LOG", &now), 0);
    EXPECT_EQ(now.st_uid, was.st_uid);
    EXPECT_EQ(now.st_ino, was.st_ino);   // the very file, not a new one under its name
    EXPECT_EQ(now.st_mode & 0777, 0444u);
    TearDown();
  }
}

}  // namespace
