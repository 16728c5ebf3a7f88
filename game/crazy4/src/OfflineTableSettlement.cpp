// The table's settlement on screen: names both hands, has the round book each bet's credits
// and counters before its outcome animation plays, shows a completed level's bonus and hands
// the table back.
#include <string>

#include "TableChildren.h"
#include "TableFx.h"
#include "core/GameRewards.h"
#include "core/RoundHistory.h"
#include "crazy4/OfflineTable.h"
#include "platform/PlatformLinks.h"

namespace crazy4 {
namespace {

void Speak(const std::string& phrase) {
  if (!phrase.empty()) platform::PlatformLinks::Get().TexttoSpeech(phrase);
}

}  // namespace

void OfflineTable::EndRound(TableRound::RoundEnd end) {
  if (end.record) core::RoundHistory::Shared().Add(*end.record);
  RefreshBalance();
  if (end.levelBonus > 0) OnLevelUp(end.levelBonus);
  if (end.ended && !tournament) platform::PlatformLinks::Get().UpdateUserSeesion();
}

engine::Routine OfflineTable::CalculateResult() {
  // Step 1: both hands named.
  const SettlementPlan& plan = round_.Plan();
  if (ResultTxtParent) ResultTxtParent->SetActive(true);
  if (auto* text = FirstChildText(ResultTxtParent, 0)) text->text = plan.dealerName;
  if (auto* text = FirstChildText(ResultTxtParent, 1)) text->text = plan.playerName;
  if (auto* text = FirstChildText(ResultTxtParent, 2)) text->text.clear();
  co_await engine::WaitForSeconds{1.5f};

  // Step 2: Ante and Play against the dealer. Each step credits and counts before it plays
  // its animation, so leaving during the animation loses nothing.
  HighlightHand(DealerCards, round_.DealerHand(), plan.dealerscore);
  if (plan.main != MainOutcome::Folded) ShowResultMessage(plan.message);
  round_.BookMain();
  RefreshBalance();
  Speak(plan.speech);
  switch (plan.main) {
    case MainOutcome::Folded: break;
    case MainOutcome::DealerNotQualified:
    case MainOutcome::Tie:
      co_await SHowPushAnimation(0);
      co_await engine::WaitForSeconds{0.2f};
      break;
    case MainOutcome::PlayerWins:
      co_await SHowWinAntePlay();
      co_await engine::WaitForSeconds{0.2f};
      break;
    case MainOutcome::DealerWins:
      co_await SHowLoseAntePlay();
      co_await engine::WaitForSeconds{0.2f};
      break;
  }

  // Step 3: Super Bonus on the player's hand.
  round_.BookSuper();
  RefreshBalance();
  switch (plan.super) {
    case SideOutcome::Win: co_await SHowWinSuperBonus(plan.superFactor); break;
    case SideOutcome::Push: co_await SHowPushSuperBonus(); break;
    default: co_await SHowLoseSuperBonus(); break;
  }
  co_await engine::WaitForSeconds{0.2f};

  // Step 4: Queens Up on the player's hand, played or folded.
  round_.BookQueens();
  RefreshBalance();
  if (Bets().Contains(kQueensUp)) {
    if (plan.queens == SideOutcome::Lose) {
      co_await SHowLoseQueensUp();
      co_await engine::WaitForSeconds{0.2f};
    } else if (plan.queens == SideOutcome::Win) {
      co_await SHowWinQueensUp(plan.queensFactor);
      co_await engine::WaitForSeconds{0.2f};
    }
  }

  // Step 5: level, the round's total (a tournament's as the server paid it), and the table
  // handed back.
  EndRound(round_.BookRoundEnd());
  if (TotalWins) TotalWins->text = Settlement::Dollars(round_.TotalWins());
  gameends();
}

void OfflineTable::OnLevelUp(std::int64_t bonus) {
  StartCoroutine([]() -> engine::Routine {
    if (core::GameRewards::instance) core::GameRewards::instance->CheckforRewardStatus();
    co_await engine::NextFrame{};
  }());
  fx::ShowDialog("Congratulations!\nNew Level unlocked.\n +" + std::to_string(bonus) + " Bonus Chips");
}

}  // namespace crazy4
