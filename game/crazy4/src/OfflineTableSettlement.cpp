// The table's settlement: names both hands, books each bet's credits and counters once (from
// the routine, or at once when the player leaves), plays out the outcome animations, completes
// a full level bar with its bonus and hands the table back.
#include <string>

#include "TableChildren.h"
#include "TableFx.h"
#include "core/DailyTasks.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "core/RoundHistory.h"
#include "crazy4/OfflineTable.h"
#include "crazy4/Scoring.h"
#include "engine/Random.h"
#include "platform/PlatformLinks.h"

namespace crazy4 {
namespace {

using core::LocalPlayer;

void Speak(const std::string& phrase) {
  if (!phrase.empty()) platform::PlatformLinks::Get().TexttoSpeech(phrase);
}

void SetFirstHandFlag(std::int32_t scorewin) {
  auto& task = core::GameRewards::RewardsTaskVariable;
  switch (scorewin) {
    case Scoring::FLUSH: task.FirstFlush = true; break;
    case Scoring::STRAIGHT: task.FirstStraight = true; break;
    case Scoring::THREEOFAKIND: task.FirstThreeKind = true; break;
    case Scoring::STRAIGHTFLUSH: task.FirstStraightFlush = true; break;
    default: break;
  }
}

}  // namespace

void OfflineTable::PlanRound() {
  if (booking_.planned) return;
  booking_.planned = true;
  roundBets_ = {tableBets.ValueOf(kAnteBox), tableBets.ValueOf(kSuperBox), tableBets.ValueOf(kQueensUp),
                tableBets.ValueOf(kPlayBox)};
  // A fold has lost the Ante and the Super Bonus; only the Queens Up is left to settle.
  if (isFold) {
    if (auto* bet = tableBets.Find(kAnteBox)) bet->betValue = 0;
    if (auto* bet = tableBets.Find(kSuperBox)) bet->betValue = 0;
  }
  RoundStakes stakes{tableBets.ValueOf(kAnteBox), tableBets.ValueOf(kPlayBox), tableBets.ValueOf(kSuperBox),
                     tableBets.Contains(kQueensUp), tableBets.ValueOf(kQueensUp)};
  plan_ = Settlement::Decide(stakes, PlayerHand(), DealerHand());
  core::DailyTasks::CountRoundPlayed();
  if (tableBets.Contains(kQueensUp)) core::DailyTasks::CountQueensUpBet();
  totalwins_ = 0;
}

void OfflineTable::BookMain() {
  if (booking_.main) return;
  booking_.main = true;
  switch (plan_.main) {
    case MainOutcome::Folded: return;
    case MainOutcome::DealerNotQualified:
    case MainOutcome::Tie:
      LocalPlayer::Get().PushCountLocal += 1;
      break;
    case MainOutcome::PlayerWins:
      LocalPlayer::Get()._lastwin = 0;
      LocalPlayer::Get().WinsCount += 1;
      core::DailyTasks::CountRoundWon();
      core::GameRewards::playerStats.MaxWinNo += 1;
      LocalPlayer::Get().WinsCountLocal += 1;
      SetFirstHandFlag(plan_.scorewin);
      if (core::GameRewards::instance) core::GameRewards::instance->SaveRewardData();
      break;
    case MainOutcome::DealerWins:
      LocalPlayer::Get()._lastwin += 1;
      LocalPlayer::Get().LoseCount += 1;
      core::GameRewards::playerStats.MpPlayedNo += 1;
      LocalPlayer::Get().LoseCountLocal += 1;
      break;
  }
  LocalPlayer::Get().GamePlayedOfflineLocal += 1;
  totalwins_ += plan_.mainCredit;
  AddBet(plan_.mainCredit);
  LocalPlayer::Get().SaveLocalPlayer();
}

void OfflineTable::BookSuper() {
  if (booking_.super) return;
  booking_.super = true;
  if (plan_.super != SideOutcome::Win && plan_.super != SideOutcome::Push) return;
  totalwins_ += plan_.superCredit;
  AddBet(plan_.superCredit);
}

void OfflineTable::BookQueens() {
  if (booking_.queens) return;
  booking_.queens = true;
  if (!tableBets.Contains(kQueensUp)) return;
  LocalPlayer::Get().BonusPlayCount += 1;
  LocalPlayer::Get().BonusPlayLocalCount += 1;
  if (plan_.queens == SideOutcome::Win) {
    LocalPlayer::Get().BonusFoldCount += 1;
    LocalPlayer::Get().BonusFoldLocalCount += 1;
    totalwins_ += plan_.queensCredit;
    AddBet(plan_.queensCredit);
  }
  LocalPlayer::Get().SaveLocalPlayer();
}

// The level, the save and the sync of a settled round; the round is over once this ran.
void OfflineTable::BookRoundEnd() {
  if (!booking_.dealt) return;
  core::RoundHistory::Shared().Add(RoundRecordOf());
  booking_ = {};
  AppendRoundProgress();
  LocalPlayer::Get().SaveLocalPlayer();
  platform::PlatformLinks::Get().UpdateUserSeesion();
}

engine::Routine OfflineTable::CalculateResult() {
  // Step 1: both hands named.
  PlanRound();
  if (ResultTxtParent) ResultTxtParent->SetActive(true);
  if (auto* text = FirstChildText(ResultTxtParent, 0)) text->text = plan_.dealerName;
  if (auto* text = FirstChildText(ResultTxtParent, 1)) text->text = plan_.playerName;
  if (auto* text = FirstChildText(ResultTxtParent, 2)) text->text.clear();
  co_await engine::WaitForSeconds{1.5f};

  // Step 2: Ante and Play against the dealer. Each step credits and counts before it plays
  // its animation, so leaving during the animation loses nothing.
  HighlightHand(DealerCards, DealerHand(), plan_.dealerscore);
  if (plan_.main != MainOutcome::Folded) ShowResultMessage(plan_.message);
  BookMain();
  Speak(plan_.speech);
  switch (plan_.main) {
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
  BookSuper();
  switch (plan_.super) {
    case SideOutcome::Win: co_await SHowWinSuperBonus(plan_.superFactor); break;
    case SideOutcome::Push: co_await SHowPushSuperBonus(); break;
    default: co_await SHowLoseSuperBonus(); break;
  }
  co_await engine::WaitForSeconds{0.2f};

  // Step 4: Queens Up on the player's hand, played or folded.
  BookQueens();
  if (tableBets.Contains(kQueensUp)) {
    if (plan_.queens == SideOutcome::Lose) {
      co_await SHowLoseQueensUp();
      co_await engine::WaitForSeconds{0.2f};
    } else if (plan_.queens == SideOutcome::Win) {
      co_await SHowWinQueensUp(plan_.queensFactor);
      co_await engine::WaitForSeconds{0.2f};
    }
  }

  // Step 5: level, the round's total, and the table handed back.
  if (TotalWins) TotalWins->text = Dollars(totalwins_);
  BookRoundEnd();
  gameends();
}

// Table rounds keep the progress built at the machines; a bar they left full completes the
// level here, as the machines' next hand would.
void OfflineTable::AppendRoundProgress() {
  if (LocalPlayer::Get().CompleteFullLevel()) OnLevelUp();
}

void OfflineTable::OnLevelUp() {
  const std::int64_t level = LocalPlayer::Get().level;
  const int r = engine::Random::Range(1, static_cast<int>(std::min<std::int64_t>(level, 1 << 30)));
  const std::int64_t bonus = static_cast<std::int64_t>(r) * 500 + 5000;
  LocalPlayer::Get().balance += bonus;
  AddBet(0);
  if (LocalPlayer::Get().Activetask1 == 0) LocalPlayer::Get().Dailyunlocktask = true;
  LocalPlayer::Get().SaveLocalPlayer();
  StartCoroutine([]() -> engine::Routine {
    if (core::GameRewards::instance) core::GameRewards::instance->CheckforRewardStatus();
    co_await engine::NextFrame{};
  }());
  fx::ShowDialog("Congratulations!\nNew Level unlocked.\n +" + std::to_string(bonus) + " Bonus Chips");
}

}  // namespace crazy4
