// SPDX-License-Identifier: MIT
// The entry fields of the logging screen: titles, positions, widths, which fields each mode
// uses, the skip targets, the click rectangles and where each field's text lives.
#pragma once
#include <string>
#include "screen/FieldEditor.h"

struct EntryField {
  const char* title;
  int titleRow;
  int titleCol;
  int entryRow;
  int entryCol;   // 0: title length + 6 (the custom field)
  int width;      // record width of the value
  bool upperCase;
  int skipTarget; // set when the field is reached; 0 = leaves it alone
};

// The table for fields 1 to 16 as normal mode shows them.
const EntryField& EntryFieldOf(int field);

// Where the loop is: the mode of the screen.
struct EntryMode {
  bool contest = false;
  bool multiplier = false;  // contest with a multiplier field
  bool autoEntry = false;
};

// The mode the screen is in now (contest flags, entry mode).
EntryMode CurrentEntryMode();

// Whether the field loop edits the field in the mode (fields 14-16 only in manual entry;
// contest mode leaves out 5, 6, 7, 11, 12, 13 and field 2 without a multiplier).
bool FieldUsed(int field, const EntryMode& mode);

// The field to edit for a requested field number: wraps below 1 and past the last field and
// follows the skip target past fields the mode does not use. Sets the skip target of the
// field reached.
int ResolveField(int requested, int lastField, int& skipTarget, const EntryMode& mode);

// Click rectangles of fields 1 to lastField, ended by a zero entry.
FieldZones LoggingZones(int lastField);

// The text a field edits (record fields of the entry record or the manual-entry texts),
// and how it is edited in the mode.
std::string& EntryFieldText(int field, const EntryMode& mode);
int EntryFieldWidth(int field, const EntryMode& mode);
void EntryFieldPlace(int field, const EntryMode& mode, int& row, int& col, std::string& title,
                     int& titleRow, int& titleCol);
