// SPDX-License-Identifier: MIT
// Owner of the paging state; reading the entry an output run writes next.
#include "print/Paging.h"

#include <cstdint>
#include "logstore/LogStore.h"
#include "platform/Keyboard.h"
#include "state/ProgramState.h"

PagingState& Paging() {
  static PagingState state;
  return state;
}

void ReadEntry(int position) {
  int32_t record = RecordNumberFor(position);
  if (record == 0) record = Log().count + 1;
  ReadRecord(record);
  platform::KeyEvent key;
  if (platform::KeyRead(key) && key.ch == 27) Program().abortFlag = true;
}
