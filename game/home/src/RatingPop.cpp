// The stars are the images of the pop-up's "Stars" row, in order.
#include "home/RatingPop.h"

#include "core/LocalPlayer.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "home/HomeSceneSettings.h"
#include "home/HubFx.h"
#include "home/HubServices.h"

namespace home {

void RatingPop::onYesClick() {
  HubFx::Click();
  gameObject().SetActive(false);
  engine::GameObject::Destroy(&gameObject(), kDestroyAfterYes);
  HubPlatform::Current().OpenURL(HomeSceneSettings::kStoreAddress);
}

void RatingPop::onNoClick() {
  HubFx::Click();
  engine::GameObject::Destroy(&gameObject());
}

void RatingPop::onDontAskAgain() {
  HubFx::Click();
  core::LocalPlayer::WillNotRateApp = true;
  core::LocalPlayer::SaveLocalPlayer();
  engine::GameObject::Destroy(&gameObject());
}

void RatingPop::onEmojiClick(int EmojiIndex) {
  auto* row = gameObject().FindChild("Board/Stars");
  if (!row) return;
  for (std::size_t i = 0; i < row->childCount() && i < emojiSpriteset.size(); ++i)
    if (auto* star = row->GetChild(i)->GetComponent<engine::Image>())
      star->sprite = static_cast<int>(i) <= EmojiIndex ? emojiSpriteset[i] : emojiSpriteoff[i];
}

}  // namespace home
