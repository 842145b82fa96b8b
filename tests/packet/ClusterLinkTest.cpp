// SPDX-License-Identifier: MIT
// A DX cluster over a stream: one connection for the whole run, the login answered, telnet
// refused, a burst read at once, and a lost connection made again with a notice.
#include <chrono>
#include <string>
#include <thread>
#include "PacketTestSupport.h"
#include "state/ProgramState.h"
#include "packet/TncLink.h"
#include "packet/TncMonitor.h"
#include "packet/TncTerminal.h"
#include "radio/RadioLink.h"

namespace {

const std::string kIacWillEcho = "\xFF\xFB\x01";
const std::string kIacDontEcho = "\xFF\xFE\x01";

class ClusterLinkTest : public PacketTest {
 protected:
  void SetUp() override {
    PacketTest::SetUp();
    setenv("LOGWBL_COM2", "stream:TNC", 1);
    unsetenv("LOGWBL_CLUSTER_LOGIN");
    Cfg().callsign = "Q9WBL";
  }
  void TearDown() override {
    unsetenv("LOGWBL_CLUSTER_LOGIN");
    PacketTest::TearDown();
  }
  // Waits (real time, the I/O thread's) until the port's link is as wanted, at most ~10 s.
  // Waits for the port's link state; a reopen missed under load waits out a growing pause
  // (1 + 2 + 4 + 8 s), so the bound is generous.
  static bool WaitLink(bool linked, int links) {
    for (int i = 0; i < 3000; ++i) {
      const ComLinkState s = ComLink(2);
      if (s.linked == linked && s.links == links) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  static std::string Monitor() { return hl::Text(20, 1, 80 * 6); }
};

TEST_F(ClusterLinkTest, TheNodesLoginPromptIsAnsweredOncePerConnection) {
  TncMonitor();
  hl::PeerSend("TNC", kIacWillEcho + "Welcome\r\nlog");
  TncMonitor();
  EXPECT_EQ(Sent(), kIacDontEcho) << "the option is refused, the prompt is not complete yet";
  hl::PeerSend("TNC", "in: ");
  TncMonitor();
  EXPECT_EQ(Sent(), "Q9WBL\r\n");
  EXPECT_NE(Monitor().find("Welcome"), std::string::npos) << Monitor();
  EXPECT_EQ(Monitor().find_first_of("\xFF\xFB"), std::string::npos) << "the negotiation is not shown";
  hl::PeerSend("TNC", "\r\nlogin: ");
  TncMonitor();
  EXPECT_EQ(Sent(), "") << "once per connection";
}

TEST_F(ClusterLinkTest, OtherPromptsAndTheSettingThatTurnsTheLoginOff) {
  TncMonitor();
  hl::PeerSend("TNC", "Please enter your call: ");
  TncMonitor();
  EXPECT_EQ(Sent(), "Q9WBL\r\n");
  ComShutdown();
  Packet() = PacketState();
  setenv("LOGWBL_CLUSTER_LOGIN", "off", 1);
  TncMonitor();
  hl::PeerSend("TNC", "login: ");
  TncMonitor();
  EXPECT_EQ(Sent(), "");
}

TEST_F(ClusterLinkTest, AsksForCallsignAcrossReads) {
  const struct { const char* a; const char* b; bool asks; } cases[] = {
      {"login:", "", true},         {"LOG", "IN: ", true},       {"Please enter y", "our call:", true},
      {"logged in", "", false},     {"", "enter your callsign", true}, {"call: ", "", false},
  };
  for (const auto& c : cases) {
    std::string tail;
    const bool first = AsksForCallsign(tail, c.a);
    EXPECT_EQ(first || AsksForCallsign(tail, c.b), c.asks) << c.a << "|" << c.b;
  }
}

// A serial TNC is not a node: a "login:" it hears is not answered.
TEST_F(ClusterLinkTest, ASerialTncIsNotLoggedIn) {
  setenv("LOGWBL_COM2", "peer:TNC", 1);
  TncMonitor();
  hl::PeerSend("TNC", kIacWillEcho + "login: ");
  TncMonitor();
  EXPECT_EQ(Sent(), "");
}

// 500 spots arrive at once; one pass of the monitor lists them all.
TEST_F(ClusterLinkTest, ABurstIsReadInOnePass) {
  TncMonitor();
  std::string burst;
  for (int i = 0; i < 500; ++i) {
    std::string call = "K" + std::to_string(i) + "AA";
    call.resize(13, ' ');
    burst += "DX de W3LPL:     14025.0  " + call + std::string(31, ' ') + "2130Z\r\n";
  }
  ASSERT_GT(burst.size(), 38000u);
  hl::PeerSend("TNC", burst);
  TncMonitor();
  ASSERT_EQ(Packet().spotCount, 10);
  EXPECT_EQ(Packet().spots[9].substr(9, 6), "K499AA");
}

TEST_F(ClusterLinkTest, EscFromTheTerminalAndTheMainMenuKeepTheStream) {
  TncMonitor();
  ASSERT_EQ(hl::PeerOpens("TNC"), 1);
  hl::PushEsc();
  TncTerminal();
  RadioClosePorts();  // what the main menu does before it is drawn
  TncMonitor();
  int status = 0;
  ComRxCount(2, status);
  EXPECT_EQ(status, 0) << "still open";
  EXPECT_EQ(hl::PeerOpens("TNC"), 1) << "never opened again";
}

TEST_F(ClusterLinkTest, ASerialTncIsClosedOnLeavingTheTerminal) {
  setenv("LOGWBL_COM2", "peer:TNC", 1);
  TncMonitor();
  hl::PushEsc();
  TncTerminal();
  int status = 0;
  ComRxCount(2, status);
  EXPECT_EQ(status, -7);
}

TEST_F(ClusterLinkTest, ALostConnectionIsMadeAgainWithANotice) {
  TncMonitor();
  ASSERT_TRUE(WaitLink(true, 1));
  hl::PeerSend("TNC", "login: ");
  TncMonitor();
  EXPECT_EQ(Sent(), "Q9WBL\r\n");
  hl::PeerVanish("TNC");
  int status = 0;
  ComRxCount(2, status);
  ASSERT_TRUE(WaitLink(false, 1)) << "the loss is seen";
  TncMonitor();
  EXPECT_NE(Monitor().find("cluster connection lost \xC4 reconnecting"), std::string::npos);
  hl::PeerRevive("TNC");
  ASSERT_TRUE(WaitLink(true, 2)) << "opened again by itself";
  EXPECT_EQ(hl::PeerOpens("TNC"), 2);
  hl::PeerSend("TNC", "login: ");
  TncMonitor();
  EXPECT_NE(Monitor().find("connected to stream:TNC"), std::string::npos) << Monitor();
  EXPECT_EQ(Sent(), "Q9WBL\r\n") << "the new connection is logged in again";
}

// A serial TNC that goes away (an unplugged adapter) is opened again by itself as well.
TEST_F(ClusterLinkTest, AVanishedSerialTncIsOpenedAgain) {
  setenv("LOGWBL_COM2", "peer:TNC", 1);
  TncMonitor();
  ASSERT_TRUE(WaitLink(true, 1));
  hl::PeerVanish("TNC");
  int status = 0;
  ComRxCount(2, status);
  ASSERT_TRUE(WaitLink(false, 1));
  hl::PeerRevive("TNC");
  ASSERT_TRUE(WaitLink(true, 2));
  hl::PeerSend("TNC", "cmd:");
  TncMonitor();
  EXPECT_NE(Monitor().find("connected to peer:TNC"), std::string::npos) << Monitor();
  EXPECT_NE(Monitor().find("cmd:"), std::string::npos) << Monitor();
}

TEST(ComRetryPauseTest, GrowsFromOneSecondToThirty) {
  const struct { int failures; int ms; } cases[] = {
      {0, 1000}, {1, 2000}, {2, 4000}, {3, 8000}, {4, 16000}, {5, 30000}, {12, 30000}};
  for (const auto& c : cases) EXPECT_EQ(ComRetryPauseMs(c.failures), c.ms) << c.failures;
}

}  // namespace
