// SPDX-License-Identifier: MIT
// The super-check-partial list MASTER.SCP: callsigns active in contests, one a line, that the
// partial-call check offers after the log's own.
#pragma once
#include <string>
#include <vector>

struct MasterScpState {
  std::string calls;     // "\n" + each call + "\n", upper case, in file order
  int count = 0;
  bool tried = false;    // loading or building was done (an empty list stays empty)
};

MasterScpState& MasterScp();

// Reads MASTER.SCP from the data directory (LOGWBL_DATA or the installed one), else from
// Debian's hamradio-files; without it the list stays empty.
void LoadMasterScp();
// The list, read at its first use (the contest partial-call check), so a start-up without it
// does not pay for it.
const MasterScpState& MasterScpInUse();

// The list from the file's bytes: "#" lines are comments, blanks and line ends are dropped.
void BuildMasterScp(const std::string& bytes, MasterScpState& scp);

// Up to `limit` calls that hold the pattern anywhere, in file order, leaving out `skip`.
std::vector<std::string> ScpMatches(const MasterScpState& scp, const std::string& pattern,
                                    size_t limit, const std::vector<std::string>& skip);
