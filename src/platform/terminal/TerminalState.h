// SPDX-License-Identifier: MIT
// The pieces of the terminal backend that its files share.
#pragma once
#include <cstdio>

namespace platform::terminal {

// Screen (TerminalScreen.cpp).
bool ScreenOpen(FILE* out, FILE* in, const char* termName);  // false without a terminal
void ScreenClose();
bool ScreenIsOpen();
void ScreenRender(bool full);         // draws the cells that changed (all when full)
void ScreenRepaintNext();             // the next render redraws everything
void ScreenResized();                 // takes the new size from the terminal
void ScreenSuspend();                 // hands the terminal to a child program
void ScreenResume();                  // keys again; the child's output stays on the screen
void ScreenTakeBack();                // curses takes the whole screen back (at the next key)

// Input (TerminalInput.cpp).
void InputOpen();
void InputClose();
void MouseModeOn();
void MouseModeOff();
bool MouseAvailable();
void NoteResize();                    // from the SIGWINCH handler: repaint, wake the idle wait

// Lifecycle (TerminalLifecycle.cpp): restores the terminal from a signal handler.
void RestoreFromSignal();

}  // namespace platform::terminal
