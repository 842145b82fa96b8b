// SPDX-License-Identifier: MIT
// DOS names as POSIX paths found case-insensitively, wildcard listing, directories and the
// whole-file reads and atomic rewrites.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/common/FileLock.h"

namespace platform {
namespace {

// The cast to unsigned char is needed because toupper takes no negative values, which a char above
// 127 can be. Folding goes byte by byte, so a multi-byte letter is not folded as one character.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// lstat does not follow links, so a link whose target is gone still counts as an entry and keeps
// its spelling in ResolvePath.
bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The entry of the directory whose name equals the component ignoring case ("" when none);
// an exact match wins, then the first in sorted order.
std::string FindEntry(const std::string& dir, const std::string& component) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return "";
  std::string wanted = Upper(component);
  std::string best;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (Upper(name) != wanted) continue;
    if (name == component) {
      best = name;
      break;
    }
    // readdir gives no fixed order, so the smallest name makes the choice repeatable: "log.dat"
    // with "Log.dat" and "LOG.DAT" on disk finds "LOG.DAT".
    if (best.empty() || name < best) best = name;
  }
  closedir(d);
  return best;
}

// An empty directory stands for the current one, so no slash is put in front: "/name" would point
// at the root instead.
std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// DOS wildcard match, case-insensitive: "*" any run, "?" any one character; "*.*" matches
// every name, also those without a dot.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;
  // starP is the last "*" seen and starN the place in the name where its run ends for now. Only
  // the last star is ever retried, so no recursion is needed.
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' ||
                std::toupper(static_cast<unsigned char>(pattern[p])) ==
                    std::toupper(static_cast<unsigned char>(name[n])))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching restarts just after it.
      // "*.LOG" on "a.b.log" first tries the dot at 1, fails on "b", and moves on until the dot at
      // 3 fits.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Pattern left over after the stars are skipped means the name was too short: "AB?" does not
  // match "ab".
  return p == pattern.size();
}

// "/a" splits into "/" and "a", "a" into "" and "a", and "a/b/" into "a/b" and an empty name.
void SplitDirectory(const std::string& path, std::string& dir, std::string& name) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    dir = "";
    name = path;
  } else {
    dir = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
  }
}

// Takes the error number as an argument because the callers save errno first: a close or unlink on
// the way here may overwrite it.
void ThrowErrno(int err, const std::string& path) {
  throw ProgramError(ErrorNumberFromErrno(err), path + ": " + std::to_string(err));
}

// write may take only part of the bytes, so the loop goes on from where it stopped. On false,
// errno tells the reason.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      // A write of zero bytes sets no errno; this gives the caller a reason and keeps the loop
      // from spinning.
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool DosWildcardMatch(const std::string& pattern, const std::string& name) {
  return WildcardMatch(pattern, name);
}

// Walks the name from the left and looks up each component in the directory found so far, so
// "C:\LOG\my.dat" becomes "/Log/my.dat" when the disk has "/Log". The drive letter is dropped, and
// "C:A.DAT" is relative to the current directory.
std::string ResolvePath(const std::string& dosName) {
  std::string name = dosName;
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
    name.erase(0, 2);
  // A bare "C:" is the current directory, but an empty name stays empty, which callers test for as
  // a bad name.
  if (name.empty()) return dosName.empty() ? "" : ".";
  std::string path = name[0] == '/' ? "/" : "";
  // Once a component is not found, nothing below it can be looked up, so the rest keeps the
  // caller's spelling; that is how a new file gets its name.
  bool missing = false;
  size_t pos = 0;
  while (pos <= name.size()) {
    size_t next = name.find('/', pos);
    if (next == std::string::npos) next = name.size();
    std::string component = name.substr(pos, next - pos);
    pos = next + 1;
    if (component.empty()) continue;
    // The exact spelling is tried first, which saves a directory scan and lets it win over names
    // that differ in case.
    if (!missing && component != "." && component != ".." && !Exists(Join(path, component))) {
      std::string found = FindEntry(path, component);
      if (found.empty()) {
        missing = true;
      } else {
        component = found;
      }
    }
    path = Join(path, component);
  }
  return path.empty() ? "." : path;
}

// stat follows links, so a link to a file is a File, and one whose target is gone is Missing.
PathKind PathKindOf(const std::string& dosName) {
  struct stat st;
  std::string path = ResolvePath(dosName);
  if (path.empty() || stat(path.c_str(), &st) != 0) return PathKind::Missing;
  if (S_ISREG(st.st_mode)) return PathKind::File;
  if (S_ISDIR(st.st_mode)) return PathKind::Directory;
  return PathKind::Other;
}

// Only the last component may hold wildcards; the directory part goes through ResolvePath. The
// names come back without their directory, and a directory that cannot be opened gives an empty
// list.
std::vector<std::string> FindFiles(const std::string& dosPattern) {
  std::string normal = dosPattern;
  std::replace(normal.begin(), normal.end(), '\\', '/');
  if (normal.size() >= 2 && normal[1] == ':' && std::isalpha(static_cast<unsigned char>(normal[0])))
    normal.erase(0, 2);
  std::string dirPart, pattern;
  SplitDirectory(normal, dirPart, pattern);
  if (pattern.empty()) pattern = "*.*";
  std::string dir = dirPart.empty() ? "." : ResolvePath(dirPart);
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    // Hidden files (and the temporary files of an unfinished rewrite) are no DOS files.
    if (name[0] == '.' || !WildcardMatch(pattern, name)) continue;
    struct stat st;
    if (stat(Join(dir, name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string ua = Upper(a), ub = Upper(b);
    // Names equal but for case are ordered by their bytes, so the order does not depend on
    // readdir.
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

std::string CurrentDirectory() {
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof buf)) return ".";
  std::string dir = buf;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// The current directory belongs to the whole process, so this changes what every relative name
// resolves to afterwards.
bool ChangeDirectory(const std::string& dosName) {
  std::string path = ResolvePath(dosName);
  return !path.empty() && chdir(path.c_str()) == 0;
}

int MakeDirectory(const std::string& dosName) {
  std::string path = ResolvePath(dosName);
  if (path.empty()) return kErrBadFileName;
  // ENOENT from mkdir means that the parent is missing, so it is reported like a parent that is no
  // directory.
  if (mkdir(path.c_str(), 0777) != 0) return ErrorNumberFromErrno(errno == ENOENT ? ENOTDIR : errno);
  return 0;
}

int MakeDirectories(const std::string& dosName) {
  std::string path = ResolvePath(dosName);
  if (path.empty()) return kErrBadFileName;
  // The search starts at 1 to pass over a leading slash. "/a/b" checks or makes "/a", then "/a/b";
  // in the last round slash is npos and substr takes the whole path.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    struct stat st;
    if (stat(part.c_str(), &st) != 0) {
      // EEXIST is no failure: another process may have made the directory since the stat.
      if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return ErrorNumberFromErrno(errno);
    } else if (!S_ISDIR(st.st_mode)) {
      return kErrPathNotFound;
    }
    if (slash == std::string::npos) return 0;
  }
}

namespace {

// mkstemp requires the name to end in six X characters, which it replaces.
constexpr char kTemporarySuffix[] = ".XXXXXX";
// sizeof is 8 here with the closing null; without that and the dot, 6 letters remain.
constexpr size_t kTemporaryLetters = sizeof kTemporarySuffix - 2;

// The temporary a rewrite of `path` makes, in its directory.
std::string TemporaryPattern(const std::string& path) {
  // The temporary must be in the file's own directory, since rename cannot cross file systems. The
  // leading dot hides it from FindFiles: "/log/A.DAT" gives "/log/.A.DAT.XXXXXX".
  std::string dir, base;
  SplitDirectory(path, dir, base);
  return Join(dir, "." + base + kTemporarySuffix);
}

// For base "A.DAT" the name must have 7 + 6 = 13 characters: ".a.dat.k3Xb9Q" fits, ".A.DAT.bak"
// does not.
bool IsTemporaryOf(const std::string& name, const std::string& base) {
  const std::string start = "." + base + ".";
  if (name.size() != start.size() + kTemporaryLetters || Upper(name.substr(0, start.size())) != Upper(start))
    return false;
  return std::all_of(name.begin() + static_cast<ptrdiff_t>(start.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

// Removes each matching temporary, also one still being filled, so call it only while no rewrite
// of this file is under way.
void RemoveRewriteTemporaries(const std::string& dosName) {
  std::string path = ResolvePath(dosName);
  if (path.empty()) return;
  std::string dir, base;
  SplitDirectory(path, dir, base);
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return;
  // Names are collected first and deleted after the scan, so that the directory does not change
  // while readdir walks it.
  std::vector<std::string> stale;
  while (dirent* e = readdir(d))
    if (IsTemporaryOf(e->d_name, base)) stale.push_back(Join(dir, e->d_name));
  closedir(d);
  for (const std::string& file : stale) {
    struct stat st;
    if (lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(file.c_str());
  }
}

namespace {

void WriteToDevice(const std::string& path, const std::string& bytes) {
  // Without O_CREAT a device that has vanished is an error and not a new plain file; O_NOCTTY
  // keeps a terminal from becoming the controlling one.
  int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) ThrowErrno(errno, path);
  bool ok = WriteAll(fd, bytes);
  int err = errno;
  // close can report a late write error; it counts only when no earlier error is already held in
  // err.
  if (close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) ThrowErrno(err, path);
}

}  // namespace

// The bytes go to a temporary beside the file, which is renamed over it only when complete, so a
// reader sees the old content or the new, never a mixture. On failure the temporary is removed and
// the old file stays.
void ReplaceFileAtomically(const std::string& dosName, const std::string& bytes) {
  std::string path = ResolvePath(dosName);
  if (path.empty()) throw ProgramError(kErrBadFileName, "empty file name");
  // A symbolic link keeps pointing at the file: the file it names is replaced.
  struct stat st;
  mode_t mode = 0666;
  bool existed = false;
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* real = realpath(path.c_str(), nullptr);
    if (real) {
      path = real;
      free(real);
    }
  }
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) throw ProgramError(kErrPathFileAccess, path);
    // A device or a pipe (/dev/stdout, a FIFO, a printer port) is written to, never
    // replaced by a file of the same name.
    if (!S_ISREG(st.st_mode)) {
      WriteToDevice(path, bytes);
      return;
    }
    mode = st.st_mode & 07777;
    existed = true;
  }
  std::string dir, base;
  SplitDirectory(path, dir, base);
  std::string temp = TemporaryPattern(path);
  int fd = mkstemp(temp.data());
  if (fd < 0) ThrowErrno(errno == ENOENT ? ENOTDIR : errno, path);
  if (!existed) {
    // The umask can only be read by setting it, so it is put back at once. A mask of 022 gives a
    // new file mode 0644.
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  // mkstemp makes the file private to its owner, so the mode is set here. fsync must come before
  // the rename, or a crash could leave the name on a file whose data never reached the disk.
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  int err = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  // The loaded logbook stays locked: its lock moves to the file that replaces it.
  const int lockFd = ok && existed ? LockReplacement(st.st_dev, st.st_ino, temp.c_str()) : -1;
  if (ok && rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  FinishReplacementLock(lockFd, ok);
  if (!ok) {
    unlink(temp.c_str());
    ThrowErrno(err, path);
  }
  // Syncing the directory makes the rename itself last through a crash. A failure here is ignored,
  // as the new file is already in place.
  int dfd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
}

// Makes the temporary and returns its path for the caller to fill, then pass to CommitTemporary,
// or to DropTemporary to give up.
std::string MakeTemporaryFor(const std::string& dosName, bool copy) {
  const std::string path = ResolvePath(dosName);
  if (path.empty()) throw ProgramError(kErrBadFileName, "empty file name");
  std::string temp = TemporaryPattern(path);
  int fd = mkstemp(temp.data());
  if (fd < 0) ThrowErrno(errno == ENOENT ? ENOTDIR : errno, path);
  bool ok = true;
  int err = 0;
  // A source that cannot be opened, such as a file not yet made, leaves the temporary empty and is
  // no error.
  int source = copy ? open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
  if (source >= 0) {
    // Copied in pieces: the file need not fit in memory.
    char buffer[65536];
    for (;;) {
      const ssize_t n = read(source, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        err = errno;
        break;
      }
      if (!WriteAll(fd, std::string(buffer, static_cast<size_t>(n)))) {
        ok = false;
        err = errno;
        break;
      }
    }
    close(source);
  }
  close(fd);
  if (!ok) {
    unlink(temp.c_str());
    ThrowErrno(err, path);
  }
  return temp;
}

// Uses up the temporary either way: it is renamed over the file, or deleted before the throw.
void CommitTemporary(const std::string& tempPath, const std::string& dosName) {
  const std::string path = ResolvePath(dosName);
  struct stat st;
  mode_t mode = 0;
  if (stat(path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode = umask(0);
    umask(mode);
    mode = 0666 & ~mode;
  }
  // The file is opened anew for its mode and fsync, which flushes the file's data whichever
  // descriptor wrote it.
  int fd = open(tempPath.c_str(), O_RDWR | O_CLOEXEC);
  bool ok = fd >= 0 && fchmod(fd, mode) == 0 && fsync(fd) == 0;
  int err = errno;
  if (fd >= 0) close(fd);
  if (ok && rename(tempPath.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    unlink(tempPath.c_str());
    ThrowErrno(err, path);
  }
  std::string dir, base;
  SplitDirectory(path, dir, base);
  int dfd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
}

// An empty path is accepted and a failed unlink ignored, so a caller can clean up without
// checking.
void DropTemporary(const std::string& tempPath) {
  if (!tempPath.empty()) unlink(tempPath.c_str());
}

// 0 stands for an empty file as well as for one that is missing or not regular.
int64_t FileSizeOf(const std::string& dosName) {
  struct stat st;
  if (stat(ResolvePath(dosName).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<int64_t>(st.st_size);
}

// The file must exist already. A length beyond its end extends it with zero bytes.
void TruncateFile(const std::string& dosName, int64_t length) {
  std::string path = ResolvePath(dosName);
  int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno, path);
  bool ok = ftruncate(fd, static_cast<off_t>(length)) == 0 && fsync(fd) == 0;
  int err = errno;
  close(fd);
  if (!ok) ThrowErrno(err, path);
}

bool ReadWholeFile(const std::string& dosName, std::string& bytes) {
  bytes.clear();
  std::string path = ResolvePath(dosName);
  if (path.empty()) return false;
  int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return false;
  }
  // Read straight into a buffer of the size fstat gives, so a large file is not copied
  // through growing buffers; a file that grew since is still read to its end.
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  char more[4096];
  for (;;) {
    // With the expected size read, further reads go to the small buffer. A 100-byte file fills the
    // string, then one more read returns 0 and ends the loop; had the file grown, the extra bytes
    // are appended.
    const bool full = done == bytes.size();
    ssize_t n = full ? read(fd, more, sizeof more) : read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    if (full) bytes.append(more, static_cast<size_t>(n));
    done += static_cast<size_t>(n);
  }
  // A file that shrank since fstat leaves unread zero bytes at the end, which are cut off here.
  bytes.resize(done);
  close(fd);
  return true;
}

}  // namespace platform
