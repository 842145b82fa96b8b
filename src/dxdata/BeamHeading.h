// SPDX-License-Identifier: MIT
// Beam heading: the initial great-circle bearing from the own station, in whole degrees.
#pragma once
#include <string>

// From the configured own position to the target (decimal degrees, north and east positive).
int BeamHeading(float latitude, float longitude);

// The same computation between two given positions, 0 to 360.
int HeadingBetween(float ownLatitude, float ownLongitude, float latitude, float longitude);

// The numeric value of a text: its leading decimal number after blanks, 0 when there is none.
float DxNumericValue(const std::string& text);
