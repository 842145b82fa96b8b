// SPDX-License-Identifier: MIT
// The TNC terminal: a full-screen dumb terminal on the TNC port with printer echo and file
// capture and send.
#pragma once

// Runs the terminal until Esc; the TNC port is closed on return.
void TncTerminal();
