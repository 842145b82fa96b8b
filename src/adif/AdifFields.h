// SPDX-License-Identifier: MIT
// How the log's fields and ADIF's meet: modes and submodes, frequencies and bands, QSL codes,
// state and province codes, dates and times, and the ASCII of ADI text.
#pragma once
#include <string>

struct AdifMode {
  std::string mode;      // ADIF MODE, "" when the log's mode is blank
  std::string submode;   // ADIF SUBMODE, "" when none
};

// The ADIF mode of the log's mode text (USB -> SSB/USB, CWN -> CW, FSK -> RTTY ...). A mode
// ADIF does not list goes out as it is, upper case.
AdifMode AdifModeOf(const std::string& logMode);
// The log's mode text (at most 4 characters) of an ADIF MODE and SUBMODE.
std::string LogModeOf(const std::string& mode, const std::string& submode);

// FREQ in MHz from the log's frequency text ("14.025.00" -> "14.02500", "7.0" -> "7.0");
// "" when the text does not start with a number above 0.
std::string AdifFrequency(const std::string& frequencyText);
// The log's frequency text (at most 9 characters) of an ADIF FREQ: a value with more than
// three decimals becomes "MHz.kkk.hh" ("14.02500" -> "14.025.00"). "" when it is no number.
std::string LogFrequency(const std::string& adifFrequency);

// ADIF's band ("20m") of a frequency in MHz, "" outside every band.
std::string AdifBandOf(double megahertz);
// The lower edge in MHz, as text, of an ADIF band name (any case); "" for an unknown band.
std::string BandLowerEdge(const std::string& band);

// QSL_SENT and QSL_RCVD ('Y' or 'N') of the log's QSL STATUS ("S", "R", "X" or blank).
void QslCodesOf(char status, char& sent, char& rcvd);
// QSL STATUS of ADIF's QSL_SENT and QSL_RCVD: sent when Y, received when Y or V.
char QslStatusOf(const std::string& sent, const std::string& rcvd);

// True for the two-letter code of a US state (with DC) or a Canadian province or territory.
bool IsStateOrProvince(const std::string& code);

// "YYYYMMDD" and "HHMMSS" of a date-time; false when it is no valid date-time.
bool AdifDateTime(double dateTime, std::string& date, std::string& time);
// An ADIF date (8 digits) to a day number; false when it is no date from 1753 to 2078.
bool ParseAdifDate(const std::string& text, double& day);
// An ADIF time (HHMM or HHMMSS) to a fraction of a day; false when it is no time.
bool ParseAdifTime(const std::string& text, double& fraction);

// CP437 text as ADI's ASCII: letters with accents lose them (é -> e, ß -> ss), other codes
// take their ASCII stand-in, control codes become blanks.
std::string ToAdifText(const std::string& cp437);
// Text of an ADI file as CP437: UTF-8 where the bytes are UTF-8, else Latin-1; characters
// code page 437 does not have become "?", control codes blanks.
std::string FromAdifText(const std::string& bytes);
