// SPDX-License-Identifier: MIT
// The radio link's CAT commands answered from hamlib calls, as a radio of the family that uses
// the newer command set would answer them. Used only on the port's I/O thread.
#pragma once
#include <string>

struct s_rig;

namespace platform::serial {

// How a command went: answered (the reply may be empty, as for a set command), silent (the
// rig did not answer in time) or lost (the rig or its rigctld is gone).
enum class CatOutcome { kAnswered, kSilent, kLost };

struct CatReply {
  CatOutcome outcome = CatOutcome::kAnswered;
  std::string bytes;  // the reply with its ";", or "" for none
  std::string fault;  // hamlib's account when lost
};

// What the status reply is made of. A rig that cannot tell its mode, VFO, transmit state or
// split reports the plain values.
struct CatStatus {
  std::string digits;  // the frequency, 11 digits
  char transmit = '0';
  char mode = '0';
  char function = '0';  // the receiving VFO: 0 A, 1 B, 2 memory
  char split = '0';
  std::string Reply() const;  // "IF...;"
};

class HamlibCat {
 public:
  explicit HamlibCat(s_rig* rig) : rig_(rig) {}
  // One command without its ";".
  CatReply Answer(const std::string& command);
  // The status reply in two steps, the frequency first: the rig's current frequency as 11
  // digits, then the status reply around those digits.
  CatReply CurrentFrequency();
  CatReply StatusAt(const std::string& digits);
  // The status reply's parts, each read on its own: the mode, then the VFO, transmit state
  // and split. Answered with the parts set, or lost.
  CatReply ReadMode(CatStatus& status);
  CatReply ReadVfoState(CatStatus& status);

 private:
  CatReply Identify();
  CatReply Status();
  CatReply QueryFrequency(char vfoLetter);
  CatReply SetFrequency(char vfoLetter, const std::string& digits);
  CatReply SelectVfo(char digit);
  CatReply SelectTransmitVfo(char digit);
  CatReply Split(bool on);
  CatReply SetMode(char digit);

  s_rig* rig_;
  bool narrowFilter_ = false;  // "FL010" came: the next CW mode takes the narrow passband
};

// rigctld's own protocol, in its extended form where every answer ends with "RPRT n": the
// request for the current VFO's frequency, mode and split in one answer, whether TEXT holds
// that whole answer, and the values taken from it into STATUS (false when it does not tell
// the frequency; a mode it does not tell reads as "0").
inline constexpr const char* kRigctldVfoInfo = "+\\get_vfo_info currVFO\n";
bool RigctldAnswerEnded(const std::string& text);
bool RigctldVfoInfo(const std::string& text, CatStatus& status);
// rigctld's error code in its whole answer in TEXT, 0 for none.
int RigctldAnswerCode(const std::string& text);

// hamlib's error code in a few words for the operator (hamlib's own text carries its trace).
std::string HamlibErrorText(int rc);

// The model number the identification answers: the TS-850S, which uses the newer command set.
inline constexpr const char* kCatIdentity = "ID009;";

}  // namespace platform::serial
