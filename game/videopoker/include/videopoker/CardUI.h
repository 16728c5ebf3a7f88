// The machine's seven card slots ("Card1".."Card7"): five for every game and two that only the
// Draw Blue stage uses. Shows faces and backs, the "held" mark (child 0) and the three objects
// of the "wild" mark (children 1..3), and switches the slots' taps on and off.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/Behaviour.h"
#include "videopoker/Card.h"

namespace videopoker {

class CurrentGameSetup;

class CardUI : public engine::BehaviourOf<CardUI> {
 public:
  static constexpr int kSlotCount = 7;
  static constexpr engine::Vec2 kThreeWayPosition{0, -29};
  static constexpr engine::Vec2 kFiveCardPosition{143, -29};

  const char* TypeName() const override { return "CardUI"; }

  engine::GameObject* cardUIParent = nullptr;
  CurrentGameSetup* currentGameSetup = nullptr;
  std::array<engine::GameObject*, kSlotCount> numberOfCard{};
  std::string emptyCardImg;  // sprite of the card back; the theme replaces it

  void Awake() override;
  void Start() override;

  void SetupCardUI(int length);
  void CardUIParentAdjustLocation();
  void DisplayCards(const Card* card, int cardNo);
  void DisplayEmptyCards(int length, std::span<const bool> holdStatus);
  void DisableCards();
  void ActiveCards();
  void WildCardUIText(int cardNo, bool status);
  void CardHoldUI(std::span<const bool> active);
  void ClearHoldTextUI();
  void CardButtonInteractable(bool status);

 private:
  void SetSprite(int slot, const std::string& sprite);
  engine::GameObject* Slot(int slot) const;
};

}  // namespace videopoker
