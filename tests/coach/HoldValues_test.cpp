// The coach's hold values against a plain enumeration of every draw, and its tie-breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DealtCards.h"
#include "PlainEnumeration.h"
#include "coach/VideoPokerCoach.h"

namespace coach {
namespace {

using videopoker::GameType;


// The held slots as "1,2" (slots counted from 1), "-" for none.
std::string Slots(unsigned held) {
  std::string text;
  for (int slot = 0; slot < 5; ++slot) {
    if ((held >> slot & 1) == 0) continue;
    if (!text.empty()) text += ',';
    text += std::to_string(slot + 1);
  }
  return text.empty() ? "-" : text;
}

// Building tables takes a moment: each machine's coach is built once for the whole suite.
const VideoPokerCoach& CoachFor(GameType game, int multiplier) {
  static std::map<std::pair<GameType, int>, std::unique_ptr<VideoPokerCoach>> coaches;
  auto& coach = coaches[{game, multiplier}];
  if (coach == nullptr) coach = std::make_unique<VideoPokerCoach>(game, multiplier);
  return *coach;
}

// Checks every hold of at least minHeld cards against the plain enumeration.
void ExpectPlainValues(GameType game, int multiplier, const std::array<int, 5>& dealt, int minHeld = 0) {
  testing::PlainEnumeration plain;
  const HoldValues values = CoachFor(game, multiplier).ValuesByHold(dealt);
  for (unsigned held = 0; held < 32; ++held) {
    if (std::popcount(held) < minHeld) continue;
    EXPECT_EQ(values[held].value, plain.Value(game, multiplier, dealt, held))
        << "hold " << Slots(held) << ": coach " << values[held].value.ToDouble() << ", plain "
        << plain.Value(game, multiplier, dealt, held).ToDouble();
  }
}

// One row: a machine, a hand, the best hold and what it is worth.
struct BestHoldCase {
  GameType game;
  int multiplier;
  const char* cards;
  const char* bestSlots;
  double bestValue;
};

TEST(HoldValuesTest, BestHoldsOfKnownHandsMatchThePlainEnumeration) {
  const BestHoldCase cases[] = {
      // a pat royal: 250 for one plus the stake
      {GameType::JacksOrBetter, 1, "AS KS QS JS TS", "1,2,3,4,5", 251.0},
      // four to a royal beats the paying pair of jacks
      {GameType::JacksOrBetter, 1, "AS KS QS JS JH", "1,2,3,4", 7.319149},
      // a low pair is worth less than four to a flush
      {GameType::JacksOrBetter, 1, "5H 5C 9H KH 2H", "1,3,4,5", 1.468085},
      // at the top multiplier the royal pays 20000 for five
      {GameType::JacksOrBetter, 5, "AS KS QS JS 3D", "1,2,3,4", 93.276596},
      // Deuces Wild, with four, three, two, one and no deuce
      // (four deuces pay whatever comes with them: the tie goes to the fewer cards)
      {GameType::DeuceWild, 1, "2S 2H 2D 2C 7H", "1,2,3,4", 26.0},
      {GameType::DeuceWild, 1, "2S 2H 2D 9C 7H", "1,2,3", 4.936170},
      {GameType::DeuceWild, 1, "2S 2H 9D 6C 4H", "1,2,3", 2.856614},
      {GameType::DeuceWild, 1, "2S KH QH 8C 4D", "1", 1.354089},
      {GameType::DeuceWild, 1, "AS KH 9D 6C 3H", "-", 0.483476},
      // Double Double Bonus: four aces keep a low kicker, and draw to a king
      {GameType::DoubleDoubleBonus, 1, "AS AH AD AC 2H", "1,2,3,4,5", 401.0},
      {GameType::DoubleDoubleBonus, 1, "AS AH AD AC KH", "1,2,3,4", 222.276596},
  };
  for (const BestHoldCase& row : cases) {
    SCOPED_TRACE(row.cards);
    const std::array<int, 5> dealt = Cards(row.cards);
    const HoldValues ranked = CoachFor(row.game, row.multiplier).RankedHolds(dealt);
    EXPECT_EQ(Slots(ranked[0].held), row.bestSlots);
    EXPECT_NEAR(ranked[0].value.ToDouble(), row.bestValue, 5e-7);
    ExpectPlainValues(row.game, row.multiplier, dealt);
  }
}

TEST(HoldValuesTest, DrawBlueChangesTheBestHoldOnThreeWayAction) {
  // Keeping a third high card is worse for the draw alone but wins on the seven-card stage.
  const struct {
    const char* cards;
    const char* bestSlots;
    unsigned bestForTheDrawAlone;
  } cases[] = {
      {"2D QH QC 7S JD", "2,3,5", 0b00110},
      {"KS KH 6D AH 3D", "1,2,4", 0b00011},
  };
  testing::PlainEnumeration plain;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.cards);
    const std::array<int, 5> dealt = Cards(row.cards);
    const HoldValues ranked = CoachFor(GameType::ThreeWaysAction, 1).RankedHolds(dealt);
    EXPECT_EQ(Slots(ranked[0].held), row.bestSlots);
    unsigned drawBest = 0;
    for (unsigned held = 1; held < 32; ++held) {
      if (plain.ThreeWayDraw(dealt, drawBest) < plain.ThreeWayDraw(dealt, held)) drawBest = held;
    }
    EXPECT_EQ(drawBest, row.bestForTheDrawAlone);
    EXPECT_NE(ranked[0].held, drawBest);
    ExpectPlainValues(GameType::ThreeWaysAction, 1, dealt, 2);
  }
}

TEST(HoldValuesTest, RandomHandsAgreeWithThePlainEnumeration) {
  std::mt19937 random(20);
  const std::pair<GameType, int> machines[] = {
      {GameType::JacksOrBetter, 1}, {GameType::DeuceWild, 3}, {GameType::DoubleDoubleBonus, 5},
      {GameType::ThreeWaysAction, 1}};
  for (const auto& [game, multiplier] : machines) {
    for (int round = 0; round < 2; ++round) {
      std::array<int, kDeckSize> deck{};
      for (int code = 0; code < kDeckSize; ++code) deck[code] = code;
      std::shuffle(deck.begin(), deck.end(), random);
      std::array<int, 5> dealt{};
      std::copy_n(deck.begin(), 5, dealt.begin());
      SCOPED_TRACE(std::string(videopoker::ToString(game)) + " " + CardText(dealt[0]) + CardText(dealt[1]) +
                   CardText(dealt[2]) + CardText(dealt[3]) + CardText(dealt[4]));
      // Seven-card holds of fewer than two cards are 10 to 63 million hands each: left to the
      // fixed hands' checks of the larger holds and the rank-pattern tests.
      ExpectPlainValues(game, multiplier, dealt, game == GameType::ThreeWaysAction ? 2 : 0);
    }
  }
}

TEST(HoldValuesTest, RankedHoldsBreakTiesByFewerCardsThenEarlierSlots) {
  // J-J with the 4, the 7 or the 9 are worth exactly the same, and so are the pairs of kickers.
  const HoldValues ranked = CoachFor(GameType::JacksOrBetter, 1).RankedHolds(Cards("JS JH 4C 7D 9S"));
  std::vector<std::string> order;
  for (const HoldValue& hold : ranked) order.push_back(Slots(hold.held));
  ASSERT_EQ(order.size(), 32u);
  EXPECT_EQ(order[0], "1,2");
  EXPECT_EQ(std::vector<std::string>(order.begin() + 1, order.begin() + 8),
            (std::vector<std::string>{"1,2,3", "1,2,4", "1,2,5", "1,2,3,4", "1,2,3,5", "1,2,4,5", "1,2,3,4,5"}));
  for (std::size_t i = 1; i < ranked.size(); ++i) EXPECT_FALSE(ranked[i - 1].value < ranked[i].value) << i;
}

}  // namespace
}  // namespace coach
