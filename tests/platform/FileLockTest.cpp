// SPDX-License-Identifier: MIT
// The writer lock: another holder is named by its process id, the own lock is taken again,
// a new lock frees the old one, closing the channels keeps it, and a whole-file rewrite of
// the locked file (a compaction, a sorted save, an import) leaves the new file locked.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include "platform/Files.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

class FileLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TempDir::Write("ONE.LOG", "1");
    TempDir::Write("TWO.LOG", "2");
  }
  void TearDown() override { UnlockWriting(); }
  // True when another program (an open file of its own) could lock the file now.
  static bool FreeForOthers(const char* file) {
    int fd = open(file, O_RDONLY);
    bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return free;
  }
  TempDir dir_;
};

TEST_F(FileLockTest, HeldByAnotherGivesItsProcessId) {
  int other = open("ONE.LOG", O_RDONLY);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(LockForWriting("one.log"), getpid());
  close(other);
  EXPECT_EQ(LockForWriting("one.log"), 0);
  EXPECT_FALSE(FreeForOthers("ONE.LOG"));
}

TEST_F(FileLockTest, TheOwnLockIsTakenAgainAndMovesToTheNextFile) {
  ASSERT_EQ(LockForWriting("ONE.LOG"), 0);
  EXPECT_EQ(LockForWriting("ONE.LOG"), 0);
  FileOpen(1, "ONE.LOG", FileMode::Random, 1);
  FileCloseAll();                                  // the channels come and go
  EXPECT_FALSE(FreeForOthers("ONE.LOG"));
  ASSERT_EQ(LockForWriting("TWO.LOG"), 0);
  EXPECT_TRUE(FreeForOthers("ONE.LOG"));
  EXPECT_FALSE(FreeForOthers("TWO.LOG"));
  UnlockWriting();
  EXPECT_TRUE(FreeForOthers("TWO.LOG"));
}

TEST_F(FileLockTest, TheLockFollowsTheLockedFileThroughAWholeFileRewrite) {
  ASSERT_EQ(LockForWriting("ONE.LOG"), 0);
  ReplaceFileAtomically("ONE.LOG", "compacted");
  EXPECT_EQ(TempDir::Read("ONE.LOG"), "compacted");
  EXPECT_FALSE(FreeForOthers("ONE.LOG"));
  EXPECT_EQ(LockForWriting("ONE.LOG"), 0);         // still this program's own lock
  ReplaceFileAtomically("TWO.LOG", "other");       // another file takes no lock
  EXPECT_TRUE(FreeForOthers("TWO.LOG"));
  EXPECT_FALSE(FreeForOthers("ONE.LOG"));
  UnlockWriting();
  EXPECT_TRUE(FreeForOthers("ONE.LOG"));
}

TEST_F(FileLockTest, TheHolderIsToldWithoutTakingTheLock) {
  EXPECT_EQ(WriterLockHolder("ONE.LOG"), 0);     // nobody
  EXPECT_TRUE(FreeForOthers("ONE.LOG"));         // and asking took nothing
  EXPECT_EQ(WriterLockHolder("NONE.LOG"), 0);    // no file, no holder
  ASSERT_EQ(LockForWriting("TWO.LOG"), 0);
  EXPECT_EQ(WriterLockHolder("two.log"), 0);     // this program's own lock
  int other = open("ONE.LOG", O_RDONLY);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(WriterLockHolder("one.log"), getpid());
  close(other);
  EXPECT_FALSE(FreeForOthers("TWO.LOG"));        // the own lock stayed where it was
}

TEST_F(FileLockTest, AFileThatIsNotThereCannotBeLocked) {
  EXPECT_EQ(LockForWriting("NONE.LOG"), -1);
}

}  // namespace
