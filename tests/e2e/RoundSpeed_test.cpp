// The round speed of the settings, played on a machine: instant and fast deals land sooner than
// normal ones, and the clock is back at normal speed once the cards are down.
#include "VideoPokerFlow.h"
#include "engine/Time.h"

namespace {

class RoundSpeedFlow : public VideoPokerFlow {
 protected:
  // Moves the speed of the settings on by `taps` taps of its control.
  void ChooseSpeed(int taps, const std::string& caption) {
    engine::Engine::Get().scenes().LoadScene("HomeScene");
    Do("wait 1");
    Do("tap settings");
    for (int i = 0; i < taps; ++i) Do("tap speed");
    EXPECT_EQ(TextAt("SettingsPanel/Board/speed/Label"), caption);
  }
};

TEST_F(RoundSpeedFlow, EachSpeedDealsTheFiveCardsInItsTime) {
  const struct {
    int taps;  // from the row before: the setting is kept
    const char* caption;
    const char* dealtAfter;  // the wait that lands the five cards
    const char* notYetAfter;
  } cases[] = {
      {0, "NORMAL", "wait 3.2", "wait 1.5"},
      {1, "FAST", "wait 1.4", "wait 0.5"},
      {1, "INSTANT", "wait 0.2", nullptr},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.caption);
    ChooseSpeed(row.taps, row.caption);
    OpenMachine("JacksOrBetter", "1000");
    Do("tap Deal");
    if (row.notYetAfter != nullptr) {
      Do(row.notYetAfter);
      EXPECT_FALSE(Shown("Draw"));
    }
    Do(row.dealtAfter);
    EXPECT_TRUE(Shown("Draw"));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    Do("tap Back");
    Do("tap YES Button");
    Do("wait 0.5");
  }
}

}  // namespace
