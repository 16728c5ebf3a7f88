// The screen's data: hand messages, the pay-table row each hand lights and the coin effects.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "videopoker/AnimationManager.h"
#include "videopoker/PayTableRows.h"
#include "videopoker/WinningHandMessages.h"

using videopoker::GameType;
using videopoker::WinningHand;
namespace rows = videopoker::paytablerows;

// A real value and an unknown one end differently here: WinningHand::None has the text "Game
// Over", while "None" is the fallback for a value without a message.
TEST(WinningHandMessages, NamesHandsAndFallsBackToNone) {
  EXPECT_EQ(videopoker::WinningHandMessages::GetWinningHandMessage(WinningHand::JacksOrBetter), "Jacks or Better");
  EXPECT_EQ(videopoker::WinningHandMessages::GetWinningHandMessage(WinningHand::None), "Game Over");
  EXPECT_EQ(videopoker::WinningHandMessages::GetWinningHandMessage(WinningHand::FourAcesWithAny234),
            "Four Aces with Any 2, 3, or 4");
  // The cast builds a value that matches no named hand, so the lookup has to reach its fallback
  // instead of failing.
  EXPECT_EQ(videopoker::WinningHandMessages::GetWinningHandMessage(static_cast<WinningHand>(77)), "None");
}

// Rows count from 0 at the top of the table and depend on the game: the JacksOrBetter hand lights
// row 8 on its own machine but row 12 on DoubleDoubleBonus. In DeuceWild a natural straight flush
// and one made with a deuce share row 5.
TEST(PayTableRows, EachHandLightsItsRow) {
  struct Case {
    GameType game;
    WinningHand hand;
    // Row 0 is a real row, so a hand that lights nothing needs the empty optional and not a zero.
    std::optional<int> row;
  };
  const std::vector<Case> cases{
      {GameType::JacksOrBetter, WinningHand::RoyalFlush, 0},
      {GameType::JacksOrBetter, WinningHand::DoublePair, 7},
      {GameType::JacksOrBetter, WinningHand::JacksOrBetter, 8},
      {GameType::JacksOrBetter, WinningHand::FourAces, std::nullopt},
      {GameType::DeuceWild, WinningHand::RoyalFlush, 1},
      {GameType::DeuceWild, WinningHand::StraightFlush, 5},
      {GameType::DeuceWild, WinningHand::StraightFlushDeuce, 5},
      {GameType::DeuceWild, WinningHand::FourOfAKindDeuce, 6},
      {GameType::DeuceWild, WinningHand::ThreeOfAKindDeuce, 10},
      {GameType::DeuceWild, WinningHand::None, std::nullopt},
      {GameType::DeuceWild, WinningHand::DoublePair, std::nullopt},
      {GameType::DoubleDoubleBonus, WinningHand::FourAcesWithAny234, 2},
      {GameType::DoubleDoubleBonus, WinningHand::Four5sThroughKs, 6},
      {GameType::DoubleDoubleBonus, WinningHand::DoublePair, 11},
      {GameType::DoubleDoubleBonus, WinningHand::JacksOrBetter, 12},
      {GameType::DoubleDoubleBonus, WinningHand::FourOfAKind, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(rows::RowOf(c.game, c.hand), c.row) << videopoker::ToString(c.hand);
}

// Stages are numbered from 0 here, so 3 is the first index past the end and must give an empty
// table. The pay function numbers the same stages from 1.
TEST(PayTableRows, StageTablesListOnlyPayingHands) {
  EXPECT_EQ(rows::StageRows(0).size(), 14u);
  EXPECT_EQ(rows::StageRows(1).size(), 13u);
  EXPECT_EQ(rows::StageRows(2).size(), 14u);
  EXPECT_TRUE(rows::StageRows(3).empty());
}

// A stage lights the row that shows the hand's value for that stage, and none where it pays 0.
TEST(PayTableRows, EachStageLightsTheRowOfTheHandItPaid) {
  struct Case {
    int stage;
    WinningHand hand;
    std::optional<int> row;
  };
  // PairThreeToTen lights row 13, the last of the 14 in stage 0, and nothing in stage 1, where it
  // pays 0. FlushwithSevenCards pays 0 in stage 2 and so lights no row either.
  const Case cases[] = {
      {0, WinningHand::RoyalFlush, 0},          {0, WinningHand::PairThreeToTen, 13},
      {1, WinningHand::PairThreeToTen, std::nullopt}, {1, WinningHand::JacksOrBetter, 12},
      {2, WinningHand::FourAcesThree234, 0},    {2, WinningHand::DoublePairJAUp, 13},
      {2, WinningHand::FlushwithSevenCards, std::nullopt}, {2, WinningHand::JacksOrBetter, std::nullopt},
      {2, WinningHand::None, std::nullopt},     {3, WinningHand::RoyalFlush, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rows::StageRowOf(c.stage, c.hand), c.row) << c.stage << " " << videopoker::ToString(c.hand);
}

TEST(AnimationManager, CoinEffectByHand) {
  // The effect 0 still belongs to a winning hand, and only -1 stands for no win in this list.
  // FourAces gives 0 although FourOfAKind gives 5, so the two values are not interchangeable.
  const std::vector<std::pair<WinningHand, int>> cases{
      {WinningHand::RoyalFlush, 5}, {WinningHand::FourOfAKind, 5}, {WinningHand::StraightFlush, 3},
      {WinningHand::FullHouse, 4},  {WinningHand::Flush, 1},       {WinningHand::Straight, 2},
      {WinningHand::FourAces, 0},   {WinningHand::JacksOrBetter, 0}, {WinningHand::None, -1}};
  for (const auto& [hand, effect] : cases) {
    EXPECT_EQ(videopoker::AnimationManager::CoinEffectFor(hand), effect) << videopoker::ToString(hand);
  }
}
