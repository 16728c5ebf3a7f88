// The bonus reel: filled when the panel opens, scrolled by the roll, relabelled at its stop
// so that the prize line shows the amount paid, then put back where it started.
#include "home/HomeSceneBouns.h"

#include "core/CommonExtensions.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "engine/Time.h"
#include "home/HomeSceneUIHandler.h"
#include "home/PendingPrize.h"
#include "home/PrizeTables.h"
#include "platform/HubFx.h"
#include "platform/PlatformLinks.h"

namespace home {

// Runs one bonus roll per showing of the panel. Display arms the roll and fills the reel with
// random labels, the "bouns" button starts Roll, and Roll animates the lever, scrolls the reel,
// draws the real prize, pays it, saves and closes the panel. The labels set by Display are
// decoration, since the amount paid is drawn when the reel stops. canRoll links the steps: Display
// sets it and Roll clears it.
void HomeSceneBouns::Awake() {
  panel = gameObject().FindChild("BounsPanel");
  contentPage = engine::GameObject::Find("BounsPanel/Board/Reel/Content");
  if (auto* lever = engine::GameObject::Find("BounsPanel/Board/SlotImage")) SlotImage = lever->GetComponent<engine::Image>();
  if (auto* balance = engine::GameObject::Find("BounsPanel/Board/BalanceText"))
    BalanceText = balance->GetComponent<engine::Text>();
  // Roll measures its travel from this position and returns the reel to it.
  if (contentPage) reelStart_ = contentPage->transform.position;
}

std::span<const std::int64_t> HomeSceneBouns::GetBounsArray() {
  return PrizeTables::BonusEntries(PrizeTables::StoredLevel());
}

// A table entry of 5 reads "$1000", because each entry is multiplied by the 200 coins of
// kBonusEntryCoins.
std::string HomeSceneBouns::RandomPrizeLabel(std::span<const std::int64_t> table) {
  return "$" + std::to_string(core::CommonExtensions::GetRandomSample(table) * PrizeTables::kBonusEntryCoins);
}

void HomeSceneBouns::SetEntryLabel(std::size_t index, const std::string& label) {
  if (!contentPage || index >= contentPage->childCount()) return;
  if (auto* text = contentPage->GetChild(index)->GetComponentInChildren<engine::Text>(true)) text->text = label;
}

void HomeSceneBouns::Display() {
  isActive = true;
  canRoll = true;
  if (panel) panel->SetActive(true);
  if (SlotImage && !frames.empty()) SlotImage->sprite = frames.front();
  if (BalanceText) BalanceText->text = "$" + core::CommonExtensions::ToMBT(core::LocalPlayer::Get().balance);
  // The empty check also protects the loop below: childCount() - 1 on an unsigned zero would wrap
  // to a huge index.
  if (!contentPage || contentPage->childCount() == 0) return;
  // The first entry is the template; it stays, every earlier copy goes at the end of the frame.
  for (std::size_t i = contentPage->childCount() - 1; i >= 1; --i) engine::GameObject::Destroy(contentPage->GetChild(i));
  auto table = GetBounsArray();
  // The template entry shows too, so it gets a prize of this level like every copy.
  SetEntryLabel(0, RandomPrizeLabel(table));
  const engine::GameObject& first = *contentPage->GetChild(0);
  for (int i = 0; i < kReelCopies; ++i) {
    auto& entry = engine::GameObject::Instantiate(first, contentPage);
    // Copies are stacked one template height apart: with the template at y 0 and a height of 100,
    // copy 0 stands at 100 and copy 2 at 300.
    entry.transform.position.y = first.transform.position.y + first.transform.size.y * static_cast<float>(i + 1);
    // The label is set through the new entry and not by child index, because the old copies may
    // still hold the lower indices during this frame.
    if (auto* text = entry.GetComponentInChildren<engine::Text>(true)) text->text = RandomPrizeLabel(table);
  }
}

void HomeSceneBouns::Hide() {
  isActive = false;
  if (panel) panel->SetActive(false);
}

void HomeSceneBouns::OnUIButtonClick(const std::string& btnName) {
  platform::HubFx::Click();
  if (btnName == "bouns") {
    if (!canRoll) return;
    StartCoroutine(Roll());
    // The roll is counted toward the task when it starts, before the prize is known.
    core::GameRewards::RewardsTaskVariable.BonusCount += 1;
  } else if (btnName == "back") {
    Hide();
  }
}

engine::Routine HomeSceneBouns::Roll() {
  canRoll = false;
  auto table = GetBounsArray();
  // The prize is decided and stored with the collection time before the lever moves.
  const std::int64_t prize = core::CommonExtensions::GetRandomSample(table) * PrizeTables::kBonusEntryCoins;
  core::LocalPlayer::Get().lastBounsTime = engine::Time::Now();
  PendingPrize::Bonus().Decide(prize);
  auto* hub = HomeSceneUIHandler::Instance;
  if (hub) hub->setBonusSprite = false;
  for (const std::string& frame : frames) {
    if (SlotImage) SlotImage->sprite = frame;
    co_await engine::WaitForSeconds{kFrameSeconds};
  }
  platform::HubFx::Play("bonus");
  while (contentPage && contentPage->transform.position.y > reelStart_.y - kReelTravel) {
    contentPage->transform.position.y -= kReelSpeed * engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  platform::HubFx::Stop("bonus");
  for (std::size_t i = 0; i < kRelabelled; ++i)
    SetEntryLabel(i, i == kPrizeEntry ? "$" + std::to_string(prize) : RandomPrizeLabel(table));
  PendingPrize::Bonus().Credit();
  if (contentPage) contentPage->transform.position = reelStart_;
  valuetoupdate = prize;
  platform::HubFx::Toast("You won $" + std::to_string(prize), 2.5f);
  if (hub) hub->updateUI();
  platform::PlatformLinks::Get().UpdateUserSeesion();
  co_await engine::WaitForSecondsRealtime{kCloseSeconds};
  Hide();
}

}  // namespace home
