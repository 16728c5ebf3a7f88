// A bar reaches its parts by child name, so a bar copied from the template works at once.
#include "home/RewardBar.h"

#include "core/ValueText.h"
#include "engine/Button.h"
#include "engine/ComponentAt.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "home/HomeSceneRewards.h"
#include "platform/HubFx.h"

namespace home {
namespace {

// The name may be a path, such as "ProgressBar/Progressfill". Null comes back when either the
// child or its component is missing, so callers test the result before use.
template <class T>
T* Part(const engine::GameObject& bar, const char* name) {
  auto* child = bar.FindChild(name);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void RewardBar::SetRewardTask(const std::string& TaskName, std::int64_t RewardAmount, const std::string& ProgressText,
                              float Fillamount, std::int32_t barStatus, int RewardIndex) {
  const auto& bar = gameObject();
  auto* RewardAmountText = Part<engine::Text>(bar, "RewardAmountText");
  if (auto* text = Part<engine::Text>(bar, "TaskNameText")) text->text = TaskName;
  if (RewardAmountText) RewardAmountText->text = "$" + std::to_string(RewardAmount);
  if (auto* text = Part<engine::Text>(bar, "progressFilltext")) text->text = ProgressText;
  if (auto* fill = Part<engine::Image>(bar, "ProgressBar/Progressfill")) fill->fillAmount = Fillamount;
  auto* barBg = bar.GetComponent<engine::Image>();
  auto* collectbtn = Part<engine::Image>(bar, "collectbtn");
  if (barBg) barBg->sprite = barBgSprite[barStatus == Claimed ? 1 : 0];
  // The status is used directly as an index, so it has to be a valid position in the sprite array.
  if (collectbtn) collectbtn->sprite = CollectBtnSprite[static_cast<std::size_t>(barStatus)];
  // This replaces the dollar text written above, so ShownAmount gives 0 for a claimed bar.
  if (barStatus == Claimed && RewardAmountText) RewardAmountText->text = "Claimed";
  if (auto* label = Part<engine::Text>(bar, "collectbtn/Label"))
    label->text = barStatus == Claimed ? "CLAIMED" : (barStatus == Complete ? "COLLECT" : "OPEN");

  if (auto* button = Part<engine::Button>(bar, "collectbtn")) {
    // A bar can be filled repeatedly. Without this, each refill would add a listener and one click
    // would collect several times.
    button->RemoveAllListeners();
    button->AddListener([this, RewardIndex] {
      if (auto* panel = engine::ComponentInParent<HomeSceneRewards>(gameObject()))
        panel->onRewardsCollectClick(RewardIndex, ShownAmount());
    });
  }
}

void RewardBar::PlaySound() { platform::HubFx::Click(); }

// Reads back what SetRewardTask wrote: "$250" gives 250, while "Claimed", an empty text or a
// missing label gives 0. The label must keep its plain "$" and digits, since a shortened figure
// would not parse to the full amount.
std::int64_t RewardBar::ShownAmount() const {
  auto* text = Part<engine::Text>(gameObject(), "RewardAmountText");
  if (!text || text->text.empty() || text->text[0] != '$') return 0;
  return core::ValueText::ParseInt64(text->text.substr(1)).value_or(0);
}

}  // namespace home
