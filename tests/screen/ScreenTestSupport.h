// SPDX-License-Identifier: MIT
// Common start of the screen toolkit tests: a fresh headless screen and script, the
// toolkit's records at their start values and the mouse detected again.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include "state/ProgramState.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "platform/Video.h"
#include "radio/RadioState.h"
#include "screen/Attributes.h"
#include "screen/FieldEditor.h"
#include "screen/Mouse.h"
#include "screen/ScreenParams.h"
#include "screen/Video.h"
#include "setup/Config.h"

namespace hl = platform::headless;

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(true); }

  // Starts again with or without a mouse.
  static void Fresh(bool mouse) {
    hl::Reset();
    hl::SetMousePresent(mouse);
    hl::SetIdleLimitMs(10000);
    Params() = ScreenParams{};
    Attrs() = ScreenAttributes{};
    Editor() = FieldEditorState{};
    Program() = ProgramState{};
    Cfg() = Config{};
    Radio() = RadioState{};
    MouseForget();
    DetectScreen(Params());
  }

  static std::string Ch(uint8_t c) { return std::string(1, static_cast<char>(c)); }
};
