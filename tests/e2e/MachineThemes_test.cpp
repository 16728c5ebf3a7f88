// The machine in each theme: the money slot and the stake and totals boxes wear the theme's
// slot frame, the theme keeps its anchored positions, and the top band sits on screen where the
// Normal theme puts it, clear of the cabinet's frame, and Hint fits in that band beside the others.
// The deuces' WILD tags stay on their cards, clear of the result banner and the advice line.
#include "VideoPokerFlow.h"
#include "engine/DrawList.h"
#include "videopoker/ThemeManager.h"

namespace {

struct ThemeCase {
  int number;
  const char* name;
  float backY;  // anchored position of the back control in its holder
};

class MachineThemes : public VideoPokerFlow, public ::testing::WithParamInterface<ThemeCase> {
 protected:
  // The drawn top edge of the object at `path`, in canvas pixels.
  static float TopOf(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    for (const auto& item : engine::CollectDrawList())
      if (item.object == object) return item.world.Apply(object->transform.RectMin()).y;
    ADD_FAILURE() << path << " is not drawn";
    return 0;
  }
  void OpenInTheme(int theme, const std::string& mode = "JacksOrBetter") {
    core::LocalPlayer::Get().SelectedTheme.SetWithoutSaving(theme);
    OpenMachine(mode, "1000");
  }
  static bool Apart(const Rect& a, const Rect& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  }
  static bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
  }
};

TEST_P(MachineThemes, MoneyBoxesWearTheThemeAndTheTopBandClearsTheFrame) {
  OpenInTheme(videopoker::ThemeManager::kNormalTheme);
  const float normalBackTop = TopOf("Back");
  const float normalTitleTop = TopOf("Title");

  const ThemeCase& theme = GetParam();
  OpenInTheme(theme.number);
  const std::string slot = std::string("machine/slot/") + theme.name;
  for (const char* box : {"money slot", "Bet Box", "Total Bet Box", "Total Win Box"})
    EXPECT_EQ(SpriteAt(box), slot) << box;
  EXPECT_EQ(engine::GameObject::Find("Back")->transform.position.y, theme.backY);
  EXPECT_FLOAT_EQ(TopOf("Back"), normalBackTop);
  EXPECT_FLOAT_EQ(TopOf("Title"), normalTitleTop);
}

TEST_P(MachineThemes, HintSitsInsideTheCabinetFrameClearOfTheTopBand) {
  OpenInTheme(GetParam().number);
  const Rect hint = DrawnRect(*engine::GameObject::Find("Hint"));
  // The cabinet's screen, and its 3 px outline, start 40 px inside the drawn cabinet.
  const Rect body = DrawnRect(*engine::GameObject::Find("BG (5)"));
  constexpr float kFrame = 40 + 3;
  EXPECT_GE(hint.top, body.top + kFrame);
  EXPECT_LE(hint.right, body.right - kFrame);
  for (const char* other : {"Back", "money slot", "Title", "Level Badge", "middle"}) {
    const Rect rect = DrawnRect(*engine::GameObject::Find(other));
    EXPECT_TRUE(Apart(hint, rect)) << "Hint overlaps " << other;
  }
}

TEST_P(MachineThemes, WildTagsStayOnTheirCardsClearOfTheBannerAndTheAdvice) {
  OpenInTheme(GetParam().number, "DeuceWild");
  Do("stack-deck deuces 2S 2H 9D 6C 4H");
  Do("tap Deal");
  Do("wait 3.2");
  Do("tap Hint");
  const Rect banner = DrawnRect(*engine::GameObject::Find("Winning Hand Text"));
  const Rect advice = DrawnRect(*engine::GameObject::Find("Coach Panel"));
  for (const char* card : {"Card1", "Card2"}) {
    SCOPED_TRACE(card);
    const std::string slot = std::string("Cards/") + card;
    ASSERT_TRUE(Shown(slot + "/Wild Badge"));
    const Rect face = DrawnRect(*engine::GameObject::Find(slot));
    for (const char* part : {"/Wild Badge", "/Wild Text"}) {
      const Rect tag = DrawnRect(*engine::GameObject::Find(slot + part));
      EXPECT_TRUE(Inside(tag, face)) << part;
      EXPECT_TRUE(Apart(tag, banner)) << part;
      EXPECT_TRUE(Apart(tag, advice)) << part;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, MachineThemes,
                         ::testing::Values(ThemeCase{0, "Aqua", 445}, ThemeCase{1, "Dragon", 445},
                                           ThemeCase{2, "Jungle", 445}, ThemeCase{3, "Normal", 480}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
