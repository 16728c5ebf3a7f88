// The theme shop panel: one selection button per machine theme, unlocking by player level,
// previews, and choosing the theme the machine screen uses.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "home/ThemeData.h"

namespace home {

// Declares the component behind the theme shop: the panels and buttons it works with, the lists of
// unlocked and locked themes, and the operations that load, save, unlock and show them. The lists
// hold Theme values in memory, while the stored ThemeData record holds plain numbers, so loading
// and saving have to convert between the two.
class ThemeShopManager : public engine::BehaviourOf<ThemeShopManager> {
 public:
  static constexpr const char* ThemeDataKey = "ThemeData";
  static constexpr float kWarningSeconds = 2;

  engine::GameObject* themeShopPanel = nullptr;
  std::array<engine::GameObject*, 4> selectionButtons{};  // by theme number
  engine::GameObject* imagePreviewPanel = nullptr;
  engine::Image* previewImageComponent = nullptr;
  engine::GameObject* warningPanel = nullptr;
  engine::Image* warningImageComponent = nullptr;
  std::array<std::string, 2> themeButtonsSprites{"button/green", "button/grey"};  // 0 in use, 1 not
  // Follows the order of Theme, so a theme's number picks its picture: Jungle is 2 and entry 2 is
  // "theme/Jungle".
  std::array<std::string, 4> themePreviewSprites{"theme/Aqua", "theme/Dragon", "theme/Jungle", "theme/Normal"};
  // Not indexed by theme number: Jungle is theme 2 but its message is entry 1, and Dragon and
  // Normal have none.
  std::array<std::string, 2> popupMessages{"Aqua unlocks at level 5", "Jungle unlocks at level 10"};
  std::vector<Theme> unlockedThemesList;
  std::vector<Theme> lockedThemesList;
  std::int64_t playerLevel = 0;
  // 3 is Theme::Normal, so renumbering the enum would change this default.
  std::int32_t defaultTheme = 3;

  const char* TypeName() const override { return "ThemeShopManager"; }
  void Awake() override;
  void OnEnable() override;

  void OnClickSelectThemeButton(int id);
  void OnClickPreview(int id);
  void HidePreviewPanel();
  void HideWarningPanel();
  void OnClickBackButton();

  void LoadData();
  void SaveData();
  void UnlockThemes(std::int64_t level);
  void RefreshFaces();

 private:
  void SetFace(Theme theme, int face);
  bool IsUnlocked(Theme theme) const;
  bool IsLocked(Theme theme) const;
  void Unlock(Theme theme);
  void Lock(Theme theme);
};

}  // namespace home
