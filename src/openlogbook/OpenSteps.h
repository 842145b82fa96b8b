// SPDX-License-Identifier: MIT
// The steps of opening a logbook, shared by the prompt loop: the custom-field title file,
// trying a name, the load pass with its screen and the serial-number question.
#pragma once
#include <string>

#include "logstore/LogbookName.h"

// The custom-field title of a logbook from its ".TRK" file ("TRACK" when there is none).
std::string ReadCustomTitle(const std::string& logbookName);
// Writes the title as the only line of the logbook's ".TRK" file.
void WriteCustomTitle(const std::string& logbookName, const std::string& title);

enum class OpenResult {
  Loaded,       // accepted and loaded
  Prompt,       // back to the prompt (a question was answered, or declined)
  ReadError,    // refused: the prompt shows "Error Reading File "
  Refused,      // refused for the reason in the message (in use, a directory not created)
};

// Tries to open Program().logbookName: the existence check, the create questions, the
// acceptance rules, the writer lock, and on success the load. A refusal with a reason of
// its own leaves it in `message`.
OpenResult TryOpenName(std::string& message);

// A logbook whose last record was cut short (a power cut during a save): asks whether to
// cut the incomplete bytes off, keeping them at the end of NAME.CUT. Loaded: cut, go on;
// Refused: held by another program (`message`); ReadError: declined or not cut.
OpenResult OfferRecordCut(const LogbookPath& path, long long fileLength, std::string& message);

// The prompt's line for a logbook that another program holds (its process id, or -1).
std::string InUseMessage(const std::string& file, int holder);

// True when a file of that many bytes may be loaded: whole records only, and fewer records
// than the room for QSOs plus the count loaded now.
bool LogFitsInMemory(long long fileLength);

// Loads the logbook open on channel 1 (the load screen, the index pass, the count) and
// remembers its name as the loaded one.
void LoadLogbook(const LogbookPath& path);

// In contest mode with serial numbers: asks for the next serial number to send.
void AskSerialNumber();

// A number as text with a leading blank for its sign.
std::string SignedNumberText(long long n);
