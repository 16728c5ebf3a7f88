// Layout of the table lobby (38 tables in a scrolling grid) and of the table statistics
// panel, both hidden until the hub opens them.
#include "scenes/TableLobbyLayout.h"

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

namespace scenes {
namespace {

constexpr int kTables = 38;
constexpr int kColumns = 6;
constexpr float kCellWidth = 300;
constexpr float kCellHeight = 330;

// Places `object` by its top-left corner at (x, y) of its parent.
engine::GameObject& Place(engine::GameObject& object, float x, float y, float w, float h) {
  object.transform.anchor = {0, 0};
  object.transform.pivot = {0, 0};
  object.transform.position = {x, y};
  object.transform.size = {w, h};
  return object;
}

engine::GameObject& AddImage(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                             std::string sprite) {
  auto& object = Place(parent.AddChild(std::move(name)), x, y, w, h);
  object.AddComponent<engine::Image>(std::move(sprite));
  return object;
}

engine::Text& AddText(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                      std::string text, float size, engine::Color colour = engine::Color::White()) {
  auto& object = Place(parent.AddChild(std::move(name)), x, y, w, h);
  auto& label = object.AddComponent<engine::Text>(std::move(text), size, colour);
  label.bold = true;
  label.outline = engine::Color::Rgb(0x000000, 0.6f);
  return label;
}

engine::GameObject& AddButton(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                              std::string sprite, std::string caption = {}) {
  auto& object = AddImage(parent, std::move(name), x, y, w, h, std::move(sprite));
  object.AddComponent<engine::Button>();
  if (!caption.empty()) AddText(object, "Label", 0, 0, w, h, std::move(caption), h * 0.42f);
  return object;
}

// One table of the grid: picture, lock text (child 0), play button (child 1), name and stakes.
void AddTable(engine::GameObject& container, int index) {
  float x = static_cast<float>(index % kColumns) * kCellWidth;
  float y = static_cast<float>(index / kColumns) * kCellHeight;
  auto& table = AddImage(container, "Table" + std::to_string(index), x + 10, y + 10, 280, 180,
                         "table/" + std::to_string(index) + "/open");
  table.GetComponent<engine::Image>()->cornerRadius = 16;
  AddText(table, "LockText", 0, 120, 280, 50, "", 24, engine::Color::Rgb(0xffd54a));
  auto& play = AddButton(table, "PlayButton", 65, 240, 150, 64, "mark/play");
  (void)play;
  AddText(table, "TableName", 0, 190, 280, 44, "TABLE " + std::to_string(index + 1), 28);
}

void BuildLobbyPanel(engine::GameObject& parent) {
  auto& holder = Place(parent.AddChild("HomeSceneSingleplayerLobby"), 0, 0, 1920, 1080);
  auto& panel = AddImage(holder, "LobbyPanel", 0, 0, 1920, 1080, "bg/lobby");
  AddImage(panel, "Header", 560, 24, 800, 110, "panel/header");
  AddText(panel, "Title", 560, 24, 800, 110, "CRAZY 4 POKER TABLES", 54, engine::Color::Rgb(0xffe08a));
  AddButton(panel, "Close", 1780, 30, 100, 100, "icon/close");

  auto& viewport = AddImage(panel, "RoomScroll", 60, 160, 1800, 890, "");
  viewport.GetComponent<engine::Image>()->color = engine::Color::Clear();
  viewport.AddComponent<engine::ScrollView>();
  auto& content = Place(viewport.AddChild("Content"), 0, 0, 1800,
                        kCellHeight * static_cast<float>((kTables + kColumns - 1) / kColumns));
  auto& rooms = Place(content.AddChild("RoomContainer"), 0, 0, 1800, content.transform.size.y);
  for (int i = 0; i < kTables; ++i) AddTable(rooms, i);
  panel.SetActive(false);
}

void AddStatRow(engine::GameObject& panel, int row, const char* field, const char* caption) {
  float y = 150 + static_cast<float>(row) * 74;
  AddText(panel, std::string(field) + "Label", 80, y, 560, 64, caption, 36).alignment = engine::TextAlign::Left;
  AddText(panel, field, 640, y, 300, 64, "0", 40, engine::Color::Rgb(0xffe08a)).alignment =
      engine::TextAlign::Right;
}

void BuildStatsPanel(engine::GameObject& parent) {
  auto& holder = Place(parent.AddChild("GameStatsPanel"), 0, 0, 1920, 1080);
  auto& shade = AddImage(holder, "StatsPanel", 0, 0, 1920, 1080, "");
  shade.GetComponent<engine::Image>()->color = engine::Color::Rgb(0x000000, 0.7f);
  auto& panel = AddImage(shade, "Board", 440, 90, 1040, 900, "panel");
  AddText(panel, "Title", 0, 30, 1040, 90, "TABLE STATISTICS", 54, engine::Color::Rgb(0xffe08a));
  static constexpr std::array<std::array<const char*, 2>, 7> kRows{{
      {"HandsPlayed", "Hands played"},
      {"Playerwins", "Wins"},
      {"Playerpush", "Pushes"},
      {"Playerfold", "Folds"},
      {"Playerlose", "Losses"},
      {"QueensUpPlayed", "Queens Up played"},
      {"QueensUpWon", "Queens Up won"},
  }};
  for (std::size_t i = 0; i < kRows.size(); ++i) AddStatRow(panel, static_cast<int>(i), kRows[i][0], kRows[i][1]);
  AddButton(panel, "ResetButton", 200, 700, 280, 100, "button/red", "RESET");
  AddButton(panel, "CloseButton", 560, 700, 280, 100, "button/green", "CLOSE");
  shade.SetActive(false);
}

}  // namespace

void BuildTableLobby(engine::GameObject& parent) {
  BuildLobbyPanel(parent);
  BuildStatsPanel(parent);
}

void ShowTableLobby() {
  if (auto* panel = engine::GameObject::Find("HomeSceneSingleplayerLobby/LobbyPanel")) panel->SetActive(true);
}

void ShowTableStats() {
  if (auto* panel = engine::GameObject::Find("GameStatsPanel/StatsPanel")) panel->SetActive(true);
}

}  // namespace scenes
