// The machine's rules and pay pages: they cover the cards, so the controls that play a round
// close them first.
#include <regex>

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

// An amount as a player reads it: "20,005,000", "5K" or "20.01M".
std::int64_t AmountRead(std::string text) {
  std::erase(text, ',');
  const char unit = text.back();
  const double scale = unit == 'K' ? 1e3 : unit == 'M' ? 1e6 : 1;
  if (scale != 1) text.pop_back();
  return std::llround(std::stod(text) * scale);
}

// Every "pays A + B stake = C" of the page adds up as written: a short form that rounds
// ("20M + 5K stake = 20.01M") reads as wrong arithmetic.
TEST_P(VideoPokerRulesPages, EveryWorkedExampleAddsUpAsWritten) {
  OpenMachine(GetParam().mode, "1000");
  Do("tap Rules");
  const std::string body = TextAt(std::string(GetParam().page) + "/Body");
  const std::regex sum(R"(pays ([0-9.,]+[KM]?) \+ ([0-9.,]+[KM]?) stake = ([0-9.,]+[KM]?))");
  int examples = 0;
  for (std::sregex_iterator it(body.begin(), body.end(), sum), end; it != end; ++it, ++examples) {
    const std::smatch& match = *it;
    EXPECT_EQ(AmountRead(match[1]) + AmountRead(match[2]), AmountRead(match[3])) << match[0];
  }
  EXPECT_EQ(examples, 2) << body;  // at x1 and at x5
}

INSTANTIATE_TEST_SUITE_P(EveryFiveCardMachine, VideoPokerRulesPages, ::testing::ValuesIn(kPaidExamples),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
