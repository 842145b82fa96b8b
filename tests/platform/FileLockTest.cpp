// SPDX-License-Identifier: MIT
// The writer lock: another holder is named by its process id, the own lock is taken again,
// a new lock frees the old one, and closing the channels keeps it.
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

TEST_F(FileLockTest, AFileThatIsNotThereCannotBeLocked) {
  EXPECT_EQ(LockForWriting("NONE.LOG"), -1);
}

}  // namespace
