// The stars are the images of the pop-up's "Stars" row, in order; each is also its own button.
#include "home/RatingPop.h"

#include "core/LocalPlayer.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "home/HomeSceneSettings.h"
#include "platform/HubFx.h"
#include "platform/PlatformLinks.h"

namespace home {
namespace {

// A path without an object, or an object without a Button, is skipped, so a layout may leave a
// button out. Old listeners go first, so binding the same button again replaces its action instead
// of running both.
void Bind(engine::GameObject& popup, const std::string& path, std::function<void()> action) {
  auto* object = popup.FindChild(path);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->RemoveAllListeners();
  button->AddListener(std::move(action));
}

}  // namespace

void RatingPop::Awake() {
  Bind(gameObject(), "Board/Yes", [this] { onYesClick(); });
  Bind(gameObject(), "Board/No", [this] { onNoClick(); });
  Bind(gameObject(), "Board/Never", [this] { onDontAskAgain(); });
  auto* row = gameObject().FindChild("Board/Stars");
  // Each star is looked up again by its name within the row, so the names must differ. The index
  // is captured by value because the loop variable is gone by the time of a click.
  for (std::size_t i = 0; row && i < row->childCount(); ++i)
    Bind(*row, row->GetChild(i)->name(), [this, i] { onEmojiClick(static_cast<int>(i)); });
}

void RatingPop::onYesClick() {
  platform::HubFx::Click();
  // Hidden at once but destroyed only after the delay, so this object still exists while the store
  // page is being opened.
  gameObject().SetActive(false);
  engine::GameObject::Destroy(&gameObject(), kDestroyAfterYes);
  platform::PlatformLinks::Get().OpenURL(HomeSceneSettings::kStoreAddress);
}

void RatingPop::onNoClick() {
  platform::HubFx::Click();
  // WillNotRateApp stays as it was, unlike in onDontAskAgain, which sets and saves it.
  engine::GameObject::Destroy(&gameObject());
}

void RatingPop::onDontAskAgain() {
  platform::HubFx::Click();
  core::LocalPlayer::Get().WillNotRateApp = true;
  core::LocalPlayer::Get().SaveLocalPlayer();
  engine::GameObject::Destroy(&gameObject());
}

void RatingPop::onEmojiClick(int EmojiIndex) {
  auto* row = gameObject().FindChild("Board/Stars");
  if (!row) return;
  // Stars up to and including the tapped one are lit and the rest go dark: index 2 lights the
  // first three. The loop ends at the shorter of the row and emojiSpriteset, and emojiSpriteoff
  // must be at least as long as emojiSpriteset.
  for (std::size_t i = 0; i < row->childCount() && i < emojiSpriteset.size(); ++i)
    if (auto* star = row->GetChild(i)->GetComponent<engine::Image>())
      star->sprite = static_cast<int>(i) <= EmojiIndex ? emojiSpriteset[i] : emojiSpriteoff[i];
}

}  // namespace home
