// SPDX-License-Identifier: MIT
// Numbers read out of the configuration's text values, and the values derived from them.
#pragma once
#include <string>

// The leading decimal number of a text (sign, digits, point, exponent), leading blanks
// skipped; 0 when the text does not start with a number or the number is not finite.
double NumericValue(const std::string& text);
// The numeric value rounded to the nearest integer, halves to even, kept within int range.
int RoundedValue(const std::string& text);

// Ports, line settings, presence flags and the UTC offset from the stored texts.
void ComputeDerivedValues();
// The five screen attributes, the fill attribute, the border colour and the normal cursor.
void ComputeScreenAttributes();
// The border colour shown for a screen colour: its dark form, brown shown as red.
int BorderColourFor(int screenColour);
