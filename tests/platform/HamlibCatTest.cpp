// SPDX-License-Identifier: MIT
// The radio link's commands answered over hamlib's dummy rig: each command, the hamlib state
// it leaves, and the reply bytes a radio of the family sends.
#include <gtest/gtest.h>

#ifdef LOGWBL_HAMLIB
#include <hamlib/rig.h>
#include <memory>
#include <string>
#include <vector>
#include "platform/common/HamlibCat.h"

using platform::serial::CatOutcome;
using platform::serial::HamlibCat;

namespace {

// The status reply's layout: "IF", 11 frequency digits, positions 14-28 the link ignores,
// 29 transmit, 30 mode, 31 function (VFO), 32 scan, 33 split, 34-37 tone and shift, ";".
std::string StatusReply(const std::string& hz11, char tx, char mode, char function, char split) {
  return std::string("IF") + hz11 + "00000+000000000" + tx + mode + function + "0" + split +
         "0000;";
}

class HamlibCatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_set_debug(RIG_DEBUG_NONE);
    rig_ = rig_init(RIG_MODEL_DUMMY);
    ASSERT_NE(rig_, nullptr);
    rig_set_conf(rig_, rig_token_lookup(rig_, "ptt_type"), "RIG");  // the dummy keys by command
    ASSERT_EQ(rig_open(rig_), RIG_OK);
    rig_set_cache_timeout_ms(rig_, HAMLIB_CACHE_ALL, 0);
    cat_ = std::make_unique<HamlibCat>(rig_);
    // A known start: VFO A on 14.025 MHz USB, VFO B on 7.025 MHz, no split, receiving.
    rig_set_vfo(rig_, RIG_VFO_A);
    rig_set_freq(rig_, RIG_VFO_A, 14025000);
    rig_set_freq(rig_, RIG_VFO_B, 7025000);
    rig_set_mode(rig_, RIG_VFO_A, RIG_MODE_USB, RIG_PASSBAND_NORMAL);
    rig_set_mode(rig_, RIG_VFO_B, RIG_MODE_CW, RIG_PASSBAND_NORMAL);
    rig_set_split_vfo(rig_, RIG_VFO_A, RIG_SPLIT_OFF, RIG_VFO_A);
  }
  void TearDown() override {
    cat_.reset();
    if (rig_) {
      rig_close(rig_);
      rig_cleanup(rig_);
    }
  }

  std::string Reply(const std::string& command) {
    auto r = cat_->Answer(command);
    EXPECT_EQ(r.outcome, CatOutcome::kAnswered) << command;
    return r.bytes;
  }

  freq_t Frequency(vfo_t vfo) {
    freq_t hz = 0;
    rig_get_freq(rig_, vfo, &hz);
    return hz;
  }

  RIG* rig_ = nullptr;
  std::unique_ptr<HamlibCat> cat_;
};

TEST_F(HamlibCatTest, QueriesAnswerAsTheRadioDoes) {
  struct Case { const char* command; std::string reply; };
  const Case cases[] = {
      {"ID", "ID009;"},
      {"IF", StatusReply("00014025000", '0', '2', '0', '0')},
      {"FA", "FA00014025000;"},
      {"FB", "FB00007025000;"},
      {"AI0", ""},
      {"XX", "?;"},
      {"MD8", "?;"},
      {"FA0001402500", "?;"},   // ten digits: not a frequency
      {"FA0001402500x", "?;"},
      {"FN9", "?;"},
      {"", "?;"},
  };
  for (const Case& c : cases) EXPECT_EQ(Reply(c.command), c.reply) << c.command;
}

TEST_F(HamlibCatTest, SetCommandsReachTheRigAndAnswerNothing) {
  EXPECT_EQ(Reply("FA00021074500"), "");
  EXPECT_EQ(Frequency(RIG_VFO_A), 21074500);
  EXPECT_EQ(Reply("FB00003505000"), "");
  EXPECT_EQ(Frequency(RIG_VFO_B), 3505000);
  EXPECT_EQ(Reply("IF"), StatusReply("00021074500", '0', '2', '0', '0'));

  EXPECT_EQ(Reply("FR1"), "");  // VFO B receives
  vfo_t vfo = RIG_VFO_NONE;
  rig_get_vfo(rig_, &vfo);
  EXPECT_TRUE(vfo == RIG_VFO_B || vfo == RIG_VFO_SUB) << vfo;  // the dummy names it either way
  EXPECT_EQ(Reply("IF"), StatusReply("00003505000", '0', '3', '1', '0'));
  EXPECT_EQ(Reply("FN0"), "");  // the old command set's select
  EXPECT_EQ(Reply("IF"), StatusReply("00021074500", '0', '2', '0', '0'));
}

TEST_F(HamlibCatTest, ModeDigitsMapBothWays) {
  struct Case { const char* command; rmode_t mode; char digit; };
  const Case cases[] = {
      {"MD1", RIG_MODE_LSB, '1'}, {"MD2", RIG_MODE_USB, '2'}, {"MD3", RIG_MODE_CW, '3'},
      {"MD4", RIG_MODE_FM, '4'},  {"MD5", RIG_MODE_AM, '5'},  {"MD6", RIG_MODE_RTTY, '6'},
      {"MD7", RIG_MODE_CW, '3'},  // CW narrow is CW on a narrow filter
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Reply(c.command), "") << c.command;
    rmode_t mode = RIG_MODE_NONE;
    pbwidth_t width = 0;
    rig_get_mode(rig_, RIG_VFO_CURR, &mode, &width);
    EXPECT_EQ(mode, c.mode) << c.command;
    EXPECT_EQ(Reply("IF")[29], c.digit) << c.command;
  }
  // Modes the radio has no digit for report 0, which leaves the link's mode name as it was.
  rig_set_mode(rig_, RIG_VFO_CURR, RIG_MODE_DSB, RIG_PASSBAND_NORMAL);
  EXPECT_EQ(Reply("IF")[29], '0');
}

TEST_F(HamlibCatTest, NarrowFilterBeforeCwTakesTheNarrowPassband) {
  pbwidth_t normal = rig_passband_normal(rig_, RIG_MODE_CW);
  pbwidth_t narrow = rig_passband_narrow(rig_, RIG_MODE_CW);
  ASSERT_LT(narrow, normal);
  struct Case { std::vector<std::string> commands; pbwidth_t width; };
  const Case cases[] = {
      {{"MD3"}, normal},
      {{"FL010", "MD3"}, narrow},
      {{"MD7"}, narrow},
      {{"FL010", "MD2", "MD3"}, normal},  // the filter goes with the one mode command after it
  };
  for (const Case& c : cases) {
    for (const std::string& command : c.commands) EXPECT_EQ(Reply(command), "") << command;
    rmode_t mode = RIG_MODE_NONE;
    pbwidth_t width = 0;
    rig_get_mode(rig_, RIG_VFO_CURR, &mode, &width);
    EXPECT_EQ(mode, RIG_MODE_CW);
    EXPECT_EQ(width, c.width) << c.commands.size();
  }
}

TEST_F(HamlibCatTest, SplitAndTransmitVfoShowInTheStatus) {
  struct Case { const char* command; split_t split; vfo_t tx; char digit; };
  const Case cases[] = {
      {"SP1", RIG_SPLIT_ON, RIG_VFO_B, '1'},   // old set: transmit on the other VFO
      {"SP0", RIG_SPLIT_OFF, RIG_VFO_NONE, '0'},
      {"FT1", RIG_SPLIT_ON, RIG_VFO_B, '1'},   // new set: receive A, transmit B
      {"FT0", RIG_SPLIT_OFF, RIG_VFO_NONE, '0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Reply(c.command), "") << c.command;
    split_t split = RIG_SPLIT_OFF;
    vfo_t tx = RIG_VFO_NONE;
    rig_get_split_vfo(rig_, RIG_VFO_CURR, &split, &tx);
    EXPECT_EQ(split, c.split) << c.command;
    if (c.split == RIG_SPLIT_ON) EXPECT_EQ(tx, c.tx) << c.command;
    EXPECT_EQ(Reply("IF")[32], c.digit) << c.command;
  }
}

TEST_F(HamlibCatTest, TransmittingShowsAtPosition29) {
  ASSERT_EQ(rig_set_ptt(rig_, RIG_VFO_CURR, RIG_PTT_ON), RIG_OK);
  EXPECT_EQ(Reply("IF"), StatusReply("00014025000", '1', '2', '0', '0'));
  rig_set_ptt(rig_, RIG_VFO_CURR, RIG_PTT_OFF);
  EXPECT_EQ(Reply("IF")[28], '0');
}

TEST_F(HamlibCatTest, GigahertzFrequenciesFillTheElevenDigits) {
  rig_set_freq(rig_, RIG_VFO_A, 1296200000);  // 1.2 GHz still fits
  EXPECT_EQ(Reply("FA"), "FA01296200000;");
}

// hamlib's dummy without VFO selection stands for a rig that answers only some calls.
TEST(HamlibCatPartialRigTest, ARigWithoutVfoSelectionRefusesItAndStillAnswersTheRest) {
  rig_set_debug(RIG_DEBUG_NONE);
  RIG* rig = rig_init(RIG_MODEL_DUMMY_NOVFO);
  ASSERT_NE(rig, nullptr);
  ASSERT_EQ(rig_open(rig), RIG_OK);
  rig_set_cache_timeout_ms(rig, HAMLIB_CACHE_ALL, 0);
  HamlibCat cat(rig);
  struct Case { const char* command; std::string reply; };
  const Case cases[] = {
      {"FA00007000000", ""},
      {"MD3", ""},
      {"FR1", "?;"},  // the error reply the link counts
      {"FN1", "?;"},
      {"IF", StatusReply("00007000000", '0', '3', '0', '0')},
      {"ID", "ID009;"},
  };
  for (const Case& c : cases) EXPECT_EQ(cat.Answer(c.command).bytes, c.reply) << c.command;
  rig_close(rig);
  rig_cleanup(rig);
}

// rigctld's answer to "\\get_vfo_info currVFO" in its extended form, as the port reads it.
TEST(RigctldVfoInfoTest, TheAnswerGivesFrequencyModeAndSplitOrNothing) {
  auto answer = [](const std::string& freq, const std::string& mode, const std::string& split,
                   const std::string& rprt) {
    return "get_vfo_info: currVFO\nFreq: " + freq + "\nMode: " + mode + "\nWidth: 2400\nSplit: " +
           split + "\nSatMode: 0\nRPRT " + rprt + "\n";
  };
  struct Case { std::string text; bool read; const char* digits; char mode; char split; };
  const Case cases[] = {
      {answer("14074000", "USB", "0", "0"), true, "00014074000", '2', '0'},
      {answer("7025000.000000", "CW", "1", "0"), true, "00007025000", '3', '1'},
      {answer("432100000", "PKTUSB", "0", "0"), true, "00432100000", '2', '0'},
      {answer("1296200000", "FM", "0", "0"), true, "01296200000", '4', '0'},
      {answer("3525000", "LSB", "0", "0"), true, "00003525000", '1', '0'},
      {answer("14074000", "", "0", "0"), true, "00014074000", '0', '0'},  // no mode told
      {answer("14074000", "USB", "0", "-11"), false, "", '0', '0'},      // refused
      {answer("", "USB", "0", "0"), false, "", '0', '0'},
      {answer("14.07x", "USB", "0", "0"), false, "", '0', '0'},
      {"get_vfo_info: currVFO\nRPRT -1\n", false, "", '0', '0'},        // an older rigctld
      {"get_vfo_info: currVFO\nFreq: 14074000\nMode: USB\n", false, "", '0', '0'},  // not whole
  };
  for (const Case& c : cases) {
    platform::serial::CatStatus status;
    EXPECT_EQ(platform::serial::RigctldVfoInfo(c.text, status), c.read) << c.text;
    if (!c.read) continue;
    EXPECT_EQ(status.digits, c.digits) << c.text;
    EXPECT_EQ(status.mode, c.mode) << c.text;
    EXPECT_EQ(status.split, c.split) << c.text;
  }
  struct Code { const char* text; int code; };
  const Code codes[] = {
      {"get_vfo_info: currVFO\nRPRT -6\n", -6}, {"get_vfo_info: currVFO\nRPRT -11\n", -11},
      {"get_vfo_info: currVFO\nFreq: 14074000\nRPRT 0\n", 0}, {"get_vfo_info: currVFO\n", 0}};
  for (const Code& c : codes)
    EXPECT_EQ(platform::serial::RigctldAnswerCode(c.text), c.code) << c.text;
  EXPECT_FALSE(platform::serial::RigctldAnswerEnded("get_vfo_info: currVFO\nFreq: 1407"));
  EXPECT_FALSE(platform::serial::RigctldAnswerEnded("get_vfo_info: currVFO\nRPRT 0"));
  EXPECT_TRUE(platform::serial::RigctldAnswerEnded(answer("14074000", "USB", "0", "0")));
}

// The status reply as the port builds it from its reading, part by part.
TEST(CatStatusTest, TheReplyPutsEachPartInItsPlace) {
  platform::serial::CatStatus status;
  status.digits = "00145000000";
  status.transmit = '1';
  status.mode = '4';
  status.function = '1';
  status.split = '1';
  EXPECT_EQ(status.Reply(), StatusReply("00145000000", '1', '4', '1', '1'));
}

}  // namespace

#else

TEST(HamlibCatTest, NeedsHamlib) { GTEST_SKIP() << "built without hamlib (libhamlib-dev)"; }

#endif
