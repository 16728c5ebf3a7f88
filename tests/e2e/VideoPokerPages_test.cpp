// The machine's rules and pay pages: they cover the cards, so the controls that play a round
// close them first.
#include "VideoPokerFlow.h"

namespace {

struct PageCase {
  const char* name;
  const char* mode;
  const char* opener;  // the control that opens the page
  const char* page;
};

const PageCase kPages[] = {
    {"JacksOrBetterRules", "JacksOrBetter", "Rules", "Rules Pages"},
    {"DeucesWildRules", "DeuceWild", "Rules", "Rules Pages"},
    {"ThreeWayRules", "ThreeWayAction", "Rules", "Three Way Rules"},
    {"ThreeWayPays", "ThreeWayAction", "Pay Table", "Three Way Action Table"},
};
void PrintTo(const PageCase& page, std::ostream* out) { *out << page.name; }

class VideoPokerPages : public VideoPokerFlow, public ::testing::WithParamInterface<PageCase> {
 protected:
  // Opens the page, taps `control` and checks the round goes on in sight.
  void TapUnderThePage(const std::string& control) {
    SCOPED_TRACE(control);
    Do(std::string("tap ") + GetParam().opener);
    ASSERT_TRUE(Shown(GetParam().page));
    ASSERT_FALSE(Shown("Cards"));
    Do("tap " + control);
    EXPECT_FALSE(Shown(GetParam().page));
    EXPECT_TRUE(Shown("Cards"));
    EXPECT_TRUE(Shown("Total Bet Text"));
    Do("wait 3.2");
  }
};

TEST_P(VideoPokerPages, DealAndDrawCloseThePageBeforePlaying) {
  OpenMachine(GetParam().mode, "1000");
  Do("stack-deck jacks JS JH 5C 8D 9S 2C 7D 3H");
  Do("stack-deck deuces 2S 5H 8C JD KS 2C 7D 3H");
  Do("stack-deck twa 5S 5H 9C JD KS 2C 7D 9H 3S QC 9D 9S");
  TapUnderThePage("Deal");
  Do("tap Card1");
  Do("tap Card2");
  EXPECT_TRUE(Shown("Card1/Held"));
  const std::string held = SpriteAt("Card1"), discarded = SpriteAt("Card3");
  TapUnderThePage("Draw");
  EXPECT_EQ(SpriteAt("Card1"), held);
  EXPECT_NE(SpriteAt("Card3"), discarded);
  if (std::string(GetParam().mode) == "ThreeWayAction") TapUnderThePage("Draw Blue");
}

INSTANTIATE_TEST_SUITE_P(EveryPage, VideoPokerPages, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct PaidExample {
  const char* mode;
  const char* page;
  const char* deck;   // dealt five, then the replacements of slots 4 and 5
  const char* says;   // the page's worked example at BET 1K x1
  const char* totalWin;
};

const PaidExample kPaidExamples[] = {
    {"JacksOrBetter", "Jacks Or Better Rules", "jacks JS JH 5C 8D 9S 2C 3H", "Jacks or Better pays 1K + 1K stake = 2K",
     "Total Win: 2K"},
    {"DeuceWild", "Deuces Wild Rules", "deuces 5S 5H 5C 8D KS 9C JD", "Three of a Kind pays 1K + 1K stake = 2K",
     "Total Win: 2K"},
    {"DoubleDoubleBonus", "Double Double Bonus Rules", "ddb JS JH 5C 8D 9S 2C 3H",
     "Jacks or Better pays 1K + 1K stake = 2K", "Total Win: 2K"},
};
void PrintTo(const PaidExample& example, std::ostream* out) { *out << example.mode; }

class VideoPokerRulesPages : public VideoPokerFlow, public ::testing::WithParamInterface<PaidExample> {};

// The rules page's worked example is what the machine credits for that hand.
TEST_P(VideoPokerRulesPages, TheWorkedExampleIsWhatTheMachinePays) {
  const PaidExample& example = GetParam();
  OpenMachine(example.mode, "1000");
  Do("tap Rules");
  ASSERT_TRUE(Shown(example.page));
  EXPECT_NE(TextAt(std::string(example.page) + "/Body").find(example.says), std::string::npos)
      << TextAt(std::string(example.page) + "/Body");
  Do("tap Rules");
  Do(std::string("stack-deck ") + example.deck);
  Do("tap Deal");
  Do("wait 3.2");
  for (const char* slot : {"Card1", "Card2", "Card3"}) Do(std::string("tap ") + slot);
  Do("tap Draw");
  Do("wait 2");
  EXPECT_EQ(TextAt("Total Win Text"), example.totalWin);
}

INSTANTIATE_TEST_SUITE_P(EveryFiveCardMachine, VideoPokerRulesPages, ::testing::ValuesIn(kPaidExamples),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
