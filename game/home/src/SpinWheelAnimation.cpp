// The wheel turns by the planned steps, one per wait; the stop angle is read back from the
// wheel, so a wheel that did not start on a boundary still lands on a segment.
#include "home/SpinWheelAnimation.h"

#include "core/LocalPlayer.h"
#include "engine/Button.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "home/HomeSceneUIHandler.h"
#include "home/PendingPrize.h"
#include "home/PrizeTables.h"
#include "home/SpinPlan.h"
#include "platform/HubFx.h"
#include "platform/PlatformLinks.h"

namespace home {

// Runs the prize wheel's panel from opening to payout. Awake finds the scene objects, and each
// lookup may fail, so later code tests the pointers before using them. Display arms a single spin
// through Allow; StartSpin uses it up and starts the Spin routine, which settles the prize first
// and then turns the wheel one step per wait. Labels and prize both read the table for the stored
// level.
void SpinWheelAnimation::Awake() {
  instance = this;
  SpinWheelPanel = gameObject().FindChild("SpinwheelPanel");
  wheel = gameObject().FindChild("SpinwheelPanel/Wheel");
  SpinWheelCancelButton = gameObject().FindChild("SpinwheelPanel/SpinWheelCancelButton");
  SpinWheelButtonEnable = gameObject().FindChild("SpinwheelPanel/SpinWheelButtonEnable");
  if (SpinWheelPanel) animator = SpinWheelPanel->GetComponent<engine::Animation>();
  if (SpinWheelButtonEnable) Animator = SpinWheelButtonEnable->GetComponent<engine::Animation>();
  for (std::size_t i = 0; i < SpinWheelText.size() && wheel; ++i)
    if (auto* label = wheel->FindChild("Label" + std::to_string(i))) SpinWheelText[i] = label->GetComponent<engine::Text>();
  SetLabels();
}

void SpinWheelAnimation::OnDestroy() {
  // Display can hand the instance to another wheel, so only the current holder clears it.
  if (instance == this) instance = nullptr;
}

std::span<const std::int64_t> SpinWheelAnimation::GetSpinWheelBounsArray() {
  return PrizeTables::WheelPrizes(PrizeTables::StoredLevel());
}

void SpinWheelAnimation::SetLabels() {
  auto prizes = GetSpinWheelBounsArray();
  // Stops at the shorter of the two lists, so surplus labels keep their old text.
  for (std::size_t i = 0; i < SpinWheelText.size() && i < prizes.size(); ++i)
    if (SpinWheelText[i]) SpinWheelText[i]->text = std::to_string(prizes[i]);
}

void SpinWheelAnimation::Display() {
  if (SpinWheelPanel) {
    SpinWheelPanel->SetActive(true);
    SpinWheelPanel->transform.scale = {1, 1};
  }
  Allow = true;
  instance = this;
  if (SpinWheelCancelButton) {
    if (auto* button = SpinWheelCancelButton->GetComponent<engine::Button>()) {
      // Display runs on every opening; without this, one click would call CancelSpinWheel once per
      // past opening.
      button->RemoveAllListeners();
      button->AddListener([this] { CancelSpinWheel(); });
    }
    SpinWheelCancelButton->SetActive(true);
  }
  if (SpinWheelButtonEnable) SpinWheelButtonEnable->SetActive(true);
  if (Animator) Animator->Play("Idle");
  SetLabels();
}

void SpinWheelAnimation::OnSpinButtonClicked() {
  StartSpin(engine::Random::Range(SpinPlan::kMinRandomVal, SpinPlan::kMaxRandomVal + 1));
}

void SpinWheelAnimation::StartSpin(std::int32_t stepCount) {
  if (SpinWheelCancelButton) SpinWheelCancelButton->SetActive(false);
  // Allow is set again only by Display, so a second click during a spin starts no second routine.
  if (!Allow) return;
  Allow = false;
  RandomVal = stepCount;
  StartCoroutine(Spin());
}

void SpinWheelAnimation::CancelSpinWheel() {
  // A spin click while the panel is closing is then ignored.
  Allow = false;
  platform::HubFx::Click();
  if (animator) animator->Play("Close");
}

void SpinWheelAnimation::Hide() {
  if (SpinWheelPanel) SpinWheelPanel->SetActive(false);
}

void SpinWheelAnimation::PauseAnimation() {
  if (Animator) Animator->Stop();
}

void SpinWheelAnimation::Turn(float degrees) {
  // Wraps past a full turn: 350 plus a step of 30 gives 380, stored as 20.
  if (wheel) wheel->transform.rotationZ = SpinPlan::Normalize(wheel->transform.rotationZ + degrees);
}

engine::Routine SpinWheelAnimation::Spin() {
  const auto steps = SpinPlan::Steps(RandomVal);
  // Landing replays the same additions Turn makes below, from the same starting angle, so nothing
  // else may rotate the wheel during the spin.
  const std::int32_t landing = SpinPlan::Landing(wheel ? wheel->transform.rotationZ : 0.f, steps);
  const std::int64_t prize = GetSpinWheelBounsArray()[static_cast<std::size_t>(SpinPlan::SegmentAt(landing))];
  // The prize is decided and stored with the spin's time before the wheel moves.
  core::LocalPlayer::Get().SpinWheelTime = engine::Time::Now();
  PendingPrize::Wheel().Decide(prize);
  for (const SpinStep& step : steps) {
    platform::HubFx::Play(step.clip);
    Turn(step.angles);
    TimeInterval = step.wait;
    co_await engine::WaitForSeconds{TimeInterval};
  }
  // The landing can lie beyond the angle the steps reach, so the wheel is set to the one that
  // chose the prize. A landing of 360 is written as 0, and SegmentAt also counts it as segment 0.
  if (wheel) wheel->transform.rotationZ = SpinPlan::Normalize(static_cast<float>(landing));
  PendingPrize::Wheel().Credit();
  platform::HubFx::Toast("You Won " + std::to_string(prize), 2);
  if (HomeSceneUIHandler::Instance) HomeSceneUIHandler::Instance->updateUI();
  co_await engine::WaitForSeconds{1};
  if (SpinWheelButtonEnable) SpinWheelButtonEnable->SetActive(false);
  if (animator) animator->Play("Close");
  platform::PlatformLinks::Get().UpdateUserSeesion();
}

}  // namespace home
