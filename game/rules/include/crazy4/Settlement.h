// What one table round pays, decided from the bets and the two hands alone: the outcome of the
// Ante and Play bets against the dealer, of the Super Bonus and of the Queens Up bet, with the
// amounts credited and the texts the table shows for them. The table's round books it and its
// screen plays it out with its animations; nothing here touches the balance.
#pragma once

#include <cstdint>
#include <string>

#include "crazy4/Model.h"

namespace crazy4 {

// The stakes of one round as they stand at settlement. A folded round has ante 0 and no play.
struct RoundStakes {
  std::int64_t ante = 0;
  std::int64_t play = 0;
  std::int64_t super = 0;
  bool hasQueens = false;  // a Queens Up record exists (its amount may be 0)
  std::int64_t queens = 0;
};

enum class MainOutcome { Folded, DealerNotQualified, Tie, PlayerWins, DealerWins };
enum class SideOutcome { None, Win, Push, Lose };

struct SettlementPlan {
  std::int32_t dealerscore = 0;
  std::int32_t scorewin = 0;
  std::string dealerName;  // the result panel's hand names
  std::string playerName;

  MainOutcome main = MainOutcome::Folded;
  std::int64_t mainCredit = 0;  // Ante and Play together, stakes included
  std::string message;          // result message; empty for a folded round
  std::string speech;           // spoken phrase; empty for a folded round
  std::string anteText;         // the win texts of the Ante and Play spots
  std::string playText;

  SideOutcome super = SideOutcome::Lose;
  float superFactor = 0;
  std::int64_t superCredit = 0;
  std::string superText;  // a win shows the winnings without the stake

  SideOutcome queens = SideOutcome::None;  // None: no Queens Up record, or one of 0
  std::int32_t queensFactor = 0;
  std::int64_t queensCredit = 0;
  std::string queensText;

  std::int64_t totalwins = 0;
};

class Settlement {
 public:
  Settlement() = delete;

  // `player` and `dealer` hold five cards each.
  static SettlementPlan Decide(const RoundStakes& stakes, Hand player, Hand dealer);

  // The Super Bonus payout: the stake as a 32-bit float times the factor in 32-bit float
  // arithmetic, truncated toward zero (held within the 64-bit range).
  static std::int64_t SuperPay(std::int64_t super, float factor);
  // An amount as the table prints it: "$" and the game's short form ("$1.5T"), as its chips
  // show theirs.
  static std::string Dollars(std::int64_t amount);
};

}  // namespace crazy4
