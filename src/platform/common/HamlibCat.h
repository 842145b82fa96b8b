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

class HamlibCat {
 public:
  explicit HamlibCat(s_rig* rig) : rig_(rig) {}
  // One command without its ";".
  CatReply Answer(const std::string& command);
  // The status reply in two steps, the frequency first: the rig's current frequency as 11
  // digits, then the status reply around those digits.
  CatReply CurrentFrequency();
  CatReply StatusAt(const std::string& digits);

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

// hamlib's error code in a few words for the operator (hamlib's own text carries its trace).
std::string HamlibErrorText(int rc);

// The model number the identification answers: the TS-850S, which uses the newer command set.
inline constexpr const char* kCatIdentity = "ID009;";

}  // namespace platform::serial
