// Dialogs and pop-ups sit on a dim backdrop: a player's tap on what they cover reaches nothing,
// their own buttons still answer, and the screen behind takes taps again once they are gone.
#include <functional>

#include "VideoPokerFlow.h"
#include "core/GameVar.h"
#include "engine/Image.h"
#include "platform/GeneralFX.h"
#include "platform/ModalBackdrop.h"

namespace {

// Each test puts a dialog or pop-up over a screen and asks TapTargetOver which object a player's
// tap would reach, first while the screen is covered and again once the cover has gone. A
// CoveredCase supplies the steps that open a dialog, the control behind it and the button that
// answers it, and one parameterized test runs them. TimedPopUp does the same for a pop-up that
// leaves after a time without an answer. The declaration comes ahead of CoveredCase because the
// struct's open function takes the fixture, while the fixture takes the struct as its parameter.
class ModalDialogs;

struct CoveredCase {
  const char* name;
  std::function<void(ModalDialogs&)> open;  // reaches the screen and opens the dialog
  const char* covered;                        // a control of the screen behind
  const char* answer;                         // the dialog's button that closes it
  bool answerLeaves;                          // the answer loads another scene
};

// Test listings show the case by its name rather than its bytes.
void PrintTo(const CoveredCase& c, std::ostream* os) { *os << c.name; }

// The lambdas in the case list are not members of the fixture, so the helpers they call are made
// public here.
class ModalDialogs : public VideoPokerFlow, public ::testing::WithParamInterface<CoveredCase> {
 public:
  using VideoPokerFlow::Do;
  using VideoPokerFlow::OpenGameChoice;
  using VideoPokerFlow::OpenMachine;
};

TEST_P(ModalDialogs, TapsOnTheCoveredScreenReachNothingUntilTheDialogIsAnswered) {
  const CoveredCase& c = GetParam();
  c.open(*this);
  // Read after open has run, because opening may itself change scenes; this is the scene the
  // answer is compared with.
  const std::string screen = engine::Engine::Get().scenes().ActiveSceneName();
  ASSERT_TRUE(Shown(c.answer)) << "the dialog is open";
  EXPECT_EQ(TapTargetOver(c.covered), nullptr) << "the backdrop swallows the tap";

  engine::GameObject* answer = TapTargetOver(c.answer);
  ASSERT_EQ(answer, engine::GameObject::Find(c.answer)) << "the dialog's own button takes its tap";
  // The tap goes to the object the hit test found, so the dialog closes by the same route a
  // player's tap would take.
  engine::TapObject(*answer);
  Do("wait 1");
  EXPECT_FALSE(Shown(c.answer));
  // When the answer leaves the scene, the covered control leaves with it, so only the scene name
  // is compared.
  if (c.answerLeaves) {
    EXPECT_NE(engine::Engine::Get().scenes().ActiveSceneName(), screen);
  } else {
    EXPECT_EQ(TapTargetOver(c.covered), engine::GameObject::Find(c.covered)) << "the backdrop went with the dialog";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ModalDialogs,
    ::testing::Values(
        CoveredCase{"LoaderYesNo",
                    [](ModalDialogs& flow) {
                      flow.OpenGameChoice();
                      flow.Do("tap back");
                    },
                    "JacksOrBetter", "PopDialog/NO Button", false},
        CoveredCase{"LoaderOk",
                    [](ModalDialogs& flow) {
                      flow.OpenGameChoice();
                      flow.Do("tap JacksOrBetter");
                      flow.Do("tap 1000");
                      // Lowered only after the 1000 table is chosen: 999 is one coin short of that
                      // bet, so Deal opens the OK dialog instead of dealing.
                      core::LocalPlayer::Get().balance = 999;
                      flow.Do("wait 0.6");
                      flow.Do("tap Deal");
                    },
                    "Deal", "PopDialog/OK Button", true},
        CoveredCase{"SharedYesNo",
                    [](ModalDialogs& flow) {
                      flow.OpenMachine("JacksOrBetter", "1000");
                      flow.Do("tap Back");
                    },
                    "Deal", "popDialog/NO Button", false}),
    [](const auto& info) { return std::string(info.param.name); });

class TimedPopUp : public VideoPokerFlow {};

TEST_F(TimedPopUp, CoversTheTableWhileShownAndLeavesWithIt) {
  core::GameVar::joinedRoomIndex = 0;
  engine::Engine::Get().scenes().LoadScene("VP_GameScene");
  // The load is applied as frames run, so the table is in place before the pop-up is raised over
  // it.
  app::HeadlessDriver::RunFrames(2);
  platform::GeneralFX::instance->ShowLvlUpPop(nullptr, "25K");
  app::HeadlessDriver::RunFrames(1);
  EXPECT_TRUE(OnScreen("$25K CHIPS"));
  EXPECT_EQ(TapTargetOver("AnteBox"), nullptr);
  auto* backdrop = engine::GameObject::Find("lvlupPop Backdrop");
  ASSERT_NE(backdrop, nullptr);
  const auto* dim = backdrop->GetComponent<engine::Image>();
  EXPECT_TRUE(dim->raycastTarget);
  EXPECT_FLOAT_EQ(dim->color.a, platform::ModalBackdrop::kDim.a);
  EXPECT_EQ(backdrop->transform.size.x, 1920);
  EXPECT_EQ(backdrop->transform.size.y, 1080);

  Do("wait 4.1");
  EXPECT_FALSE(OnScreen("$25K CHIPS"));
  EXPECT_EQ(TapTargetOver("AnteBox"), engine::GameObject::Find("AnteBox"));
}

}  // namespace
