// The machine's control row as a player sees it: Deal, Draw and Draw Blue share one place, so
// only the control of the round's step may be drawn there; and every caption keeps off the frame
// of its button.
#include <vector>

#include "VideoPokerFlow.h"
#include "engine/DrawList.h"

namespace {

class VideoPokerControls : public VideoPokerFlow, public ::testing::WithParamInterface<const char*> {
 protected:
  static std::vector<std::string> RoundControlsShown() {
    std::vector<std::string> shown;
    for (const char* control : {"Deal", "Draw", "Draw Blue"})
      if (Shown(control)) shown.emplace_back(control);
    return shown;
  }
  // Each caption and text on a control of the row stays inside the control's painted face.
  static void ExpectCaptionsInsideTheirButtons() {
    for (const char* control : {"Rules", "BetX", "Pay Table", "Max Bet", "Draw Blue", "Draw", "Deal"}) {
      auto* button = engine::GameObject::Find(control);
      if (button == nullptr || !button->activeInHierarchy()) continue;
      const Rect face = DrawnRect(*button);
      const float frame = (face.right - face.left) * kFrameShare;
      for (const auto& child : button->children()) {
        if (!child->activeInHierarchy() || child->GetComponent<engine::Text>() == nullptr) continue;
        const Rect text = DrawnRect(*child);
        EXPECT_GE(text.left, face.left + frame) << control << "/" << child->name();
        EXPECT_LE(text.right, face.right - frame) << control << "/" << child->name();
      }
    }
  }
  // The painted frame of the machine's buttons takes this share of their width on each side.
  static constexpr float kFrameShare = 0.06f;
};

TEST_P(VideoPokerControls, OnlyTheControlOfTheStepIsDrawnAndCaptionsKeepOffTheFrame) {
  const bool threeWay = std::string(GetParam()) == "ThreeWayAction";
  OpenMachine(GetParam(), "1000");
  Do("stack-deck jacks JS JH 5C 8D 9S 2C 7D 3H");
  Do("stack-deck deuces 2S 5H 8C JD KS 2C 7D 3H");
  Do("stack-deck ddb AS AH 5C 8D AD 2C AC 3H");
  Do("stack-deck twa 5S 5H 9C JD KS 2C 7D 9H 3S QC 9D 9S");
  using Controls = std::vector<std::string>;
  EXPECT_EQ(RoundControlsShown(), Controls{"Deal"});
  ExpectCaptionsInsideTheirButtons();
  Do("tap Deal");
  EXPECT_EQ(RoundControlsShown(), Controls{"Deal"}) << "dealing";
  Do("wait 3.2");
  EXPECT_EQ(RoundControlsShown(), Controls{"Draw"}) << "holding";
  ExpectCaptionsInsideTheirButtons();
  Do("tap Draw");
  Do("wait 3.2");
  if (threeWay) {
    EXPECT_EQ(RoundControlsShown(), Controls{"Draw Blue"}) << "before Draw Blue";
    ExpectCaptionsInsideTheirButtons();
    Do("tap Draw Blue");
    Do("wait 2");
  }
  EXPECT_EQ(RoundControlsShown(), Controls{"Deal"}) << "round over";
  Do("tap Deal");
  EXPECT_EQ(RoundControlsShown(), Controls{"Deal"}) << "dealing the next round";
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, VideoPokerControls,
                         ::testing::Values("JacksOrBetter", "DeuceWild", "DoubleDoubleBonus", "ThreeWayAction"));

}  // namespace
