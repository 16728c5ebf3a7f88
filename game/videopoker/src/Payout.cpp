// Paying a named hand: the credit, the win or loss count, and its sound and spoken phrase.
#include "videopoker/Payout.h"

#include <algorithm>

#include "core/Coins.h"
#include "core/DailyTasks.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/MachineNames.h"
#include "platform/PlatformLinks.h"
#include "videopoker/RoundPays.h"
#include "videopoker/TournamentMachineRound.h"
#include "videopoker/UIManager.h"
#include "videopoker/VP_GameModeLoader.h"
#include "videopoker/WinningHandMessages.h"

namespace videopoker {

using core::LocalPlayer;

namespace {
// Values a named hand from the game, stake and multiplier in CurrentGameSetup, announces it and
// credits the coins. Five-card games do all this in one PayoutCalculation call. Three Ways Action
// is called for stages 1, 2 and 3 in that order; total and iterationStates collect the results,
// and the credit follows at the third. Both ways end in CreditRound, which updates the statistics,
// the shown win and the balance.
constexpr int kWinClip = 0;
constexpr int kLossClip = 1;
}  // namespace

void Payout::Awake() {
  currentgameSetup = gameObject().GetComponent<CurrentGameSetup>();
  if (auto* object = engine::GameObject::Require(names::kUIManager)) uiManager = object->GetComponent<UIManager>();
}

void Payout::Announce(bool win) {
  if (VP_GameModeLoader::instance != nullptr) VP_GameModeLoader::instance->PlayClip(win ? kWinClip : kLossClip);
  platform::PlatformLinks::Get().TexttoSpeech(win ? "You Win!" : "You lose!");
}

std::int64_t Payout::TableValue(WinningHand winningHand) const {
  return FiveCardTableValue(currentgameSetup->game, winningHand, currentgameSetup->betAmount,
                            currentgameSetup->betMultiplier);
}

RoundResult Payout::HandResult(WinningHand winningHand) const {
  const std::int64_t credit =
      FiveCardCredit(currentgameSetup->game, winningHand, currentgameSetup->betAmount, currentgameSetup->betMultiplier);
  // A round counts as won exactly when it credits something, so a hand worth 0 is a loss even if
  // it has a name.
  return {credit, credit != 0};
}

std::int64_t Payout::PayoutCalculation(WinningHand winningHand) {
  // Three Ways Action is paid by stages in PayoutCalculationThreewayAction, so nothing is
  // announced or credited for it here.
  if (currentgameSetup == nullptr || currentgameSetup->game == GameType::ThreeWaysAction) return 0;
  const RoundResult result = HandResult(winningHand);
  Announce(result.won);
  CreditRound(result);
  return result.credited;
}

std::int64_t Payout::StageCredit(WinningHand winningHand, std::int32_t iteration) const {
  return ThreeWayStageCredit(winningHand, currentgameSetup->betAmount, iteration);
}

std::int64_t Payout::PayoutCalculationThreewayAction(WinningHand winningHand, std::int32_t iteration) {
  if (currentgameSetup == nullptr || iteration < 1 || iteration > 3) return grandTotal;
  // Stages count from 1 and the arrays from 0. The range check above keeps this index within 0 to
  // 2.
  const auto stage = static_cast<std::size_t>(iteration - 1);
  // The first stage clears the credits of the previous round. The win flags need no clearing, as
  // each stage overwrites its own.
  if (iteration == 1) total = {0, 0, 0};
  const std::int64_t value = StageCredit(winningHand, iteration);
  if (value != 0) {
    if (uiManager != nullptr) {
      uiManager->SetPayoutNames(kStageWinColour, WinningHandMessages::GetWinningHandMessage(winningHand) + " !",
                                iteration);
    }
    Announce(true);
    iterationStates[stage] = true;
  } else {
    if (uiManager != nullptr) uiManager->SetPayoutNames(kStageLossColour, "Game Over", iteration);
    Announce(false);
    iterationStates[stage] = false;
  }
  total[stage] = value;
  if (iteration == 3) {
    // Stage credits of 40, 0 and 100 are paid as one credit of 140, and the round counts as a
    // single win because at least one stage won.
    const RoundResult round = ThreeWayStagesSoFar(3);
    // The sum is set only here, so calls for stages one and two return the value it already had.
    grandTotal = round.credited;
    CreditRound(round);
  }
  return grandTotal;
}

// Folds one stage into the result: won stays true once a stage has paid, and the returned
// reference allows calls to be chained.
RoundResult& RoundResult::Add(std::int64_t stageCredit) {
  credited = core::coins::Add(credited, stageCredit);
  won = won || stageCredit != 0;
  return *this;
}

RoundResult Payout::ThreeWayStagesSoFar(int stages) const {
  RoundResult result;
  // A count outside 0 to 3 is clamped, so 0 gives an empty result and larger counts stop at the
  // third stage.
  for (std::size_t stage = 0; stage < static_cast<std::size_t>(std::clamp(stages, 0, 3)); ++stage) {
    result.credited = core::coins::Add(result.credited, total[stage]);
    result.won = result.won || iterationStates[stage];
  }
  return result;
}

void Payout::CountRound(const RoundResult& result) {
  auto& stats = core::GameRewards::playerStats;
  // Each round adds to either the win or the loss counts, so this must run once per round and not
  // once per stage.
  if (result.won) {
    LocalPlayer::Get().WinsCount += 1;
    core::DailyTasks::CountRoundWon();
    stats.MaxWinNo += 1;
  } else {
    LocalPlayer::Get().LoseCount += 1;
    stats.MpPlayedNo += 1;
  }
  stats.TwinAmt = core::coins::Add(stats.TwinAmt, result.credited);
}

void Payout::CreditRound(const RoundResult& result) {
  if (!TournamentMachineRound::Playing()) CountRound(result);  // tournament rounds count in no statistic
  // Losing rounds come through here too, which brings the shown win down to 0 while adding 0
  // leaves the balance as it was.
  currentgameSetup->SetTotalWinAmount(result.credited);
  // The stake was already taken in TotalBetCalculation, so the credit is simply added to what is
  // left.
  currentgameSetup->SetBalanceAmount(core::coins::Add(currentgameSetup->BalanceAmount(), result.credited));
}

}  // namespace videopoker
