// SPDX-License-Identifier: MIT
// The numbered file channels: random-access records and sequential text on open files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <map>
#include "platform/Errors.h"
#include "platform/Files.h"

namespace platform {
namespace {

// Keeps a table of open files under channel numbers and does record and text input and output on
// them through POSIX descriptors. FileOpen puts a channel in the table; the other calls look it up
// by number, and most of them throw ProgramError when it is not open. Records go through pread and
// pwrite at computed offsets, so they leave the descriptor's position alone, while FileWrite and
// FileReadLine work sequentially. Input text passes through a read-ahead buffer that also watches
// for Ctrl-Z. A Channel does not close its descriptor when destroyed, so entries must leave the
// table through FileClose or FileCloseAll.
struct Channel {
  int fd = -1;
  std::string path;
  FileMode mode = FileMode::Random;
  int recordLength = 128;
  std::string readBuffer;   // Input: bytes read ahead
  size_t readPos = 0;
  bool atEnd = false;       // Input: end of file or Ctrl-Z reached
  bool readOnly = false;    // Random: opened for reading only, writes are refused
};

constexpr char kCtrlZ = 0x1A;

std::map<int, Channel>& Channels() {
  static std::map<int, Channel> table;
  return table;
}

// The reference stays valid while other channels are opened or closed, since map nodes do not
// move; closing this channel ends it.
Channel& OpenChannel(int channel) {
  auto it = Channels().find(channel);
  if (it == Channels().end()) throw ProgramError(kErrBadFileNumber);
  return it->second;
}

[[noreturn]] void ThrowErrno(int err, const Channel& ch) {
  throw ProgramError(ErrorNumberFromErrno(err), ch.path + ": " + std::to_string(err));
}

// Gives -1 when the length cannot be told, which keeps WriteAt from truncating by a guess.
off_t CurrentLength(const Channel& ch) {
  struct stat st;
  return fstat(ch.fd, &st) == 0 ? st.st_size : -1;
}

// A write the disk refuses part-way leaves the file exactly as long as it was, so a cut
// record never stays behind the last whole one.
void WriteAt(Channel& ch, const std::string& bytes, off_t offset, bool positioned) {
  if (ch.readOnly) throw ProgramError(kErrPermissionDenied, ch.path + ": read-only");
  const off_t oldLength = CurrentLength(ch);
  size_t done = 0;
  int err = 0;
  while (done < bytes.size()) {
    ssize_t n = positioned
        ? pwrite(ch.fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done))
        : write(ch.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The reason is saved here because the length check and truncation below may overwrite
      // errno. A write that takes nothing counts as a full disk, otherwise the loop would never
      // end.
      err = n == 0 ? ENOSPC : errno;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (done == bytes.size()) return;
  // Only growth is undone. A sequential write also moved the descriptor's position, so it is set
  // back to the old end; otherwise the next write would leave a gap.
  if (oldLength >= 0 && CurrentLength(ch) > oldLength && ftruncate(ch.fd, oldLength) == 0 &&
      !positioned)
    lseek(ch.fd, oldLength, SEEK_SET);
  ThrowErrno(err, ch);
}

// Makes at least one unread byte available; false at the end of the file.
bool FillReadBuffer(Channel& ch) {
  if (ch.readPos < ch.readBuffer.size()) return true;
  if (ch.atEnd) return false;
  ch.readBuffer.clear();
  ch.readPos = 0;
  char buf[8192];
  for (;;) {
    ssize_t n = read(ch.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowErrno(errno, ch);
    if (n == 0) {
      ch.atEnd = true;
      return false;
    }
    ch.readBuffer.assign(buf, static_cast<size_t>(n));
    return true;
  }
}

// Ctrl-Z ends the text even when bytes follow it. The buffer must be emptied as well as atEnd set,
// because FillReadBuffer looks at unread bytes before it looks at atEnd.
bool NextIsEnd(Channel& ch) {
  if (!FillReadBuffer(ch)) return true;
  if (ch.readBuffer[ch.readPos] == kCtrlZ) {
    ch.atEnd = true;
    ch.readBuffer.clear();
    ch.readPos = 0;
    return true;
  }
  return false;
}

}  // namespace

void FileOpen(int channel, const std::string& dosName, FileMode mode, int recordLength) {
  // The number's earlier file is closed first, so it is gone even if this open fails.
  FileClose(channel);
  Channel ch;
  ch.path = ResolvePath(dosName);
  ch.mode = mode;
  ch.recordLength = recordLength > 0 ? recordLength : 128;
  if (ch.path.empty()) throw ProgramError(kErrBadFileName, "empty file name");
  int flags = O_CLOEXEC;
  switch (mode) {
    case FileMode::Random: flags |= O_RDWR | O_CREAT; break;
    case FileMode::Input: flags |= O_RDONLY; break;
    case FileMode::Output: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case FileMode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
  }
  ch.fd = open(ch.path.c_str(), flags, 0666);
  int err = errno;
  if (ch.fd < 0 && mode == FileMode::Random && (err == EACCES || err == EROFS)) {
    // A file that may only be read is opened for reading; one that cannot be created in a
    // directory that may not be written stays a permission error, not a missing path.
    ch.fd = open(ch.path.c_str(), O_RDONLY | O_CLOEXEC);
    ch.readOnly = true;
    // ENOENT from the second try only means the file does not exist, so the first error, the
    // refused creation, is kept.
    if (ch.fd < 0 && errno != ENOENT) err = errno;
  }
  if (ch.fd < 0) {
    if (err == ENOENT && mode != FileMode::Input) err = ENOTDIR;  // the directory is missing
    ThrowErrno(err, ch);
  }
  struct stat st;
  // Opening a directory for reading succeeds, so it has to be refused here.
  if (fstat(ch.fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(ch.fd);
    throw ProgramError(kErrPathFileAccess, ch.path);
  }
  Channels()[channel] = std::move(ch);
}

void FileClose(int channel) {
  auto it = Channels().find(channel);
  if (it == Channels().end()) return;
  close(it->second.fd);
  Channels().erase(it);
}

void FileCloseAll() {
  for (auto& [number, ch] : Channels()) close(ch.fd);
  Channels().clear();
}

bool FileIsOpen(int channel) { return Channels().count(channel) != 0; }

bool FileIsReadOnly(int channel) { return OpenChannel(channel).readOnly; }

int64_t FileLength(int channel) {
  Channel& ch = OpenChannel(channel);
  struct stat st;
  if (fstat(ch.fd, &st) != 0) ThrowErrno(errno, ch);
  return st.st_size;
}

std::string FilePath(int channel) { return OpenChannel(channel).path; }

bool FileGetRecord(int channel, int32_t n, std::string& record) {
  Channel& ch = OpenChannel(channel);
  if (n < 1) throw ProgramError(kErrBadRecordNumber);
  // A record cut short by the end of the file returns false, but holds the bytes read followed by
  // NULs.
  record.assign(static_cast<size_t>(ch.recordLength), '\0');
  // Records count from 1: with length 128, record 3 starts at byte 256. The cast comes before the
  // multiplication so that large files do not overflow 32 bits.
  off_t offset = static_cast<off_t>(n - 1) * ch.recordLength;
  size_t done = 0;
  while (done < record.size()) {
    ssize_t got = pread(ch.fd, record.data() + done, record.size() - done,
                        offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowErrno(errno, ch);
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return done == record.size();
}

int32_t FileGetRecords(int channel, int32_t first, int32_t count, std::string& bytes) {
  Channel& ch = OpenChannel(channel);
  if (first < 1) throw ProgramError(kErrBadRecordNumber);
  const size_t length = static_cast<size_t>(ch.recordLength);
  bytes.resize(length * static_cast<size_t>(count < 0 ? 0 : count));
  off_t offset = static_cast<off_t>(first - 1) * ch.recordLength;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t got = pread(ch.fd, bytes.data() + done, bytes.size() - done,
                        offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowErrno(errno, ch);
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  // Only whole records are handed back: 300 bytes read at length 128 leave 256 bytes and a count
  // of 2.
  bytes.resize(done - done % length);
  return static_cast<int32_t>(done / length);
}

void FilePutRecords(int channel, int32_t first, const std::string& bytes) {
  Channel& ch = OpenChannel(channel);
  if (first < 1) throw ProgramError(kErrBadRecordNumber);
  if (ch.mode == FileMode::Input) throw ProgramError(kErrBadFileMode);
  const size_t length = static_cast<size_t>(ch.recordLength);
  std::string whole = bytes;
  // Rounds up to whole records and pads with spaces: 130 bytes at length 128 become 256. Empty
  // input stays empty and writes nothing.
  whole.resize((bytes.size() + length - 1) / length * length, ' ');
  WriteAt(ch, whole, static_cast<off_t>(first - 1) * ch.recordLength, true);
}

void FilePutRecord(int channel, int32_t n, const std::string& record) {
  Channel& ch = OpenChannel(channel);
  if (n < 1) throw ProgramError(kErrBadRecordNumber);
  if (ch.mode == FileMode::Input) throw ProgramError(kErrBadFileMode);
  std::string bytes = record;
  // A short record is padded with spaces, a long one is cut to the record length.
  bytes.resize(static_cast<size_t>(ch.recordLength), ' ');
  WriteAt(ch, bytes, static_cast<off_t>(n - 1) * ch.recordLength, true);
}

void FileWrite(int channel, const std::string& bytes) {
  Channel& ch = OpenChannel(channel);
  if (ch.mode == FileMode::Input) throw ProgramError(kErrBadFileMode);
  WriteAt(ch, bytes, 0, false);
}

bool FileReadLine(int channel, std::string& line) {
  Channel& ch = OpenChannel(channel);
  line.clear();
  if (ch.mode != FileMode::Input) throw ProgramError(kErrBadFileMode);
  if (NextIsEnd(ch)) return false;
  // A last line without a newline still counts as a line; the call after it returns false. An
  // empty line gives true with empty text.
  while (!NextIsEnd(ch)) {
    char c = ch.readBuffer[ch.readPos++];
    if (c == '\n') break;
    line += c;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool FileAtEnd(int channel) {
  Channel& ch = OpenChannel(channel);
  if (ch.mode == FileMode::Input) return NextIsEnd(ch);
  off_t pos = lseek(ch.fd, 0, SEEK_CUR);
  struct stat st;
  if (pos < 0 || fstat(ch.fd, &st) != 0) return true;
  return pos >= st.st_size;
}

namespace {

// Syncs done on each channel number, for the checks that a save is on the disk first.
std::map<int, int64_t>& SyncsDone() {
  static std::map<int, int64_t> done;
  return done;
}

}  // namespace

void FileSync(int channel) {
  Channel& ch = OpenChannel(channel);
  // EINVAL and EROFS mean the file cannot be synced at all, so they pass as done and are counted
  // too.
  if (fdatasync(ch.fd) != 0 && errno != EINVAL && errno != EROFS) ThrowErrno(errno, ch);
  ++SyncsDone()[channel];
}

// Counts belong to the channel number and carry on across close and reopen, so compare two
// readings rather than expect a start at 0.
int64_t FileSyncCount(int channel) { return SyncsDone()[channel]; }

}  // namespace platform
