// The rows are rewritten every frame while the panel shows: it is four rows, and the countdown
// and a midnight turn must show at once.
#include "home/HomeSceneDailyTasks.h"

#include "platform/PlatformLinks.h"

#include <algorithm>

#include "core/CommonExtensions.h"
#include "core/DailyTasks.h"
#include "core/GameRewards.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "home/HomeSceneUIHandler.h"
#include "home/Saving.h"
#include "platform/HubFx.h"

namespace home {
namespace {

using core::DailyTasks;

// Shows the daily tasks and pays them on request. Awake finds the rows and ties each collect
// button to its slot; Display and Update both go through Refresh, which asks DailyTasks for the
// current state of each slot, so the panel keeps no copy that could go stale. A collect click goes
// through DailyTasks::Collect, then saves, updates the session and redraws. Rows and labels that
// were not found are skipped.
void SetText(const engine::GameObject* row, const char* path, const std::string& text) {
  auto* child = row ? row->FindChild(path) : nullptr;
  if (auto* label = child ? child->GetComponent<engine::Text>() : nullptr) label->text = text;
}

std::string Amount(int slot, std::int64_t value) {
  // Coins read short like every amount; counts of rounds read whole.
  return slot == 0 ? core::CommonExtensions::ToKMB(value) : std::to_string(value);
}

}  // namespace

void HomeSceneDailyTasks::Awake() {
  panel = gameObject().FindChild("DailyTask");
  for (int slot = 0; slot < kRows; ++slot) {
    rows[static_cast<std::size_t>(slot)] = gameObject().FindChild("DailyTask/Board/Task" + std::to_string(slot));
    auto* button = rows[static_cast<std::size_t>(slot)]
                       ? rows[static_cast<std::size_t>(slot)]->FindChild("collectbtn")
                       : nullptr;
    // The slot is captured by value, since the loop variable is gone by the time a click arrives.
    if (auto* tap = button ? button->GetComponent<engine::Button>() : nullptr)
      tap->AddListener([this, slot] { OnCollectClick(slot); });
  }
}

void HomeSceneDailyTasks::Update() {
  // isActive records that the panel was opened; activeInHierarchy also stops the work while a
  // parent object is hidden.
  if (isActive && panel && panel->activeInHierarchy()) Refresh();
}

void HomeSceneDailyTasks::Display() {
  isActive = true;
  if (panel) panel->SetActive(true);
  // Fills the rows at once, so old texts do not show until the next Update.
  Refresh();
}

void HomeSceneDailyTasks::Hide() {
  platform::HubFx::Click();
  Close();
}

// Closes without the click sound, which Hide adds.
void HomeSceneDailyTasks::Close() {
  isActive = false;
  if (panel) panel->SetActive(false);
}

void HomeSceneDailyTasks::Refresh() {
  for (int slot = 0; slot < kRows; ++slot) ShowRow(slot);
  SetText(panel, "Board/Countdown",
          "New tasks in " + HomeSceneUIHandler::CountdownText(DailyTasks::NextReset(), engine::Time::Now()));
}

void HomeSceneDailyTasks::ShowRow(int slot) {
  const engine::GameObject* row = rows[static_cast<std::size_t>(slot)];
  if (!row) return;
  const DailyTasks::Task task = DailyTasks::Get(slot);
  // Collected is tested first, so a claimed task shows face 2 even though its goal is also
  // reached. The same number picks the button's label and its sprite.
  const int face = task.collected ? 2 : (task.reached ? 1 : 0);
  SetText(row, "TaskNameText", task.label);
  SetText(row, "RewardAmountText", task.collected ? "Claimed" : "$" + std::to_string(task.reward));
  // Progress is capped at the goal, so 13 rounds of 10 read "10/10".
  SetText(row, "progressFilltext", Amount(slot, std::min(task.progress, task.goal)) + "/" + Amount(slot, task.goal));
  SetText(row, "collectbtn/Label", std::array<const char*, 3>{"OPEN", "COLLECT", "CLAIMED"}[static_cast<std::size_t>(face)]);
  // The casts avoid integer division, which would turn 3 of 10 into 0 and not 0.3. The cap keeps
  // 13 of 10 at a full bar.
  if (auto* fill = row->FindChild("ProgressBar/Progressfill"))
    fill->GetComponent<engine::Image>()->fillAmount =
        std::min(1.f, static_cast<float>(task.progress) / static_cast<float>(task.goal));
  if (auto* button = row->FindChild("collectbtn"))
    button->GetComponent<engine::Image>()->sprite = CollectBtnSprite[static_cast<std::size_t>(face)];
}

void HomeSceneDailyTasks::OnCollectClick(int slot) {
  platform::HubFx::Click();
  const DailyTasks::Task task = DailyTasks::Get(slot);
  // Handled before Collect, so a claimed task gets its own message and not the "not yet complete"
  // one.
  if (task.collected) {
    platform::HubFx::Toast("You have already Completed this task", 2);
    return;
  }
  // A result of 0 means nothing was paid. This method does not touch the balance itself; it uses
  // the returned amount for the message.
  const std::int64_t paid = DailyTasks::Collect(slot);
  if (paid == 0) {
    platform::HubFx::Toast("This task is not yet complete", 2);
    return;
  }
  // Counted before the save below, so the counter is current when the records are written.
  core::GameRewards::playerStats.RewardNo += 1;
  // The claim and the reward reach the store in the same write.
  SaveProfileNow();
  platform::PlatformLinks::Get().UpdateUserSeesion();
  platform::HubFx::Toast("You have recieved $" + std::to_string(paid) + " chips", 2);
  Refresh();
}

}  // namespace home
