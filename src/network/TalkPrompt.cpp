// SPDX-License-Identifier: MIT
// The group message prompt.
#include "network/TalkPrompt.h"

#include <string>
#include "logging/MessageArea.h"
#include "network/NetworkLink.h"
#include "platform/Sound.h"
#include "screen/Attributes.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"

namespace {

constexpr int kRow = 25;
constexpr const char* kPrompt = "MESSAGE TO GROUP: ";
constexpr int kTextCol = 20;
constexpr int kTextWidth = 60;

}  // namespace

void TalkToGroup() {
  if (!NetworkRunning()) {
    platform::Tone(750, 1);
    return;
  }
  PrintAt(std::string(79, ' '), kRow, 2, Attrs().highlight);
  PrintAt(kPrompt, kRow, 2, Attrs().highlight);
  std::string text(kTextWidth, ' ');
  int col = kTextCol;
  Editor().FieldNo = 1;
  EditField(kRow, col, text);
  // Enter sends; Esc or any other key leaves without sending.
  const bool sent = Editor().FieldNo == 2 && text.find_first_not_of(' ') != std::string::npos;
  const size_t end = text.find_last_not_of(' ');
  const std::string line = end == std::string::npos ? "" : text.substr(0, end + 1);
  PrintAt(std::string(79, ' '), kRow, 2, Attrs().highlight);
  if (sent)
    PrintAt(NetworkTalk(line) ? "Sent to the group: " + line.substr(0, 58) : "NETWORK DOWN: message not sent",
            kRow, 2, Attrs().highlight);
  // The logging screen is drawn again from the saved message area: it keeps the answer.
  SaveMessageArea();
}
