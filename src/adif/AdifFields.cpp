// SPDX-License-Identifier: MIT
// The tables that map the log's fields to ADIF 3.1 enumerations and back.
#include "adif/AdifFields.h"
#include <cctype>
#include <cstdlib>
#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"
#include "platform/Cp437.h"

namespace {

// Converts single values of a log record to and from ADIF text: modes, frequencies, bands, QSL
// status, dates, times and character sets. Each direction is a function that takes one value and
// keeps no state between calls, so no order of calls matters. Modes and bands are found by
// scanning constant tables from the top, which makes row order significant for modes. Unknown
// modes pass through, shortened on import, while bands, dates and times that do not fit give an
// empty text or false. The small helpers at the top do the digit scanning, padding and UTF-8
// decoding.
struct ModeRow {
  const char* log;       // the log's mode text
  const char* mode;      // ADIF MODE
  const char* submode;   // ADIF SUBMODE
};

// The first row of an ADIF mode is the one an import takes back.
constexpr ModeRow kModes[] = {
    {"CW", "CW", ""},       {"CWN", "CW", ""},     {"CWR", "CW", ""},
    {"USB", "SSB", "USB"},  {"LSB", "SSB", "LSB"}, {"SSB", "SSB", ""},
    {"RTTY", "RTTY", ""},   {"FSK", "RTTY", ""},   {"FSKR", "RTTY", ""},
    {"AM", "AM", ""},       {"FM", "FM", ""},      {"FMN", "FM", ""},
    {"PKT", "PKT", ""},     {"SSTV", "SSTV", ""},  {"ATV", "ATV", ""},
    {"PSK", "PSK", ""},     {"FT8", "FT8", ""},    {"FT4", "MFSK", "FT4"},
    {"JT65", "JT65", ""},   {"JT9", "JT9", ""},    {"MFSK", "MFSK", ""},
    {"HELL", "HELL", ""},   {"OLIV", "OLIVIA", ""}, {"AMTR", "TOR", "AMTORFEC"},
};

// The edges stay text so that BandLowerEdge can return them digit for digit ("24.890" keeps its
// zero); AdifBandOf converts them to numbers for each comparison.
struct BandRow {
  const char* name;
  const char* lower;     // MHz, as ADIF's band table writes it
  const char* upper;
};

// The ranges ascend and do not overlap, so a frequency matches at most one row.
constexpr BandRow kBands[] = {
    {"2190m", "0.1357", "0.1378"}, {"630m", "0.472", "0.479"}, {"560m", "0.501", "0.504"},
    {"160m", "1.8", "2.0"},        {"80m", "3.5", "4.0"},      {"60m", "5.06", "5.45"},
    {"40m", "7.0", "7.3"},         {"30m", "10.1", "10.15"},   {"20m", "14.0", "14.35"},
    {"17m", "18.068", "18.168"},   {"15m", "21.0", "21.45"},   {"12m", "24.890", "24.99"},
    {"10m", "28.0", "29.7"},       {"6m", "50", "54"},         {"4m", "70", "71"},
    {"2m", "144", "148"},          {"1.25m", "222", "225"},    {"70cm", "420", "450"},
    {"33cm", "902", "928"},        {"23cm", "1240", "1300"},   {"13cm", "2300", "2450"},
    {"9cm", "3300", "3500"},       {"6cm", "5650", "5925"},    {"3cm", "10000", "10500"},
    {"1.25cm", "24000", "24250"},  {"6mm", "47000", "47200"},  {"4mm", "75500", "81000"},
    {"2.5mm", "119980", "123000"}, {"2mm", "134000", "149000"}, {"1mm", "241000", "250000"},
    {"submm", "300000", "7500000"},
};

constexpr const char* kStatesAndProvinces[] = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN",
    "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH",
    "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT",
    "VT", "VA", "WA", "WV", "WI", "WY",
    "NS", "QC", "ON", "MB", "SK", "AB", "BC", "NT", "NB", "NL", "YT", "PE", "NU",
};

// Takes the run of digits at `at`, possibly empty, and leaves `at` on the first character after
// it. `at` may equal the text's size but must not exceed it, or substr throws.
std::string Digits(const std::string& text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  return text.substr(start, at - start);
}

// An empty text counts as not numeric, so callers can pass what they accept straight to atoi.
bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// `month` must be 1 to 12, since it indexes the table; ParseAdifDate tests the month first and
// relies on || stopping there. 2000 is a leap year, 1900 is not.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Works for 0 to 99; a larger value would yield a character that is no digit.
std::string Pad2(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) +
         static_cast<char>('0' + value % 10);
}

// The code point of the UTF-8 sequence at `at`, moving past it; -1 (and one byte) when the
// bytes there are no UTF-8.
long DecodeUtf8(const std::string& bytes, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  // `extra` is the number of continuation bytes. Leads 0x80 to 0xC1 give -1: they are continuation
  // bytes or could only start an overlong form.
  int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  // Needed because 0xF5 and above fail the first test above but pass the >= 0xE0 one, and would
  // count as three-byte leads.
  if (lead >= 0xF5) extra = -1;
  if (extra < 0 || at + extra >= bytes.size()) {
    ++at;
    return -1;
  }
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. E2 82
  // AC gives 0x2, then 0x82, then 0x20AC.
  long cp = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      // Only the lead is skipped, so the byte that broke the sequence is read again as a possible
      // start.
      ++at;
      return -1;
    }
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  static constexpr long kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms (E0 80 80 would give 0, below 0x800), values past the Unicode range and
  // surrogates.
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
    ++at;
    return -1;
  }
  at += extra + 1;
  return cp;
}

}  // namespace

// Several log modes share one ADIF mode, so the way back can lose detail: CWN goes out as CW and
// returns as CW. A mode not in the table is passed on in upper case without a submode.
AdifMode AdifModeOf(const std::string& logMode) {
  const std::string mode = UpperCase(Trim(logMode));
  if (mode.empty()) return {};
  for (const ModeRow& row : kModes)
    if (mode == row.log) return {row.mode, row.submode};
  return {mode, ""};
}

// Tries the exact pair, then a submode of up to four characters, then the mode's row without a
// submode, then the mode cut to four. MFSK with FT4 gives FT4; PSK with PSK31 is too long for the
// second step and gives PSK.
std::string LogModeOf(const std::string& mode, const std::string& submode) {
  const std::string m = UpperCase(Trim(mode));
  const std::string s = UpperCase(Trim(submode));
  for (const ModeRow& row : kModes)
    if (m == row.mode && s == row.submode) return row.log;
  // A submode names the mode more closely than its mode does, when it fits.
  if (!s.empty() && s.size() <= 4) return s;
  for (const ModeRow& row : kModes)
    if (m == row.mode && *row.submode == '\0') return row.log;
  return m.substr(0, 4);
}

// Joins both groups of decimals, so "14.025.30" becomes "14.02530". Text after the number is
// ignored; a missing or zero frequency gives an empty text.
std::string AdifFrequency(const std::string& frequencyText) {
  size_t at = frequencyText.find_first_not_of(' ');
  if (at == std::string::npos) return "";
  const std::string megahertz = Digits(frequencyText, at);
  std::string decimals;
  if (at < frequencyText.size() && frequencyText[at] == '.') {
    decimals = Digits(frequencyText, ++at);
    // The radio's form has a second point before the hundreds and tens of hertz.
    if (at < frequencyText.size() && frequencyText[at] == '.') decimals += Digits(frequencyText, ++at);
  }
  if (megahertz.empty() && decimals.empty()) return "";
  std::string text = (megahertz.empty() ? "0" : megahertz) + (decimals.empty() ? "" : "." + decimals);
  if (std::strtod(text.c_str(), nullptr) <= 0) return "";
  return text;
}

// Unlike AdifFrequency, refuses any text left over after the number. The result has at most 9
// characters.
std::string LogFrequency(const std::string& adifFrequency) {
  const std::string text = Trim(adifFrequency);
  size_t at = 0;
  std::string megahertz = Digits(text, at);
  std::string decimals;
  if (at < text.size() && text[at] == '.') decimals = Digits(text, ++at);
  if (at != text.size() || (megahertz.empty() && decimals.empty())) return "";
  // For an empty or all-zero text the search gives npos; the min turns that into erasing the whole
  // text, and the next line puts back one "0".
  megahertz.erase(0, std::min(megahertz.find_first_not_of('0'), megahertz.size()));
  if (megahertz.empty()) megahertz = "0";
  if (decimals.size() > 3) {
    // More than three decimals call for the two-point form, padded or cut to five without
    // rounding: "14.025300" gives "14.025.30". "144.174000" would need 10 characters, so it falls
    // through to the plain form, cut to "144.17400".
    const std::string five = (decimals + "00").substr(0, 5);
    const std::string radio = megahertz + "." + five.substr(0, 3) + "." + five.substr(3);
    if (radio.size() <= 9) return radio;
  }
  return (decimals.empty() ? megahertz : megahertz + "." + decimals).substr(0, 9);
}

// Both edges belong to the band; a frequency between bands gives an empty text.
std::string AdifBandOf(double megahertz) {
  for (const BandRow& row : kBands)
    if (megahertz >= std::strtod(row.lower, nullptr) && megahertz <= std::strtod(row.upper, nullptr))
      return row.name;
  return "";
}

std::string BandLowerEdge(const std::string& band) {
  const std::string wanted = UpperCase(Trim(band));
  for (const BandRow& row : kBands)
    if (wanted == UpperCase(row.name)) return row.lower;
  return "";
}

void QslCodesOf(char status, char& sent, char& rcvd) {
  sent = status == 'S' || status == 'X' ? 'Y' : 'N';
  rcvd = status == 'R' || status == 'X' ? 'Y' : 'N';
}

// A received code of V counts like Y, so it goes out again as Y through QslCodesOf.
char QslStatusOf(const std::string& sent, const std::string& rcvd) {
  const bool isSent = UpperCase(Trim(sent)) == "Y";
  const std::string r = UpperCase(Trim(rcvd));
  const bool isRcvd = r == "Y" || r == "V";
  if (isSent && isRcvd) return 'X';
  if (isSent) return 'S';
  if (isRcvd) return 'R';
  return ' ';
}

bool IsStateOrProvince(const std::string& code) {
  const std::string wanted = UpperCase(Trim(code));
  for (const char* known : kStatesAndProvinces)
    if (wanted == known) return true;
  return false;
}

// On failure `date` and `time` keep their old contents.
bool AdifDateTime(double dateTime, std::string& date, std::string& time) {
  DateParts p;
  if (!SplitDateTime(dateTime, p)) return false;
  date = std::to_string(p.year) + Pad2(p.month) + Pad2(p.day);
  time = Pad2(p.hour) + Pad2(p.minute) + Pad2(p.second);
  return true;
}

// Takes exactly eight digits, YYYYMMDD, and leaves `day` alone when refusing. 20240229 passes,
// 20230229 does not.
bool ParseAdifDate(const std::string& text, double& day) {
  const std::string t = Trim(text);
  if (t.size() != 8 || !AllDigits(t)) return false;
  const int year = std::atoi(t.substr(0, 4).c_str());
  const int month = std::atoi(t.substr(4, 2).c_str());
  const int dayOfMonth = std::atoi(t.substr(6, 2).c_str());
  if (year < 1753 || year > 2078 || month < 1 || month > 12 || dayOfMonth < 1 ||
      dayOfMonth > DaysInMonth(year, month))
    return false;
  day = DateSerial(year, month, dayOfMonth);
  return true;
}

// Takes HHMM or HHMMSS, with seconds 0 in the short form. Digits alone cannot be negative, so
// upper limits suffice.
bool ParseAdifTime(const std::string& text, double& fraction) {
  const std::string t = Trim(text);
  if ((t.size() != 4 && t.size() != 6) || !AllDigits(t)) return false;
  const int hour = std::atoi(t.substr(0, 2).c_str());
  const int minute = std::atoi(t.substr(2, 2).c_str());
  const int second = t.size() == 6 ? std::atoi(t.substr(4, 2).c_str()) : 0;
  if (hour > 23 || minute > 59 || second > 59) return false;
  fraction = TimeSerial(hour, minute, second);
  return true;
}

std::string ToAdifText(const std::string& cp437) { return platform::Cp437TextToAscii(cp437); }

// Writes one character for each code point or undecodable byte, so the result is never longer than
// the input. Control characters, line ends included, become blanks.
std::string FromAdifText(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t at = 0;
  while (at < bytes.size()) {
    const unsigned char c = static_cast<unsigned char>(bytes[at]);
    if (c < 0x80) {
      out += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
      ++at;
      continue;
    }
    const size_t start = at;
    long cp = DecodeUtf8(bytes, at);
    if (cp < 0) cp = c;       // not UTF-8: read the byte as Latin-1
    // A valid sequence here has at least two bytes, so an advance of one marks the Latin-1
    // fallback. Fallback bytes 0x80 to 0x9F are control codes there and become '?', while a lone
    // E9 is looked up as U+00E9.
    const int code = cp < 0xA0 && at == start + 1 ? -1 : platform::UnicodeToCp437(static_cast<char32_t>(cp));
    out += code < 0 ? '?' : static_cast<char>(code);
  }
  return out;
}
