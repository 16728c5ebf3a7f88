// The screens that look back at rounds, after a round at each machine: the session review, the
// history, every step of the replay and the report of the hand. On each, no two texts a player
// sees overlap and every figure is short; pictures of each go to the screenshot folder.
#include <regex>

#include "PngWriter.h"
#include "ScreenshotFolder.h"
#include "VideoPokerFlow.h"
#include "engine/sdl/Backend.h"

namespace {

struct MachineCase {
  const char* mode;
  const char* deck;
  const char* cards;
  const char* holds;
  bool drawBlue;
  int theme;  // each machine in a theme of its own: the review shows over the hub it returns to
};
void PrintTo(const MachineCase& c, std::ostream* out) { *out << c.mode; }

const MachineCase kMachines[] = {
    {"JacksOrBetter", "jacks", "JS JH 5C 8D 9S 2C 7D 3H", "12", false, 3},
    {"DeuceWild", "deuces", "2S KH KD 8D 9S 3C 7D", "123", false, 0},
    {"DoubleDoubleBonus", "ddb", "AS AH AD 8D 9S 3C AC", "123", false, 1},
    {"ThreeWayAction", "twa", "5S 5H 9C JD KS 2C 7D 9H 3S QC 9D 9S", "", true, 2},
};

// Where a drawn text sits on the canvas.
struct Placed {
  std::string path, text;
  engine::Vec2 min, max;
};

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (auto* up = object.parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
  return path;
}

// The non-empty texts drawn under the object at `root`.
std::vector<Placed> TextsUnder(const std::string& root) {
  std::vector<Placed> texts;
  auto* top = engine::GameObject::Find(root);
  for (const auto& item : engine::CollectDrawList()) {
    auto* text = item.object->GetComponent<engine::Text>();
    if (text == nullptr || text->text.empty()) continue;
    bool inside = false;
    for (auto* up = item.object; up != nullptr && !inside; up = up->parent()) inside = up == top;
    if (!inside) continue;
    const auto& rect = item.object->transform;
    engine::Vec2 a = item.world.Apply(rect.RectMin()), b = item.world.Apply(rect.RectMax());
    texts.push_back({PathOf(*item.object), text->text, {std::min(a.x, b.x), std::min(a.y, b.y)},
                     {std::max(a.x, b.x), std::max(a.y, b.y)}});
  }
  return texts;
}

class RoundScreens : public VideoPokerFlow, public ::testing::WithParamInterface<MachineCase> {
 protected:
  RoundScreens() { driver = app::HeadlessDriver(PngWriter()); }
  void Look(const std::string& panel, const std::string& picture) {
    Do("screenshot " + (ScreenshotFolder() / (std::string(GetParam().deck) + "-" + picture + ".png")).string());
    const auto texts = TextsUnder(panel);
    ASSERT_FALSE(texts.empty()) << panel;
    // A figure with more than three digits after its point, or a long run of digits, is unread.
    const std::regex longFigure(R"(\.\d{4,}|\d{8,})");
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_FALSE(std::regex_search(texts[i].text, longFigure)) << texts[i].path << ": " << texts[i].text;
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        const auto &a = texts[i], &b = texts[j];
        const bool overlap = a.min.x < b.max.x - 1 && b.min.x < a.max.x - 1 && a.min.y < b.max.y - 1 && b.min.y < a.max.y - 1;
        EXPECT_FALSE(overlap) << picture << ": \"" << a.text << "\" (" << a.path << ") overlaps \"" << b.text << "\" ("
                              << b.path << ")";
      }
    }
  }
};

TEST_P(RoundScreens, ReviewHistoryReplayAndReportLookRight) {
  const auto& c = GetParam();
  core::LocalPlayer::Get().SelectedTheme.SetWithoutSaving(c.theme);
  engine::Engine::Get().scenes().LoadScene("HomeScene");
  app::HeadlessDriver::RunFrames(60);
  OpenMachine(c.mode, "1000");
  Do(std::string("stack-deck ") + c.deck + " " + c.cards);
  Do("screenshot " + (ScreenshotFolder() / (std::string(c.deck) + "-machine.png")).string());
  PlayRound(c.holds);
  if (c.drawBlue) {
    Do("tap Draw Blue");
    Do("wait 3.2");
  }
  Do("tap Back");
  Do("tap YES Button");
  Do("wait 1");
  ASSERT_TRUE(Shown("SessionReviewPanel"));
  Look("SessionReviewPanel", "review");
  Do("tap SessionReviewPanel/Board/back");

  Do("tap history");
  ASSERT_TRUE(Shown("HistoryPanel"));
  Look("HistoryPanel", "history");
  Do("tap HistoryPanel/Board/List/Content/Row0");
  ASSERT_TRUE(Shown("ReplayPanel"));
  for (int step = 1; Shown("ReplayPanel/Board/next") && step < 8; ++step) {
    Look("ReplayPanel", "replay-" + std::to_string(step));
    Do("tap ReplayPanel/Board/next");
  }
  Look("ReplayPanel", "replay-last");
  if (c.drawBlue) {  // the result names each stage's pay and shows the seven of Draw Blue
    EXPECT_NE(TextAt("ReplayPanel/Board/Detail").find("Draw Blue: Three Of A Kind"), std::string::npos)
        << TextAt("ReplayPanel/Board/Detail");
    EXPECT_TRUE(Shown("ReplayPanel/Board/Lower/Card6"));
  }
  Do("tap ReplayPanel/Board/report");
  ASSERT_TRUE(Shown("Feedbackpanel"));
  Look("Feedbackpanel", "report");
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, RoundScreens, ::testing::ValuesIn(kMachines),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
