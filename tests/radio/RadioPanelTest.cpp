// SPDX-License-Identifier: MIT
// The radio panel and its keys: the drawing, automatic entry following the radio, the VFO
// keys, the mode menu and the tuning steps.
#include "radio/RadioTestSupport.h"

#include "logstore/LogStore.h"
#include "platform/KeyCodes.h"
#include "radio/RadioPanel.h"
#include "screen/Attributes.h"

namespace hl = platform::headless;

namespace {

// Sets the logging screen with automatic entry on, the state in which the radio's readings flow
// into the entry buffer. Tune() also checks the traffic: unless a step sent exactly one command it
// returns "?", which matches no expectation.
class RadioPanelTest : public RadioTest {
 protected:
  void SetUp() override {
    RadioTest::SetUp();
    Program().screen = CurrentScreen::Logging;
    Program().autoEntry = true;
  }
  static LogRecord& Entry() { return Log().buffers[kEntryBuffer]; }

  // Tunes once in the direction and returns the frequency the radio was sent.
  std::string Tune(int direction, int gapMs = 100) {
    // The gap since the last step decides the step size: 100 ms continues a run, while 800 ms or
    // more starts again at 10 Hz.
    hl::AdvanceMs(gapMs);
    TuneStep(direction);
    std::vector<std::string> sent = Sent();
    return sent.size() == 1 ? sent[0] : "?";
  }
};

TEST_F(RadioPanelTest, PanelShowsTheModelAndBothVfos) {
  Identify(3);
  RadioPoll();
  Radio().panelDue = true;
  DrawRadioPanel();
  EXPECT_EQ(hl::Text(11, 51, 29), " <Ctl> = Additional Commands ");
  EXPECT_EQ(hl::Text(12, 50, 31), "\xC6" + std::string(6, '\xCD') + " TS-940S CONTROLS " +
                                       std::string(5, '\xCD') + "\xB5");
  EXPECT_EQ(hl::Text(12, 57, 18), " TS-940S CONTROLS ");
  EXPECT_EQ(hl::Text(13, 52, 24), "<PgUp/PgDn> = Tune VFO A");
  // The literal is split after \x10 because the digits of the frequency would otherwise be read as
  // part of the hex escape.
  EXPECT_EQ(hl::Text(14, 52, 26), "<F6>  = VFO A -\x10" "14.025.00 ");
  EXPECT_EQ(hl::Text(15, 52, 25), "<F7>  = VFO B -\x10" "7.025.00 ");
  EXPECT_EQ(hl::Text(16, 52, 22), "<F8>  = A/B VFO Switch");
  EXPECT_EQ(hl::Text(17, 52, 25), "<F9>  = Select Radio MODE");
  EXPECT_EQ(hl::Text(18, 52, 22), "<F10> = Local Memories");
  EXPECT_EQ(hl::AttrAt(14, 52), Attrs().highlight);
  // Drawing clears the request, so the full panel is not drawn again until something sets it.
  EXPECT_FALSE(Radio().panelDue);
}

TEST_F(RadioPanelTest, AutomaticEntryTakesTheRadiosFrequencyModeAndStatusWord) {
  Identify(4);
  const struct { char split, transmit; const char* word; } cases[] = {
      {'0', '0', " VFO A "}, {'1', '0', " SPLIT "}, {'0', '1', " ON AIR"},
  };
  for (const auto& c : cases) {
    Rig().split = c.split;
    Rig().transmit = c.transmit;
    // The on-air count outlives a transmission by a poll or more, so it is cleared to keep one
    // case's status word out of the next.
    Radio().onAirCount = 0;
    // Other values go in first, so that a match below proves the radio's reading replaced them.
    Entry().frequency = FitField("3.5", 9);
    Entry().mode = FitField("RTTY", 4);
    RadioPoll();
    DrawRadioPanel();
    EXPECT_EQ(Entry().frequency, "14.025.00");
    EXPECT_EQ(Entry().mode, "USB ");
    EXPECT_EQ(hl::Text(12, 15, 9), "14.025.00");
    EXPECT_EQ(hl::Text(13, 10, 4), "USB ");
    EXPECT_EQ(hl::Text(12, 26, 7), c.word);
  }
  // The loop ended with the transmitting case, so this is the attribute of "ON AIR".
  EXPECT_EQ(hl::AttrAt(12, 27), Attrs().blinkNormal);

  Program().autoEntry = false;
  Entry().frequency = FitField("3.5", 9);
  RadioPoll();
  DrawRadioPanel();
  EXPECT_EQ(RightTrim(Entry().frequency), "3.5") << "manual entry keeps what was typed";
}

TEST_F(RadioPanelTest, TuningUpFrom14_025_03GoesFrom10HzTo100HzTo1kHzSteps) {
  Identify(4);
  // Frequency and VFO are set by hand, without a poll: TuneStep works from this state and updates
  // it itself.
  Radio().frequencyText = "14.025.03";
  Radio().vfoText = "VFO A";
  const char* expected[] = {
      "FA00014025040;", "FA00014025050;", "FA00014025060;", "FA00014025070;",
      "FA00014025080;", "FA00014025090;", "FA00014025100;",   // 10 Hz steps
      "FA00014025200;", "FA00014025300;", "FA00014025400;", "FA00014025500;",
      "FA00014025600;", "FA00014025700;", "FA00014025800;", "FA00014025900;",
      "FA00014026000;",                                        // 100 Hz steps
      "FA00014027000;", "FA00014028000;",                      // 1 kHz on the boundary
  };
  // The step grows when the frequency reaches a multiple of the next larger one: seven steps of 10
  // Hz lead from 14.025.03 to 14.025.10, nine of 100 Hz from there to 14.026.00, then 1 kHz steps
  // follow.
  for (const char* e : expected) EXPECT_EQ(Tune(1), e);
  EXPECT_EQ(Tune(1, 800), "FA00014028010;") << "a pause starts again with 10 Hz";
  EXPECT_EQ(Radio().frequencyText, "14.028.01");
  EXPECT_EQ(hl::Text(12, 15, 10), "14.028.01 ");
  EXPECT_EQ(hl::Text(12, 27, 5), std::string(5, '\x10'));
  // Direction 0 tunes down, and the five marks beside the frequency turn round with it.
  EXPECT_EQ(Tune(0), "FA00014028000;");
  EXPECT_EQ(hl::Text(12, 27, 5), std::string(5, '\x11'));
}

TEST_F(RadioPanelTest, At144_200_00A10HzStepIsLostInSinglePrecision) {
  Identify(1);  // TS-711: MHz width 4
  Radio().frequencyText = "144.200.00";
  Radio().vfoText = "VFO B";
  // The 10 Hz are lost, so the same frequency is sent again. It is a multiple of 100 Hz, so the
  // next press moves by 100 Hz; although it is a whole kHz as well, the step grows by one size at
  // a time.
  EXPECT_EQ(Tune(1, 1000), "FB00144200000;");
  EXPECT_EQ(Tune(1), "FB00144200100;");
  EXPECT_EQ(Tune(1), "FB00144200200;");
  EXPECT_EQ(Tune(0), "FB00144200100;");
  EXPECT_EQ(Radio().frequencyText, "144.200.10");
}

TEST_F(RadioPanelTest, ModeMenuSendsTheChosenMode) {
  Identify(4);
  RadioPoll();  // mode 2, USB
  Sent();
  // The menu opens on the current mode, USB, second of seven. Five downs reach CWN, the last, and
  // a sixth wraps to LSB. CWN shares mode digit 3 with CW, so a filter command goes out ahead of
  // it.
  const struct { int downs; bool esc; std::vector<std::string> sent; } cases[] = {
      {0, false, {"MD2;"}},
      {5, false, {"FL010;", "MD3;"}},   // CWN
      {6, false, {"MD1;"}},             // past CWN wraps to LSB
      {2, true, {}},
  };
  for (const auto& c : cases) {
    Radio().modeDigit = "2";
    for (int i = 0; i < c.downs; ++i) {
      hl::PushExtended(platform::kScanDown);
      hl::PushWaitMs(150);  // the menu pauses after each key
    }
    if (c.esc) hl::PushEsc(); else hl::PushEnter();
    SelectMode();
    EXPECT_EQ(Sent(), c.sent) << c.downs;
    EXPECT_FALSE(Radio().pollingSuspended);
  }
  EXPECT_EQ(hl::Text(10, 36, 4), "MODE");
  EXPECT_EQ(hl::Text(10, 43, 4), "<\x18\x19>");
  EXPECT_EQ(hl::Text(11, 38, 5), " LSB ");
  EXPECT_EQ(hl::Text(17, 38, 5), " CWN ");
}

TEST_F(RadioPanelTest, VfoSwitchUsesTheModelsCommandSet) {
  // Function 2, the memory, is treated like VFO B: the switch leads back to VFO A with FN0.
  const struct { int model; const char* function; const char* sent; } cases[] = {
      {4, "0", "FN1;"}, {4, "1", "FN0;"}, {4, "2", "FN0;"}, {9, "0", "FR1;"}, {9, "1", "FR0;"},
  };
  for (const auto& c : cases) {
    Radio().modelNumber = 0;
    Identify(c.model);
    Radio().functionDigit = c.function;
    SwapVfo();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent}) << c.model << " " << c.function;
  }
}

TEST_F(RadioPanelTest, TypedVfoFrequencyIsSentWhateverEndsTheEdit) {
  Identify(4);
  RadioPoll();
  Sent();
  // Esc does not cancel here: the field still holds the polled frequency, and that is sent.
  hl::PushEsc();
  SetVfoFrequency('A');
  EXPECT_EQ(Sent(), std::vector<std::string>{"FA00014025000;"});
  EXPECT_TRUE(Radio().vfoLines);
  EXPECT_FALSE(Radio().pollingSuspended);
  hl::PushText("21.300.00");
  hl::PushEnter();
  SetVfoFrequency('B');
  EXPECT_EQ(Sent(), std::vector<std::string>{"FB00021300000;"});
  EXPECT_EQ(Rig().vfoB, "00021300000");
}

TEST_F(RadioPanelTest, NothingMalformedIsSentBeforeAGoodPollOrWhileTheRadioRefuses) {
  Identify(4);
  hl::PushEsc();
  SetVfoFrequency('A');  // no poll yet: no frequency to send back
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  RadioPoll();
  Sent();
  // This is the text the link shows after six error replies in a row. Tuning then neither sends a
  // command nor moves the displayed frequency.
  Radio().vfoText = "-?-?-";
  TuneStep(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  EXPECT_EQ(Radio().frequencyText, "14.025.00");
}

TEST_F(RadioPanelTest, AWholeWidthPortTunesAndSendsBackVhfAndUhfFrequencies) {
  const struct { const char* digits; const char* up; const char* text; } cases[] = {
      {"00145000000", "FA00145000000;", "145.000.00"},  // 10 Hz is below single precision here
      {"00432100000", "FA00432100000;", "432.100.00"},
      {"01296200000", "FA01296200000;", "1296.200.00"},
      {"00014025000", "FA00014025010;", "14.025.01"},
  };
  for (const auto& c : cases) {
    // Clears the step size left by the previous case, so each one starts with a 10 Hz step.
    Radio().tuneStep = 0;
    Identify(9);
    Radio().wholeFrequency = true;
    Rig().vfoA = c.digits;
    RadioPoll();
    Sent();
    EXPECT_EQ(Tune(1, 1000), c.up) << c.digits;
    EXPECT_EQ(Radio().frequencyText, c.text);
    // The tuning step has moved the simulated radio's VFO, so it is set back before the edit is
    // tested.
    Rig().vfoA = c.digits;
    RadioPoll();
    Sent();
    hl::PushEsc();
    SetVfoFrequency('A');
    // All eleven digits must come back unchanged: a MHz part cut to the model's width would send a
    // 1296 MHz radio to another band.
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string("FA") + c.digits + ";"});
  }
}

TEST_F(RadioPanelTest, ThePanelMarksAReadingThatIsOld) {
  Identify(4);
  RadioPoll();
  Radio().panelDue = true;
  DrawRadioPanel();
  EXPECT_EQ(hl::Text(13, 77, 3), "   ");
  // The first drawing has already cleared panelDue, so the mark has to appear without a request
  // for the full panel.
  Radio().stale = true;
  DrawRadioPanel();
  EXPECT_EQ(hl::Text(13, 77, 3), "OLD");
  EXPECT_EQ(hl::AttrAt(13, 77), Attrs().blinkHighlight);
}

TEST_F(RadioPanelTest, F6RightAfterATuningStepSendsTheTunedFrequency) {
  Identify(4);
  RadioPoll();
  Sent();
  EXPECT_EQ(Tune(1, 1000), "FA00014025010;");
  hl::PushEsc();
  SetVfoFrequency('A');  // before the next poll
  // With no poll in between, the frequency can only come from what TuneStep stored; the last
  // polled reading would send the radio back to 14.025.00.
  EXPECT_EQ(Sent(), std::vector<std::string>{"FA00014025010;"});
}

}  // namespace

