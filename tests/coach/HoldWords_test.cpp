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
  // Slot digit '1' sets bit 0 and '5' sets bit 4, so "1345" gives 1 + 4 + 8 + 16 = 29. A repeated
  // digit changes nothing, because the bits are or-ed together. Only the digits 1 to 5 map to a
  // slot, and nothing here checks for others.
  std::uint8_t held = 0;
  for (char slot : slots) held |= static_cast<std::uint8_t>(1 << (slot - '1'));
  return held;
}

// The same cards can read differently by game: a held 2S 2H is "the pair of twos" in JacksOrBetter
// but "the two deuces" in DeuceWild. An ace also counts low, so A 2 3 4 is four to a straight.
TEST(HoldWordsTest, AdviceNamesTheHoldAsPlayersDo) {
  const struct {
    GameType game;
    // Rank then suit, with T for ten. The order matters, because the slots field points at
    // positions in this string.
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
      // Five cards held with deuces are named by the hand they make.
      {GameType::DeuceWild, "2S KH QH JH TH", "12345", "Hold the wild royal flush"},
      {GameType::DeuceWild, "2S 2C QH JH AH", "12345", "Hold the wild royal flush"},
      {GameType::DeuceWild, "2S 9H 9D 9C 9S", "12345", "Hold the five nines"},
      {GameType::DeuceWild, "2S 8H 7H 5H 4H", "12345", "Hold the straight flush"},
      {GameType::DeuceWild, "2S 2H 7D 7C 4H", "12345", "Hold the four sevens"},
      {GameType::DeuceWild, "2S 7D 7C 4H 4S", "12345", "Hold the full house"},
      {GameType::DeuceWild, "2S 9H 6H 4H KH", "12345", "Hold the flush"},
      {GameType::DeuceWild, "2S 9H 8D 6C 5H", "12345", "Hold the straight"},
      {GameType::DeuceWild, "2S 9H 9D 6C 4H", "12345", "Hold the three nines"},
      {GameType::DeuceWild, "2S 2H 2D 2C KH", "12345", "Hold the four deuces and the king"},
      {GameType::DeuceWild, "2S 9H 8D 5C KH", "12345", "Hold the deuce and the nine, eight, five and king"},
  };
  // EXPECT_EQ lets the loop go on after a failure, so the cards and slots are printed to tell
  // which row was wrong.
  for (const auto& row : cases) {
    EXPECT_EQ(HoldAdvice(row.game, Cards(row.cards), Held(row.slots)), row.advice) << row.cards << " / " << row.slots;
  }
}

TEST(HoldWordsTest, TheReasonComparesTheBestHoldWithTheRunnerUp) {
  // Slots 1, 3, 4 and 5 are the four hearts and slots 1 and 2 the pair of fives, so both holds use
  // the 5H.
  const std::array<int, 5> dealt = Cards("5H 5C 9H KH 2H");
  // A value is a fraction, here 1468085 / 1000000 = 1.468085, which the sentence rounds to 1.47.
  const HoldValue best{Held("1345"), {1468085, 1000000}};
  const HoldValue pair{Held("12"), {1110823, 1000000}};
  // A mask of 0 keeps no card, so the runner-up has to be worded as a draw instead of a list of
  // cards. Its value 5 / 10 is printed with two decimals, as 0.50.
  const HoldValue none{0, {5, 10}};
  EXPECT_EQ(BeatsRunnerUp(GameType::JacksOrBetter, dealt, best, pair), "returns 1.47 against 1.11 for the pair of fives");
  EXPECT_EQ(BeatsRunnerUp(GameType::JacksOrBetter, dealt, best, none), "returns 1.47 against 0.50 for drawing five new cards");
}

// Two values that round alike get the digits it takes to tell them apart; equal ones say so.
TEST(HoldWordsTest, TheReasonShowsTheDigitsThatTellTheValuesApart) {
  const std::array<int, 5> dealt = Cards("5H 5C 9H KH 2H");
  const struct {
    // Two decimals are the minimum. 2.8514 and 2.8456 would both read 2.85, so a third digit is
    // shown, while 2.54 and 2.42 already differ. 26/1 and 52/2 have different terms but count as
    // equal, since the values are compared and not their parts.
    ExactValue best, other;
    const char* reason;
  } cases[] = {
      {{28514, 10000}, {28456, 10000}, "returns 2.851 against 2.846 for the pair of fives"},
      {{2600001, 100000}, {2600000, 100000}, "returns 26.00001 against 26.00000 for the pair of fives"},
      {{26, 1}, {52, 2}, "returns 26.00, the same as the pair of fives"},
      {{254, 100}, {242, 100}, "returns 2.54 against 2.42 for the pair of fives"},
  };
  for (const auto& row : cases) {
    // Only the values change between rows. The slots stay the same, so the runner-up is the pair
    // of fives throughout.
    EXPECT_EQ(BeatsRunnerUp(GameType::JacksOrBetter, dealt, {Held("1345"), row.best}, {Held("12"), row.other}),
              row.reason);
  }
}

}  // namespace
}  // namespace coach
