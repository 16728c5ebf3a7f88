// The wheel's and the bonus reel's prizes are decided and stored before their animation plays:
// a game ended by the system at any moment of the animation pays that prize at the next start,
// shows it, and offers no second spin or pull.
#include <functional>
#include <string>

#include "HubFixture.h"
#include "engine/Button.h"
#include "engine/Time.h"
#include "home/SpinWheelAnimation.h"

namespace {

using core::LocalPlayer;

class HubPrizeKill;

struct KillCase {
  const char* name;
  std::function<void(HubPrizeKill&)> start;  // starts the animation
  double killAfter;                          // seconds of animation before the kill
  std::int64_t prize;                        // 0: any amount the reel's table allows
  const char* shownPrefix;                   // the start of the toast that shows the prize
  bool wheel;                                 // the wheel (else the bonus reel)
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class HubPrizeKill : public HubFixture, public ::testing::WithParamInterface<KillCase> {
 public:
  using HubFixture::Do;

 protected:
  // What the store holds, read into a profile of its own.
  static LocalPlayer Stored() {
    LocalPlayer stored;
    stored.LoadLocalPlayer();
    return stored;
  }
  // The system ends the game: nothing more runs, nothing is saved; then the game starts again
  // on what the store holds.
  void KillAndRestart() {
    LocalPlayer::ResetToUnloaded();
    core::GameVar::isConnected = true;
    LocalPlayer::Get().LoadLocalPlayer();
    core::GameRewards::instance->GetRewardData();
    OpenHub();
  }
};

TEST_P(HubPrizeKill, AKillDuringTheAnimationPaysTheDecidedPrizeAtTheNextStart) {
  const KillCase& c = GetParam();
  engine::PlayerPrefs::SetString("_level", "2");
  OpenHub();
  const std::int64_t before = LocalPlayer::Get().balance;
  LocalPlayer::Get().SaveLocalPlayer();
  c.start(*this);
  Do("wait " + std::to_string(c.killAfter));
  ASSERT_EQ(LocalPlayer::Get().balance, before) << "killed before the animation paid";

  KillAndRestart();
  const std::int64_t paid = LocalPlayer::Get().balance - before;
  if (c.prize) {
    EXPECT_EQ(paid, c.prize);
  } else {
    EXPECT_TRUE(paid >= 2000 && paid <= 10000 && paid % 1000 == 0) << paid;
  }
  EXPECT_EQ(Stored().balance, before + paid) << "the payment is stored";
  EXPECT_TRUE(OnScreen(c.shownPrefix + std::to_string(paid))) << "the restart shows the prize";
  if (c.wheel) {
    EXPECT_FALSE(engine::GameObject::Find("HomeCanvas/ButtonRow/spinwheel")->GetComponent<engine::Button>()->interactable)
        << "no second spin";
  } else {
    EXPECT_FALSE(Hub().BonusDue()) << "no second pull";
  }

  // Nothing more is paid at the start after that.
  KillAndRestart();
  EXPECT_EQ(LocalPlayer::Get().balance, before + paid);
}

INSTANTIATE_TEST_SUITE_P(
    WheelAndReel, HubPrizeKill,
    ::testing::Values(
        // Level 2, 18 steps from angle 0: segment 1, 4000 (the spin takes about 8 s).
        KillCase{"WheelAtTheStart",
                 [](HubPrizeKill& t) {
                   t.Do("tap HomeCanvas/ButtonRow/spinwheel");
                   home::SpinWheelAnimation::instance->StartSpin(18);
                 },
                 0.05, 4000, "You Won ", true},
        KillCase{"WheelWithTheLandingInSight",
                 [](HubPrizeKill& t) {
                   t.Do("tap HomeCanvas/ButtonRow/spinwheel");
                   home::SpinWheelAnimation::instance->StartSpin(18);
                 },
                 6.5, 4000, "You Won ", true},
        KillCase{"ReelWhileTheLeverMoves",
                 [](HubPrizeKill& t) {
                   t.Do("tap HomeCanvas/ButtonRow/bouns");
                   t.Do("tap BounsPanel/Board/bouns");
                 },
                 0.1, 0, "You won $", false},
        KillCase{"ReelWhileItRolls",
                 [](HubPrizeKill& t) {
                   t.Do("tap HomeCanvas/ButtonRow/bouns");
                   t.Do("tap BounsPanel/Board/bouns");
                 },
                 2.0, 0, "You won $", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
