// The rules pages' wording: amounts stated as the machine pays them, from the pay tables.
#include <gtest/gtest.h>

#include "videopoker/RulesPageText.h"

using videopoker::GameType;
namespace pages = videopoker::rulespages;

namespace {
// Newlines separate headings from bodies, so a searched phrase, which holds no newline, cannot
// match across two of them.
std::string AllText() {
  std::string text;
  for (GameType game : {GameType::DeuceWild, GameType::JacksOrBetter, GameType::DoubleDoubleBonus}) {
    const auto page = pages::FiveCardPage(game);
    text += page.heading + "\n" + page.body + "\n";
  }
  for (const auto& page : pages::ThreeWayPages()) text += page.heading + "\n" + page.body + "\n";
  return text;
}
}  // namespace

TEST(RulesPageText, StatesWinsAsTimesTheBetWithTheStakeOnTop) {
  struct Case {
    GameType game;
    const char* says;
  };
  // The amounts follow from BET 1K: at x5 the stake is 5 x 1,000 = 5,000 and the Royal Flush win
  // of 20,000,000 is 4,000 times that, with the stake added on top to give 20,005,000.
  const Case cases[] = {
      {GameType::JacksOrBetter, "A pair of Jacks, Queens, Kings or Aces is the lowest paying hand at 1 x BET"},
      {GameType::JacksOrBetter, "Two Pair pays 2 x BET, up to 250 x BET for a Royal Flush"},
      {GameType::JacksOrBetter, "With BET 1K at x1, Jacks or Better pays 1K + 1K stake = 2K"},
      {GameType::JacksOrBetter, "at x5, Royal Flush pays 20,000,000 + 5,000 stake = 20,005,000"},
      {GameType::DeuceWild, "Four Deuces pays 25 x BET and a Wild Royal Flush 12 x BET"},
      {GameType::DeuceWild, "With BET 1K at x1, Three of a Kind pays 1K + 1K stake = 2K"},
      {GameType::DoubleDoubleBonus, "Jacks or Better pays 1 x BET and Two Pair 1 x BET"},
      {GameType::DoubleDoubleBonus, "four Aces with a 2, 3 or 4 pay 400 x BET"},
  };
  // An exact substring search of the body alone, so rewording a page, even its spacing, needs a
  // change here.
  for (const Case& c : cases) EXPECT_NE(pages::FiveCardPage(c.game).body.find(c.says), std::string::npos) << c.says;
}

TEST(RulesPageText, NoPageClaimsWhatTheMachineDoesNotPay) {
  const std::string text = AllText();
  // These phrases must be absent from the headings and bodies of all gathered pages; the two
  // checks after the loop want theirs present.
  for (const char* wrong : {"returns your bet", "for each coin", " for 1", "return your bet"})
    EXPECT_EQ(text.find(wrong), std::string::npos) << wrong;
  EXPECT_NE(text.find("four Aces with three 2s, 3s or 4s pay 4000 x BET"), std::string::npos);
  EXPECT_NE(text.find("if you leave before it, the stages already played are credited"), std::string::npos);
}
