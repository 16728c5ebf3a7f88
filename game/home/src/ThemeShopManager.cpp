// The shop's lists behave as sets and are saved after every change; each showing reloads
// them and runs the unlock pass for the current level.
#include "home/ThemeShopManager.h"

#include <algorithm>

#include "core/LocalPlayer.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "platform/HubFx.h"

namespace home {
namespace {

// The order must match the numbers of Theme, because SetFace uses the theme's number to index the
// buttons found by these names.
constexpr const char* kButtonNames[] = {"AquaThemeSelectionButton", "DragonThemeSelectionButton",
                                        "JungleThemeSelectionButton", "NormalThemeSelectionButton"};

// Appends only what is not there yet, which keeps the vector free of duplicates and in order of
// arrival.
void AddTo(std::vector<Theme>& list, Theme theme) {
  if (std::find(list.begin(), list.end(), theme) == list.end()) list.push_back(theme);
}
void RemoveFrom(std::vector<Theme>& list, Theme theme) { std::erase(list, theme); }

// Stored numbers are not taken as they come: those outside the known themes are dropped and
// repeats collapse, so 1, 1, -2 becomes theme 1 alone. Later code can therefore use a theme from
// the lists as an array index.
std::vector<Theme> ToThemes(const std::vector<std::int32_t>& numbers) {
  std::vector<Theme> themes;
  for (auto n : numbers)
    if (n >= 0 && n < static_cast<std::int32_t>(kThemeNames.size())) AddTo(themes, static_cast<Theme>(n));
  return themes;
}
// The saved record holds the enum's numbers, so renumbering Theme would change the meaning of
// lists already stored.
std::vector<std::int32_t> ToNumbers(const std::vector<Theme>& themes) {
  std::vector<std::int32_t> numbers;
  for (auto t : themes) numbers.push_back(static_cast<std::int32_t>(t));
  return numbers;
}

}  // namespace

void ThemeShopManager::Awake() {
  themeShopPanel = &gameObject();
  for (std::size_t i = 0; i < selectionButtons.size(); ++i) selectionButtons[i] = themeShopPanel->FindChild(std::string("Board/") + kButtonNames[i]);
  imagePreviewPanel = themeShopPanel->FindChild("ImagePreviewPanel");
  warningPanel = themeShopPanel->FindChild("WarningPanel");
  if (imagePreviewPanel)
    if (auto* picture = imagePreviewPanel->FindChild("Preview")) previewImageComponent = picture->GetComponent<engine::Image>();
  if (warningPanel) warningImageComponent = warningPanel->GetComponent<engine::Image>();
}

// The order matters: the stored lists must be loaded before UnlockThemes, which changes the lists
// in memory and saves them over the stored ones.
void ThemeShopManager::OnEnable() {
  HidePreviewPanel();
  HideWarningPanel();
  LoadData();
  playerLevel = core::LocalPlayer::Get().level;
  UnlockThemes(playerLevel);
  RefreshFaces();
}

void ThemeShopManager::LoadData() {
  // Without a stored record the lists stay as they are, and the unlock pass that follows in
  // OnEnable fills and saves them.
  if (!engine::PlayerPrefs::HasKey(ThemeDataKey)) return;
  std::string error;
  auto record = engine::json::Read<ThemeData>(engine::PlayerPrefs::GetString(ThemeDataKey), &error);
  if (!record) return;  // an unreadable record is rebuilt by the unlock pass
  unlockedThemesList = ToThemes(record->unlockedThemesList);
  lockedThemesList = ToThemes(record->lockedThemesList);
}

void ThemeShopManager::SaveData() {
  engine::PlayerPrefs::SetString(ThemeDataKey,
                                 engine::json::Write(ThemeData{ToNumbers(unlockedThemesList), ToNumbers(lockedThemesList)}));
  engine::PlayerPrefs::Save();
}

// Unlock and Lock each touch both lists, so a theme passed through them is in exactly one
// afterwards.
void ThemeShopManager::Unlock(Theme theme) {
  AddTo(unlockedThemesList, theme);
  RemoveFrom(lockedThemesList, theme);
}
void ThemeShopManager::Lock(Theme theme) {
  RemoveFrom(unlockedThemesList, theme);
  AddTo(lockedThemesList, theme);
}

// Sets the lists to what the level allows: below 5 Aqua and Jungle are locked, from 5 to 9 only
// Jungle is, and from 10 on both are open. Level 7 thus opens Aqua and keeps Jungle locked. A
// lower level also locks again what a higher one had opened. Normal and Dragon are added at any
// level.
void ThemeShopManager::UnlockThemes(std::int64_t level) {
  AddTo(unlockedThemesList, Theme::Normal);
  AddTo(unlockedThemesList, Theme::Dragon);
  if (level < 5) {
    Lock(Theme::Aqua);
    Lock(Theme::Jungle);
  } else if (level < 10) {
    Lock(Theme::Jungle);
    Unlock(Theme::Aqua);
  } else {
    Unlock(Theme::Aqua);
    Unlock(Theme::Jungle);
  }
  SaveData();
  RefreshFaces();
}

bool ThemeShopManager::IsUnlocked(Theme theme) const {
  return std::find(unlockedThemesList.begin(), unlockedThemesList.end(), theme) != unlockedThemesList.end();
}
bool ThemeShopManager::IsLocked(Theme theme) const {
  return std::find(lockedThemesList.begin(), lockedThemesList.end(), theme) != lockedThemesList.end();
}

// Face 0 marks the theme in use and face 1 any other; the number is also the sprite index. With
// face 1 the label depends on the locked list, so the lists must be up to date before this is
// called.
void ThemeShopManager::SetFace(Theme theme, int face) {
  auto* button = selectionButtons[static_cast<std::size_t>(theme)];
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->sprite = themeButtonsSprites[static_cast<std::size_t>(face)];
  if (auto* label = button->FindChild("Label"))
    if (auto* text = label->GetComponent<engine::Text>())
      text->text = face == 0 ? "IN USE" : (IsLocked(theme) ? "LOCKED" : "SELECT");
}

// Paints the face of each listed theme from the two lists and the profile's selection. A theme in
// neither list keeps its face unless it is the selected one.
void ThemeShopManager::RefreshFaces() {
  const auto selected = static_cast<Theme>(core::LocalPlayer::Get().SelectedTheme.get());
  for (const auto* list : {&unlockedThemesList, &lockedThemesList})
    for (Theme theme : *list)
      if (theme != selected) SetFace(theme, 1);
  // The selection comes from the profile as a plain number; the range test keeps a value outside
  // the enum from indexing past the buttons.
  if (selected >= Theme::Aqua && selected <= Theme::Normal) SetFace(selected, 0);
}

// An unlocked theme becomes the selection and a locked one brings up the warning. An id outside
// the themes, or a theme in neither list, has no effect beyond the click.
void ThemeShopManager::OnClickSelectThemeButton(int id) {
  platform::HubFx::Click();
  if (id < 0 || id >= static_cast<int>(kThemeNames.size())) return;
  const auto theme = static_cast<Theme>(id);
  if (IsUnlocked(theme)) {
    SetFace(theme, 0);
    // Set before RefreshFaces, which reads the selection from the profile; the other way round,
    // the previous theme would be marked as in use again.
    core::LocalPlayer::Get().SelectedTheme = id;
    RefreshFaces();
  } else if (IsLocked(theme)) {
    SetFace(theme, 1);
    if (!warningPanel) return;
    // The first message belongs to Aqua and the second to every other locked theme, in line with
    // their different unlock levels.
    if (auto* message = warningPanel->FindChild("Message"))
      if (auto* text = message->GetComponent<engine::Text>()) text->text = popupMessages[theme == Theme::Aqua ? 0 : 1];
    warningPanel->SetActive(true);
    // Drops the hide still pending from an earlier tap, which would otherwise close this warning
    // too soon.
    CancelInvoke();
    Invoke([this] { HideWarningPanel(); }, kWarningSeconds);
  }
}

void ThemeShopManager::OnClickPreview(int id) {
  platform::HubFx::Click();
  // Only the range of the id and the panel are checked, not the lock, so a locked theme can be
  // previewed too.
  if (id < 0 || id >= static_cast<int>(themePreviewSprites.size()) || !imagePreviewPanel) return;
  if (previewImageComponent) previewImageComponent->sprite = themePreviewSprites[static_cast<std::size_t>(id)];
  imagePreviewPanel->SetActive(true);
}

void ThemeShopManager::HidePreviewPanel() {
  if (imagePreviewPanel) imagePreviewPanel->SetActive(false);
}
void ThemeShopManager::HideWarningPanel() {
  if (warningPanel) warningPanel->SetActive(false);
}
void ThemeShopManager::OnClickBackButton() {
  platform::HubFx::Click();
  // The panel is this component's own object, so showing it again runs OnEnable, which reloads the
  // lists and hides a preview or warning left open.
  themeShopPanel->SetActive(false);
}

}  // namespace home
