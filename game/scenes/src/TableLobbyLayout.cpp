// Layout of the table lobby (38 tables in a scrolling grid) and of the table statistics
// panel, both hidden until the hub opens them.
#include "scenes/TableLobbyLayout.h"

#include <array>
#include <string>

#include "core/CommonExtensions.h"
#include "crazy4/GameStatsPanel.h"
#include "crazy4/GameValues.h"
#include "crazy4/HomeSceneSingleplayerLobby.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "scenes/LayoutKit.h"

namespace scenes {
namespace {

// Builds two full-screen panels, the table lobby and the statistics, and offers functions that
// open them from elsewhere. Each panel hangs under a holder object that carries its controller
// component; only the panel inside is hidden, and the holder is the name ShowTableLobby and
// ShowTableStats search for. Button handlers keep a reference to the controller, which sits on an
// ancestor of the buttons. Table numbers run from 0 and serve alike as grid position, picture
// index, stake index and argument to JoinRoom.
constexpr LayoutKit kit{kTableStyle};

constexpr int kTables = 38;
constexpr int kColumns = 6;
// Six columns of 300 fill the 1800 width of the scroll area exactly, so a change to either number
// needs a matching change in the other.
constexpr float kCellWidth = 300;
constexpr float kCellHeight = 330;

// Gives the sprite name for one state of a table: index 7 becomes "table/7/open" or
// "table/7/locked".
std::string TablePicture(int index, bool open) {
  return "table/" + std::to_string(index) + (open ? "/open" : "/locked");
}

// One table of the grid: picture, lock text (child 0), play button (child 1) and stakes.
void AddTable(engine::GameObject& container, int index, crazy4::HomeSceneSingleplayerLobby& lobby) {
  // The remainder gives the column and the integer quotient the row: table 8 lands in column 2,
  // row 1, so its cell starts at x 600, y 330. The extra 10 below insets the picture within the
  // cell.
  float x = static_cast<float>(index % kColumns) * kCellWidth;
  float y = static_cast<float>(index / kColumns) * kCellHeight;
  auto& table = kit.AddImage(container, "Table" + std::to_string(index), x + 10, y + 10, 280, 180,
                         TablePicture(index, true));
  table.GetComponent<engine::Image>()->cornerRadius = 16;
  // The whole picture takes a tap, as its play mark does.
  table.AddComponent<engine::Button>().AddListener([&lobby, index] { lobby.JoinRoom(index); });
  // The lock text sits along the picture's top edge: the picture paints its own name at the bottom.
  kit.AddText(table, "LockText", 8, 6, 264, 40, "", 24, kGold).wrap = false;
  auto& play = kit.AddButton(table, "PlayButton", 65, 262, 150, 56, "mark/play", "",
                             [&lobby, index] { lobby.JoinRoom(index); });
  play.GetComponent<engine::Image>()->preserveAspect = true;  // the lock mark is square
  // The name is the picture's own; a label would paint it a second time.
  const auto chips = crazy4::GameValues::getchipsValues(index);
  // The lower figure is the first chip value of the table and the upper one its entry in MaxValue,
  // so both sources need an entry for each index from 0 to 37.
  kit.AddText(table, "Stakes", 0, 196, 280, 40,
          "$" + core::CommonExtensions::ToKMBT(chips[0]) + " - MAX $" +
              core::CommonExtensions::ToKMBT(crazy4::GameValues::MaxValue[static_cast<std::size_t>(index)]),
          24, engine::Color::Rgb(0xffe08a));
}

void BuildLobbyPanel(engine::GameObject& parent) {
  auto& holder = Place(parent.AddChild("HomeSceneSingleplayerLobby"), 0, 0, 1920, 1080);
  auto& panel = kit.AddImage(holder, "LobbyPanel", 0, 0, 1920, 1080, "bg/lobby");
  // Lets the background take pointer hits, so taps between the buttons do not reach what lies
  // behind the lobby.
  panel.GetComponent<engine::Image>()->raycastTarget = true;
  auto& lobby = holder.AddComponent<crazy4::HomeSceneSingleplayerLobby>();
  lobby.panel = &panel;
  lobby.PlayBtn = {"mark/play", "mark/lock"};
  // Both lists are filled in table order, so entry i of either one belongs to table i.
  for (int i = 0; i < kTables; ++i) {
    lobby.TableUnlockSprites.push_back(TablePicture(i, true));
    lobby.TableLockSprites.push_back(TablePicture(i, false));
  }
  kit.AddImage(panel, "Header", 560, 24, 800, 110, "panel/header");
  kit.AddText(panel, "Title", 560, 24, 800, 110, "CRAZY 4 POKER TABLES", 54, engine::Color::Rgb(0xffe08a));
  kit.AddButton(panel, "Close", 1780, 30, 100, 100, "icon/close", "", [&lobby] { lobby.Hide(); });
  lobby.stackPlate = &kit.AddTournamentPlate(panel, "LobbyStackPlate", 80, 35, 400, 88);

  auto& viewport = kit.AddImage(panel, "RoomScroll", 60, 160, 1800, 890, "");
  // The scroll view shares its object with this image, which is made transparent so that the lobby
  // background shows through.
  viewport.GetComponent<engine::Image>()->color = engine::Color::Clear();
  viewport.AddComponent<engine::ScrollView>();
  // The row count is rounded up so that a partly filled last row still gets its height: (38 + 5) /
  // 6 = 7 rows, or 2310 units, scrolled inside a viewport of 890.
  auto& content = Place(viewport.AddChild("Content"), 0, 0, 1800,
                        kCellHeight * static_cast<float>((kTables + kColumns - 1) / kColumns));
  auto& rooms = Place(content.AddChild("RoomContainer"), 0, 0, 1800, content.transform.size.y);
  // Tables are added in ascending order, which makes the child order of the container the table
  // order.
  for (int i = 0; i < kTables; ++i) AddTable(rooms, i, lobby);
  lobby.RoomContainer = &rooms;
  panel.SetActive(false);
}

// Adds a caption and a value and returns the value's text so that the caller can store it. Rows
// are 74 apart: row 6 starts at y 594 and ends at 658, clear of the buttons at 700.
engine::Text* AddStatRow(engine::GameObject& panel, int row, const char* field, const char* caption) {
  float y = 150 + static_cast<float>(row) * 74;
  kit.AddText(panel, std::string(field) + "Label", 80, y, 560, 64, caption, 36).alignment = engine::TextAlign::Left;
  auto& value = kit.AddText(panel, field, 640, y, 300, 64, "0", 40, engine::Color::Rgb(0xffe08a));
  value.alignment = engine::TextAlign::Right;
  return &value;
}

}  // namespace

// Called for the hub's lobby and again by the poker table's scene, so it must depend on nothing
// but the parent it is given.
crazy4::GameStatsPanel& BuildTableStats(engine::GameObject& parent) {
  auto& holder = Place(parent.AddChild("GameStatsPanel"), 0, 0, 1920, 1080);
  auto& shade = kit.AddImage(holder, "StatsPanel", 0, 0, 1920, 1080, "");
  shade.GetComponent<engine::Image>()->color = engine::Color::Rgb(0x000000, 0.7f);
  auto& panel = kit.AddImage(shade, "Board", 440, 90, 1040, 900, "panel");
  kit.AddText(panel, "Title", 0, 30, 1040, 90, "TABLE STATISTICS", 54, engine::Color::Rgb(0xffe08a));
  auto& stats = holder.AddComponent<crazy4::GameStatsPanel>();
  stats.StatsPanel = &shade;
  shade.GetComponent<engine::Image>()->raycastTarget = true;
  static constexpr std::array<std::array<const char*, 2>, 7> kRows{{
      {"HandsPlayed", "Hands played"},
      {"Playerwins", "Wins"},
      {"Playerpush", "Pushes"},
      {"Playerfold", "Folds"},
      {"Playerlose", "Losses"},
      {"QueensUpPlayed", "Queens Up played"},
      {"QueensUpWon", "Queens Up won"},
  }};
  // Addresses of the component's fields, in the same order as kRows. The loop pairs them by
  // position, so entry 1 stores the "Wins" text in Playerwins; reordering one list alone would
  // show figures under the wrong captions.
  const std::array<engine::Text**, 7> fields{&stats.HandsPlayed, &stats.Playerwins,     &stats.Playerpush,
                                             &stats.Playerfold,  &stats.Playerlose,     &stats.QueensUpPlayed,
                                             &stats.QueensUpWon};
  for (std::size_t i = 0; i < kRows.size(); ++i)
    *fields[i] = AddStatRow(panel, static_cast<int>(i), kRows[i][0], kRows[i][1]);
  kit.AddButton(panel, "ResetButton", 200, 700, 280, 100, "button/red", "RESET", [&stats] { stats.ResetStatistics(); });
  kit.AddButton(panel, "CloseButton", 560, 700, 280, 100, "button/green", "CLOSE", [&stats] { stats.Hide(); });
  shade.SetActive(false);
  return stats;
}

void BuildTableLobby(engine::GameObject& parent) {
  BuildLobbyPanel(parent);
  BuildTableStats(parent);
}

// Finds the lobby by its holder's name at each call and does nothing if the holder or its
// component is missing.
void ShowTableLobby() {
  auto* holder = engine::GameObject::Require("HomeSceneSingleplayerLobby");
  if (auto* lobby = holder ? holder->GetComponent<crazy4::HomeSceneSingleplayerLobby>() : nullptr) lobby->Display();
}

void ShowTableStats() {
  auto* holder = engine::GameObject::Require("GameStatsPanel");
  if (auto* stats = holder ? holder->GetComponent<crazy4::GameStatsPanel>() : nullptr) stats->Display();
}

}  // namespace scenes
