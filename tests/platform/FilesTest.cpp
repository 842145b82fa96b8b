// SPDX-License-Identifier: MIT
// DOS names on POSIX, wildcard listing and the atomic rewrite.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// Checks how DOS-style names reach files on a case-sensitive system, and how whole files are read
// and replaced. The fixture builds a small tree with mixed upper and lower case, and the tests
// address it through backslashes, drive letters and the wrong case. The rewrite tests then force
// failures, through a read-only directory, a size limit and a missing directory, and expect a
// ProgramError, with the old content intact wherever there was a file. Relative names depend on
// the current directory, which is shared by the whole process.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mkdir("Logs", 0777);
    mkdir("Logs/Old", 0777);
    TempDir::Write("Logs/MYLOG.LOG", "x");
    TempDir::Write("Logs/Old/w1xyz.log", "y");
  }
  TempDir dir_;
};

TEST_F(FilesTest, ResolvesDosNames) {
  struct Case {
    const char* dosName;
    const char* expected;
  } cases[] = {
      {"logs\\mylog.log", "Logs/MYLOG.LOG"},       // backslashes, case found on disk
      {"LOGS/MyLog.Log", "Logs/MYLOG.LOG"},
      {"C:LOGS\\MYLOG.LOG", "Logs/MYLOG.LOG"},     // drive prefix dropped
      {"c:logs\\old\\W1XYZ.LOG", "Logs/Old/w1xyz.log"},
      {"logs\\NEW.LOG", "Logs/NEW.LOG"},           // a new file keeps its spelling
      {"logs\\missing\\New.Log", "Logs/missing/New.Log"},
      {"logs\\\\old\\", "Logs/Old"},               // doubled and trailing separators
      {".\\logs\\..\\LOGS", "./Logs/../Logs"},
      {"C:", "."},
      {"", ""},
  };
  // Each part is matched against the disk in turn; from the first part not found, the spelling is
  // kept, so "logs\missing\New.Log" still gets its first part corrected to "Logs".
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.dosName), c.expected) << c.dosName;
}

TEST_F(FilesTest, AbsoluteDosNameIsFoundFromTheRoot) {
  std::string upper = dir_.Path() + "\\LOGS\\mylog.LOG";
  // Dropping the drive prefix leaves a leading slash, so the name stays absolute.
  EXPECT_EQ(ResolvePath("C:" + upper), dir_.Path() + "/Logs/MYLOG.LOG");
}

TEST_F(FilesTest, PathKinds) {
  EXPECT_EQ(PathKindOf("logs\\mylog.log"), PathKind::File);
  EXPECT_EQ(PathKindOf("LOGS"), PathKind::Directory);
  EXPECT_EQ(PathKindOf("NOPE.LOG"), PathKind::Missing);
}

TEST_F(FilesTest, FindFilesMatchesDosWildcards) {
  TempDir::Write("A.LOG", "");
  TempDir::Write("b.log", "");
  TempDir::Write("C.LOGX", "");
  TempDir::Write("README", "");
  TempDir::Write("ab1.txt", "");
  TempDir::Write(".hidden.log", "");
  // A directory whose name fits the pattern must not be listed, and neither must the dot file
  // above.
  mkdir("DIR.LOG", 0777);
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  } cases[] = {
      {"*.LOG", {"A.LOG", "b.log"}},
      {"*.log", {"A.LOG", "b.log"}},
      {"?.LOG", {"A.LOG", "b.log"}},
      {"A?1.*", {"ab1.txt"}},
      {"*.*", {"A.LOG", "ab1.txt", "b.log", "C.LOGX", "README"}},
      {"*", {"A.LOG", "ab1.txt", "b.log", "C.LOGX", "README"}},
      {"*.LOG?", {"C.LOGX"}},
      {"LOGS\\*.LOG", {"MYLOG.LOG"}},
      {"C:logs\\old\\*.LOG", {"w1xyz.log"}},
      {"NOSUCH\\*.*", {}},
      {"Z*.*", {}},
  };
  // Names come back without their directory and sorted regardless of case, so ab1.txt stands
  // between A.LOG and b.log. As in DOS, *.* also matches README, which has no dot.
  for (const Case& c : cases) EXPECT_EQ(FindFiles(c.pattern), c.names) << c.pattern;
}

TEST_F(FilesTest, DirectoriesAreMadeAndEntered) {
  EXPECT_EQ(MakeDirectory("NEWDIR"), 0);
  EXPECT_EQ(MakeDirectory("NEWDIR"), kErrFileExists);
  // MakeDirectory makes the last part only, so missing parents are an error here; MakeDirectories
  // creates them.
  EXPECT_EQ(MakeDirectory("NO\\SUCH\\DIR"), kErrPathNotFound);
  EXPECT_FALSE(ChangeDirectory("NOWHERE"));
  ASSERT_TRUE(ChangeDirectory("logs\\OLD"));
  EXPECT_EQ(CurrentDirectory(), dir_.Path() + "/Logs/Old");
}

TEST_F(FilesTest, DirectoriesAreMadeWithTheirParents) {
  EXPECT_EQ(MakeDirectories("A\\B/C"), 0);
  EXPECT_EQ(PathKindOf("A/B/C"), PathKind::Directory);
  EXPECT_EQ(MakeDirectories("a\\b\\c"), 0) << "existing directories, found in any case";
  EXPECT_EQ(MakeDirectories("Logs/MYLOG.LOG/SUB"), kErrPathNotFound) << "a file in the way";
}

TEST_F(FilesTest, OnlyTheRewriteTemporariesOfTheFileAreRemoved) {
  // A temporary is named with a dot, the file's name in any case, another dot and exactly six
  // letters or digits. The names to keep each miss one of these: five or seven characters, a
  // hyphen, another file's name, or no leading dot.
  const std::vector<std::string> stale = {".MYLOG.LOG.a1B2c3", ".mylog.log.ZZZZZZ"};
  const std::vector<std::string> kept = {".MYLOG.LOG.a1B2c", ".MYLOG.LOG.a1B2c34", ".MYLOG.LOG.a1-2c3",
                                         ".MYLOG.BAK.a1B2c3", ".OTHER.LOG.a1B2c3", "MYLOG.LOG.a1B2c3"};
  for (const std::string& name : stale) TempDir::Write("Logs/" + name, "x");
  for (const std::string& name : kept) TempDir::Write("Logs/" + name, "x");
  RemoveRewriteTemporaries("LOGS\\MYLOG.LOG");
  for (const std::string& name : stale) EXPECT_EQ(PathKindOf("Logs/" + name), PathKind::Missing) << name;
  for (const std::string& name : kept) EXPECT_EQ(PathKindOf("Logs/" + name), PathKind::File) << name;
  EXPECT_EQ(TempDir::Read("Logs/MYLOG.LOG"), "x");
}

TEST_F(FilesTest, ReplaceFileAtomicallyPutsTheNewContentInPlace) {
  // The old text is longer than the new, so a rewrite that failed to drop the tail would show.
  TempDir::Write("LOG-WBL.CFG", "old contents that are longer");
  chmod("LOG-WBL.CFG", 0640);
  ReplaceFileAtomically("log-wbl.cfg", "new\r\n");
  EXPECT_EQ(TempDir::Read("LOG-WBL.CFG"), "new\r\n");
  struct stat st;
  ASSERT_EQ(stat("LOG-WBL.CFG", &st), 0);
  // The replacement is to carry the permissions of the file it replaces, not the defaults of a new
  // file.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(FindFiles("*.*").size(), 1u) << "no temporary file is left behind";
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile("LOG-WBL.CFG", bytes));
  EXPECT_EQ(bytes, "new\r\n");
}

namespace {

// The error number of a rewrite into a read-only directory, 0 when it succeeded. Root writes
// into read-only directories, so as root the rewrite runs in a child that has given up root.
int RewriteErrorInReadOnlyDirectory() {
  auto rewrite = [] {
    try {
      ReplaceFileAtomically("RO\\KEEP.CFG", "new");
      return 0;
    } catch (const ProgramError& e) {
      return e.number;
    }
  };
  if (geteuid() != 0) return rewrite();
  // The child loses root's rights and must still be able to pass through the test directory.
  chmod(".", 0777);
  pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first, because after setuid the process no longer has the right to change it.
    // Status 255 reports that giving up root failed.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(255);
    // _exit ends the child without running the parent's cleanup or the remaining tests. An exit
    // status holds 8 bits, enough for error numbers such as 70.
    _exit(rewrite());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(FilesTest, ReplaceFileAtomicallyLeavesTheOldFileWhenItFails) {
  mkdir("RO", 0777);
  TempDir::Write("RO/KEEP.CFG", "old");
  // Set only after KEEP.CFG is written, since a directory without write permission takes no new
  // files.
  chmod("RO", 0555);
  EXPECT_EQ(RewriteErrorInReadOnlyDirectory(), kErrPermissionDenied);
  // Write permission comes back because the entries of a read-only directory cannot be deleted.
  chmod("RO", 0777);
  EXPECT_EQ(TempDir::Read("RO/KEEP.CFG"), "old");
  EXPECT_EQ(FindFiles("RO\\*").size(), 1u);
}

TEST_F(FilesTest, ReplaceFileAtomicallyKeepsTheOldFileWhenTheDiskIsFull) {
  TempDir::Write("BIG.LOG", "old");
  // A file size limit makes the write of the new content fail, also for root.
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = old;
  // Only the soft limit is lowered; a process without privileges can raise that again up to the
  // hard limit, which stays as it was.
  small.rlim_cur = 4096;
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with an error instead, so this must come before the limit is set.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  int number = 0;
  try {
    // 10000 bytes against a limit of 4096, so the new content cannot be completed.
    ReplaceFileAtomically("big.log", std::string(10000, 'n'));
  } catch (const ProgramError& e) {
    number = e.number;
  }
  // The limit is lifted before the signal handler returns, so no write in between can end the
  // process.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(number, kErrDiskFull);
  EXPECT_EQ(TempDir::Read("BIG.LOG"), "old");
  EXPECT_EQ(FindFiles("*.*"), std::vector<std::string>{"BIG.LOG"}) << "temporary file removed";
}

TEST_F(FilesTest, ReplaceFileAtomicallyIntoAMissingDirectoryFails) {
  try {
    ReplaceFileAtomically("NODIR\\X.CFG", "new");
    ADD_FAILURE() << "no error";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number, kErrPathNotFound);
  }
}

TEST_F(FilesTest, ReadWholeFileOfMissingFileFails) {
  std::string bytes = "stale";
  EXPECT_FALSE(ReadWholeFile("NOPE", bytes));
  // A failed read must not leave earlier content for the caller to mistake for the file's.
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(ReadWholeFile("LOGS", bytes));
}

TEST(ErrorNumbers, ErrnoValuesMapToDosNumbers) {
  struct Case {
    int err;
    int number;
  } cases[] = {
      {ENOENT, 53}, {ENOTDIR, 76}, {ENOSPC, 61}, {EACCES, 70}, {EROFS, 70},
      {EEXIST, 58}, {ENOMEM, 7},   {EBADF, 52},  {EIO, 57},
  };
  // Several causes can share a number: EACCES and EROFS both become 70, so the original errno
  // cannot be recovered from it.
  for (const Case& c : cases) EXPECT_EQ(ErrorNumberFromErrno(c.err), c.number) << c.err;
}

}  // namespace
