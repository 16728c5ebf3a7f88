// The pay tables of the four machines, as data: each entry is a factor of the per-hand stake.
// Five-card machines list the factor at multiplier 1; the factor at multiplier m is that base
// times m squared, except the royal flush at m = 5, which pays 20000 (not 6250).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "videopoker/WinningHand.h"

namespace videopoker {

struct PayTableEntry {
  WinningHand hand;
  std::int64_t baseFactor;  // at multiplier 1
};

struct StagePayTableEntry {
  WinningHand hand;
  std::array<std::int64_t, 3> stageFactors;  // deal, draw, Draw Blue
};

namespace paytables {

inline constexpr int kMinMultiplier = 1;
inline constexpr int kMaxMultiplier = 5;
inline constexpr std::int64_t kRoyalFlushAtMaxMultiplier = 20000;

// Rows in the order the machines show them, best first.
inline constexpr std::array<PayTableEntry, 9> kJacksOrBetter = {{
    {WinningHand::RoyalFlush, 250},
    {WinningHand::StraightFlush, 50},
    {WinningHand::FourOfAKind, 25},
    {WinningHand::FullHouse, 9},
    {WinningHand::Flush, 6},
    {WinningHand::Straight, 4},
    {WinningHand::ThreeOfAKind, 3},
    {WinningHand::DoublePair, 2},
    {WinningHand::JacksOrBetter, 1},
}};

// The wild hand and its natural twin pay the same.
inline constexpr std::array<PayTableEntry, 16> kDeucesWild = {{
    {WinningHand::RoyalFlush, 250},
    {WinningHand::FourDeuces, 25},
    {WinningHand::WildRoyalFlush, 12},
    {WinningHand::FiveOfAKind, 9},
    {WinningHand::StraightFlushDeuce, 6},
    {WinningHand::StraightFlush, 6},
    {WinningHand::FourOfAKindDeuce, 3},
    {WinningHand::FourOfAKind, 3},
    {WinningHand::FullHouseDeuce, 3},
    {WinningHand::FullHouse, 3},
    {WinningHand::FlushDeuce, 3},
    {WinningHand::Flush, 3},
    {WinningHand::StraightDeuce, 2},
    {WinningHand::Straight, 2},
    {WinningHand::ThreeOfAKindDeuce, 1},
    {WinningHand::ThreeOfAKind, 1},
}};

inline constexpr std::array<PayTableEntry, 13> kDoubleDoubleBonus = {{
    {WinningHand::RoyalFlush, 250},
    {WinningHand::FourAcesWithAny234, 400},
    {WinningHand::Four2s3s4swithAce234, 160},
    {WinningHand::FourAces, 160},
    {WinningHand::Four2s3s4s, 80},
    {WinningHand::StraightFlush, 50},
    {WinningHand::Four5sThroughKs, 50},
    {WinningHand::FullHouse, 9},
    {WinningHand::Flush, 6},
    {WinningHand::Straight, 4},
    {WinningHand::ThreeOfAKind, 3},
    {WinningHand::DoublePair, 1},
    {WinningHand::JacksOrBetter, 1},
}};

// Three Way Action pays each stage from its own column; FlushwithSevenCards and every hand not
// listed pay 0.
inline constexpr std::array<StagePayTableEntry, 19> kThreeWayAction = {{
    {WinningHand::RoyalFlush, {4000, 800, 160}},
    {WinningHand::StraightFlush, {500, 100, 100}},
    {WinningHand::FourAcesWithAny234, {1000, 400, 0}},
    {WinningHand::Four2s3s4swithAce234, {400, 160, 0}},
    {WinningHand::FourAces, {400, 160, 40}},
    {WinningHand::Four2s3s4s, {200, 80, 20}},
    {WinningHand::Four5sThroughKs, {100, 50, 10}},
    {WinningHand::FullHouse, {25, 9, 4}},
    {WinningHand::Flush, {15, 6, 3}},
    {WinningHand::Straight, {9, 4, 2}},
    {WinningHand::ThreeOfAKind, {5, 3, 1}},
    {WinningHand::DoublePair, {4, 1, 0}},
    {WinningHand::JacksOrBetter, {2, 1, 0}},
    {WinningHand::PairThreeToTen, {1, 0, 0}},
    {WinningHand::FourAcesThree234, {0, 0, 4000}},
    {WinningHand::Four234ThreeA234, {0, 0, 2000}},
    {WinningHand::SevenCardStraightFlush, {0, 0, 800}},
    {WinningHand::FourOfAKindThreeOfAKind, {0, 0, 400}},
    {WinningHand::DoublePairJAUp, {0, 0, 2}},
}};

// The factor of a five-card table for a hand at a multiplier; 0 for a hand not in the table, None,
// or a multiplier outside 1..5.
std::int64_t FiveCardFactor(std::span<const PayTableEntry> table, WinningHand hand, int betMultiplier);
// The Three Way Action factor of a hand at a stage (1 deal, 2 draw, 3 Draw Blue); 0 outside 1..3.
std::int64_t StageFactor(WinningHand hand, int iteration);

}  // namespace paytables
}  // namespace videopoker
