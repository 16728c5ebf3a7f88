// Each badge asks the feature behind its button, without side effects beyond what the hub's
// own checks do (the mystery gift's delay is drawn once and stored either way).
#include "home/HubBadges.h"

#include <chrono>

#include "core/DailyTasks.h"
#include "core/GameRewards.h"
#include "core/KeptRounds.h"
#include "core/LocalPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "home/MysteryGift.h"

namespace home {
namespace {

constexpr std::array<const char*, HubBadges::kCount> kButtons{"rewards", "dailytask", "spinwheel", "mystrygift"};

bool Ready(HubBadges::Badge badge) {
  using namespace std::chrono;
  switch (badge) {
    case HubBadges::Tasks: {
      auto* rewards = core::GameRewards::instance;
      if (!rewards) return false;
      // The targets are set up once per run before anything can be judged complete.
      if (rewards->RewardsTask.empty()) rewards->SetRewards();
      return rewards->AnyCollectable();
    }
    case HubBadges::Daily: return core::DailyTasks::AnyCollectable();
    case HubBadges::Spin: return core::LocalPlayer::Get().SpinWheelTime + hours(24) < engine::Time::Now();
    case HubBadges::Mystery: return MysteryGift::Available();
    default: return false;
  }
}

}  // namespace

void HubBadges::Start() {
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    badges_[i] = engine::GameObject::Require(std::string("HomeCanvas/ButtonRow/") + kButtons[i] + "/Badge");
  if (auto* mark = engine::GameObject::Require("HomeCanvas/VideoPoker/KeptRound")) mark->SetActive(core::KeptRounds::AnyMachine());
  if (auto* mark = engine::GameObject::Require("HomeCanvas/Crazy4Poker/KeptRound")) mark->SetActive(core::KeptRounds::AnyTable());
}

void HubBadges::Update() {
  for (int i = 0; i < kCount; ++i)
    if (auto* badge = badges_[static_cast<std::size_t>(i)]) badge->SetActive(Ready(static_cast<Badge>(i)));
}

bool HubBadges::Showing(Badge badge) const {
  auto* object = badges_[static_cast<std::size_t>(badge)];
  return object && object->activeInHierarchy();
}

}  // namespace home
