// The hand counter's results for every rule list over every hand of one deck.
#include "HandCounter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace vpcount {
namespace {

using videopoker::WinningHand;

std::uint64_t Count(const HandCounts& counts, WinningHand hand) { return counts.perHand[static_cast<int>(hand)]; }

void ExpectCounts(const HandCounts& counts, std::initializer_list<std::pair<WinningHand, std::uint64_t>> expected) {
  for (const auto& [hand, count] : expected) EXPECT_EQ(Count(counts, hand), count) << videopoker::ToString(hand);
}

TEST(HandCounterTest, ParsesTheListNames) {
  EXPECT_EQ(ParseListName("twa-blue"), ListName::ThreeWayBlue);
  EXPECT_EQ(ParseListName("jacks"), ListName::Jacks);
  EXPECT_FALSE(ParseListName("Jacks").has_value());
  EXPECT_EQ(CardsPerHand(ListName::ThreeWayBlue), 7);
  EXPECT_EQ(CardsPerHand(ListName::Deuces), 5);
}

// The textbook frequencies of five-card poker hands.
TEST(HandCounterTest, JacksOrBetterMatchesTheStandardFrequencies) {
  const HandCounts counts = CountHands(ListName::Jacks);
  EXPECT_EQ(counts.total, 2598960u);
  ExpectCounts(counts, {{WinningHand::RoyalFlush, 4},
                        {WinningHand::StraightFlush, 36},
                        {WinningHand::FourOfAKind, 624},
                        {WinningHand::FullHouse, 3744},
                        {WinningHand::Flush, 5108},
                        {WinningHand::Straight, 10200},
                        {WinningHand::ThreeOfAKind, 54912},
                        {WinningHand::DoublePair, 123552},
                        {WinningHand::JacksOrBetter, 337920},
                        {WinningHand::None, 2062860}});
}

TEST(HandCounterTest, BonusListsSplitTheFoursAndTheDealPaysLowPairs) {
  const HandCounts bonus = CountHands(ListName::DoubleDoubleBonus);
  const HandCounts draw = CountHands(ListName::ThreeWayDraw);
  const HandCounts deal = CountHands(ListName::ThreeWayDeal);
  EXPECT_EQ(bonus.perHand, draw.perHand);
  // 48 hands per four of a kind: aces with a 2, 3 or 4 kicker (12 of 48), low fours with an ace or
  // another low kicker (12 of 48 for each of 2, 3, 4), and nine ranks from 5 to K.
  ExpectCounts(bonus, {{WinningHand::FourAcesWithAny234, 12},
                       {WinningHand::FourAces, 36},
                       {WinningHand::Four2s3s4swithAce234, 36},
                       {WinningHand::Four2s3s4s, 108},
                       {WinningHand::Four5sThroughKs, 432},
                       {WinningHand::None, 2062860}});
  // One pair of 3..10: 8 ranks x 84480; the pair of 2s stays None with the high-card hands.
  ExpectCounts(deal, {{WinningHand::PairThreeToTen, 675840}, {WinningHand::None, 1302540 + 84480}});
  EXPECT_EQ(deal.total, 2598960u);
}

TEST(HandCounterTest, DeucesWildCountsDerivedFromTheRules) {
  const HandCounts counts = CountHands(ListName::Deuces);
  EXPECT_EQ(counts.total, 2598960u);
  ExpectCounts(counts, {{WinningHand::FourDeuces, 48},
                        {WinningHand::FiveOfAKind, 4 * 12},
                        {WinningHand::WildRoyalFlush, 4 * 4 * 5},
                        {WinningHand::RoyalFlush, 4},
                        {WinningHand::StraightFlush, 36},         // deuces count as 2s in this first test
                        {WinningHand::FullHouse, 3744},           // no deuce test claims a full house
                        {WinningHand::FullHouseDeuce, 4 * 66 * 36},  // one deuce, two natural pairs
                        {WinningHand::FourOfAKind, 12 * 44},      // natural fours with a natural kicker
                        {WinningHand::FourOfAKindDeuce, 4 * 12 * 4 * 44 + 6 * 12 * 6 * 44 + 4 * 1056},
                        {WinningHand::Flush, 4 * (792 - 8)},      // no deuce, not a straight or royal flush
                        {WinningHand::Straight, 8 * 1020},        // no deuce: windows 3-7 to 10-A
                        {WinningHand::ThreeOfAKind, 12 * 4 * 55 * 16}});
}

// Draw Blue restricted to the hands that hold the ace of clubs (the first card of a fresh deck).
TEST(HandCounterTest, DrawBlueOnHandsWithTheAceOfClubs) {
  const HandCounts counts = CountHands(ListName::ThreeWayBlue, 0, 0, 1);
  EXPECT_EQ(counts.total, 18009460u);  // 51 choose 6
  ExpectCounts(counts, {{WinningHand::FourAcesThree234, 12},    // every such hand holds all four aces
                        {WinningHand::SevenCardStraightFlush, 1},  // A-7 of clubs
                        {WinningHand::RoyalFlush, 28},             // royal clubs and two of 8 other clubs
                        {WinningHand::StraightFlushwithSevenCards, 0},
                        {WinningHand::StraightwithSevenCards, 0}});
}

}  // namespace
}  // namespace vpcount
