// SPDX-License-Identifier: MIT
// Backup of the logbook file to .BAK, and the general file copy with attributes and stamp.
#pragma once
#include <string>

// Shows " Making backup " at (row, col), copies the .LOG file to .BAK and reopens the
// logbook files. Returns true when the copy FAILED (false on success).
bool BackupLog(int row = 25, int col = 34);
// As BackupLog, for a caller whose next screen would wipe the message: a failure stays on
// the screen, with " HIT ANY KEY " after it, until a key is hit.
bool BackupLogReported(int row = 25, int col = 34);

// Copies source to target with the source's mode bits and time stamp. Returns true when
// the copy FAILED.
bool CopyFileFailed(const std::string& source, const std::string& target);
