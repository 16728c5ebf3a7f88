// Faces, backs, the held and wild marks of the seven card slots, and whether they take taps.
#include "videopoker/CardUI.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/MachineNames.h"

namespace videopoker {

namespace {
// Awake finds the card slot objects once and stores them, and the later calls change a slot's
// image, child marks, active state or button through that array. Slot() returns null for an index
// out of range or an object that was not found, and callers then skip that slot. A slot's child 0
// is the held mark and children 1 to 3 are wild marks, so the order of the children in the scene
// matters.
constexpr int kHeldMark = 0;
constexpr int kFirstWildMark = 1;
constexpr int kWildMarkCount = 3;
constexpr int kFiveCards = 5;
}  // namespace

void CardUI::Awake() {
  cardUIParent = engine::GameObject::Require(names::kCards);
  if (auto* manager = engine::GameObject::Require(names::kGameManager)) {
    currentGameSetup = manager->GetComponent<CurrentGameSetup>();
  }
  // This must follow the lookup of cardUIParent, because the slots are searched for under that
  // parent and by a global lookup only when it is null.
  SetupCardUI(kSlotCount);
}

// The position depends on the chosen game, which CurrentGameSetup reads in its own Awake, so the
// move waits for Start.
void CardUI::Start() { CardUIParentAdjustLocation(); }

engine::GameObject* CardUI::Slot(int slot) const {
  return slot >= 0 && slot < kSlotCount ? numberOfCard[static_cast<std::size_t>(slot)] : nullptr;
}

void CardUI::SetSprite(int slot, const std::string& sprite) {
  if (auto* object = Slot(slot)) {
    if (auto* image = object->GetComponent<engine::Image>()) image->sprite = sprite;
  }
}

void CardUI::SetupCardUI(int length) {
  for (int i = 0; i < length && i < kSlotCount; ++i) {
    // Object names count from one while slots count from zero: slot 0 is the prefix followed by 1,
    // slot 6 the prefix followed by 7.
    const std::string name = std::string(names::kCardPrefix) + std::to_string(i + 1);
    numberOfCard[static_cast<std::size_t>(i)] =
        cardUIParent != nullptr ? cardUIParent->FindChild(name) : engine::GameObject::Require(name);
    SetSprite(i, emptyCardImg);
  }
  DisableCards();
}

void CardUI::CardUIParentAdjustLocation() {
  if (cardUIParent == nullptr || currentGameSetup == nullptr) return;
  cardUIParent->transform.position =
      currentGameSetup->game == GameType::ThreeWaysAction ? kThreeWayPosition : kFiveCardPosition;
}

void CardUI::DisplayCards(const Card* card, int cardNo) {
  if (card == nullptr) return;
  SetSprite(cardNo, card->cardImage);
}

void CardUI::DisplayEmptyCards(int length, std::span<const bool> holdStatus) {
  for (int i = 0; i < length && i < kSlotCount; ++i) {
    // A slot beyond the end of holdStatus counts as not held, so an empty span turns every slot
    // below length to its back.
    const bool held = static_cast<std::size_t>(i) < holdStatus.size() && holdStatus[static_cast<std::size_t>(i)];
    if (!held) SetSprite(i, emptyCardImg);
  }
}

void CardUI::DisableCards() {
  // Slots 5 and 6 are used only beyond five cards. Their image is reset as well as hidden, so
  // ActiveCards does not bring an old face back.
  for (int i = kFiveCards; i < kSlotCount; ++i) {
    if (auto* slot = Slot(i)) slot->SetActive(false);
    SetSprite(i, emptyCardImg);
  }
}

void CardUI::ActiveCards() {
  for (int i = kFiveCards; i < kSlotCount; ++i) {
    if (auto* slot = Slot(i)) slot->SetActive(true);
  }
}

void CardUI::WildCardUIText(int cardNo, bool status) {
  auto* slot = Slot(cardNo);
  if (slot == nullptr) return;
  for (int i = kFirstWildMark; i < kFirstWildMark + kWildMarkCount; ++i) {
    if (auto* mark = slot->GetChild(static_cast<std::size_t>(i))) mark->SetActive(status);
  }
}

void CardUI::CardHoldUI(std::span<const bool> active) {
  // Slots past the end of the span keep the mark they had; ClearHoldTextUI covers the first five
  // whatever was held.
  for (std::size_t i = 0; i < active.size(); ++i) {
    auto* slot = Slot(static_cast<int>(i));
    if (slot == nullptr) continue;
    if (auto* held = slot->GetChild(kHeldMark)) held->SetActive(active[i]);
  }
}

void CardUI::ClearHoldTextUI() {
  for (int i = 0; i < kFiveCards; ++i) {
    auto* slot = Slot(i);
    if (slot == nullptr) continue;
    if (auto* held = slot->GetChild(kHeldMark)) held->SetActive(false);
  }
}

void CardUI::CardButtonInteractable(bool status) {
  for (int i = 0; i < kSlotCount; ++i) {
    auto* slot = Slot(i);
    if (slot == nullptr) continue;
    if (auto* button = slot->GetComponent<engine::Button>()) button->interactable = status;
  }
}

}  // namespace videopoker
