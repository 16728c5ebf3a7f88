// The rating pop-up's answers: rate now (the store page), later, never again, and a row of
// stars lit up to the chosen one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace home {

class RatingPop : public engine::BehaviourOf<RatingPop> {
 public:
  static constexpr float kDestroyAfterYes = 3;
  std::vector<std::string> emojiSpriteset{5, "star"};
  std::vector<std::string> emojiSpriteoff{5, "star/empty"};

  const char* TypeName() const override { return "RatingPop"; }
  // Binds the pop-up's own controls ("Board/Yes", "Board/No", "Board/Never", the stars of
  // "Board/Stars"), so every copy of the template answers for itself.
  void Awake() override;
  void onYesClick();
  void onNoClick();
  void onDontAskAgain();
  void onEmojiClick(int EmojiIndex);
};

}  // namespace home
