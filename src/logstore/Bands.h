// SPDX-License-Identifier: MIT
// The band table and mode classes: a frequency text to a band letter and metres text, a mode
// text to a mode class.
#pragma once
#include <string>

// Reads a frequency text by the leading-number rule: leading blanks skipped, digits and one
// decimal point read, the rest ignored; empty or non-numeric text is 0. Single precision, as
// the band edges are.
float LeadingNumber(const std::string& text);

// The mode class of a mode text (trailing blanks ignored): "??", "CW", the mode text itself
// for CW/FSK/RTTY modes, or "Phone"; followed by four blanks.
std::string ModeClassOf(const std::string& mode);

// Band letter "A".."N" of a frequency in MHz, or 'Z' outside every band.
char BandLetterOf(float megahertz);

// Metres text of a band letter ("160" ... "900"), "??" for 'Z'.
std::string BandMetres(char band);

// Classifies a frequency and a mode: band letter and mode class (with its four blanks; the
// log index keeps the first two characters).
void ClassifyBand(const std::string& frequency, const std::string& mode, char& band,
                  std::string& modeClass);
