// SPDX-License-Identifier: MIT
// ^G on the logging screen: a one-line message to every position of the group, typed on the
// bottom row of the message area.
#pragma once

void TalkToGroup();
