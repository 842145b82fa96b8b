// SPDX-License-Identifier: MIT
// The serial driver on in-memory peers: status codes, the rings' limits, finding a byte,
// the transmit translation and the modem lines.
#include <chrono>
#include <functional>
#include <thread>
#include "serial/SerialTestSupport.h"

using namespace platform::headless;

namespace {

using SerialDriverTest = SerialTest;

// Calls the serial driver while scripted peers play the devices at the other end of the ports.
// Calls report through a status argument, 0 for success and a negative code for a refusal. What a
// peer sends waits in a receive ring of 2048 bytes until ComRead takes it, and ComWrite puts its
// bytes in a transmit ring of the same size that a service pass empties. Several tests call
// ComRxCount just to run such a pass before they look at the peer or at the line status.
TEST_F(SerialDriverTest, EveryOperationReportsItsStatusCode) {
  PeerAdd("COM1");
  struct Case {
    const char* what;
    std::function<int()> run;
    int expected;
  };
  // Starts the status at 99, which no row expects, so a call that leaves it unset fails its row.
  auto status = [](auto op) {
    int s = 99;
    op(s);
    return s;
  };
  // The rows share one driver and their order matters. The -7 rows need port 1 still closed, the
  // empty write needs it open, and a third port number gets -26 after ports 1 and 2 have been
  // named.
  const Case cases[] = {
      {"rx count on port 0", [&] { return status([](int& s) { ComRxCount(0, s); }); }, -1},
      {"rx count on port 17", [&] { return status([](int& s) { ComRxCount(17, s); }); }, -1},
      {"rx count on a port never opened", [&] { return status([](int& s) { ComRxCount(1, s); }); }, -7},
      {"write to a port not open", [&] { return status([](int& s) { ComWrite(1, "x", s); }); }, -7},
      {"read from a port not open", [&] { return status([](int& s) { ComRead(1, 5, s); }); }, -7},
      {"close a port not open", [&] { return status([](int& s) { ComClose(1, s); }); }, -7},
      {"find on a port not open", [&] { return status([](int& s) { ComFindChar(1, ';', s); }); }, -7},
      {"baud 2001", [&] { return status([](int& s) { ComOpen(1, 2001, 0, 2, 8, s); }); }, -2},
      {"parity 5", [&] { return status([](int& s) { ComOpen(1, 4800, 5, 2, 8, s); }); }, -3},
      {"3 stop bits", [&] { return status([](int& s) { ComOpen(1, 4800, 0, 3, 8, s); }); }, -4},
      {"9 data bits", [&] { return status([](int& s) { ComOpen(1, 4800, 0, 2, 9, s); }); }, -5},
      {"4 data bits", [&] { return status([](int& s) { ComOpen(1, 4800, 0, 2, 4, s); }); }, -5},
      {"IRQ 16", [&] { return status([](int& s) { ComSetPort(1, 0x3F8, 16, s); }); }, -14},
      {"IRQ 15", [&] { return status([](int& s) { ComSetPort(1, 0x3F8, 15, s); }); }, 0},
      {"port 1 on its peer", [&] { return status([](int& s) { ComOpen(1, -384, 2, 1, 7, s); }); }, 0},
      {"port 2 without a device", [&] { return status([](int& s) { ComOpen(2, 4800, 0, 2, 8, s); }); }, -9},
      {"a third port number", [&] { return status([](int& s) { ComOpen(3, 4800, 0, 2, 8, s); }); }, -26},
      {"set a third port", [&] { return status([](int& s) { ComSetPort(3, 0x3E8, 2, s); }); }, -26},
      {"empty write", [&] { return status([](int& s) { ComWrite(1, "", s); }); }, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST_F(SerialDriverTest, BaudTableGivesTheUartDivisors) {
  // The divisor is 115200 divided by the rate, cut to a whole number: 4800 gives 24 and 134 gives
  // 859. A negative code is the rate in hundreds, so -384 is 38400 and gives 3. A rate outside the
  // table gives 0, as 38400 itself does.
  const struct { int baud; int divisor; } cases[] = {
      {-384, 3}, {-576, 2}, {-1152, 1}, {19200, 6}, {134, 859}, {4800, 24}, {50, 2304},
      {2001, 0}, {38400, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ComDivisor(c.baud), c.divisor) << c.baud;
}

TEST_F(SerialDriverTest, TransmitRingTakesAllOrNothing) {
  OpenOnPeer(1);
  PeerHold("COM1", true);  // nothing leaves the ring
  int status = 99;
  ComWrite(1, std::string(2048, 'a'), status);
  EXPECT_EQ(status, 0);
  // The ring is full to its last byte, so even one more is refused with -8. The last check shows
  // that the b was not queued: the c follows straight after the 2048 a's.
  ComWrite(1, "b", status);
  EXPECT_EQ(status, -8);
  EXPECT_EQ(PeerTake("COM1"), "");
  PeerHold("COM1", false);
  ComRxCount(1, status);  // a service pass sends what waited
  ComWrite(1, "c", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(PeerTake("COM1"), std::string(2048, 'a') + "c");
}

TEST_F(SerialDriverTest, ReceiveRingKeepsTheFirst2048Bytes) {
  OpenOnPeer(1);
  std::string sent;
  // One byte more than the ring holds. The letters run from A to Z, so a read that starts at the
  // wrong place gives other text.
  for (int i = 0; i < 2049; ++i) sent += static_cast<char>('A' + i % 26);
  PeerSend("COM1", sent);
  int status = 99;
  EXPECT_EQ(ComRxCount(1, status), 2048);
  EXPECT_EQ(ComRead(1, 0, status), "") << "a maximum of 0 reads nothing";
  EXPECT_EQ(ComRead(1, 2048, status), sent.substr(0, 1024)) << "one read returns at most 1024";
  EXPECT_EQ(ComRead(1, 5000, status), sent.substr(1024, 1024));
  // The two reads took all 2048 bytes and the 2049th was never kept. Finding nothing to read is no
  // error, so the status is 0.
  EXPECT_EQ(ComRead(1, 10, status), "");
  EXPECT_EQ(status, 0);
}

// A line drops what comes while the receive ring is full; a stream (a telnet cluster) holds
// its sender back instead, so a capture of a long burst loses nothing.
TEST_F(SerialDriverTest, AFullRingDropsALinesBytesButAStreamLosesNone) {
  struct BurstCase { const char* device; size_t sent; size_t kept; };
  const BurstCase cases[] = {
      {"peer:NODE", 5000, 2048},
      {"stream:NODE", 5000, 5000},
      {"stream:NODE", 300 * 1024 + 7, 300 * 1024 + 7},  // more than a stream reads ahead
  };
  for (const BurstCase& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.sent));
    // Shuts the driver down before the peers are cleared, so that each row opens its port anew on
    // its own device.
    ComShutdown();
    platform::headless::PeersClear();
    platform::headless::PeerAdd("NODE");
    // The prefix picks the kind of device, peer: for a line and stream: for a stream. The name has
    // to be set before ComOpen, and the 1 lets it replace the last row's name.
    setenv("LOGWBL_COM1", c.device, 1);
    int status = 99;
    ComOpen(1, 4800, 0, 1, 8, status);
    ASSERT_EQ(status, 0);
    std::string sent;
    // The pattern repeats every 251 bytes, which does not divide 1024 or 2048, so a lost or
    // swapped block of such a size changes the bytes.
    for (size_t i = 0; i < c.sent; ++i) sent += static_cast<char>(i * 7 % 251);
    PeerSend("NODE", sent);
    std::string got;
    // Reads until everything has come or 50 reads were empty. The line row can only end by that
    // count, as 2048 of its 5000 bytes are kept. The empty reads are counted in total, not in a
    // row.
    for (int idle = 0; idle < 50 && got.size() < c.sent;) {
      std::string part = ComRead(1, kComReadLimit, status);
      if (part.empty()) {
        ++idle;
        // Gives the bytes still on their way time to arrive before the next read.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      got += part;
    }
    EXPECT_EQ(got.size(), c.kept);
    // Compares inside EXPECT_TRUE, so a failure does not print texts of up to 300 KB.
    EXPECT_TRUE(got == sent.substr(0, c.kept)) << "the bytes differ or are out of order";
  }
}

TEST_F(SerialDriverTest, FindCharCountsFromTheOldestByteAndRemovesNothing) {
  OpenOnPeer(1);
  int status = 99;
  EXPECT_EQ(ComFindChar(1, ';', status), 0);
  EXPECT_EQ(status, 0);
  PeerSend("COM1", "IF0001;ID");
  // Positions count from 1 and 0 means not found. The result is thus also the number of bytes up
  // to and including the one found, and reading 7 bytes below takes exactly "IF0001;".
  EXPECT_EQ(ComFindChar(1, ';', status), 7);
  EXPECT_EQ(ComFindChar(1, 'D', status), 9);
  EXPECT_EQ(ComFindChar(1, 'Z', status), 0);
  EXPECT_EQ(ComRead(1, 7, status), "IF0001;");
  EXPECT_EQ(ComFindChar(1, ';', status), 0);
  EXPECT_EQ(ComRxCount(1, status), 2);
}

TEST_F(SerialDriverTest, TranslationDropsOrReplacesBytesAsTheyAreQueued) {
  OpenOnPeer(1);
  int status = 99;
  // An empty replacement drops the byte. The number after it is the switch: -1 turns the
  // translation on and 0 turns it off.
  ComSetTxTranslation(1, "\r", "", -1, status);
  ComWrite(1, "FA00014025000;\r", status);
  EXPECT_EQ(PeerTake("COM1"), "FA00014025000;") << "the carriage return is dropped";
  // The replacement may be longer than the byte it stands for. Its carriage return reaches the
  // peer, although the rule set before dropped that byte.
  ComSetTxTranslation(1, "\n", "\r\n", -1, status);
  ComWrite(1, "a\nb", status);
  EXPECT_EQ(PeerTake("COM1"), "a\r\nb");
  ComSetTxTranslation(1, "\r", "", 0, status);
  ComWrite(1, "x\r", status);
  EXPECT_EQ(PeerTake("COM1"), "x\r") << "translation switched off again";
}

TEST_F(SerialDriverTest, ModemStatusShowsCtsAndAVanishedDeviceLosesIt) {
  OpenOnPeer(1);
  int line = 0, modem = 0, status = 99;
  // ComLineStatus gives the lines as the last service pass read them, so a pass has to run before
  // each look at CTS.
  ComRxCount(1, status);
  ComLineStatus(1, line, modem, status);
  EXPECT_EQ(modem & kModemCts, kModemCts);
  PeerSetCts("COM1", false);
  ComRxCount(1, status);
  ComLineStatus(1, line, modem, status);
  EXPECT_EQ(modem & kModemCts, 0);
  PeerSetCts("COM1", true);
  PeerVanish("COM1");
  ComWrite(1, "IF;", status);
  EXPECT_EQ(status, 0) << "the driver queues; the device's loss shows in the lines";
  // This read also makes the driver notice that the device is gone, and CTS is off right after it.
  EXPECT_EQ(ComRead(1, 100, status), "");
  ComLineStatus(1, line, modem, status);
  EXPECT_EQ(modem & kModemCts, 0);
}

TEST_F(SerialDriverTest, ReopeningEmptiesTheRingsAndKeepsTheOtherPortWorking) {
  OpenOnPeer(1);
  OpenOnPeer(2);
  PeerSend("COM1", "old;");
  PeerSend("COM2", "tnc");
  int status = 99;
  // Brings "old;" into the receive ring before the port is closed, so that there is something for
  // the reopening to empty.
  ComRxCount(1, status);
  ComClose(1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ComRxCount(1, status), 0);
  EXPECT_EQ(status, -7);
  PeerSend("COM2", " more");
  // The bytes that came before and after port 1 was closed are read as one text, so closing it
  // took nothing from port 2.
  EXPECT_EQ(ComRead(2, 100, status), "tnc more");
  ComOpen(1, 9600, 1, 1, 7, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ComRxCount(1, status), 0);
  PeerSend("COM1", "new;");
  EXPECT_EQ(ComRead(1, 100, status), "new;");
}

// The I/O thread keeps a port receiving while the program makes no call to the driver (a
// child program runs): the line status read by the last service shows the data.
TEST_F(SerialDriverTest, IoThreadReceivesWithoutTheForeground) {
  OpenOnPeer(1);
  PeerSend("COM1", "spot");
  int line = 0, modem = 0, status = 99;
  // Waits at most 500 times 10 ms, 5 seconds, and stops once bit 0 is set. A ComRead or ComRxCount
  // in this loop would do the receiving itself, and the test would no longer show that the thread
  // does it.
  for (int i = 0; i < 500 && !(line & 1); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ComLineStatus(1, line, modem, status);
  }
  EXPECT_EQ(line & 1, 1) << "data ready";
}

// Opening drops what a line held before (as a UART's input was drained), but a stream keeps
// what its peer sent at once: a cluster node's greeting arrives as the connection opens.
TEST_F(SerialDriverTest, OpenDrainsALineButKeepsAStreamsFirstBytes) {
  struct OpenCase { const char* device; const char* kept; };
  const OpenCase cases[] = {{"peer:NODE", ""}, {"stream:NODE", "Please enter your call: "}};
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.device);
    ComShutdown();
    platform::headless::PeersClear();
    platform::headless::PeerAdd("NODE");
    // The text is sent before ComOpen, so it is already there when the port opens.
    platform::headless::PeerSend("NODE", "Please enter your call: ");
    setenv("LOGWBL_COM1", c.device, 1);
    int status = 99;
    ComOpen(1, 4800, 0, 1, 8, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(ComRead(1, 100, status), c.kept);
  }
}

}  // namespace
