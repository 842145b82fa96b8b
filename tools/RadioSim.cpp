// SPDX-License-Identifier: MIT
// A Kenwood-protocol transceiver on a pty, for trying the radio link without a radio:
//   RadioSim [--model N] [--link PATH] [--state PATH] [--control PATH] [--fa DIGITS] [--fb DIGITS]
// prints the pty's device name, links PATH to it, answers the radio commands, writes its state
// to the state file after every command, and takes commands (and "ERR n": answer the next n
// commands with "?;", "ERRE n": with "E;", "MUTE": stop answering, "TALK", "RAW A text" or "RAW B text": that VFO's
// frequency becomes the raw text, sent as it is in its replies; "SEND text": the text is sent
// at once, unasked) from the control FIFO.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include "tools/RigModel.h"

namespace {

struct Options {
  std::string link;
  std::string state;
  std::string control;
};

void WriteState(const RigModel& rig, const std::string& path) {
  if (path.empty()) return;
  std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << "FA=" << rig.vfoA << "\nFB=" << rig.vfoB << "\nFN=" << rig.function
        << "\nMD=" << rig.mode << "\nSP=" << rig.split << "\nTX=" << rig.transmit
        << "\nCOMMANDS=" << rig.received.size() << "\n";
  }
  std::rename(temp.c_str(), path.c_str());
}

// A control line: a radio command (its reply is not sent) or one of the simulator's own;
// returns what is to be sent unasked.
std::string Control(RigModel& rig, const std::string& line) {
  if (line.rfind("SEND ", 0) == 0) {
    return line.substr(5);
  } else if (line.rfind("ERR ", 0) == 0) {
    rig.errorReply = "?;";
    rig.errorReplies = std::atoi(line.c_str() + 4);
  } else if (line.rfind("ERRE ", 0) == 0) {
    rig.errorReply = "E;";
    rig.errorReplies = std::atoi(line.c_str() + 5);
  } else if (line == "MUTE") {
    rig.silent = true;
  } else if (line == "TALK") {
    rig.silent = false;
  } else if (line.rfind("RAW ", 0) == 0 && line.size() > 6) {
    (line[4] == 'B' ? rig.vfoB : rig.vfoA) = line.substr(6);
  } else if (!line.empty()) {
    rig.Reply(line.back() == ';' ? line.substr(0, line.size() - 1) : line);
  }
  return "";
}

int OpenControl(const std::string& path) {
  if (path.empty()) return -1;
  unlink(path.c_str());
  if (mkfifo(path.c_str(), 0600) != 0) return -1;
  return open(path.c_str(), O_RDWR | O_NONBLOCK);  // RDWR: never an end of file
}

}  // namespace

int main(int argc, char** argv) {
  RigModel rig;
  Options opt;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i], value = argv[i + 1];
    if (key == "--model") rig.model = std::atoi(value.c_str());
    else if (key == "--link") opt.link = value;
    else if (key == "--state") opt.state = value;
    else if (key == "--control") opt.control = value;
    else if (key == "--fa") rig.vfoA = value;
    else if (key == "--fb") rig.vfoB = value;
    else { std::fprintf(stderr, "RadioSim: unknown option %s\n", key.c_str()); return 2; }
  }
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    std::perror("RadioSim: pty");
    return 1;
  }
  std::string slave = ptsname(master);
  // Holding the slave open keeps the master from hanging up while no client has the port,
  // and raw mode keeps the line discipline from echoing replies back as commands.
  int hold = open(slave.c_str(), O_RDWR | O_NOCTTY);
  termios t{};
  tcgetattr(hold, &t);
  cfmakeraw(&t);
  tcsetattr(hold, TCSANOW, &t);
  if (!opt.link.empty()) {
    unlink(opt.link.c_str());
    if (symlink(slave.c_str(), opt.link.c_str()) != 0) std::perror("RadioSim: link");
  }
  int control = OpenControl(opt.control);
  WriteState(rig, opt.state);
  std::printf("%s\n", slave.c_str());
  std::fflush(stdout);

  std::string controlLine;
  for (;;) {
    pollfd fds[2] = {{master, POLLIN, 0}, {control, POLLIN, 0}};
    if (poll(fds, control >= 0 ? 2 : 1, -1) < 0) continue;
    char buf[512];
    if (fds[0].revents & POLLIN) {
      ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      std::string reply = rig.Answer(std::string(buf, static_cast<size_t>(n)));
      if (!reply.empty() && write(master, reply.data(), reply.size()) < 0) break;
      WriteState(rig, opt.state);
    }
    if (control >= 0 && (fds[1].revents & POLLIN)) {
      ssize_t n = read(control, buf, sizeof buf);
      for (ssize_t i = 0; i < n; ++i) {
        if (buf[i] != '\n') {
          controlLine += buf[i];
          continue;
        }
        std::string unasked = Control(rig, controlLine);
        controlLine.clear();
        if (!unasked.empty() && write(master, unasked.data(), unasked.size()) < 0) break;
        WriteState(rig, opt.state);
      }
    }
  }
  return 0;
}
