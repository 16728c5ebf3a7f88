// Task targets climb ladders: each SetRewards either keeps a task's target, sets the first
// one, or (after a collection) moves it to the next step; CheckforRewardStatus then compares
// the counters with the targets.
#include "core/GameRewards.h"

#include <algorithm>
#include <limits>

#include "core/CommonExtensions.h"
#include "core/Coins.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "core/RankRequest.h"
#include "core/ValueText.h"
#include "engine/Log.h"
#include "records/OtherPlayerHeader.h"

namespace core {
namespace {

// Runs the player's reward tasks: it loads their records from the profile, sets targets, compares
// counters with them and writes the records back. GetRewardData empties the task list and
// SetRewards fills it, while CheckforRewardStatus visits only as many tasks as the list holds, so
// SetRewards must run between the two. Task numbers are shared by the texts, reward values,
// statuses and conditions, so a task must keep the same number in all of them. Rank answers come
// in through OnRankingReady and are read by the next condition check.
constexpr std::int64_t kUnranked = 999999;

template <class T>
bool Unset(T target) {
  // A negative target means none was set yet; zero counts as a set target.
  return target < 0;
}

// The shared shape of the level and table tasks: a complete task keeps its target, an unset
// one gets the first, a collected one steps on and starts over.
template <class T, class Next>
T Ladder(std::int32_t& status, T& target, T first, Next next) {
  if (Unset(target)) return target = first;
  if (status == RewardStatus::Complete) return target;
  if (status == RewardStatus::Collected) target = next(target);
  status = RewardStatus::NotComplete;
  return target;
}

// Picks the target from the total bet rather than from the previous target, so a large bet can
// skip several steps. A complete task keeps its target until it is collected.
std::int64_t BetTarget(std::int32_t& status, std::int64_t& target, std::int64_t bet) {
  const auto& ladder = GameRewards::kBetLadder;
  if (status == RewardStatus::Complete && !Unset(target)) return target;
  for (std::size_t i = 0; i + 1 < ladder.size(); ++i) {
    // The lower bound is inclusive and the upper one is not: a total exactly on a step aims at the
    // next one, so the new target is above what was already bet.
    if (ladder[i] <= bet && bet < ladder[i + 1]) {
      target = ladder[i + 1];
      status = RewardStatus::NotComplete;
      return target;
    }
  }
  // Past the last step the ladder ends there: one more task at the top, then it stays collected.
  if (bet >= ladder.back()) {
    // The total already covers the top step, so the new task can complete at the next check. Once
    // collected, the target equals the top and its status is left alone.
    if (target != ladder.back()) {
      target = ladder.back();
      status = RewardStatus::NotComplete;
    }
    return ladder.back();
  }
  return ladder[1];
}

std::int64_t RankTarget(std::int32_t& status, std::int64_t& target) {
  const auto& ladder = GameRewards::kRankLadder;
  if (status == RewardStatus::Complete && !Unset(target)) return target;
  if (Unset(target)) {
    target = ladder.front();
    status = RewardStatus::NotComplete;
    return target;
  }
  if (status == RewardStatus::Collected) {
    // Lower ranks are better, so the next step is the first ladder entry below the current target.
    // That holds only while the ladder is listed from high to low.
    auto smaller = std::find_if(ladder.begin(), ladder.end(), [&](std::int64_t rank) { return rank < target; });
    if (smaller != ladder.end()) target = *smaller;
    if (target > 1) status = RewardStatus::NotComplete;
    else target = 1;
    return target;
  }
  if (target <= 1) {
    target = 1;
    status = RewardStatus::Complete;
  }
  return target;
}

// Mystery boxes and bonuses: the target is the next multiple of 10 above the claims already
// rewarded; collecting a target counts it as rewarded, so the next target is 10 further on.
std::int64_t ClaimTarget(std::int32_t& status, std::int64_t& target, std::int64_t& rewarded) {
  if (status == RewardStatus::Complete && !Unset(target)) return target;
  if (status == RewardStatus::Collected && target > rewarded) rewarded = target;
  std::int64_t base = std::max<std::int64_t>(rewarded, 0);
  // With 0 rewarded the target is 10; collecting it makes the rewarded count 10 and the target 20.
  // A count of 13 also gives 20.
  target = base - base % 10 + 10;
  status = RewardStatus::NotComplete;
  return target;
}

// The prize grows by half with each ladder position: 20000 for the first, 30000 for the second,
// 45000 for the third. A target not on the ladder pays as the first.
std::int64_t RankReward(std::int64_t target) {
  const auto& ladder = GameRewards::kRankLadder;
  auto at = std::find(ladder.begin(), ladder.end(), target);
  auto position = at == ladder.end() ? 0 : static_cast<std::int32_t>(at - ladder.begin());
  return GameRewards::GetIncrementValue(20000, 50, position, true);
}

template <class R>
void OverwriteFromProfile(R& record, const std::string& text, const char* key) {
  // Resetting first keeps values of an earlier load from showing through where the text is empty
  // or lacks a field.
  record = R{};
  if (text.empty()) return;
  if (auto status = engine::json::Overwrite(record, text); !status)
    engine::Log::Warn(std::string("Reward record \"") + key + "\" is not readable (" + status.error +
                      "); the fields it could not give keep their initial values");
}

}  // namespace

void GameRewards::Awake() {
  instance = this;
  CompletedRewads.clear();
  RewardValues.clear();
}

void GameRewards::OnDestroy() {
  // Cleared only if it still points here, so a newer instance that has claimed it stays in place.
  if (instance == this) instance = nullptr;
}

void GameRewards::GetRewardData() {
  RewardsTask.clear();
  OverwriteFromProfile(RewardsTaskVariable, LocalPlayer::Get().RewardData, "_rewarddata");
  OverwriteFromProfile(RewardStatusEnum, LocalPlayer::Get().RewardDataStatus, "_rewardsatus");
  OverwriteFromProfile(Rewardprevious, LocalPlayer::Get().RewardDataPevious, "_rewardprevious");
  OverwriteFromProfile(playerStats, LocalPlayer::Get().PlayerStats, "_playerstats");
}

void GameRewards::SaveRewardData() {
  LocalPlayer::Get().RewardData = engine::json::Write(RewardsTaskVariable);
  LocalPlayer::Get().RewardDataStatus = engine::json::Write(RewardStatusEnum);
  LocalPlayer::Get().RewardDataPevious = engine::json::Write(Rewardprevious);
  LocalPlayer::Get().PlayerStats = engine::json::Write(playerStats);
  // The profile is saved last, after all four records have been written into it as text.
  LocalPlayer::Get().SaveLocalPlayer();
}

// Settles every target and rebuilds the texts and reward values. Calling it again is harmless to
// open tasks, but a collected one can move to its next target, so a collection must be recorded in
// the status before this runs.
const std::map<int, std::string>& GameRewards::SetRewards() {
  RewardValues.clear();
  RewardsTask.clear();
  auto& s = RewardStatusEnum;
  auto& p = Rewardprevious;
  auto kmb = [](std::int64_t n) { return CommonExtensions::ToKMB(n); };

  // Levels go from 2 to 5, then on in fives: 2 / 5 + 1 is 1, times 5 is 5, and from 5 the same sum
  // gives 10.
  std::int64_t level = Ladder(s.task1, p.LevelToset, std::int64_t{2}, [](std::int64_t t) { return (t / 5 + 1) * 5; });
  RewardsTask[0] = "Reach level " + std::to_string(level);
  RewardsTask[1] = "Bet- " + kmb(BetTarget(s.task2, p.Betamount, RewardsTaskVariable.Bet)) + " Chips";
  std::int64_t unlock = Ladder(s.task3, p.tablesunlocked, std::int64_t{1}, [](std::int64_t t) { return t + 1; });
  RewardsTask[2] = "Unlock " + kmb(unlock) + " Tables";
  // Setting the lowest bit keeps the targets odd: 1 leads to 2 | 1 = 3, and 3 to 4 | 1 = 5.
  std::int32_t played = Ladder(s.task4, p.PlayedTables, std::int32_t{1}, [](std::int32_t t) { return (t + 1) | 1; });
  RewardsTask[3] = "Play " + kmb(played) + " Tables";
  RewardsTask[4] = "First Flush";
  RewardsTask[5] = "First Straight Flush";
  RewardsTask[6] = "First Three Of A Kind";
  RewardsTask[7] = "First Straight";
  std::int64_t rank = RankTarget(s.task9, p.ranktoset);
  RewardsTask[8] = "Rank " + std::to_string(rank) + " on  weekly leaderboard.";
  RewardsTask[9] = "Login Facebook";
  // The profile's count is passed by reference as the number already rewarded, and ClaimTarget may
  // raise it. ConditionHolds compares the target with a different counter, the one in the reward
  // data.
  RewardsTask[10] =
      "Claim " + kmb(ClaimTarget(s.task11, p.ClaimMystery, LocalPlayer::Get().MysteryCount)) + " Mystery Boxes";
  RewardsTask[11] = "Claim " + kmb(ClaimTarget(s.task12, p.ClaimBonus, LocalPlayer::Get().BonusCount)) + " Bonuses";

  for (int key = 0; key < kTaskCount; ++key) RewardValues[key] = key == 8 ? RankReward(rank) : kTaskReward;
  return RewardsTask;
}

bool GameRewards::ConditionHolds(int key) const {
  const RewardData& d = RewardsTaskVariable;
  const RewardPreviousTask& p = Rewardprevious;
  switch (key) {
    case 0: return LocalPlayer::Get().level >= p.LevelToset;
    case 1: return d.Bet >= p.Betamount;
    case 2: return d.TablesUnlocked >= p.tablesunlocked;
    case 3: return static_cast<std::int64_t>(p.Roomindex.size()) >= p.PlayedTables;
    case 4: return d.FirstFlush;
    case 5: return d.FirstStraightFlush;
    case 6: return d.FirstThreeKind;
    case 7: return d.FirstStraight;
    // A rank of 0 never passes; otherwise a lower number is better, so the test is "at most".
    case 8: return d.rank != 0 && d.rank <= p.ranktoset;
    case 9: return LocalPlayer::Get().PlayerFBonServer;
    case 10: return d.MysteryCount >= p.ClaimMystery;
    case 11: return d.BonusCount >= p.ClaimBonus;
    default: return false;
  }
}

const std::vector<int>& GameRewards::CheckforRewardStatus() {
  RewardsTaskVariable.TablesUnlocked = GameVar::UnlockedTableCount(LocalPlayer::Get().level);
  // The answer is handled by OnRankingReady, so this check may still work with the rank known
  // before.
  if (!LocalPlayer::Get().serverID.empty())
    RankRequest::Current().RequestOwnRank(LocalPlayer::Get().serverID, &OnRankingReady);
  CompletedRewads.clear();
  const int visited = std::min(static_cast<int>(RewardsTask.size()), kTaskCount);
  for (int key = 0; key < visited; ++key) {
    std::int32_t& status = RewardStatusEnum.Of(key);
    // A collected task stays collected until SetRewards moves it on. A complete task whose
    // condition no longer holds keeps its status but is left out of the returned list.
    if (!ConditionHolds(key) || status == RewardStatus::Collected) continue;
    status = RewardStatus::Complete;
    CompletedRewads.push_back(key);
  }
  return CompletedRewads;
}

// Counts what could be collected without changing a status or asking for the rank. Tasks already
// complete count even if SetRewards has not filled the list; open ones are tested only within the
// list.
int GameRewards::CollectableCount() {
  RewardsTaskVariable.TablesUnlocked = GameVar::UnlockedTableCount(LocalPlayer::Get().level);
  const int visited = std::min(static_cast<int>(RewardsTask.size()), kTaskCount);
  int count = 0;
  for (int key = 0; key < kTaskCount; ++key) {
    const std::int32_t status = RewardStatusEnum.Of(key);
    if (status == RewardStatus::Complete || (key < visited && status != RewardStatus::Collected && ConditionHolds(key)))
      ++count;
  }
  return count;
}

void GameRewards::OnRankingReady() {
  if (!GameVar::PlayerData) return;
  auto rank = ValueText::ParseInt32(GameVar::PlayerData->message);
  if (!rank) {
    engine::Log::Warn("The server's rank answer \"" + GameVar::PlayerData->message +
                      "\" is not a whole number; the last known rank is kept");
    return;
  }
  // A 0 from the server is stored as a very large rank, because lower numbers count as better.
  RewardsTaskVariable.rank = *rank == 0 ? kUnranked : *rank;
}

// Adds the percentage repeatedly, each time on the grown value: 20000 at 50 percent with a count
// of 2 gives 30000, then 45000. Without dontdecrease the count drops by one first, so the same
// call stops at 30000. Fractions are cut at each step, and a count of zero or less returns the
// base value.
std::int64_t GameRewards::GetIncrementValue(std::int64_t basevalue, std::int32_t percentincrement,
                                            std::int32_t rewardcount, bool dontdecrease) {
  if (!dontdecrease) --rewardcount;
  for (std::int32_t i = 0; i < rewardcount; ++i) {
    std::int64_t scaled = coins::Multiply(basevalue, percentincrement);
    // A product past the range stays at the top: a hundredth of the saturated value would not.
    if (scaled == std::numeric_limits<std::int64_t>::max()) return scaled;
    basevalue = coins::Add(basevalue, scaled / 100);
  }
  return basevalue;
}

}  // namespace core
