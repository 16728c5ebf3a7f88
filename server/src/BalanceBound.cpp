// The bound computed once from the games' own pay tables and stakes.
#include "server/BalanceBound.h"

#include <algorithm>
#include <limits>

#include "crazy4/GameValues.h"
#include "crazy4/HandClasses.h"
#include "videopoker/PayTables.h"
#include "videopoker/RoundPays.h"

namespace server {
namespace {

int64_t LargestMachinePay() {
  using namespace videopoker;
  int64_t largest = 0;
  for (GameType game : {GameType::JacksOrBetter, GameType::DeuceWild, GameType::DoubleDoubleBonus}) {
    for (int hand = 0; hand < kWinningHandCount; ++hand)
      largest = std::max(largest, FiveCardCredit(game, static_cast<WinningHand>(hand), kLargestMachineStake,
                                                 paytables::kMaxMultiplier));
  }
  // Three Way Action pays each of its three stages.
  int64_t threeWay = 0;
  for (int stage = 1; stage <= 3; ++stage) {
    int64_t best = 0;
    for (int hand = 0; hand < kWinningHandCount; ++hand)
      best = std::max(best, ThreeWayStageCredit(static_cast<WinningHand>(hand), kLargestMachineStake, stage));
    threeWay += best;
  }
  return std::max(largest, threeWay);
}

int64_t LargestTablePay() {
  using crazy4::GameValues;
  int64_t top = *std::max_element(GameValues::MaxValue.begin(), GameValues::MaxValue.end());
  // Ante and Play (three antes) won at factor 2, the Super Bonus (an ante) on four aces and Queens
  // Up on four of a kind; one unit more covers the Super Bonus's 32-bit float product rounding up.
  int64_t units = 2 * (1 + 3) + static_cast<int64_t>(crazy4::SuperBonusFactors::SUPERFOURACES) +
                  crazy4::HandPoints::FOUROFAKIND + 1;
  return top * units;
}

}  // namespace

int64_t LargestRoundPay() {
  static const int64_t largest = std::max(LargestMachinePay(), LargestTablePay());
  return largest;
}

int64_t UnboundedRounds() {
  return std::numeric_limits<int64_t>::max() / LargestRoundPay() - 1;
}

int64_t GrowthBound(int64_t rounds) {
  if (rounds < 0) rounds = 0;
  return rounds >= UnboundedRounds() ? 0 : (rounds + 1) * LargestRoundPay();
}

}  // namespace server
