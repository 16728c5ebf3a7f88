// Pay tables of the video poker machine, built from the pay functions so the screen always shows
// what the machine pays.
#include "scenes/VP_PayTableLayout.h"

#include <string>

#include "scenes/LayoutKit.h"
#include "videopoker/MachineNames.h"
#include "videopoker/PayTableRows.h"
#include "videopoker/PayTables.h"

namespace scenes::vp {

namespace names = videopoker::names;
using videopoker::GameType;

namespace {
constexpr LayoutKit kit{kMachineStyle};

// The lights are partly transparent and are added before the texts, so a lit row or column stays
// readable.
constexpr engine::Color kRowLight = engine::Color::Rgb(0xE8202A, 0.75f);
constexpr engine::Color kColumnLight = engine::Color::Rgb(0x2E6BFF, 0.45f);
constexpr engine::Color kTableInk = engine::Color::Rgb(0x08104A, 0.82f);
constexpr engine::Color kGrid = engine::Color::Rgb(0xFFD23F, 0.35f);

// The enum's value is the index, so the order of kPayTables must follow GameType.
const char* TableName(GameType game) { return names::kPayTables[static_cast<int>(game)]; }
}  // namespace

engine::GameObject& FiveCardPayTable(engine::GameObject& parent, GameType game, float x, float y, float w, float h) {
  const auto rows = videopoker::paytablerows::FiveCardRows(game);
  // Deuces Wild has its heading as row 0; the others get one above their rows.
  const bool headingIsRow = game == GameType::DeuceWild;
  // The heading takes one line of the height either way. Nine rows without a heading of their own
  // make ten lines, so a table 400 high gets lines of 40 and a font of 24.8.
  const int lines = static_cast<int>(rows.size()) + (headingIsRow ? 0 : 1);
  const float rowH = h / static_cast<float>(lines);
  // The hand names take 34 percent and five equal columns share the rest: at width 1540 that is
  // 523.6 for the names and about 203 for each bet.
  const float nameW = w * 0.34f;
  const float colW = (w - nameW) / 5.f;
  const float font = rowH * 0.62f;

  auto& table = AddGroup(parent, TableName(game), x, y, w, h);
  kit.AddImage(table, "Ink", 0, 0, w, h, "", kTableInk);
  auto& columns = AddGroup(table, names::kColumns, 0, 0, w, h);
  // The column for a bet of 1 starts lit. Names count from x1 to x5, while m counts from 0.
  for (int m = 0; m < 5; ++m) {
    kit.AddImage(columns, "x" + std::to_string(m + 1), nameW + colW * static_cast<float>(m), 0, colW, h, "", kColumnLight)
        .SetActive(m == 0);
  }
  // Highlight r belongs to row r of the list. For Deuces Wild the group therefore starts at the
  // top, with an entry for the heading too; for the others it starts one line lower.
  const float firstRowY = headingIsRow ? 0 : rowH;
  auto& highlights = AddGroup(table, names::kHighlights, 0, firstRowY, w, rowH * static_cast<float>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    kit.AddImage(highlights, "Row " + std::to_string(r), 0, rowH * static_cast<float>(r), w, rowH, "", kRowLight)
        .SetActive(false);
  }
  auto& heading = AddGroup(table, "Heading", 0, 0, w, rowH);
  kit.AddText(heading, "Hand", 12, 0, nameW - 12, rowH, "WINNING HAND", font, kCream, engine::TextAlign::Left);
  for (int m = 0; m < 5; ++m) {
    kit.AddText(heading, "Coins x" + std::to_string(m + 1), nameW + colW * static_cast<float>(m), 0, colW, rowH,
          "BET " + std::to_string(m + 1), font, kCream);
  }
  kit.AddImage(heading, "Rule", 0, rowH - 2, w, 2, "", kGrid);
  // Deuces Wild skips row 0, whose place the heading has already filled. Counting goes on with the
  // list's own index, so each row still lands on its highlight.
  for (std::size_t r = headingIsRow ? 1 : 0; r < rows.size(); ++r) {
    const float rowY = firstRowY + rowH * static_cast<float>(r);
    auto& row = AddGroup(table, "Pays " + std::string(rows[r].label), 0, rowY, w, rowH);
    kit.AddText(row, "Hand", 12, 0, nameW - 12, rowH, std::string(rows[r].label), font, kMachineGold, engine::TextAlign::Left);
    // Here m counts from 1 because Factor takes it that way, so the column position uses m - 1.
    // The fifth column is gold to set it apart.
    for (int m = 1; m <= 5; ++m) {
      kit.AddText(row, "x" + std::to_string(m), nameW + colW * static_cast<float>(m - 1), 0, colW, rowH,
            std::to_string(videopoker::paytablerows::Factor(game, rows[r].paidAs, m)), font, m == 5 ? kMachineGold : engine::Color::White());
    }
  }
  return table;
}

engine::GameObject& StagePayTable(engine::GameObject& parent, const char* name, int stage, float x, float y, float w,
                                  float h, float fontSize) {
  const auto rows = videopoker::paytablerows::StageRows(stage);
  auto& table = AddGroup(parent, name, x, y, w, h);
  // The glow reaches 6 past the table on every side and lies behind the ink, so it shows as a
  // frame when switched on.
  kit.AddImage(table, names::kStageLight, -6, -6, w + 12, h + 12, "card/highlight").SetActive(false);
  kit.AddImage(table, "Ink", 0, 0, w, h, "", kTableInk);
  // The heading's height follows the font, and the rows share what is left: font 21 takes 33.6 of
  // 400 and leaves 366.4.
  const float headingH = fontSize * 1.6f;
  kit.AddText(table, "Heading", 0, 0, w, headingH, std::string(videopoker::paytablerows::StageName(stage)), fontSize * 1.2f,
        kCream);
  const float rowH = (h - headingH) / static_cast<float>(rows.size());
  auto& highlights = AddGroup(table, names::kHighlights, 0, headingH, w, h - headingH);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // These highlights are named by the row's label, not by a number as in the five-card tables,
    // so labels within one stage must differ to be found by name.
    kit.AddImage(highlights, std::string(rows[r].label), 0, rowH * static_cast<float>(r), w, rowH, "", kRowLight)
        .SetActive(false);
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const float rowY = headingH + rowH * static_cast<float>(r);
    auto& row = AddGroup(table, "Pays " + std::string(rows[r].label), 0, rowY, w, rowH);
    kit.AddText(row, "Hand", 10, 0, w * 0.74f, rowH, std::string(rows[r].label), fontSize, kMachineGold, engine::TextAlign::Left);
    // StageFactor counts stages from 1, while StageRows and StageName count from 0, hence the + 1.
    // The column ends 10 short of the right edge, matching the margin on the left.
    kit.AddText(row, "Value", w * 0.74f, 0, w * 0.26f - 10, rowH,
          std::to_string(videopoker::paytables::StageFactor(rows[r].paidAs, stage + 1)), fontSize,
          engine::Color::White(), engine::TextAlign::Right);
  }
  return table;
}

}  // namespace scenes::vp
