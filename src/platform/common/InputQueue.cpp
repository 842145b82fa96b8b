// SPDX-License-Identifier: MIT
// The keyboard buffer. A terminal cannot report Ctrl or Alt held alone, so a key carrying
// either is hidden from the first peek that finds it at the head; that peek only shows the
// modifier in the shift flags, as if the key had just been pressed down.
#include <deque>
#include "platform/common/InputQueue.h"

namespace platform {
namespace {

struct Queue {
  std::deque<KeyEvent> keys;
  bool headAnnounced = false;   // the head key's Ctrl/Alt was shown by one peek
  bool headSeen = false;        // the head key was announced or shown: its modifiers count
  bool scrollLock = false;
};

Queue& Q() {
  static Queue q;
  return q;
}

bool CarriesCtrlOrAlt(const KeyEvent& key) { return key.shift & (kShiftCtrl | kShiftAlt); }

void HeadTaken() {
  Q().headAnnounced = false;
  Q().headSeen = false;
}

}  // namespace

namespace input {

void PushKey(const KeyEvent& key) { Q().keys.push_back(key); }
bool QueueEmpty() { return Q().keys.empty(); }

void ClearQueue() {
  Q().keys.clear();
  HeadTaken();
}

void ToggleScrollLock() { Q().scrollLock = !Q().scrollLock; }
void ResetToggles() { Q().scrollLock = false; }

}  // namespace input

bool KeyPeek(KeyEvent& key) {
  backend::PollInput();
  if (Q().keys.empty()) return false;
  const KeyEvent& head = Q().keys.front();
  Q().headSeen = true;
  if (CarriesCtrlOrAlt(head) && !Q().headAnnounced) {
    Q().headAnnounced = true;
    return false;
  }
  key = head;
  return true;
}

bool KeyRead(KeyEvent& key) {
  backend::PollInput();
  if (Q().keys.empty()) return false;
  key = Q().keys.front();
  Q().keys.pop_front();
  HeadTaken();
  backend::KeysTaken();
  return true;
}

void KeyFlush() {
  backend::DiscardInput();
  bool had = !Q().keys.empty();
  input::ClearQueue();
  if (had) backend::KeysTaken();
}

uint8_t ShiftFlags() {
  uint8_t flags = Q().scrollLock ? kStateScrollLock : 0;
  if (!Q().keys.empty() && Q().headSeen) flags |= Q().keys.front().shift & 0x0F;
  return flags;
}

}  // namespace platform
