// SPDX-License-Identifier: MIT
// Detection of the video environment (answered from the terminal) and the last-error word.
#include <string>
#include "platform/Video.h"
#include "screen/Mouse.h"
#include "screen/ToolkitState.h"
#include "screen/Video.h"

namespace {

// Adapter flag bits as the detection reports them.
constexpr int kColourMemory = 0x01;
constexpr int kMonoMemory = 0x02;
constexpr int kVga = 0x10;
constexpr int kEquipmentColour = 0x80;

}  // namespace

ToolkitVideoState& ToolkitVideo() {
  static ToolkitVideoState state;
  return state;
}

void CutToToolkitMax(std::string& text) {
  if (static_cast<int>(text.size()) > kToolkitMaxString) {
    text.resize(kToolkitMaxString);
    ToolkitVideo().lastError = -1;
  }
}

void DetectScreen(ScreenParams& sp) {
  ToolkitVideoState& tv = ToolkitVideo();
  tv.lastError = 0;
  // The memory reserve is rounded up as the toolkit always did; on this platform the heap
  // always has room for it.
  int32_t reserve = sp.memoryReserve < 8192 ? 8192 : sp.memoryReserve;
  sp.memoryReserve = (reserve + 31) / 32 * 32;

  // A terminal is always an 80 x 25 text screen; one without colours counts as monochrome.
  if (platform::VideoHasColour()) {
    sp.adapterFlags = kColourMemory | kVga | kEquipmentColour;
    sp.videoMode = 3;
    sp.videoSegment = 0xB800;
    sp.cursorStart = 6;
    sp.cursorEnd = 7;
  } else {
    sp.adapterFlags = kMonoMemory;
    sp.videoMode = 7;
    sp.videoSegment = 0xB000;
    sp.cursorStart = 12;
    sp.cursorEnd = 13;
  }
  sp.rows = platform::kScreenRows;
  sp.columns = platform::kScreenCols;
  sp.snowFlag = 0;

  tv.videoSegment = sp.videoSegment;
  tv.columns = sp.columns;
  tv.rows = sp.rows;
  tv.snow = false;
  tv.pageOffset = 0;

  sp.mouseButtons = static_cast<int16_t>(MouseButtons());
}

int LastToolkitError() { return ToolkitVideo().lastError; }
