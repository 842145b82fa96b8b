// SPDX-License-Identifier: MIT
// The super-check-partial list MASTER.SCP: callsigns active in contests, one a line, that the
// partial-call check offers after the log's own.
#pragma once
#include <string>
#include <vector>

struct MasterScpState {
  std::string calls;     // "\n" + each call + "\n", upper case, in file order
  int count = 0;
};

MasterScpState& MasterScp();

// Reads MASTER.SCP from the data directory (LOGWBL_DATA or the installed one), else from
// Debian's hamradio-files; without it the list stays empty.
void LoadMasterScp();

// The list from the file's bytes: "#" lines are comments, blanks and line ends are dropped.
void BuildMasterScp(const std::string& bytes, MasterScpState& scp);

// Up to `limit` calls that hold the pattern anywhere, in file order, leaving out `skip`.
std::vector<std::string> ScpMatches(const MasterScpState& scp, const std::string& pattern,
                                    size_t limit, const std::vector<std::string>& skip);
