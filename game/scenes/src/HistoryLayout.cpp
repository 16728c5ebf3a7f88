// Layout of the session review: the figures on the left, the chart of three cumulative lines
// on the right, the three costliest decisions below, each a button to its replay.
#include "scenes/HistoryLayout.h"

#include "engine/Button.h"
#include "engine/Chart.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "home/HistoryPanel.h"
#include "home/HomeSceneUIHandler.h"
#include "home/ReplayPanel.h"
#include "home/SessionReview.h"
#include "online/HomeSceneFeedback.h"
#include "scenes/LayoutKit.h"
#include "scenes/TapOn.h"

namespace scenes {
namespace {

// All three panels here are styled by this one kit. They reach each other by object name when
// tapped: a history row opens "Replay", its review button opens "SessionReview", and a costly
// decision there leads back to "Replay". Renaming one of these objects means changing each lookup
// below as well.
constexpr LayoutKit kit{kHubStyle};

// Takes the object's name, not the panel, because the builder creates its buttons before it adds
// the SessionReview component.
template <class F>
std::function<void()> OnReview(F action) {
  return On<home::SessionReview>("SessionReview", action);
}

// The same for the history. The hub's header uses it too, and BuildHomeScene builds that header
// before "History" exists.
template <class F>
std::function<void()> OnHistory(F action) {
  return On<home::HistoryPanel>("History", action);
}

// The hub's panel `T` on the object named `holder`, found when a panel opens another.
template <class T>
T* PanelOn(const char* holder) {
  // A missing object and an object without the component both end in null, so each caller tests
  // the result before using it.
  auto* object = engine::GameObject::Require(holder);
  return object ? object->GetComponent<T>() : nullptr;
}

// Columns of a history row: time, game, hand, stake, win.
struct Column {
  // The object name of the cell in each row; with "Caption" added it names the heading on the
  // board.
  const char* name;
  const char* caption;
  // Measured from the row's left edge. Headings sit on the board, so they add the list's own
  // offset of 50.
  float x, w;
  engine::TextAlign align;
};
// Time starts at 70 to leave room for the mark, which covers 18 to 54. The order matters: the
// tournament tag takes its x from entry 1, the game column.
constexpr Column kColumns[] = {
    {"Time", "TIME", 70, 250, engine::TextAlign::Left},  {"Game", "GAME", 330, 420, engine::TextAlign::Left},
    {"Hand", "HAND", 760, 420, engine::TextAlign::Left}, {"Stake", "STAKE", 1190, 170, engine::TextAlign::Right},
    {"Win", "WIN", 1380, 200, engine::TextAlign::Right},
};
// The 1720 wide board less a margin of 50 on both sides.
constexpr float kListWidth = 1620;
constexpr int kPoolRows = 9;  // the eight rows in view, and one more for a part-scrolled row

}  // namespace

// The tap is resolved by name, so the header can be built long before the history panel.
void AddHistoryButton(engine::GameObject& header) {
  kit.AddButton(header, "history", 1235, 35, 200, 80, "button/blue", "HISTORY",
                OnHistory([](auto& h) { h.Display(); }));
}

// Builds a fixed pool of rows, not one row per round, so the number of objects stays the same
// however long the history grows.
void BuildHistoryPanel(engine::GameObject& parent) {
  auto& holder = Place(parent.AddChild("History"), 0, 0, 1920, 1080);
  auto& shade = kit.AddModal(holder, "HistoryPanel", 1720, 940, "HISTORY");
  auto& board = *shade.FindChild("Board");
  // Headings belong to the board and not to the scrolled content, so they stay in place while the
  // rows move. "Hand" at 760 in a row gets its heading at 50 + 760 = 810.
  for (const Column& c : kColumns)
    kit.AddText(board, std::string(c.name) + "Caption", 50 + c.x, 80, c.w, 50, c.caption, 28, kGold, c.align);
  auto& view = kit.AddImage(board, "List", 50, 140, kListWidth,
                            static_cast<float>(kPoolRows - 1) * home::HistoryPanel::kRowHeight, "",
                            engine::Color::Rgb(0x000000, 0.25f));
  view.AddComponent<engine::ScrollView>();
  // Starts with no height, and the pool rows all start at its top left corner, since the number of
  // rounds is not known while the layout is built.
  auto& content = Place(view.AddChild("Content"), 0, 0, kListWidth, 0);
  for (int i = 0; i < kPoolRows; ++i) {
    // Being 6 shorter than kRowHeight, rows laid at that pitch show a gap of 6. The handler passes
    // the row's place in the pool, not a round's id, so OnRowClick has to work out which round the
    // row stands for.
    auto& row = kit.AddButton(content, "Row" + std::to_string(i), 0, 0, kListWidth, home::HistoryPanel::kRowHeight - 6,
                              "panel", "", OnHistory([i](auto& h) { h.OnRowClick(i); }));
    for (const Column& c : kColumns)
      kit.AddText(row, c.name, c.x, 0, c.w, home::HistoryPanel::kRowHeight - 6, "", 30, kCream, c.align);
    // The mark of a costly choice: a small red badge before the time.
    auto& mark = kit.AddImage(row, "Mark", 18, 22, 36, 36, "", engine::Color::Rgb(0xef4444));
    // Half of the 36 side, which turns the square into a disc.
    mark.GetComponent<engine::Image>()->cornerRadius = 18;
    kit.AddText(mark, "Sign", 0, 0, 36, 36, "!", 28, engine::Color::White());
    // A tournament round's tag under its game name, in the tournament's own purple and gold.
    auto& tag = kit.AddImage(row, "Tournament", kColumns[1].x, 46, 176, 28, "", engine::Color::Rgb(0x5b2a86));
    tag.GetComponent<engine::Image>()->cornerRadius = 8;
    kit.AddText(tag, "Text", 0, 0, 176, 28, "TOURNAMENT", 20, engine::Color::Rgb(0xffd54a)).outline =
        engine::Color::Clear();
    // Hidden separately from its row, so that showing a row does not show the tag on an ordinary
    // round.
    tag.SetActive(false);
    row.SetActive(false);
  }
  kit.AddText(board, "Empty", 50, 400, kListWidth, 80, "No rounds played yet.", 40, kCream)
      .gameObject()
      .SetActive(false);
  kit.AddText(board, "Legend", 50, 850, kListWidth, 44,
              "! marks a choice that cost 1% of the bet or more. Tap a round to replay it.", 26, kCream,
              engine::TextAlign::Left);
  // The 100 wide icon starts 70 before the right edge and 30 above the top, so it overhangs the
  // corner by 30 both ways.
  kit.AddButton(board, "back", board.transform.size.x - 70, -30, 100, 100, "icon/close", "",
                OnHistory([](auto& h) { h.Hide(); }));
  // The panel only reports an id; the layout decides who shows it. The history is not hidden here,
  // so it is still there when the replay closes.
  holder.AddComponent<home::HistoryPanel>().openReplay = [](std::int64_t id) {
    if (auto* replay = PanelOn<home::ReplayPanel>("Replay")) replay->DisplayRound(id);
  };
}

void BuildReplayPanel(engine::GameObject& parent) {
  // The object's name is also the word sent to OnUIButtonClick, so the two must change together.
  // The lambda keeps only the pointer, which is fine for string literals.
  auto replay = [](const char* name) {
    return On<home::ReplayPanel>("Replay", [name](auto& panel) { panel.OnUIButtonClick(name); });
  };
  auto& holder = Place(parent.AddChild("Replay"), 0, 0, 1920, 1080);
  auto& shade = kit.AddModal(holder, "ReplayPanel", 1720, 940, "REPLAY");
  auto& board = *shade.FindChild("Board");
  kit.AddText(board, "Heading", 60, 76, 1600, 56, "", 40, kCream);
  kit.AddText(board, "Step", 60, 134, 1600, 50, "", 34, kGold);
  // Upper covers 230 to 460 and Lower 460 to 690, where the detail text begins. Upper's coach
  // marks rise 34 above the cards to 196, just under the step line, which ends at 184.
  for (const char* row : {"Upper", "Lower"}) {
    float y = std::string(row) == "Upper" ? 230 : 460;
    auto& group = Place(board.AddChild(row), 0, y, 1720, 230);  // the coach's mark sits above a card
    kit.AddText(group, "Label", 60, 60, 250, 80, "", 30, kCream, engine::TextAlign::Left);
    // The pool size comes from the panel class, so both agree on how many cards exist. A pitch of
    // 180 leaves 30 between cards 150 wide.
    for (int i = 0; i < home::ReplayPanel::kRowCards; ++i) {
      auto& card =
          kit.AddImage(group, "Card" + std::to_string(i), 320 + static_cast<float>(i) * 180, 0, 150, 200, "card/AS");
      // On a plate of its own, as at the machine: bare, the word ran into the card's corner index.
      auto& held = kit.AddImage(card, "Held", 15, 154, 120, 40, "button/gold");
      kit.AddText(held, "Text", 0, 0, 120, 40, "HELD", 28, engine::Color::Black()).outline = engine::Color::Clear();
      held.SetActive(false);
      auto& coachMark = kit.AddImage(card, "Coach", 15, -34, 120, 30, "", engine::Color::Rgb(0x16a34a));
      coachMark.GetComponent<engine::Image>()->cornerRadius = 10;
      kit.AddText(coachMark, "Text", 0, 0, 120, 30, "COACH", 22, engine::Color::White());
      coachMark.SetActive(false);
      // The card, its held plate and its coach mark are hidden one by one, so each can be switched
      // on without the others.
      card.SetActive(false);
    }
  }
  auto& detail = kit.AddText(board, "Detail", 60, 690, 1600, 124, "", 32, kCream, engine::TextAlign::TopLeft);
  detail.bestFit = true;
  // Shares Detail's rectangle exactly, so only one of the two may be visible at a time; this one
  // starts hidden.
  auto& verdict = kit.AddText(board, "Verdict", 60, 690, 1600, 124, "", 32, kCream, engine::TextAlign::TopLeft);
  verdict.bestFit = true;
  verdict.gameObject().SetActive(false);
  kit.AddButton(board, "prev", 60, 830, 220, 84, "button/blue", "BACK", replay("prev"));
  kit.AddButton(board, "next", 300, 830, 220, 84, "button/green", "NEXT", replay("next"));
  kit.AddButton(board, "report", 880, 830, 380, 84, "button/purple", "REPORT THIS HAND", replay("report"));
  kit.AddButton(board, "review", 1290, 830, 380, 84, "button/gold", "REVIEW SESSION", replay("review"));
  // Lies on the same spot as "review" and starts hidden; showing both would stack two buttons.
  kit.AddButton(board, "verify", 1290, 830, 380, 84, "button/green", "VERIFY", replay("verify")).SetActive(false);
  kit.AddButton(board, "back", board.transform.size.x - 70, -30, 100, 100, "icon/close", "", replay("back"));
  auto& panel = holder.AddComponent<home::ReplayPanel>();
  // The entries arrive by value and are moved on, which saves copying the list.
  panel.openReview = [](std::string heading, std::vector<home::ReviewEntry> entries) {
    if (auto* review = PanelOn<home::SessionReview>("SessionReview")) review->Display(heading, std::move(entries));
  };
  // The chat lies under the history: the history closes, the hub opens the chat (it needs the
  // network, and says so without it), and the round goes with the next message.
  panel.report = [](std::string record, std::string caption) {
    if (auto* history = PanelOn<home::HistoryPanel>("History")) history->Hide();
    if (auto* hub = home::HomeSceneUIHandler::Instance) hub->OnUIButtonClick("feedback");
    auto* chat = engine::GameObject::Require("Feedbackpanel");
    // The chat counts as open only if it is active after the hub's click. If the hub refused to
    // open it, the record is dropped and nothing is attached.
    if (chat && chat->activeInHierarchy())
      if (auto* feedback = chat->GetComponent<online::HomeSceneFeedback>())
        feedback->AttachRound(std::move(record), caption);
  };
}

void BuildSessionReview(engine::GameObject& parent) {
  auto& holder = Place(parent.AddChild("SessionReview"), 0, 0, 1920, 1080);
  auto& shade = kit.AddModal(holder, "SessionReviewPanel", 1640, 920, "SESSION REVIEW");
  auto& board = *shade.FindChild("Board");
  kit.AddText(board, "Heading", 60, 80, 1520, 60, "", 40, kCream);
  // The order is a contract: "Value0" must receive the rounds, "Value3" the luck, and so on.
  const char* kCaptions[] = {"ROUNDS", "COINS WON", "EXPECTED RETURN", "LUCK", "MISTAKES COST"};
  for (int i = 0; i < 5; ++i) {
    float y = 170 + static_cast<float>(i) * 76;
    kit.AddText(board, "Caption" + std::to_string(i), 60, y, 330, 60, kCaptions[i], 30, kCream,
                engine::TextAlign::Left);
    kit.AddText(board, "Value" + std::to_string(i), 390, y, 400, 60, "", 34, kGold, engine::TextAlign::Left);
  }
  auto& chartFrame = kit.AddImage(board, "ChartFrame", 820, 160, 760, 420, "panel/light", engine::Color::Rgb(0x0b1830));
  chartFrame.GetComponent<engine::Image>()->cornerRadius = 16;
  // Inset by 10 on each side of the frame, and added after it so that the lines are drawn over it.
  auto& chart = Place(board.AddChild("Chart"), 830, 170, 740, 400);
  auto& lines = chart.AddComponent<engine::Chart>();
  lines.fontSize = 22;
  lines.indexCaption = "ROUNDS";
  kit.AddText(board, "CostlyCaption", 60, 580, 700, 56, "COSTLIEST DECISIONS", 32, kGold, engine::TextAlign::Left);
  for (int i = 0; i < 3; ++i) {
    // Rows start at 646, 726 and 806. The index in the name is the one given to OnCostlyClick, so
    // label i and decision i must belong together.
    auto& row = kit.AddButton(board, "Costly" + std::to_string(i), 60, 646 + static_cast<float>(i) * 80, 1520, 70,
                              "button/blue", "", OnReview([i](auto& r) { r.OnCostlyClick(i); }));
    kit.AddText(row, "Label", 24, 0, 1472, 70, "", 30, engine::Color::White(), engine::TextAlign::Left);
  }
  // Takes the place of the first costly row, so it is meant for a session in which those rows are
  // hidden.
  kit.AddText(board, "NoMistakes", 60, 650, 1520, 70, "Every choice was the best play.", 32, kCream,
              engine::TextAlign::Left)
      .gameObject()
      .SetActive(false);
  kit.AddButton(board, "back", board.transform.size.x - 70, -30, 100, 100, "icon/close", "",
                OnReview([](auto& r) { r.Hide(); }));
  auto& review = holder.AddComponent<home::SessionReview>();
  // The reference is captured by a function stored in that same component, so it cannot outlive
  // what it refers to. The review closes first; the replay's own button can open it again.
  review.openReplay = [&review](std::int64_t id) {
    review.Hide();
    if (auto* replay = PanelOn<home::ReplayPanel>("Replay")) replay->DisplayRound(id);
  };
}

}  // namespace scenes
