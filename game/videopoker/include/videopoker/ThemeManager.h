// Dresses the machine in the theme chosen in the theme shop (Aqua 0, Dragon 1, Jungle 2,
// Normal 3): backgrounds, cabinet, money slot and the stake and totals boxes, pay-table panel,
// card back and the sprites of the controls, then places the back control, the money slot and
// the title for that theme.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace videopoker {

class ThemeManager : public engine::BehaviourOf<ThemeManager> {
 public:
  static constexpr std::int32_t kNormalTheme = 3;
  static constexpr int kThemeCount = 4;

  struct Placement {
    engine::Vec2 back, moneySlot, title;
  };
  static constexpr Placement kNormalPlacement{{-661.6f, 480}, {470, 480}, {0, -60}};
  static constexpr Placement kOtherPlacement{{-661, 445}, {470, 445}, {0, -95}};

  const char* TypeName() const override { return "ThemeManager"; }

  engine::GameObject *panel = nullptr, *machine = nullptr, *back = nullptr, *moneySlot = nullptr;
  engine::GameObject *deal = nullptr, *draw = nullptr, *drawBlue = nullptr, *maxBet = nullptr;
  engine::GameObject *rules = nullptr, *betX = nullptr, *middle = nullptr;
  engine::GameObject* payoutButton = nullptr;
  engine::GameObject* title = nullptr;
  std::array<engine::GameObject*, 3> moneyBoxes{};  // stake, total bet and total win: dressed like the money slot

  // Sprite ids by theme number, supplied with the scene.
  std::vector<std::string> machineBackgroundImages, machineSprites, backButtonImages, moneySlotsImages,
      cardBackgroundImages, middleButtonSprites, rightButtonSprites, rightPressedButtonSprites, leftButtonSprites,
      leftPressedButtonSprites;

  std::int32_t currentSelectTheme = kNormalTheme;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // Applies theme `theme`; a number outside the lists dresses nothing.
  void SelectedTheme(std::int32_t theme);
  static void SetButtonSpritesAndStates(engine::GameObject* button, const std::string& normalSprite,
                                        const std::string& pressedSprite);
  static const Placement& PlacementFor(std::int32_t theme) {
    return theme == kNormalTheme ? kNormalPlacement : kOtherPlacement;
  }
};

}  // namespace videopoker
