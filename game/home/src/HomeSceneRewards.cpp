// The task list is rebuilt from the task holder on every showing; collecting pays the shown
// amount and saves the new status with the new balance in one write.
#include "home/HomeSceneRewards.h"

#include <algorithm>

#include "core/CommonExtensions.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "core/ValueText.h"
#include "home/HomeSceneUIHandler.h"
#include "home/RewardBar.h"
#include "home/Saving.h"
#include "platform/HubFx.h"
#include "platform/PlatformLinks.h"

namespace home {
namespace {

using core::CommonExtensions;
using core::GameRewards;
using core::LocalPlayer;
using core::RewardStatus;

// Gives the filled share as text, capped at 1: 3 of 12 gives 0.25 and 15 of 10 gives 1. A target
// of zero or less gives 0, which also avoids the division. RebuildBars parses the text back into a
// number.
std::string Fraction(double done, double target) {
  double fill = target > 0 ? std::min(done / target, 1.0) : 0.0;
  return core::ValueText::FormatFloat(static_cast<float>(fill));
}

// Only the fill is capped. The label keeps the real count, so a task done beyond its target shows
// a full bar with a count above the target.
std::pair<std::string, std::string> Counted(std::int64_t done, std::int64_t target) {
  return {CommonExtensions::ToKMB(done) + "/" + CommonExtensions::ToKMB(target),
          Fraction(static_cast<double>(done), static_cast<double>(target))};
}

std::pair<std::string, std::string> Flag(bool set) { return {set ? "1/1" : "0/1", set ? "1" : "0"}; }

}  // namespace

void HomeSceneRewards::Awake() {
  panel = gameObject().FindChild("RewardsPanel");
  RewardPrefab = gameObject().FindChild("RewardPrefab");
  rewardContainer = engine::GameObject::Require("RewardsPanel/Board/Scroll/Content");
  if (auto* balance = engine::GameObject::Require("RewardsPanel/Board/Balance")) Balance = balance->GetComponent<engine::Text>();
}

// Without a task holder this returns before setting initialized_, so the next Display tries again.
void HomeSceneRewards::InitilizerewardData() {
  if (!GameRewards::instance) return;
  TaskToset = GameRewards::instance->SetRewards();
  // The vector must have its length before GetallRewardStatus runs, because that loop copies only
  // as many entries as the vector already holds.
  AllrewardStatus.assign(TaskToset.size(), RewardStatus::NotComplete);
  GetallRewardStatus();
  initialized_ = true;
}

void HomeSceneRewards::Display() {
  if (!initialized_) InitilizerewardData();
  isActive = true;
  if (panel) panel->SetActive(true);
  showReward();
  if (Balance) Balance->text = "$" + CommonExtensions::ToMBT(LocalPlayer::Get().balance);
  if (HomeSceneUIHandler::Instance) HomeSceneUIHandler::Instance->updateUI();
}

void HomeSceneRewards::Hide() {
  isActive = false;
  platform::HubFx::Click();
  if (panel) panel->SetActive(false);
}

// The order matters: the holder first re-checks which tasks are complete, then its statuses are
// copied here, and only then are the bars built from the copies.
void HomeSceneRewards::showReward() {
  if (GameRewards::instance) GameRewards::instance->CheckforRewardStatus();
  GetallRewardStatus();
  RebuildBars();
}

// AllrewardStatus is this panel's working copy of the holder's statuses. The loop stops at the
// shorter of the list and kTaskCount, so a longer task list keeps NotComplete for its extra
// entries.
void HomeSceneRewards::GetallRewardStatus() {
  for (std::size_t k = 0; k < AllrewardStatus.size() && k < GameRewards::kTaskCount; ++k)
    AllrewardStatus[k] = GameRewards::RewardStatusEnum.Of(static_cast<int>(k));
}

// Writes the whole copy back, not just the changed entry, under the same bounds as the read.
void HomeSceneRewards::SetAllrewardStatus() {
  for (std::size_t k = 0; k < AllrewardStatus.size() && k < GameRewards::kTaskCount; ++k)
    GameRewards::RewardStatusEnum.Of(static_cast<int>(k)) = AllrewardStatus[k];
}

// Returns the label and the fill, both as text, for the task at this position in TaskToset. The
// case numbers therefore have to match the order in which the holder lists its tasks; an index
// without a case gives an empty label and an empty bar.
std::pair<std::string, std::string> HomeSceneRewards::GetProgressText(int index) {
  const auto& d = GameRewards::RewardsTaskVariable;
  const auto& p = GameRewards::Rewardprevious;
  switch (index) {
    case 0:
      return {std::to_string(LocalPlayer::Get().level.get()) + "/" + std::to_string(p.LevelToset),
              Fraction(static_cast<double>(LocalPlayer::Get().level), static_cast<double>(p.LevelToset))};
    case 1: return Counted(d.Bet, p.Betamount);
    case 2: return Counted(LocalPlayer::Get().TableSPUnlockNO, p.tablesunlocked);
    case 3: {
      auto joined = static_cast<std::int64_t>(p.Roomindex.size());
      return {std::to_string(joined) + "/" + std::to_string(p.PlayedTables),
              Fraction(static_cast<double>(joined), static_cast<double>(p.PlayedTables))};
    }
    // The flags play sets, which the completion check reads too.
    case 4: return Flag(d.FirstFlush);
    case 5: return Flag(d.FirstStraightFlush);
    case 6: return Flag(d.FirstThreeKind);
    case 7: return Flag(d.FirstStraight);
    // A smaller rank is better and 0 never counts as reached, so the bar is either full or empty.
    // With a target of 100, rank 40 fills it while rank 250 or 0 leaves it empty.
    case 8: return {"Rank " + CommonExtensions::ToKMB(d.rank), d.rank != 0 && d.rank <= p.ranktoset ? "1" : "0"};
    case 9: return Flag(LocalPlayer::Get().PlayerFBonServer);
    case 10: return Counted(d.MysteryCount, p.ClaimMystery);
    case 11: return Counted(d.BonusCount, p.ClaimBonus);
    default: return {"", "0"};
  }
}

void HomeSceneRewards::RebuildBars() {
  if (!rewardContainer || !RewardPrefab || !GameRewards::instance) return;
  // The test comes before the decrement takes effect in the body, so an unsigned index runs from
  // the last child down to 0 and an empty container is skipped.
  for (std::size_t i = rewardContainer->childCount(); i-- > 0;) {
    auto* old = rewardContainer->GetChild(i);
    // Destroyed objects go only at the end of the frame, so the old bars are hidden first to keep
    // them from showing behind the new ones.
    old->SetActive(false);
    engine::GameObject::Destroy(old);
  }
  // The 16 added to the prefab's height is the gap between bars. The same figure sets the content
  // height, so positions and scroll range agree.
  const float rowHeight = RewardPrefab->transform.size.y + 16;
  const int count = static_cast<int>(TaskToset.size());
  rewardContainer->transform.size.y = rowHeight * static_cast<float>(count);
  for (int key = 0; key < count; ++key) {
    auto& bar = engine::GameObject::Instantiate(*RewardPrefab, rewardContainer);
    bar.SetName("RewardBar" + std::to_string(key));
    bar.SetActive(true);
    bar.transform.position = {0, rowHeight * static_cast<float>(key)};
    auto [progress, fill] = GetProgressText(key);
    auto status = AllrewardStatus[static_cast<std::size_t>(key)];
    std::int32_t barStatus = status == RewardStatus::Complete ? RewardBar::Complete
                             : status == RewardStatus::Collected ? RewardBar::Claimed
                                                                  : RewardBar::Open;
    // The amount and index given to the bar are what its collect button uses, so the label, the
    // value and the key must all belong to the same task.
    if (auto* rewardBar = bar.GetComponent<RewardBar>())
      rewardBar->SetRewardTask(TaskToset[key], GameRewards::instance->RewardValues[key], progress,
                               core::ValueText::ParseFloat(fill).value_or(0), barStatus, key);
  }
}

// Pays a task once. Index and status are checked against the panel's copy before anything changes,
// and a task that is open or already claimed only gets a toast.
void HomeSceneRewards::onRewardsCollectClick(int rewardsIndex, std::int64_t rewardamount) {
  platform::HubFx::Click();
  if (rewardsIndex < 0 || rewardsIndex >= static_cast<int>(AllrewardStatus.size())) return;
  auto& status = AllrewardStatus[static_cast<std::size_t>(rewardsIndex)];
  if (status == RewardStatus::Collected) {
    platform::HubFx::Toast("You have already Completed this task", 2);
    return;
  }
  if (status != RewardStatus::Complete) {
    platform::HubFx::Toast("This task is not yet complete", 2);
    return;
  }
  // The reference points into AllrewardStatus, so this change is what SetAllrewardStatus carries
  // to the holder. It has to happen before the save below, or the store would get the reward with
  // the task still collectable.
  status = RewardStatus::Collected;
  SetAllrewardStatus();
  // A negative amount adds nothing, so collecting can never lower the balance.
  LocalPlayer::Get().balance += std::max<std::int64_t>(rewardamount, 0);
  GameRewards::playerStats.RewardNo += 1;
  // The claimed status and the reward reach the store in the same write.
  SaveProfileNow();
  platform::PlatformLinks::Get().UpdateUserSeesion();
  platform::HubFx::Toast("You have recieved $" + std::to_string(rewardamount) + " chips", 2);
  // Fetches the tasks again and rebuilds the bars, so the collected one shows its new state. This
  // reassigns AllrewardStatus, so the status reference above must not be used past this point.
  InitilizerewardData();
  showReward();
}

}  // namespace home
