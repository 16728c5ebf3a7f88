// The hub's timed controls follow the clock while the hub stays open and across a pause: the
// spin wheel, the mystery gift and the timed bonus turn ready when their time comes, with
// their "!" badges agreeing, and a spun wheel shows its countdown in its own place in the row.
#include <chrono>
#include <string>

#include "HubFixture.h"
#include "engine/Button.h"
#include "engine/Time.h"
#include "home/HomeSceneUIHandler.h"
#include "home/SpinWheelAnimation.h"

namespace {

using core::LocalPlayer;
using namespace std::chrono;

// Fixture for tests that move the clock under an open hub and then run a few frames, without
// calling updateUI, so the controls have to notice the new time themselves.
class HubClock : public HubFixture {
 protected:
  // A missing object or button gives false instead of a crash. False therefore does not tell a
  // greyed control from an absent one, which is why the wheel test also checks that the control is
  // shown.
  static bool Tappable(const std::string& name) {
    auto* object = engine::GameObject::Find("HomeCanvas/ButtonRow/" + name);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return object && object->activeInHierarchy() && button && button->interactable;
  }
  static bool Badge(const std::string& name) { return Shown("HomeCanvas/ButtonRow/" + name + "/Badge"); }
  // The clock moves on while the game lies paused, as a phone's does overnight.
  void PauseFor(engine::WallTime::duration away) {
    // The clock moves between the two commands, so the hub meets the whole gap at once on resume.
    Do("pause");
    engine::Engine::Get().clock().SetNow(engine::Time::Now() + away);
    Do("resume");
  }
};

TEST_F(HubClock, ASpunWheelCountsDownInItsPlaceAndReturnsWhenItsDayIsOver) {
  OpenHub();
  ASSERT_TRUE(Tappable("spinwheel"));
  Do("tap HomeCanvas/ButtonRow/spinwheel");
  const std::int64_t before = LocalPlayer::Get().balance;
  home::SpinWheelAnimation::instance->StartSpin(18);
  ASSERT_TRUE(RunUntil([&] { return LocalPlayer::Get().balance != before; }, 15));
  Do("wait 2");

  EXPECT_TRUE(Shown("HomeCanvas/ButtonRow/spinwheel")) << "no hole in the row";
  EXPECT_FALSE(Tappable("spinwheel"));
  EXPECT_FALSE(Badge("spinwheel"));
  // Fixed once from the saved spin time, so both countdown checks aim at the same moment while the
  // clock moves.
  const auto due = LocalPlayer::Get().SpinWheelTime + 24h;
  EXPECT_EQ(TextAt("HomeCanvas/ButtonRow/spinwheel/Caption"),
            home::HomeSceneUIHandler::CountdownText(due, engine::Time::Now()));

  engine::Engine::Get().clock().SetNow(engine::Time::Now() + 1h);
  Do("wait 0.5");
  EXPECT_EQ(TextAt("HomeCanvas/ButtonRow/spinwheel/Caption"),
            home::HomeSceneUIHandler::CountdownText(due, engine::Time::Now()))
      << "the countdown follows the clock";

  // Together with the hour above this makes 26 hours since the spin, past the 24 the wheel waits.
  PauseFor(25h);
  Do("wait 0.5");
  EXPECT_TRUE(Tappable("spinwheel")) << "a day later the wheel is back without opening anything";
  EXPECT_TRUE(Badge("spinwheel"));
  EXPECT_EQ(TextAt("HomeCanvas/ButtonRow/spinwheel/Caption"), "SPIN");
}

TEST_F(HubClock, AClaimedMysteryGiftTurnsReadyWithItsBadgeWhenItsTimeComes) {
  // Set before the hub loads, so the gift is already ready when it starts.
  LocalPlayer::Get().MystryTime = engine::Time::Now() - 14h;
  OpenHub();
  ASSERT_TRUE(Tappable("mystrygift"));
  Do("tap HomeCanvas/ButtonRow/mystrygift");
  Do("wait 0.5");
  EXPECT_FALSE(Tappable("mystrygift"));
  EXPECT_FALSE(Badge("mystrygift"));

  engine::Engine::Get().clock().SetNow(engine::Time::Now() + 14h);  // past the longest delay
  Do("wait 0.5");
  EXPECT_TRUE(Tappable("mystrygift")) << "ready while the hub stays open";
  EXPECT_TRUE(Badge("mystrygift"));
  // Entry 0 of the sprite list is the picture for a gift that is ready.
  EXPECT_EQ(SpriteAt("HomeCanvas/ButtonRow/mystrygift"), Hub().MysteryGiftSprite[0]);
}

TEST_F(HubClock, EveryTimedControlAgreesWithItsBadgeAcrossAPause) {
  LocalPlayer::Get().MystryTime = engine::Time::Now() - 14h;
  OpenHub();
  Do("tap HomeCanvas/ButtonRow/mystrygift");
  Do("tap HomeCanvas/ButtonRow/bouns");
  Do("tap BounsPanel/Board/bouns");
  // Long enough for the reel to stop and pay; the check after it confirms that the bonus is
  // waiting. The wheel is not spun in this test.
  Do("wait 8");
  ASSERT_FALSE(Hub().BonusDue());
  // The pauses add up to 1, 4, 18 and 43 hours. The two-hour bonus is still waiting after the
  // first and due from the second on.
  for (auto away : {1h, 3h, 14h, 25h}) {
    SCOPED_TRACE(away.count());
    PauseFor(away);
    Do("wait 0.2");
    // The gift's delay is drawn at random, so early in the loop just the agreement of button and
    // badge can be checked, not which state they are in.
    EXPECT_EQ(Tappable("mystrygift"), Badge("mystrygift"));
    EXPECT_EQ(Tappable("spinwheel"), Badge("spinwheel"));
    EXPECT_EQ(TextAt("bounstext") == " ", Hub().BonusDue());
  }
  // By now 43 hours have passed, longer than any of the waits, so the states themselves can be
  // checked.
  EXPECT_TRUE(Tappable("mystrygift"));
  EXPECT_TRUE(Tappable("spinwheel"));
  EXPECT_TRUE(Hub().BonusDue());
  Do("tap HomeCanvas/ButtonRow/bouns");
  EXPECT_TRUE(Shown("BounsPanel")) << "the due bonus opens";
}

}  // namespace
