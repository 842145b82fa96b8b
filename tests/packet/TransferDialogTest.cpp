// SPDX-License-Identifier: MIT
// The transfer dialog: the prompt, giving up, the not-found and replace questions, and the
// opened transfer file.
#include <string>
#include "PacketTestSupport.h"
#include "state/ProgramState.h"
#include "packet/TransferDialog.h"
#include "platform/Files.h"

namespace {

// Plays scripted sessions against the transfer dialog. Each test queues keys and waits first,
// because TransferDialog runs the whole exchange inside one call and reads them from that queue.
// Afterwards the test looks at screen row 25, the program's abortFlag, the transfer channel and
// the files on disk. Giving up shows as abortFlag set, success as kTransferChannel left open for
// the transfer that follows.
class TransferDialogTest : public PacketTest {};

TEST_F(TransferDialogTest, ThePromptShowsTheDefaultName) {
  hl::PushEsc();
  TransferDialog(true);
  EXPECT_EQ(hl::Text(25, 3, 38), "Enter Filename to SEND -\x10 DOWNLOAD.TXT");
  EXPECT_EQ(hl::AttrAt(25, 1), Attrs().highlight);
  EXPECT_EQ(hl::AttrAt(25, 80), Attrs().highlight);
  EXPECT_EQ(Program().screen, CurrentScreen::TncTransfer);
}

TEST_F(TransferDialogTest, GivingUp) {
  struct Case { const char* name; bool sending; void (*keys)(); };
  const Case cases[] = {
      {"Esc while sending", true, [] { hl::PushEsc(); }},
      {"Esc while receiving", false, [] { hl::PushEsc(); }},
      {"a function key", false, [] { hl::PushExtended(60); }},
      {"PgDn", true, [] { hl::PushExtended(81); }},
      {"an empty name", false, [] {
         // DOWNLOAD.TXT has twelve characters, so twelve of these keys empty the field before
         // Enter.
         for (int i = 0; i < 12; ++i) hl::PushExtended(83);
         hl::PushEnter();
       }},
  };
  for (const Case& c : cases) {
    // gtest runs SetUp once per test, not once per case, so the explicit call gives the later
    // cases the same start as the first.
    SetUp();
    TempDir::Write("DOWNLOAD.TXT", "old");
    c.keys();
    TransferDialog(c.sending);
    EXPECT_TRUE(Program().abortFlag) << c.name;
    EXPECT_FALSE(platform::FileIsOpen(kTransferChannel)) << c.name;
    // The old content must survive: a receive may not truncate the file before the name is
    // accepted.
    EXPECT_EQ(FileBytes("DOWNLOAD.TXT"), "old") << c.name;
  }
}

TEST_F(TransferDialogTest, SendingAMissingFileAsksAgain) {
  Packet().transferName = "NOFILE.TXT";
  hl::PushEnter();
  // The wait outlasts the message, so the Esc behind it answers the prompt that has come back.
  hl::PushWaitMs(600);   // "File Not Found!" stands for half a second
  hl::PushEsc();
  TransferDialog(true);
  EXPECT_GE(hl::NowMs(), 500);
  EXPECT_TRUE(Program().abortFlag);
  EXPECT_EQ(hl::Text(25, 3, 22), "Enter Filename to SEND") << "the prompt came back";
  EXPECT_FALSE(platform::FileIsOpen(kTransferChannel));
  EXPECT_EQ(platform::PathKindOf("NOFILE.TXT"), platform::PathKind::Missing);
}

TEST_F(TransferDialogTest, SendingAnExistingFileOpensIt) {
  TempDir::Write("beacon.txt", "CQ CQ");
  Packet().transferName = "BEACON.TXT";
  hl::PushEnter();
  TransferDialog(true);
  EXPECT_FALSE(Program().abortFlag);
  ASSERT_TRUE(platform::FileIsOpen(kTransferChannel));
  EXPECT_EQ(platform::FileLength(kTransferChannel), 5);
  EXPECT_EQ(hl::Text(25, 3, 25), "FILE TRANSFER IN PROGRESS");
  EXPECT_EQ(hl::AttrAt(25, 3), Attrs().blinkHighlight);
  EXPECT_EQ(hl::Text(25, 69, 11), "<Esc> = End");
  EXPECT_EQ(FileBytes("beacon.txt"), "CQ CQ");
}

TEST_F(TransferDialogTest, ReceivingIntoAnExistingFileAsksToReplaceIt) {
  TempDir::Write("DOWNLOAD.TXT", "old text");
  hl::PushEnter();
  hl::PushWaitMs(400);   // the editor's pause after a key
  hl::PushText("N");
  hl::PushWaitMs(1000);
  // Answering N leads back to the name prompt, and this Esc leaves it.
  hl::PushEsc();
  TransferDialog(false);
  EXPECT_TRUE(Program().abortFlag);
  EXPECT_EQ(FileBytes("DOWNLOAD.TXT"), "old text");
  EXPECT_EQ(hl::Text(25, 3, 18), "Enter Filename to ");

  // Cleared by hand, so the check below shows that the second call did not set it again.
  Program().abortFlag = false;
  hl::PushEnter();
  hl::PushWaitMs(400);
  hl::PushText("Y");
  TransferDialog(false);
  EXPECT_FALSE(Program().abortFlag);
  EXPECT_EQ(hl::Text(25, 3, 25), "FILE TRANSFER IN PROGRESS");
  ASSERT_TRUE(platform::FileIsOpen(kTransferChannel));
  EXPECT_EQ(FileBytes("DOWNLOAD.TXT"), "") << "captured afresh";
}

TEST_F(TransferDialogTest, ATypedNameIsUpperCaseAndKeptForTheNextTransfer) {
  for (int i = 0; i < 12; ++i) hl::PushExtended(83);
  hl::PushText("qso.cap");
  hl::PushEnter();
  TransferDialog(false);
  ASSERT_TRUE(platform::FileIsOpen(kTransferChannel));
  EXPECT_EQ(Packet().transferName, "QSO.CAP");
  platform::FileClose(kTransferChannel);
  EXPECT_EQ(platform::PathKindOf("QSO.CAP"), platform::PathKind::File);
  hl::PushEsc();
  TransferDialog(true);
  // The prompt starts in column 3 and takes 26 characters up to the name, which puts the name at 3
  // + 26 = 29.
  EXPECT_EQ(hl::Text(25, 29, 7), "QSO.CAP");
}

}  // namespace
