// The table's settlement routine: names both hands, plays out the outcome of each bet with its
// credits, counters and animations, pays the level-up bonus and hands the table back.
#include <string>

#include "TableFx.h"
#include "core/DailyTasks.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "crazy4/OfflineTable.h"
#include "crazy4/Scoring.h"
#include "crazy4/TableLinks.h"
#include "engine/Random.h"

namespace crazy4 {
namespace {

using core::LocalPlayer;

engine::Text* FirstChildText(engine::GameObject* parent, std::size_t index) {
  if (!parent || index >= parent->childCount()) return nullptr;
  engine::GameObject* part = parent->GetChild(index);
  engine::GameObject* label = part->childCount() > 0 ? part->GetChild(0) : part;
  return label->GetComponent<engine::Text>();
}

void Speak(OfflineTable& table, const std::string& phrase) {
  if (!phrase.empty()) table.StartCoroutine(TableLinks::Get().TexttoSpeech(phrase));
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

void OfflineTable::ShowResultMessage(const std::string& message) {
  if (ResultTxtParent && ResultTxtParent->childCount() > 2) ResultTxtParent->GetChild(2)->SetActive(true);
  if (auto* text = FirstChildText(ResultTxtParent, 2)) text->text = message;
}

engine::Routine OfflineTable::CalculateResult() {
  // Step 1: both hands named.
  RoundStakes stakes{tableBets.ValueOf(kAnteBox), tableBets.ValueOf(kPlayBox), tableBets.ValueOf(kSuperBox),
                     tableBets.Contains(kQueensUp), tableBets.ValueOf(kQueensUp)};
  plan_ = Settlement::Decide(stakes, PlayerHand(), DealerHand());
  core::DailyTasks::CountRoundPlayed();
  if (tableBets.Contains(kQueensUp)) core::DailyTasks::CountQueensUpBet();
  std::int64_t totalwins = 0;
  if (ResultTxtParent) ResultTxtParent->SetActive(true);
  if (auto* text = FirstChildText(ResultTxtParent, 0)) text->text = plan_.dealerName;
  if (auto* text = FirstChildText(ResultTxtParent, 1)) text->text = plan_.playerName;
  if (auto* text = FirstChildText(ResultTxtParent, 2)) text->text.clear();
  co_await engine::WaitForSeconds{1.5f};

  // Step 2: Ante and Play against the dealer.
  HighlightHand(DealerCards, DealerHand(), plan_.dealerscore);
  if (plan_.main != MainOutcome::Folded) ShowResultMessage(plan_.message);
  switch (plan_.main) {
    case MainOutcome::Folded: break;
    case MainOutcome::DealerNotQualified:
    case MainOutcome::Tie:
      totalwins += plan_.mainCredit;
      Speak(*this, plan_.speech);
      AddBet(plan_.mainCredit);
      LocalPlayer::PushCountLocal += 1;
      LocalPlayer::GamePlayedOfflineLocal += 1;
      LocalPlayer::SaveLocalPlayer();
      co_await SHowPushAnimation(0);
      co_await engine::WaitForSeconds{0.2f};
      break;
    case MainOutcome::PlayerWins:
      LocalPlayer::_lastwin = 0;
      Speak(*this, plan_.speech);
      LocalPlayer::WinsCount += 1;
      core::DailyTasks::CountRoundWon();
      core::GameRewards::playerStats.MaxWinNo += 1;
      LocalPlayer::WinsCountLocal += 1;
      LocalPlayer::GamePlayedOfflineLocal += 1;
      LocalPlayer::SaveLocalPlayer();
      co_await SHowWinAntePlay();
      co_await engine::WaitForSeconds{0.2f};
      SetFirstHandFlag(plan_.scorewin);
      if (core::GameRewards::instance) core::GameRewards::instance->SaveRewardData();
      totalwins += plan_.mainCredit;
      AddBet(plan_.mainCredit);
      break;
    case MainOutcome::DealerWins:
      LocalPlayer::_lastwin += 1;
      Speak(*this, plan_.speech);
      LocalPlayer::LoseCount += 1;
      core::GameRewards::playerStats.MpPlayedNo += 1;
      LocalPlayer::LoseCountLocal += 1;
      LocalPlayer::GamePlayedOfflineLocal += 1;
      LocalPlayer::SaveLocalPlayer();
      co_await SHowLoseAntePlay();
      co_await engine::WaitForSeconds{0.2f};
      break;
  }

  // Step 3: Super Bonus on the player's hand.
  switch (plan_.super) {
    case SideOutcome::Win:
      totalwins += plan_.superCredit;
      AddBet(plan_.superCredit);
      co_await SHowWinSuperBonus(plan_.superFactor);
      break;
    case SideOutcome::Push:
      totalwins += plan_.superCredit;
      AddBet(plan_.superCredit);
      co_await SHowPushSuperBonus();
      break;
    default:
      co_await SHowLoseSuperBonus();
      break;
  }
  co_await engine::WaitForSeconds{0.2f};

  // Step 4: Queens Up on the player's hand, played or folded.
  if (tableBets.Contains(kQueensUp)) {
    LocalPlayer::BonusPlayCount += 1;
    LocalPlayer::BonusPlayLocalCount += 1;
    LocalPlayer::SaveLocalPlayer();
    if (plan_.queens == SideOutcome::Lose) {
      co_await SHowLoseQueensUp();
      co_await engine::WaitForSeconds{0.2f};
    } else if (plan_.queens == SideOutcome::Win) {
      LocalPlayer::BonusFoldCount += 1;
      LocalPlayer::BonusFoldLocalCount += 1;
      LocalPlayer::SaveLocalPlayer();
      totalwins += plan_.queensCredit;
      AddBet(plan_.queensCredit);
      co_await SHowWinQueensUp(plan_.queensFactor);
      co_await engine::WaitForSeconds{0.2f};
    }
  }

  // Step 5: level progress, the round's total, and the table handed back. The profile is
  // saved here so no credit of the round is lost if the game closes before the next save.
  AppendRoundProgress();
  if (TotalWins) TotalWins->text = "$" + std::to_string(totalwins);
  LocalPlayer::SaveLocalPlayer();
  gameends();
  StartCoroutine(TableLinks::Get().UpdateUserSeesion());
}

void OfflineTable::AppendRoundProgress() {
  // Copies: the level-up handler may refresh the table, and Play shares Ante's list.
  std::vector<std::int32_t> chips;
  for (const auto& [key, bet] : tableBets)
    if (bet.lineChip) chips.insert(chips.end(), bet.lineChip->begin(), bet.lineChip->end());
  for (std::int32_t chip : chips) LocalPlayer::AppendProgress(chip + 1, [this] { OnLevelUp(); });
}

void OfflineTable::OnLevelUp() {
  const std::int64_t level = LocalPlayer::level;
  const int r = engine::Random::Range(1, static_cast<int>(std::min<std::int64_t>(level, 1 << 30)));
  const std::int64_t bonus = static_cast<std::int64_t>(r) * 500 + 5000;
  LocalPlayer::balance += bonus;
  AddBet(0);
  if (LocalPlayer::Activetask1 == 0) LocalPlayer::Dailyunlocktask = true;
  LocalPlayer::SaveLocalPlayer();
  StartCoroutine([]() -> engine::Routine {
    if (core::GameRewards::instance) core::GameRewards::instance->CheckforRewardStatus();
    co_await engine::NextFrame{};
  }());
  fx::ShowDialog("Congratulations!\nNew Level unlocked.\n +" + std::to_string(bonus) + " Bonus Chips");
}

// ---------------------------------------------------------------- outcome animations

engine::Routine OfflineTable::SHowWinAntePlay() {
  SetWinText(kAnte, "$" + std::to_string(tableBets.ValueOf(kAnteBox)));
  SetWinText(kPlay, "$" + std::to_string(tableBets.ValueOf(kPlayBox)));
  ChipsFromStack(kAnteBox, AnimatedAnteChipParent);
  ChipsFromStack(kAnteBox, AnimatedPlayChipParent);
  co_await engine::WaitForSeconds{1};
  ChipsToRack(kAnteBox, AnimatedAnteChipParent);
  ChipsToRack(kAnteBox, AnimatedPlayChipParent);
}

engine::Routine OfflineTable::SHowLoseAntePlay() {
  SetWinText(kAnte, "$0");
  SetWinText(kPlay, "$0");
  ChipsToStack(kAnteBox, AnimatedAnteChipParent);
  // A folded round has no Play chips to take.
  if (tableBets.Contains(kPlayBox)) ChipsToStack(kAnteBox, AnimatedPlayChipParent);
  co_await engine::WaitForSeconds{0.01f};
}

engine::Routine OfflineTable::SHowPushAnimation(float /*factor*/) {
  LocalPlayer::SaveLocalPlayer();
  SetWinText(kAnte, "Push");
  SetWinText(kPlay, "Push");
  ChipsToRack(kAnteBox, AnimatedAnteChipParent);
  ChipsToRack(kAnteBox, AnimatedPlayChipParent);
  co_await engine::WaitForSeconds{1};
}

engine::Routine OfflineTable::SHowWinSuperBonus(float factor) {
  const float winnings = (factor - 1.0f) * static_cast<float>(tableBets.ValueOf(kSuperBox));
  SetWinText(kSuper, "$" + Settlement::FloatText(winnings));
  ChipsFromStack(kSuperBox, AnimatedSuperChipParent);
  co_await engine::WaitForSeconds{0.01f};
  ChipsToRack(kSuperBox, AnimatedSuperChipParent);
}

engine::Routine OfflineTable::SHowPushSuperBonus() {
  SetWinText(kSuper, "Push");
  ChipsToRack(kSuperBox, AnimatedSuperChipParent);
  co_await engine::WaitForSeconds{0.01f};
}

engine::Routine OfflineTable::SHowLoseSuperBonus() {
  SetWinText(kSuper, "$0");
  ChipsToStack(kSuperBox, AnimatedSuperChipParent);
  co_await engine::WaitForSeconds{0.01f};
}

engine::Routine OfflineTable::SHowWinQueensUp(std::int32_t factor) {
  const std::int64_t queens = tableBets.ValueOf(kQueensUp);
  SetWinText(kQueens, "$" + std::to_string(static_cast<std::int64_t>(factor - 1) * queens));
  ChipsFromStack(kQueensUp, AnimatedQueensChipParent);
  ChipsToRack(kQueensUp, AnimatedQueensChipParent);
  co_await engine::WaitForSeconds{1};
}

engine::Routine OfflineTable::SHowLoseQueensUp() {
  SetWinText(kQueens, "$0");
  ChipsToStack(kQueensUp, AnimatedQueensChipParent);
  co_await engine::WaitForSeconds{0.01f};
}

}  // namespace crazy4
