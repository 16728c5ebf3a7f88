// Dressing the machine in the player's theme: backgrounds, cabinet, boxes, card back and controls.
#include "videopoker/ThemeManager.h"

#include "core/LocalPlayer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "videopoker/CardUI.h"
#include "videopoker/MachineNames.h"

namespace videopoker {

namespace {
// A missing object or one without an Image is skipped, so a scene lacking a part can still be
// dressed. An empty sprite name is written like any other and replaces the old one.
void SetImage(engine::GameObject* object, const std::string& sprite) {
  if (object == nullptr) return;
  if (auto* image = object->GetComponent<engine::Image>()) image->sprite = sprite;
}

void Place(engine::GameObject* object, engine::Vec2 position) {
  if (object != nullptr) object->transform.position = position;
}

// Shifts the parent, so the offset is not applied to the object's own position. The change is
// added to the current height, so a second call with the same dy moves the parent twice as far.
void LowerParent(engine::GameObject* object, float dy) {
  if (object != nullptr && object->parent() != nullptr) object->parent()->transform.position.y += dy;
}
}  // namespace

void ThemeManager::Awake() {
  using engine::GameObject;
  // Finds each part by name once and keeps the pointer. The helpers above accept null, so a part
  // that was not found is passed over later.
  panel = GameObject::Require(names::kPanel);
  machine = GameObject::Require(names::kMachineBody);
  back = GameObject::Require(names::kBack);
  moneySlot = GameObject::Require(names::kMoneySlot);
  deal = GameObject::Require(names::kDeal);
  draw = GameObject::Require(names::kDraw);
  drawBlue = GameObject::Require(names::kDrawBlue);
  maxBet = GameObject::Require(names::kMaxBet);
  rules = GameObject::Require(names::kRules);
  betX = GameObject::Require(names::kBetX);
  middle = GameObject::Require(names::kMiddle);
  payoutButton = GameObject::Require(names::kPayTableButton);
  title = GameObject::Require(names::kTitle);
  // These three boxes are kept as a list because they are dressed alike, with the same sprite as
  // the money slot.
  moneyBoxes = {GameObject::Require(names::kBetBox), GameObject::Require(names::kTotalBetBox),
                GameObject::Require(names::kTotalWinBox)};
}

// Start dresses and places the machine from this copy, so the theme has to be read before Start
// runs.
void ThemeManager::OnEnable() { currentSelectTheme = core::LocalPlayer::Get().SelectedTheme; }

// Sprites come first, then positions. PlacementFor gets the same theme number even when
// SelectedTheme has refused it.
void ThemeManager::Start() {
  SelectedTheme(currentSelectTheme);
  const Placement& placement = PlacementFor(currentSelectTheme);
  Place(back, placement.back);
  Place(moneySlot, placement.moneySlot);
  Place(title, placement.title);
  // Every cabinet is drawn with the Normal one's frame, so where a theme places its top band
  // higher, the band's holders come down by the difference and the band clears the frame.
  LowerParent(back, kNormalPlacement.back.y - placement.back.y);
  // With a normal title height of 300 and a theme height of 320, the offset is 300 - 320 = -20, so
  // the title's parent moves by -20. The Normal theme itself gives 0.
  LowerParent(title, kNormalPlacement.title.y - placement.title.y);
}

// Changes sprites but not positions; those are set in Start. A number outside the range returns
// before anything is touched, so the old looks stay complete.
void ThemeManager::SelectedTheme(std::int32_t theme) {
  if (theme < 0 || theme >= kThemeCount) {
    engine::Log::Warn("Theme " + std::to_string(theme) + " is not a machine theme (0..3); the machine keeps its looks.");
    return;
  }
  // A list shorter than the theme number yields an empty name instead of an out of range read:
  // with three entries, theme 3 gets an empty string.
  const auto at = [theme](const std::vector<std::string>& list) {
    return static_cast<std::size_t>(theme) < list.size() ? list[static_cast<std::size_t>(theme)] : std::string();
  };
  SetImage(panel, at(machineBackgroundImages));
  SetImage(machine, at(machineSprites));
  SetImage(back, at(backButtonImages));
  SetImage(moneySlot, at(moneySlotsImages));
  for (engine::GameObject* box : moneyBoxes) SetImage(box, at(moneySlotsImages));
  SetImage(middle, at(middleButtonSprites));

  engine::GameObject* gameManager = engine::GameObject::Require(names::kGameManager);
  // Without a CardUI the card back is left alone, but the controls further down are still dressed.
  CardUI* cardUI = gameManager != nullptr ? gameManager->GetComponent<CardUI>() : nullptr;
  if (cardUI == nullptr) {
    engine::Log::Error("game manaer not found");
  } else {
    // The new back has to be stored before the slots are redrawn below, or the redraw would still
    // use the old one.
    cardUI->emptyCardImg = at(cardBackgroundImages);
    // Slots still showing a back take the theme's at once, not only from the next deal.
    cardUI->DisplayEmptyCards(CardUI::kSlotCount, {});
  }

  for (engine::GameObject* control : {deal, draw, drawBlue, maxBet}) {
    SetButtonSpritesAndStates(control, at(rightButtonSprites), at(rightPressedButtonSprites));
  }
  for (engine::GameObject* control : {rules, betX, payoutButton}) {
    SetButtonSpritesAndStates(control, at(leftButtonSprites), at(leftPressedButtonSprites));
  }
}

// The normal sprite goes to the Image and the pressed one to the Button. An object without a
// Button still gets its normal look.
void ThemeManager::SetButtonSpritesAndStates(engine::GameObject* button, const std::string& normalSprite,
                                             const std::string& pressedSprite) {
  if (button == nullptr) return;
  SetImage(button, normalSprite);
  if (auto* control = button->GetComponent<engine::Button>()) control->pressedSprite = pressedSprite;
}

}  // namespace videopoker
