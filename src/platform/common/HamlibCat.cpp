// SPDX-License-Identifier: MIT
// Translates the radio link's commands into hamlib calls and builds the replies a radio of
// the family gives: the status reply, VFO frequencies, and nothing for a set command.
#include "platform/common/HamlibCat.h"
#include <hamlib/rig.h>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace platform::serial {
namespace {

constexpr const char* kRejected = "?;";  // what the radio answers to a command it refuses
constexpr long long kMaxHz = 99999999999LL;

struct ModeEntry { rmode_t mode; char digit; };
// Mode digits of the status reply: 1 LSB, 2 USB, 3 CW, 4 FM, 5 AM, 6 FSK. Data and reversed
// forms report as their base mode; CW narrow is CW with a narrow filter, as on the radio.
constexpr ModeEntry kModes[] = {
    {RIG_MODE_LSB, '1'},    {RIG_MODE_PKTLSB, '1'}, {RIG_MODE_USB, '2'},  {RIG_MODE_PKTUSB, '2'},
    {RIG_MODE_CW, '3'},     {RIG_MODE_CWR, '3'},    {RIG_MODE_FM, '4'},   {RIG_MODE_WFM, '4'},
    {RIG_MODE_PKTFM, '4'},  {RIG_MODE_FMN, '4'},    {RIG_MODE_AM, '5'},   {RIG_MODE_AMS, '5'},
    {RIG_MODE_SAM, '5'},    {RIG_MODE_AMN, '5'},    {RIG_MODE_RTTY, '6'}, {RIG_MODE_RTTYR, '6'},
};

// Set modes by digit "1"-"7"; 7 (CWN) is CW with the narrow passband.
constexpr rmode_t kSetModes[] = {RIG_MODE_LSB, RIG_MODE_USB, RIG_MODE_CW, RIG_MODE_FM,
                                 RIG_MODE_AM,  RIG_MODE_RTTY, RIG_MODE_CW};

bool Failed(int rc) { return rc != RIG_OK; }

// A failed call: a time-out is a silent radio, an I/O error a rig that is gone, anything
// else a command the rig refuses.
CatReply FromError(int rc) {
  int code = rc < 0 ? -rc : rc;
  if (code == RIG_ETIMEOUT) return {CatOutcome::kSilent, "", ""};
  if (code == RIG_EIO || code == RIG_EPOWER) return {CatOutcome::kLost, "", HamlibErrorText(rc)};
  return {CatOutcome::kAnswered, kRejected, ""};
}

bool Lost(int rc) {
  int code = rc < 0 ? -rc : rc;
  return code == RIG_EIO || code == RIG_EPOWER;
}

std::string Digits(freq_t hz) {
  long long value = static_cast<long long>(hz + 0.5);
  if (value < 0) value = 0;
  if (value > kMaxHz) value = kMaxHz;
  char text[16];
  std::snprintf(text, sizeof text, "%011lld", value);
  return text;
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

vfo_t VfoOfLetter(char letter) { return letter == 'A' ? RIG_VFO_A : RIG_VFO_B; }

// "0" VFO A, "1" VFO B, "2" memory.
vfo_t VfoOfDigit(char digit) {
  if (digit == '0') return RIG_VFO_A;
  if (digit == '1') return RIG_VFO_B;
  return RIG_VFO_MEM;
}

char DigitOfVfo(vfo_t vfo) {
  if (vfo == RIG_VFO_B || vfo == RIG_VFO_SUB) return '1';
  if (vfo == RIG_VFO_MEM) return '2';
  return '0';
}

char ModeDigit(rmode_t rigMode) {
  for (const ModeEntry& m : kModes)
    if (m.mode == rigMode) return m.digit;
  return '0';
}

// The value after "KEY: " on a line of TEXT, "" when there is none.
std::string ValueOf(const std::string& text, const std::string& key) {
  const std::string field = key + ": ";
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (text.compare(at, field.size(), field) == 0)
      return text.substr(at + field.size(), end - at - field.size());
    at = end + 1;
  }
  return "";
}

// The end of the first answer in TEXT, just after its "RPRT n" line; npos while it has not
// come whole.
size_t AnswerEnd(const std::string& text) {
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) break;
    if (text.compare(at, 5, "RPRT ") == 0) return end + 1;
    at = end + 1;
  }
  return std::string::npos;
}

}  // namespace

bool RigctldAnswerEnded(const std::string& text) { return AnswerEnd(text) != std::string::npos; }

int RigctldAnswerCode(const std::string& text) {
  const size_t end = AnswerEnd(text);
  if (end == std::string::npos) return 0;
  const size_t line = text.rfind("RPRT ", end - 1);
  return std::atoi(text.c_str() + line + 5);
}

bool RigctldVfoInfo(const std::string& text, CatStatus& status) {
  const size_t end = AnswerEnd(text);
  if (end == std::string::npos) return false;
  const std::string answer = text.substr(0, end);
  const bool ok = answer.size() >= 7 && answer.compare(answer.size() - 7, 7, "RPRT 0\n") == 0;
  const std::string hz = ValueOf(answer, "Freq");
  if (!ok || hz.empty() || hz.size() > 15 ||
      hz.find_first_not_of("0123456789.") != std::string::npos)
    return false;
  status.digits = Digits(std::strtod(hz.c_str(), nullptr));
  const std::string mode = ValueOf(answer, "Mode");
  status.mode = mode.empty() ? '0' : ModeDigit(rig_parse_mode(mode.c_str()));
  status.split = ValueOf(answer, "Split") == "1" ? '1' : '0';
  return true;
}

std::string HamlibErrorText(int rc) {
  switch (rc < 0 ? -rc : rc) {
    case RIG_ECONF: return "bad configuration";
    case RIG_ETIMEOUT: return "no answer";
    case RIG_EIO: return "I/O error";
    case RIG_EPROTO: return "protocol error";
    case RIG_ERJCTED: return "command rejected";
    case RIG_ENAVAIL: return "not available";
    case RIG_EPOWER: return "rig not powered on";
    default: return "hamlib error " + std::to_string(rc < 0 ? -rc : rc);
  }
}

CatReply HamlibCat::Answer(const std::string& command) {
  if (command == "ID") return Identify();
  if (command == "IF") return Status();
  // Automatic status reports are never sent, so switching them off needs nothing.
  if (command == "AI0") return {};
  if (command == "FA" || command == "FB") return QueryFrequency(command[1]);
  if (command.size() == 13 && (command.rfind("FA", 0) == 0 || command.rfind("FB", 0) == 0) &&
      AllDigits(command.substr(2)))
    return SetFrequency(command[1], command.substr(2));
  if (command.size() == 3 && (command[2] >= '0' && command[2] <= '2')) {
    if (command.rfind("FR", 0) == 0 || command.rfind("FN", 0) == 0) return SelectVfo(command[2]);
    if (command.rfind("FT", 0) == 0) return SelectTransmitVfo(command[2]);
  }
  if (command == "SP0" || command == "SP1") return Split(command[2] == '1');
  if (command.size() == 3 && command.rfind("MD", 0) == 0 && command[2] >= '1' && command[2] <= '7')
    return SetMode(command[2]);
  if (command.rfind("FL", 0) == 0 && AllDigits(command.substr(2))) {
    narrowFilter_ = command == "FL010";
    return {};
  }
  return {CatOutcome::kAnswered, kRejected, ""};
}

// A rig that is switched off is not identified: the identity comes with a working call.
CatReply HamlibCat::Identify() {
  freq_t hz = 0;
  int rc = rig_get_freq(rig_, RIG_VFO_CURR, &hz);
  return Failed(rc) ? FromError(rc) : CatReply{CatOutcome::kAnswered, kCatIdentity, ""};
}

CatReply HamlibCat::CurrentFrequency() {
  freq_t hz = 0;
  int rc = rig_get_freq(rig_, RIG_VFO_CURR, &hz);
  return Failed(rc) ? FromError(rc) : CatReply{CatOutcome::kAnswered, Digits(hz), ""};
}

CatReply HamlibCat::Status() {
  CatReply hz = CurrentFrequency();
  return hz.bytes.size() == 11 ? StatusAt(hz.bytes) : hz;
}

// "IF", the frequency, fifteen positions the link ignores, transmit, mode, function, scan,
// split, tone, tone number, shift and ";": 38 characters.
std::string CatStatus::Reply() const {
  std::string reply = "IF" + digits + "00000" + "+0000" + "000" + "00";
  reply += transmit;
  reply += mode;
  reply += function;
  reply += '0';
  reply += split;
  reply += "0000;";
  return reply;
}

CatReply HamlibCat::StatusAt(const std::string& digits) {
  CatStatus status;
  status.digits = digits;
  CatReply read = ReadMode(status);
  if (read.outcome == CatOutcome::kAnswered) read = ReadVfoState(status);
  if (read.outcome != CatOutcome::kAnswered) return read;
  return {CatOutcome::kAnswered, status.Reply(), ""};
}

CatReply HamlibCat::ReadMode(CatStatus& status) {
  rmode_t rigMode = RIG_MODE_NONE;
  pbwidth_t width = 0;
  int rc = rig_get_mode(rig_, RIG_VFO_CURR, &rigMode, &width);
  if (Lost(rc)) return FromError(rc);
  status.mode = Failed(rc) ? '0' : ModeDigit(rigMode);
  return {};
}

CatReply HamlibCat::ReadVfoState(CatStatus& status) {
  vfo_t vfo = RIG_VFO_A;
  int rc = rig_get_vfo(rig_, &vfo);
  if (Lost(rc)) return FromError(rc);
  status.function = Failed(rc) ? '0' : DigitOfVfo(vfo);

  ptt_t ptt = RIG_PTT_OFF;
  rc = rig_get_ptt(rig_, RIG_VFO_CURR, &ptt);
  if (Lost(rc)) return FromError(rc);
  status.transmit = !Failed(rc) && ptt != RIG_PTT_OFF ? '1' : '0';

  split_t split = RIG_SPLIT_OFF;
  vfo_t txVfo = RIG_VFO_CURR;
  rc = rig_get_split_vfo(rig_, RIG_VFO_CURR, &split, &txVfo);
  if (Lost(rc)) return FromError(rc);
  status.split = !Failed(rc) && split == RIG_SPLIT_ON ? '1' : '0';
  return {};
}

CatReply HamlibCat::QueryFrequency(char vfoLetter) {
  freq_t hz = 0;
  int rc = rig_get_freq(rig_, VfoOfLetter(vfoLetter), &hz);
  // A rig without that VFO stays silent, so the poll keeps what it showed.
  if (Failed(rc)) return Lost(rc) ? FromError(rc) : CatReply{CatOutcome::kSilent, "", ""};
  return {CatOutcome::kAnswered, std::string("F") + vfoLetter + Digits(hz) + ";", ""};
}

CatReply HamlibCat::SetFrequency(char vfoLetter, const std::string& digits) {
  int rc = rig_set_freq(rig_, VfoOfLetter(vfoLetter), static_cast<freq_t>(std::stoll(digits)));
  return Failed(rc) ? FromError(rc) : CatReply{};
}

CatReply HamlibCat::SelectVfo(char digit) {
  int rc = rig_set_vfo(rig_, VfoOfDigit(digit));
  return Failed(rc) ? FromError(rc) : CatReply{};
}

// The transmit VFO: split is on when it differs from the receive VFO.
CatReply HamlibCat::SelectTransmitVfo(char digit) {
  vfo_t rx = RIG_VFO_A;
  int rc = rig_get_vfo(rig_, &rx);
  if (Lost(rc)) return FromError(rc);
  vfo_t tx = VfoOfDigit(digit);
  split_t split = !Failed(rc) && DigitOfVfo(rx) != digit ? RIG_SPLIT_ON : RIG_SPLIT_OFF;
  rc = rig_set_split_vfo(rig_, RIG_VFO_CURR, split, tx);
  return Failed(rc) ? FromError(rc) : CatReply{};
}

// Split on transmits on the VFO that does not receive.
CatReply HamlibCat::Split(bool on) {
  vfo_t rx = RIG_VFO_A;
  int rc = rig_get_vfo(rig_, &rx);
  if (Lost(rc)) return FromError(rc);
  vfo_t tx = DigitOfVfo(rx) == '1' ? RIG_VFO_A : RIG_VFO_B;
  rc = rig_set_split_vfo(rig_, RIG_VFO_CURR, on ? RIG_SPLIT_ON : RIG_SPLIT_OFF, tx);
  return Failed(rc) ? FromError(rc) : CatReply{};
}

CatReply HamlibCat::SetMode(char digit) {
  rmode_t mode = kSetModes[digit - '1'];
  bool narrow = digit == '7' || (digit == '3' && narrowFilter_);
  narrowFilter_ = false;
  pbwidth_t width = narrow ? rig_passband_narrow(rig_, mode) : RIG_PASSBAND_NORMAL;
  int rc = rig_set_mode(rig_, RIG_VFO_CURR, mode, width);
  return Failed(rc) ? FromError(rc) : CatReply{};
}

}  // namespace platform::serial
