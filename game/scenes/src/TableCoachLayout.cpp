// Layout of the coach at the table: the hint button left of FOLD, the hint panel on the free
// felt right of the player's cards, the warning and the rules as modal boards.
#include "scenes/TableCoachLayout.h"

#include <array>
#include <string>

#include "coachscreen/TableHintPanel.h"
#include "coachscreen/TableRulesText.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "scenes/LayoutKit.h"

namespace scenes {
namespace {

// Builds the coach's parts under the table's root and ties them to one TableHintPanel component on
// the child "TableCoach". The hint, close and answer buttons are made before that component
// exists, so their handlers look it up by name at each click. BuildTableCoach adds the component
// last and hands it the hint button, the panel and the warning. The rules board stands apart: its
// two buttons switch the board on and off directly.
constexpr LayoutKit kit{kTableStyle};
// The warning's long captions ("CHANGE DECISION") keep clear of their buttons' rounded ends.
constexpr LayoutKit kBoardButtons{LayoutStyle{kTableStyle.outlineAlpha, kTableStyle.captionScale, 44, false, false}};
const engine::Color kGold = engine::Color::Rgb(0xffe08a);
const engine::Color kCream = engine::Color::Rgb(0xfff4dc);

// Wraps act in a click handler that searches for the component when clicked, not when built. If
// the object or its component is absent, the click does nothing.
template <class Act>
std::function<void()> OnPanel(Act act) {
  return [act] {
    auto* holder = engine::GameObject::Require("TableCoach");
    if (auto* panel = holder ? holder->GetComponent<coach::TableHintPanel>() : nullptr) act(*panel);
  };
}

engine::GameObject& AddHintPanel(engine::GameObject& root) {
  auto& panel = kit.AddImage(root, "TableHintPanel", 1440, 352, 430, 560, "panel");
  kit.AddText(panel, "Title", 20, 14, 330, 56, "COACH", 40, kGold);
  kit.AddButton(panel, "Close", 360, 10, 60, 60, "icon/close", "", OnPanel([](auto& p) { p.HideHint(); }));
  static constexpr std::array<const char*, 3> kRows{"Fold", "Play1", "Play3"};
  // Rows are 72 high at a pitch of 84: the first starts at y 84 and the third ends at 324, just
  // above the reason text at 346.
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    auto& row = kit.AddImage(panel, kRows[i], 20, 84 + static_cast<float>(i) * 84, 390, 72, "",
                             engine::Color::Rgb(0x000000, 0.25f));
    row.GetComponent<engine::Image>()->cornerRadius = 14;
    kit.AddText(row, "Name", 14, 8, 150, 56, "", 30, kCream, engine::TextAlign::Left);
    kit.AddText(row, "Value", 160, 8, 130, 56, "", 30, kCream, engine::TextAlign::Right).wrap = false;
    // The mark's object is switched off, not its text, so it has to be activated on the row that
    // should carry it.
    kit.AddText(row, "Best", 296, 8, 84, 56, "BEST", 26, kGold).gameObject().SetActive(false);
  }
  auto& reason = kit.AddText(panel, "Reason", 20, 346, 390, 200, "", 22, kCream, engine::TextAlign::TopLeft);
  reason.bestFit = false;
  panel.SetActive(false);
  return panel;
}

engine::GameObject& AddWarning(engine::GameObject& root) {
  auto& shade = kit.AddBlockingModal(root, "CoachWarning", 1100, 500, "COACH");
  // Relies on the modal having a child named "Board", since the result is dereferenced at once.
  auto& board = *shade.FindChild("Board");
  auto& message = kit.AddText(board, "Message", 70, 90, 960, 230, "", 36, kCream);
  message.bestFit = false;
  // The keys are those the table binds to these answers (scenes/GameKeys).
  kBoardButtons.AddAnswers(board, 350, 470, 100, 40,
                           {"Anyway", "button/red", "ANYWAY", "ENTER", OnPanel([](auto& p) { p.OnAnywayClick(); })},
                           {"Change", "button/green", "CHANGE DECISION", "ESC",
                            OnPanel([](auto& p) { p.OnChangeClick(); })});
  return shade;
}

void AddRules(engine::GameObject& root) {
  // Created without a handler because the board it opens does not exist yet; the listener is added
  // at the end.
  auto& open = kit.AddButton(root, "TableRules", 1600, 12, 80, 80, "icon/rules");
  auto& shade = kit.AddBlockingModal(root, "TableRulesPanel", 1600, 940, "TABLE RULES");
  auto& board = *shade.FindChild("Board");
  auto& text = kit.AddText(board, "Text", 60, 80, 1480, 740, coach::TableRulesText(), 27, kCream,
                           engine::TextAlign::TopLeft);
  text.bestFit = false;
  // The handlers outlive this function, so they copy a pointer to the board instead of referring
  // to a local.
  auto* rules = &shade;
  kit.AddButton(board, "Close", 600, 830, 400, 90, "button/green", "CLOSE", [rules] { rules->SetActive(false); });
  open.GetComponent<engine::Button>()->AddListener([rules] { rules->SetActive(true); });
}

}  // namespace

// The returned component still lacks its table: the caller sets that field once the table exists.
coach::TableHintPanel& BuildTableCoach(engine::GameObject& root) {
  auto& hint = kit.AddButton(root, "TableHint", 820, 950, 240, 96, "button/blue", "HINT",
                             OnPanel([](auto& p) { p.OnHintClick(); }));
  hint.SetActive(false);
  auto& panel = AddHintPanel(root);
  AddRules(root);
  auto& warning = AddWarning(root);
  auto& coach = root.AddChild("TableCoach").AddComponent<coach::TableHintPanel>();
  coach.hintButton = &hint;
  coach.panel = &panel;
  coach.warning = &warning;
  return coach;
}

}  // namespace scenes
