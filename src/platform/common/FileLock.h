// SPDX-License-Identifier: MIT
// The writer lock's part in a whole-file rewrite: the lock moves to the new file that takes
// the locked file's place, so the loaded logbook stays locked after a compaction or a save.
#pragma once
#include <sys/types.h>

namespace platform {

// Before the rename: when the writer lock is held on the file (device, inode), locks the new
// file at `tempPath` too and returns its descriptor; -1 when the lock is elsewhere or none.
int LockReplacement(dev_t device, ino_t inode, const char* tempPath);
// After the rename: the lock on the new file becomes the one held, the old one is released.
// With ok false (the rename failed) the new file's lock is dropped.
void FinishReplacementLock(int lockFd, bool ok);

}  // namespace platform
