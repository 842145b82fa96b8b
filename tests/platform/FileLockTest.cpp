// SPDX-License-Identifier: MIT
// The writer lock: another holder is named by its process id, the own lock is taken again,
// a new lock frees the old one, closing the channels keeps it, and a whole-file rewrite of
// the locked file (a compaction, a sorted save, an import) leaves the new file locked. A
// second copy of the program is a child process that takes the lock with the same call.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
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
  // True when another program could lock the file now: both a second copy of this program
  // (SecondCopyLocks) and any other exclusive locker of the file.
  static bool FreeForOthers(const char* file) {
    const int second = SecondCopyLocks(file);
    int fd = open(file, O_RDONLY);
    bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    EXPECT_EQ(second == 0, free) << file << ": the second copy got " << second;
    return free && second == 0;
  }

  // What LockForWriting answers in a second copy of the program, a child process that holds
  // nothing of this one's (0: it took the lock, and gave it up again as it ended).
  static int SecondCopyLocks(const char* file) {
    int answer[2];
    if (pipe(answer) != 0) return -2;
    const pid_t child = fork();
    if (child == 0) {
      close(answer[0]);
      UnlockWriting();   // forgets the inherited lock; this process's own lock stays
      const int got = LockForWriting(file);
      (void)!write(answer[1], &got, sizeof got);
      _exit(0);
    }
    close(answer[1]);
    int got = -2;
    if (read(answer[0], &got, sizeof got) != sizeof got) got = -2;
    close(answer[0]);
    waitpid(child, nullptr, 0);
    return got;
  }

  // A second copy of the program that takes the lock on the file and keeps it until the
  // object ends; holder() is its process id.
  class SecondCopy {
   public:
    explicit SecondCopy(const char* file) {
      int ready[2];
      if (pipe(ready) != 0 || pipe(release_) != 0) return;
      pid_ = fork();
      if (pid_ == 0) {
        close(ready[0]);
        close(release_[1]);   // so that the parent's close is seen as the end of the pipe
        UnlockWriting();
        const int got = LockForWriting(file);
        (void)!write(ready[1], &got, sizeof got);
        char byte;
        (void)!read(release_[0], &byte, 1);   // until the parent lets go
        _exit(0);
      }
      close(ready[1]);
      close(release_[0]);
      if (read(ready[0], &got_, sizeof got_) != sizeof got_) got_ = -2;
      close(ready[0]);
    }
    ~SecondCopy() {
      close(release_[1]);
      if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    int got() const { return got_; }   // its LockForWriting answer
    pid_t holder() const { return pid_; }

   private:
    int release_[2] = {-1, -1};
    pid_t pid_ = -1;
    int got_ = -2;
  };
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

// Two copies of the program with their own lock call: whichever comes second is refused
// with the first one's process id, and gets the lock once the first has ended.
TEST_F(FileLockTest, ASecondCopyIsRefusedWithTheHoldersProcessId) {
  ASSERT_EQ(LockForWriting("ONE.LOG"), 0);
  EXPECT_EQ(SecondCopyLocks("one.log"), getpid());
  EXPECT_EQ(SecondCopyLocks("TWO.LOG"), 0);        // another file is free
  UnlockWriting();
  EXPECT_EQ(SecondCopyLocks("ONE.LOG"), 0);

  {
    SecondCopy other("ONE.LOG");
    ASSERT_EQ(other.got(), 0);
    EXPECT_EQ(LockForWriting("one.log"), other.holder());
    EXPECT_EQ(WriterLockHolder("ONE.LOG"), other.holder());
    EXPECT_EQ(LockForWriting("TWO.LOG"), 0);      // refused on one file, free to take another
  }
  EXPECT_EQ(LockForWriting("ONE.LOG"), 0);
  EXPECT_EQ(SecondCopyLocks("ONE.LOG"), getpid());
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
