// Layout of the session review: the figures on the left, the chart of three cumulative lines
// on the right, the three costliest decisions below, each a button to its replay.
#include "scenes/HistoryLayout.h"

#include "engine/Button.h"
#include "engine/Chart.h"
#include "engine/Image.h"
#include "home/SessionReview.h"
#include "scenes/LayoutKit.h"

namespace scenes {
namespace {

constexpr LayoutKit kit{kHubStyle};

template <class F>
std::function<void()> OnReview(F action) {
  return [action] {
    if (auto* review = home::SessionReview::instance) action(*review);
  };
}

}  // namespace

void BuildSessionReview(engine::GameObject& parent) {
  auto& holder = Place(parent.AddChild("SessionReview"), 0, 0, 1920, 1080);
  auto& shade = kit.AddModal(holder, "SessionReviewPanel", 1640, 920, "SESSION REVIEW");
  auto& board = *shade.FindChild("Board");
  kit.AddText(board, "Heading", 60, 80, 1520, 60, "", 40, kCream);
  const char* kCaptions[] = {"ROUNDS", "COINS WON", "EXPECTED RETURN", "LUCK", "MISTAKES COST"};
  for (int i = 0; i < 5; ++i) {
    float y = 170 + static_cast<float>(i) * 76;
    kit.AddText(board, "Caption" + std::to_string(i), 60, y, 330, 60, kCaptions[i], 30, kCream, engine::TextAlign::Left);
    kit.AddText(board, "Value" + std::to_string(i), 390, y, 400, 60, "", 34, kGold, engine::TextAlign::Left);
  }
  auto& chartFrame = kit.AddImage(board, "ChartFrame", 820, 160, 760, 420, "panel/light", engine::Color::Rgb(0x0b1830));
  chartFrame.GetComponent<engine::Image>()->cornerRadius = 16;
  auto& chart = Place(board.AddChild("Chart"), 830, 170, 740, 400);
  chart.AddComponent<engine::Chart>().fontSize = 22;
  kit.AddText(board, "CostlyCaption", 60, 580, 700, 56, "COSTLIEST DECISIONS", 32, kGold, engine::TextAlign::Left);
  for (int i = 0; i < 3; ++i) {
    auto& row = kit.AddButton(board, "Costly" + std::to_string(i), 60, 646 + static_cast<float>(i) * 80, 1520, 70,
                              "button/blue", "", OnReview([i](auto& r) { r.OnCostlyClick(i); }));
    kit.AddText(row, "Label", 24, 0, 1472, 70, "", 30, engine::Color::White(), engine::TextAlign::Left);
  }
  kit.AddText(board, "NoMistakes", 60, 650, 1520, 70, "Every choice was the best play.", 32, kCream,
              engine::TextAlign::Left)
      .gameObject()
      .SetActive(false);
  kit.AddButton(board, "back", board.transform.size.x - 70, -30, 100, 100, "icon/close", "",
                OnReview([](auto& r) { r.Hide(); }));
  holder.AddComponent<home::SessionReview>();
}

}  // namespace scenes
