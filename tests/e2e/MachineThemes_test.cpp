// The machine in each theme: the money slot and the stake and totals boxes wear the theme's
// slot frame, the theme keeps its anchored positions, and the top band sits on screen where the
// Normal theme puts it, clear of the cabinet's frame, and Hint fits in that band beside the others.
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
  void OpenInTheme(int theme) {
    core::LocalPlayer::Get().SelectedTheme.SetWithoutSaving(theme);
    OpenMachine("JacksOrBetter", "1000");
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
    const bool apart =
        hint.right <= rect.left || rect.right <= hint.left || hint.bottom <= rect.top || rect.bottom <= hint.top;
    EXPECT_TRUE(apart) << "Hint overlaps " << other;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, MachineThemes,
                         ::testing::Values(ThemeCase{0, "Aqua", 445}, ThemeCase{1, "Dragon", 445},
                                           ThemeCase{2, "Jungle", 445}, ThemeCase{3, "Normal", 480}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
