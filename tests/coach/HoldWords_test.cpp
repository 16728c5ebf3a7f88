// The coach's advice and reason in players' words.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "DealtCards.h"
#include "coach/CardCodes.h"
#include "coach/HoldWords.h"

namespace coach {
namespace {

using videopoker::GameType;


// Slots as a string of digits 1..5, "" for none.
std::uint8_t Held(const std::string& slots) {
  std::uint8_t held = 0;
  // Digit 1 sets bit 0, so "1345" gives 1 + 4 + 8 + 16 = 29. Bits are joined with OR, so the order
  // of the digits doesn't matter.
  for (char slot : slots) held |= static_cast<std::uint8_t>(1 << (slot - '1'));
  return held;
}

TEST(HoldWordsTest, AdviceNamesTheHoldAsPlayersDo) {
  // The machine changes the words for the same cards: 2S 2H are "the two deuces" on Deuces Wild
  // but "the pair of twos" on Jacks or Better. A deuce also fills in for a missing card there, so
  // 2S KH QH is three to a royal flush. An ace counts low as well, which makes A 2 3 4 four to a
  // straight.
  const struct {
    GameType game;
    const char* cards;
    const char* slots;
    const char* advice;
  } cases[] = {
      {GameType::JacksOrBetter, "JS JH 4C 7D 9S", "12", "Hold the pair of jacks"},
      {GameType::JacksOrBetter, "JS JH 4C 7D 9S", "123", "Hold the pair of jacks and the four"},
      {GameType::JacksOrBetter, "AS KS QS JS JH", "1234", "Hold four to a royal flush"},
      {GameType::JacksOrBetter, "9H TH JH 3C 4D", "123", "Hold three to a straight flush"},
      {GameType::JacksOrBetter, "5H 5C 9H KH 2H", "1345", "Hold four to a flush"},
      {GameType::JacksOrBetter, "5H 6C 7D 8S KH", "1234", "Hold four to a straight"},
      {GameType::JacksOrBetter, "AH 2C 3D 4S KH", "1234", "Hold four to a straight"},
      {GameType::JacksOrBetter, "AH KC 3D 7S 9H", "12", "Hold the ace and king"},
      {GameType::JacksOrBetter, "AH KC 3D 7S 9H", "", "Draw five new cards"},
      {GameType::JacksOrBetter, "8S 8H 8D 4C 4H", "12345", "Hold the full house"},
      {GameType::JacksOrBetter, "8S 8H 3D 4C 4H", "1245", "Hold two pair"},
      {GameType::JacksOrBetter, "8S 8H 8D 4C 9H", "123", "Hold the three eights"},
      {GameType::JacksOrBetter, "TS JS QS KS AS", "12345", "Hold the royal flush"},
      {GameType::JacksOrBetter, "2D 5D 9D JD KD", "12345", "Hold the flush"},
      {GameType::DoubleDoubleBonus, "AS AH AD AC 2H", "12345", "Hold the four aces and the two"},
      {GameType::DeuceWild, "2S 2H 9D 6C 4H", "12", "Hold the two deuces"},
      {GameType::DeuceWild, "2S 2H 2D 9C 7H", "123", "Hold the three deuces"},
      {GameType::DeuceWild, "2S KH QH 8C 4D", "123", "Hold three to a royal flush"},
      {GameType::DeuceWild, "2S 9H 9D 8C 4D", "123", "Hold the deuce and the pair of nines"},
      {GameType::JacksOrBetter, "2S 2H 9D 6C 4H", "12", "Hold the pair of twos"},
  };
  for (const auto& row : cases) {
    // The whole deal is passed with the mask, so the slots number the cards as dealt, not as
    // sorted.
    EXPECT_EQ(HoldAdvice(row.game, Cards(row.cards), Held(row.slots)), row.advice) << row.cards << " / " << row.slots;
  }
}

TEST(HoldWordsTest, TheReasonComparesTheBestHoldWithTheRunnerUp) {
  const std::array<int, 5> dealt = Cards("5H 5C 9H KH 2H");
  // The values are written by hand as exact fractions, so the test checks the words without
  // running the coach. 1468085 / 1000000 is shown rounded to 1.47.
  const HoldValue best{Held("1345"), {1468085, 1000000}};
  const HoldValue pair{Held("12"), {1110823, 1000000}};
  // An empty mask stands for holding nothing, which needs its own wording, and 5 / 10 shows that
  // two decimals are kept: 0.50, not 0.5.
  const HoldValue none{0, {5, 10}};
  EXPECT_EQ(BeatsRunnerUp(GameType::JacksOrBetter, dealt, best, pair), "returns 1.47 against 1.11 for the pair of fives");
  EXPECT_EQ(BeatsRunnerUp(GameType::JacksOrBetter, dealt, best, none), "returns 1.47 against 0.50 for drawing five new cards");
}

}  // namespace
}  // namespace coach
