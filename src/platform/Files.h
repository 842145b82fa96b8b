// SPDX-License-Identifier: MIT
// DOS file names on POSIX, wildcard listing, and the numbered file channels with
// random-access records.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A DOS name ("C:\LOGS\MYLOG.LOG", "logs/mylog.log") as a POSIX path: "\" and "/" separate,
// a drive prefix is dropped, and every component that exists is found case-insensitively.
// Components that do not exist keep the spelling given.
std::string ResolvePath(const std::string& dosName);

enum class PathKind { Missing, File, Directory, Other };
PathKind PathKindOf(const std::string& dosName);

// Names (as stored on disk) in a directory matching a DOS wildcard such as "*.LOG",
// case-insensitively, in a stable (sorted) order. Only regular files, none whose name starts
// with ".".
std::vector<std::string> FindFiles(const std::string& dosPattern);

// The wildcard rule FindFiles uses on one name ("*" any run, "?" one character, "*.*" all).
bool DosWildcardMatch(const std::string& pattern, const std::string& name);

// Current directory as the program shows it (a POSIX path, never ending in "/" except "/").
std::string CurrentDirectory();
bool ChangeDirectory(const std::string& dosName);   // false when it does not exist
int MakeDirectory(const std::string& dosName);      // 0 or an error number
// Makes the directory and every missing directory above it: 0 or an error number.
int MakeDirectories(const std::string& dosName);

// Writes a whole file through a temporary file that replaces the old one only when
// complete and synced, so a crash leaves the old or the new file. A device or a pipe of that
// name is written to in place. Throws ProgramError.
void ReplaceFileAtomically(const std::string& dosName, const std::string& bytes);

// Removes the temporary files an unfinished ReplaceFileAtomically of this file left (the
// process was killed): only names that rewrite makes, "." + file name + "." + six letters
// or digits. Call it only while no other program can be rewriting the file.
void RemoveRewriteTemporaries(const std::string& dosName);

// A file written on a channel and put in place whole: MakeTemporaryFor makes the temporary
// beside the file (the name RemoveRewriteTemporaries knows), holding a copy of the file
// when `copy` is true and it exists, and returns its path; CommitTemporary syncs it and
// renames it over the file; DropTemporary removes it. Both first throw ProgramError.
std::string MakeTemporaryFor(const std::string& dosName, bool copy);
void CommitTemporary(const std::string& tempPath, const std::string& dosName);
void DropTemporary(const std::string& tempPath);

// Cuts a file to its first `length` bytes and syncs it. Throws ProgramError.
void TruncateFile(const std::string& dosName, int64_t length);

// The size of a file in bytes; 0 when it does not exist or cannot be told.
int64_t FileSizeOf(const std::string& dosName);

// Reads a whole file; false when it cannot be read.
bool ReadWholeFile(const std::string& dosName, std::string& bytes);

// ---- File channels (1, 2, 3, 4, 5, 6, 9, 11 ...) ----

enum class FileMode {
  Random,   // read/write records, created when missing
  Input,    // sequential read of an existing file
  Output,   // sequential write, truncating
  Append,   // sequential write at the end
};

// Opens the file on the channel (closing what was open there). Throws ProgramError on failure:
// 53 an Input file that does not exist, 76 a missing directory, 70 no permission, 64 an empty
// name. A Random file that may only be read is opened for reading; writing it then fails (70).
void FileOpen(int channel, const std::string& dosName, FileMode mode, int recordLength = 128);
void FileClose(int channel);
void FileCloseAll();
bool FileIsOpen(int channel);
int64_t FileLength(int channel);
std::string FilePath(int channel);

// Record n (from 1) of the channel's record length. Reading past the end gives as many bytes
// as exist, padded with zero bytes, and returns false.
bool FileGetRecord(int channel, int32_t n, std::string& record);
// Up to `count` records from record `first` (from 1) in one read, into bytes; the number of
// whole records read (fewer at the end of the file, any part record after them dropped).
int32_t FileGetRecords(int channel, int32_t first, int32_t count, std::string& bytes);
// The record is cut or padded with blanks to the record length. A record number below 1 is
// error 63; writing fails with 61 when the disk is full. Errors on a channel not open: 52.
void FilePutRecord(int channel, int32_t n, const std::string& record);
// Whole records from record `first` (from 1) in one write: bytes holds them back to back (a
// part record at the end is padded with blanks). Errors as FilePutRecord.
void FilePutRecords(int channel, int32_t first, const std::string& bytes);

// Sequential text I/O.
void FileWrite(int channel, const std::string& bytes);
// A line without its CR LF (a lone LF also ends a line); false at the end of the file. A
// Ctrl-Z (1Ah) ends a text file as it does on DOS.
bool FileReadLine(int channel, std::string& line);
bool FileAtEnd(int channel);

// True when the channel's file could only be opened for reading (writes fail with 70).
bool FileIsReadOnly(int channel);

// The writer lock: one program that writes a file at a time. Takes an advisory lock on the
// existing file and returns 0, releasing the lock held before on another file; or, when
// another process holds it, leaves everything as it was and returns that process id (-1
// when it cannot be told or the file cannot be opened). Closing channels keeps the lock;
// the end of the process, a crash too, frees it.
int LockForWriting(const std::string& dosName);
void UnlockWriting();
// Who holds the writer lock on a file, without taking it: 0 when nobody does (or the file is
// missing), otherwise that process id (-1 when it cannot be told).
int WriterLockHolder(const std::string& dosName);

// As LockForWriting, for a file that may not exist yet: a missing one is created already
// locked (`created` true), so two programs making it at once never both write it.
int CreateOrLockForWriting(const std::string& dosName, bool& created);
// A second writer lock, held beside the first, for a file written next to the loaded
// logbook (a search's disk file): same answers as CreateOrLockForWriting.
int CreateOrLockOutput(const std::string& dosName, bool& created);
void UnlockOutput();

// True when both names come to one file (a symbolic or hard link included).
bool SameFile(const std::string& one, const std::string& other);

// Forces what was written on the channel to the disk (fdatasync).
void FileSync(int channel);
// How many syncs have been done on the channel number since the program started.
int64_t FileSyncCount(int channel);

}  // namespace platform
