// SPDX-License-Identifier: MIT
// The key queue both backends fill: the keyboard buffer with the one shift-only poll before a
// key that carries Ctrl or Alt, and the Scroll Lock toggle.
#pragma once
#include "platform/Keyboard.h"

namespace platform::input {

void PushKey(const KeyEvent& key);
bool QueueEmpty();
void ClearQueue();            // keys and announcement
void ToggleScrollLock();
void ResetToggles();

}  // namespace platform::input

// Each backend defines these.
namespace platform::backend {

// Moves input that has arrived into the queue; never blocks.
void PollInput();
// Discards input that has arrived but is not yet queued (the keyboard flush).
void DiscardInput();
// The program took or dropped keys.
void KeysTaken();

}  // namespace platform::backend
