// The figures of a session review: luck against skill, in exact coins. Per round the coach gives
// the expected credit of the best play and of the player's choices; then, exactly,
//   coins won = best play's expectation - cost of mistakes + luck,
// with coins won = credited - staked, the best play's expectation = best credit - staked, the
// cost of mistakes = best credit - chosen credit, and luck = credited - chosen credit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "coach/CoinFraction.h"

namespace coach {

struct ReviewRound {
  std::int64_t staked = 0;    // every coin the round took
  std::int64_t credited = 0;  // every coin it paid back
  CoinFraction bestCredit;    // the expected credit of the best play, in coins
  CoinFraction chosenCredit;  // the expected credit of the player's choices, in coins
};

struct CostlyDecision {
  std::size_t round = 0;  // index into the reviewed rounds
  CoinFraction cost;
};

struct SessionFigures {
  std::size_t rounds = 0;
  std::int64_t coinsWon = 0;  // negative for a loss
  CoinFraction bestExpected;  // the best play's expected coins won
  CoinFraction mistakes;      // never negative
  CoinFraction luck;
  // The player's expected credit as a share of the best play's, in percent (100 with no stake).
  double achievedPercent = 100;
  std::vector<CostlyDecision> costliest;  // up to three, costliest first, ties by round
  // Cumulative after each round: coins won, the player's expectation, the best play's.
  std::vector<double> coinsLine, chosenLine, bestLine;
};

// nullopt when an exact sum would overflow (far beyond any session the history keeps) or a
// round credits more than a 64-bit total.
std::optional<SessionFigures> ReviewSession(std::span<const ReviewRound> rounds);

// Whether a choice cost at least 1% of the round's stake (the history's mark).
bool CostlyChoice(const ReviewRound& round);

}  // namespace coach
