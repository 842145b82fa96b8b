// SPDX-License-Identifier: MIT
// Owner of the screen toolkit's program-wide records: parameters, attributes, editor state.
#include "screen/Attributes.h"
#include "screen/FieldEditor.h"
#include "screen/ScreenParams.h"

ScreenParams& Params() {
  static ScreenParams params;
  return params;
}

ScreenAttributes& Attrs() {
  static ScreenAttributes attrs;
  return attrs;
}

FieldEditorState& Editor() {
  static FieldEditorState state;
  return state;
}
