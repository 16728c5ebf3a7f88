// Pay tables and outcome rules of one round.
#include "crazy4/Settlement.h"

#include <cmath>
#include <limits>

#include "core/Coins.h"
#include "core/AmountText.h"
#include "crazy4/Rules.h"
#include "crazy4/Scoring.h"

namespace crazy4 {
namespace {

// Settles one round by deciding the main bets, the Super Bonus and Queens Up in turn, all written
// into one shared plan. Decide scores and names both hands, then calls the three steps. DecideMain
// must run before DecideSuper, which reads the main outcome. Credits include the returned stake,
// while the dollar texts show only the gain.
void DecideMain(const RoundStakes& stakes, Hand player, Hand dealer, SettlementPlan& plan) {
  plan.anteText = "$0";
  plan.playText = "$0";
  if (stakes.ante < 1) {
    plan.main = MainOutcome::Folded;
    return;
  }
  std::int64_t both = core::coins::Add(stakes.ante, stakes.play);
  // Qualification is tested before the hands are compared, so the main bets are returned even when
  // an unqualified dealer holds the better hand.
  if (!Rules::DealerQualify(dealer)) {
    plan.main = MainOutcome::DealerNotQualified;
    plan.message = "Dealer does not qualify";
    plan.speech = "It's a push.";
    plan.mainCredit = both;
    plan.anteText = plan.playText = "Push";
    return;
  }
  switch (Rules::CalculateScoreBankervsPlayer(dealer, player)) {
    case Rules::TIE:
      plan.main = MainOutcome::Tie;
      plan.message = "It's a tie";
      plan.speech = "It's a push.";
      plan.mainCredit = both;
      plan.anteText = plan.playText = "Push";
      break;
    case Rules::PLAYERWINS:
      plan.main = MainOutcome::PlayerWins;
      plan.message = "You win.";
      plan.speech = "You win.";
      // Twice the bets is the stake back plus an equal win. Ante 5 and Play 15 give a credit of
      // 40, with $5 and $15 as the texts.
      plan.mainCredit = core::coins::Multiply(both, 2);
      plan.anteText = Settlement::Dollars(stakes.ante);
      plan.playText = Settlement::Dollars(stakes.play);
      break;
    default:
      plan.main = MainOutcome::DealerWins;
      plan.message = "You lose.";
      plan.speech = "You lose.";
      break;
  }
}

// Below a straight the Super Bonus follows the Ante: lost when the dealer qualifies and beats
// the player, returned otherwise.
void DecideSuper(const RoundStakes& stakes, Hand player, SettlementPlan& plan) {
  if (stakes.super < 1) {
    plan.super = SideOutcome::Lose;
    plan.superText = "$0";
    return;
  }
  plan.superFactor = Scoring::CalculateSuperPoints(player);
  // A paying hand wins whatever happened to the main bets, even when the dealer won them.
  if (plan.superFactor > 0) {
    plan.super = SideOutcome::Win;
    plan.superCredit = Settlement::SuperPay(stakes.super, plan.superFactor);
    plan.superText = Settlement::Dollars(plan.superCredit - stakes.super);
  } else if (plan.main == MainOutcome::DealerWins) {
    plan.super = SideOutcome::Lose;
    plan.superText = "$0";
  } else {
    plan.super = SideOutcome::Push;
    plan.superCredit = stakes.super;
    plan.superText = "Push";
  }
}

void DecideQueens(const RoundStakes& stakes, Hand player, SettlementPlan& plan) {
  if (!stakes.hasQueens || stakes.queens < 1) return;
  plan.queensFactor = Scoring::CalculateQueensPoints(player);
  // The factor counts the stake as well, so a factor of 2 on a bet of 5 credits 10 and shows a
  // gain of 5. Anything below 1 loses the bet.
  if (plan.queensFactor < 1) {
    plan.queens = SideOutcome::Lose;
    plan.queensText = "$0";
    return;
  }
  plan.queens = SideOutcome::Win;
  plan.queensCredit = core::coins::Multiply(plan.queensFactor, stakes.queens);
  plan.queensText = Settlement::Dollars(core::coins::Multiply(plan.queensFactor - 1, stakes.queens));
}

}  // namespace

SettlementPlan Settlement::Decide(const RoundStakes& stakes, Hand player, Hand dealer) {
  SettlementPlan plan;
  plan.dealerscore = Scoring::CalculatePoints(dealer);
  plan.scorewin = Scoring::CalculatePoints(player);
  plan.dealerName = Rules::CalculateNamePlus(plan.dealerscore, dealer);
  plan.playerName = Rules::CalculateNamePlus(plan.scorewin, player);
  DecideMain(stakes, player, dealer, plan);
  DecideSuper(stakes, player, plan);
  DecideQueens(stakes, player, plan);
  plan.totalwins = core::coins::Add(core::coins::Add(plan.mainCredit, plan.superCredit), plan.queensCredit);
  return plan;
}

std::int64_t Settlement::SuperPay(std::int64_t super, float factor) {
  float pay = static_cast<float>(super) * factor;
  // 2^63 is the first float past the 64-bit range.
  if (!(pay < 9.2233720368547758e18f)) return pay > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
  return static_cast<std::int64_t>(std::trunc(pay));
}

std::string Settlement::Dollars(std::int64_t amount) { return "$" + core::amounts::ToKMBT(amount); }

}  // namespace crazy4
