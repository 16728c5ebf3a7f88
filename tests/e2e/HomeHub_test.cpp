// The hub end to end on a fixed clock: timed bonus, countdown, spin wheel, reward tasks, theme
// shop, settings and rating prompts, driven through the automation driver.
#include <chrono>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/DateTimeText.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "home/HomeSceneSettings.h"
#include "home/HomeSceneUIHandler.h"
#include "home/RatingPop.h"
#include "home/SpinWheelAnimation.h"
#include "platform/PlatformLinks.h"
#include "services/Analytics.h"

namespace {

using core::LocalPlayer;
using namespace std::chrono;

class RecordingAnalytics : public services::Analytics {
 public:
  // The name arrives as a view; emplace_back copies it into an owned string, so the record stays
  // valid after the caller's buffer is gone.
  void LogEvent(std::string_view name, std::string_view, std::int32_t) override { events.emplace_back(name); }
  std::vector<std::string> events;
};

// Fixture with a freshly loaded profile, a recording analytics sink and a reward holder. SetUp
// does not load the hub, so a test can first change the profile and then call OpenHub, as the
// rating tests do with the level. Hub, Showing and RatingPrompts look things up in the loaded
// scene and need OpenHub first.
class HomeHub : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The player is static state shared by the tests, so values left by an earlier test must go
    // before the profile is loaded again.
    LocalPlayer::ResetToUnloaded();
    LocalPlayer::Get().LoadLocalPlayer();
    // Pins the starting value that the sound test relies on: its first tap must log False and its
    // second True.
    LocalPlayer::Get().isSoundEnabled = true;
    // Some tests turn this static flag off and leave it off; setting it here keeps that from
    // reaching the next test.
    core::GameVar::isConnected = true;
    core::GameVar::SetAnalytics(&analytics);
    // The holder goes into the persistent scene, apart from HomeScene, because some tests load the
    // hub several times and OpenHub uses GameRewards::instance after each load.
    auto& holder = engine::Engine::Get().scenes().PersistentScene().AddRoot("GameRewards");
    holder.AddComponent<core::GameRewards>();
  }
  void TearDown() override {
    // The sink is a member of this fixture, so the global pointer to it has to be cleared before
    // the fixture is destroyed.
    core::GameVar::SetAnalytics(nullptr);
    LocalPlayer::ResetToUnloaded();
    GameFixture::TearDown();
  }
  // Loads the hub and lets it start.
  void OpenHub() {
    // The one-second wait lets the hub start before the reward data is read. Tests that need a
    // particular task state set it after this call, so that the read does not come after their
    // change.
    engine::Engine::Get().scenes().LoadScene("HomeScene");
    Do("wait 1");
    core::GameRewards::instance->GetRewardData();
  }
  // Runs frames until `done` holds, at most `seconds`; answers whether it did.
  static bool RunUntil(const std::function<bool()>& done, double seconds) {
    // Counts 60 frames to the second, so a limit of 10 allows 600 frames. The condition is tested
    // before each frame and once more after the last, so a result that arrives in the final frame
    // still counts.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      app::HeadlessDriver::RunFrames(1);
    }
    return done();
  }
  // Whether some active text on the hub's canvas reads `text` (toasts, dialogs).
  static bool Showing(const std::string& text) {
    auto* canvas = engine::GameObject::Find("HomeCanvas");
    // The whole text must match, line breaks included; a label that merely contains the text does
    // not count.
    for (auto* label : canvas->GetComponentsInChildren<engine::Text>())
      if (label->text == text) return true;
    return false;
  }
  static std::size_t RatingPrompts() {
    // Returns a count and not a yes or no, so that a second prompt stacked on the first is
    // noticed.
    return engine::GameObject::Find("HomeCanvas")->GetComponentsInChildren<home::RatingPop>().size();
  }
  static home::HomeSceneUIHandler& Hub() { return *home::HomeSceneUIHandler::Instance; }
  // The hub's spin button takes taps (it stays in the row, greyed, when no spin is due).
  static bool SpinDue() {
    return engine::GameObject::Find("HomeCanvas/ButtonRow/spinwheel")->GetComponent<engine::Button>()->interactable;
  }

  RecordingAnalytics analytics;
};

// The picture a player sees at the centre of the header's avatar frame: the topmost drawn image
// there that is not transparent.
std::string AvatarShown() {
  // Works in two passes over one draw list: the first finds the frame's centre in world space, the
  // second walks back from the last drawn item and returns the first visible image that covers
  // that point.
  auto* frame = engine::GameObject::Find("AvatarFrame");
  const auto list = engine::CollectDrawList();
  engine::Vec2 centre;
  for (const auto& item : list)
    if (item.object == frame) centre = item.world.Apply((frame->transform.RectMin() + frame->transform.RectMax()) * 0.5f);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto* image = it->object->GetComponent<engine::Image>();
    // The point is taken back into the item's own space, so the comparison with its unrotated,
    // unscaled rectangle holds however the item is placed. The edges count as inside.
    const engine::Vec2 local = it->world.Inverse().Apply(centre);
    const auto& rect = it->object->transform;
    if (!image || image->color.a <= 0 || local.x < rect.RectMin().x || local.x > rect.RectMax().x ||
        local.y < rect.RectMin().y || local.y > rect.RectMax().y)
      continue;
    return image->sprite;
  }
  return "<nothing>";
}

TEST_F(HomeHub, TheAvatarFrameShowsTheChosenAvatarOrTheDefaultOne) {
  // The index is set before each OpenHub so that the header is built with it; -1 means no choice
  // and must give avatar/0.
  for (const auto& [avatar, shown] : std::vector<std::pair<int, std::string>>{{-1, "avatar/0"}, {3, "avatar/3"}}) {
    LocalPlayer::Get().AvatarIndex = avatar;
    OpenHub();
    EXPECT_EQ(AvatarShown(), shown) << "avatar index " << avatar;
  }
}

TEST_F(HomeHub, FirstRunBonusIsDuePaysATableAmountAndSavesWithItsTime) {
  OpenHub();
  // A single space is what the label holds while the bonus is due; otherwise it holds the
  // countdown.
  EXPECT_EQ(TextAt("bounstext"), " ");
  const std::int64_t before = LocalPlayer::Get().balance;
  const std::int64_t countedBefore = core::GameRewards::RewardsTaskVariable.BonusCount;

  Do("tap HomeCanvas/ButtonRow/bouns");
  ASSERT_TRUE(engine::GameObject::Find("BounsPanel")->activeSelf());
  EXPECT_EQ(engine::GameObject::Find("BounsPanel/Board/Reel/Content")->childCount(), 101u);
  // Read before the tap, because the saved bonus time is later compared with it exactly. A time
  // taken when the reel stops would differ by the length of the roll.
  const auto pulledAt = engine::Time::Now();
  Do("tap BounsPanel/Board/bouns");
  Do("wait 0.3");
  Do("tap BounsPanel/Board/bouns");  // during the roll: ignored
  // The changed balance is the sign that the roll has ended, so no fixed roll time is assumed
  // here.
  ASSERT_TRUE(RunUntil([&] { return LocalPlayer::Get().balance != before; }, 10));

  // The prize is drawn at random, so it is taken as the difference and checked by range and step:
  // 7000 passes, while 7500 and 11000 fail.
  const std::int64_t prize = LocalPlayer::Get().balance - before;
  EXPECT_TRUE(prize >= 2000 && prize <= 10000 && prize % 1000 == 0) << prize;
  EXPECT_EQ(core::GameRewards::RewardsTaskVariable.BonusCount, countedBefore + 1);
  // The prize and its time are in the store at once.
  EXPECT_EQ(engine::PlayerPrefs::GetString("_balance"), std::to_string(LocalPlayer::Get().balance.get()));
  // The store keeps the time as text, so the expected value goes through the same formatter.
  EXPECT_EQ(engine::PlayerPrefs::GetString("_lastBouns"), core::DateTimeText::Format(LocalPlayer::Get().lastBounsTime));
  EXPECT_TRUE(Showing("You won $" + std::to_string(prize)));

  // The prize was decided at the pull, and the two hours run from there.
  EXPECT_EQ(LocalPlayer::Get().lastBounsTime, pulledAt);
  Do("wait 1");
  EXPECT_EQ(TextAt("bounstext"), home::HomeSceneUIHandler::CountdownText(pulledAt + 2h, engine::Time::Now()));
  Do("wait 3");
  EXPECT_FALSE(engine::GameObject::Find("BounsPanel")->activeSelf());
  Do("tap HomeCanvas/ButtonRow/bouns");  // not due: nothing opens
  EXPECT_FALSE(engine::GameObject::Find("BounsPanel")->activeSelf());
}

TEST_F(HomeHub, CountdownShowsTheTimeLeft) {
  OpenHub();
  // The bonus is due two hours after this time, which leaves 1:05:09.5. After the 0.1 second wait
  // about 1:05:09.4 remains and the fraction is dropped. The extra half second keeps the wait from
  // tipping the display to 01:05:08.
  LocalPlayer::Get().lastBounsTime = engine::Time::Now() - 2h + 1h + 5min + 9s + 500ms;
  Do("wait 0.1");
  EXPECT_EQ(TextAt("bounstext"), "01:05:09");
}

TEST_F(HomeHub, WheelPaysTheSegmentUnderThePointerAndHidesForADay) {
  struct Case {
    int level;
    // Handed straight to StartSpin in place of a random draw, which makes the prize predictable.
    int randomVal;
    std::int64_t prize;
  };
  for (const Case& c : {Case{2, 18, 4000}, Case{15, 15, 40000}}) {
    SCOPED_TRACE(c.level);
    // The level is written to the store as text, before the hub is loaded.
    engine::PlayerPrefs::SetString("_level", std::to_string(c.level));
    OpenHub();
    ASSERT_TRUE(SpinDue());
    Do("tap HomeCanvas/ButtonRow/spinwheel");
    // Taken after the panel opens and before the spin, so the difference holds the wheel's prize
    // alone.
    const std::int64_t before = LocalPlayer::Get().balance;
    home::SpinWheelAnimation::instance->StartSpin(c.randomVal);
    ASSERT_TRUE(RunUntil([&] { return LocalPlayer::Get().balance != before; }, 15));
    EXPECT_EQ(LocalPlayer::Get().balance - before, c.prize);
    EXPECT_EQ(engine::PlayerPrefs::GetString("_balance"), std::to_string(LocalPlayer::Get().balance.get()));
    EXPECT_FALSE(SpinDue());
    Do("wait 2");
    EXPECT_FALSE(engine::GameObject::Find("SpinwheelPanel")->activeSelf());
    // At 23 hours the wheel must still be waiting. The next step starts from this moved clock, so
    // the two add up to 24 hours and one second, just past the day.
    engine::Engine::Get().clock().SetNow(engine::Time::Now() + 23h);
    // Called directly so that the button is worked out again for the new time without running
    // frames.
    Hub().updateUI();
    EXPECT_FALSE(SpinDue());
    engine::Engine::Get().clock().SetNow(engine::Time::Now() + 1h + 1s);
    Hub().updateUI();
    EXPECT_TRUE(SpinDue());
    // Clears the spin time so that the second case does not depend on when the first one spun.
    LocalPlayer::Get().SpinWheelTime = {};
  }
}

TEST_F(HomeHub, CollectingACompleteTaskPaysTheShownAmountOnce) {
  OpenHub();
  // Set after OpenHub, which reads the reward data. The flag is raised both in the profile and in
  // the task counters.
  LocalPlayer::Get().FirstFlush = true;
  core::GameRewards::RewardsTaskVariable.FirstFlush = true;
  Do("tap HomeCanvas/ButtonRow/rewards");
  ASSERT_TRUE(engine::GameObject::Find("RewardsPanel")->activeSelf());
  Do("wait 0.1");
  const std::string shown = TextAt("RewardBar4/RewardAmountText");
  ASSERT_EQ(shown, "$10000");
  EXPECT_EQ(TextAt("RewardBar4/progressFilltext"), "1/1");
  const std::int64_t before = LocalPlayer::Get().balance;

  Do("tap RewardBar4/collectbtn");
  EXPECT_EQ(LocalPlayer::Get().balance - before, 10000);
  EXPECT_TRUE(Showing("You have recieved $10000 chips"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("_balance"), std::to_string(LocalPlayer::Get().balance.get()));
  // Bars are numbered from 0 and stored tasks from 1, so RewardBar4 is task5. The value 2 is what
  // the store holds once the reward is collected.
  EXPECT_NE(engine::PlayerPrefs::GetString("_rewardsatus").find("\"task5\":2"), std::string::npos);
  Do("wait 0.1");
  EXPECT_EQ(TextAt("RewardBar4/RewardAmountText"), "Claimed");

  // The difference must stay at 10000; a second payment would make it 20000.
  Do("tap RewardBar4/collectbtn");
  EXPECT_EQ(LocalPlayer::Get().balance - before, 10000);
  EXPECT_TRUE(Showing("You have already Completed this task"));
}

TEST_F(HomeHub, TasksNeedTheNetwork) {
  OpenHub();
  // The connection drops after the hub is open, so the refusal has to come from the tap on the
  // button.
  core::GameVar::isConnected = false;
  Do("tap HomeCanvas/ButtonRow/rewards");
  EXPECT_FALSE(engine::GameObject::Find("RewardsPanel")->activeSelf());
  EXPECT_TRUE(Showing("You are not connected to Internet"));
}

TEST_F(HomeHub, ThemeShopUnlocksByLevel) {
  struct Case {
    int level;
    bool aquaSelectable, jungleSelectable;
    // The exact saved text, order included. The taps below show the ids: 3 is Normal, 1 Dragon, 0
    // Aqua and 2 Jungle. A theme that unlocks moves to the end of the first list, so level 5 gives
    // [3,1,0].
    const char* stored;
  };
  for (const Case& c : {Case{0, false, false, R"({"unlockedThemesList":[3,1],"lockedThemesList":[0,2]})"},
                        Case{5, true, false, R"({"unlockedThemesList":[3,1,0],"lockedThemesList":[2]})"},
                        Case{10, true, true, R"({"unlockedThemesList":[3,1,0,2],"lockedThemesList":[]})"}}) {
    SCOPED_TRACE(c.level);
    // Without this the second case would start from the lists saved by the first, and the unlocks
    // would not be worked out from the beginning.
    engine::PlayerPrefs::DeleteKey("ThemeData");
    LocalPlayer::Get().level = c.level;
    LocalPlayer::Get().SelectedTheme = 3;
    OpenHub();
    // Opening twice shows that unlocking can be repeated: at level 5 the second visit must not add
    // 0 to the list again.
    for (int open = 0; open < 2; ++open) {
      Do("tap HomeCanvas/Header/ThemeShopButton");
      EXPECT_EQ(engine::PlayerPrefs::GetString("ThemeData"), c.stored);
      Do("tap ThemeShopPanel/Board/back");
    }
    Do("tap HomeCanvas/Header/ThemeShopButton");
    EXPECT_EQ(TextAt("NormalThemeSelectionButton/Label"), "IN USE");
    Do("tap DragonThemeSelectionButton");
    EXPECT_EQ(LocalPlayer::Get().SelectedTheme, 1);
    Do("tap AquaThemeSelectionButton");
    // A locked theme leaves the Dragon choice of 1 in place and raises the warning instead.
    EXPECT_EQ(LocalPlayer::Get().SelectedTheme, c.aquaSelectable ? 0 : 1);
    EXPECT_EQ(engine::GameObject::Find("WarningPanel")->activeSelf(), !c.aquaSelectable);
    Do("tap JungleThemeSelectionButton");
    // The result is 1 at level 0, 0 at level 5 where the Aqua tap still holds, and 2 at level 10.
    EXPECT_EQ(LocalPlayer::Get().SelectedTheme, c.jungleSelectable ? 2 : (c.aquaSelectable ? 0 : 1));
    // The warning closes by itself within this time, with no tap.
    Do("wait 2.5");
    EXPECT_FALSE(engine::GameObject::Find("WarningPanel")->activeSelf());
    Do("tap AquaThemeSelectionButton");
    Do("tap NormalThemeSelectionButton");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedTheme"), 3);
    EXPECT_EQ(TextAt("NormalThemeSelectionButton/Label"), "IN USE");
  }
}

TEST_F(HomeHub, SoundSwitchLogsItsNewValueAndTheBackKeyClosesSettings) {
  OpenHub();
  Do("tap HomeCanvas/Header/settings");
  ASSERT_TRUE(home::HomeSceneSettings::instance->isActive);
  // Drops whatever was logged while the hub and the panel opened, since the comparison below
  // covers the whole list.
  analytics.events.clear();
  Do("tap SettingsPanel/Board/sounds");
  Do("tap SettingsPanel/Board/sounds");
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"Sound_False_Clicked", "Sound_True_Clicked"}));
  EXPECT_TRUE(LocalPlayer::Get().isSoundEnabled);

  // The first back key must be used up by the open panel; the exit question may come up only with
  // the second, when settings are closed.
  Do("key back");
  Do("wait 0.1");
  EXPECT_FALSE(home::HomeSceneSettings::instance->isActive);
  EXPECT_FALSE(engine::GameObject::Find("SettingsPanel")->activeSelf());
  EXPECT_FALSE(Showing("Are you sure you want to exit?"));
  Do("key back");
  Do("wait 0.1");
  EXPECT_TRUE(Showing("Are you sure you want to exit?"));
}

TEST_F(HomeHub, DeleteWithoutNetworkLeavesTheProfile) {
  OpenHub();
  LocalPlayer::Get().balance = 900000;
  core::GameVar::isConnected = false;
  Do("tap HomeCanvas/Header/settings");
  Do("tap SettingsPanel/Board/delete");
  EXPECT_TRUE(Showing("Your Not connected to Internet"));
  EXPECT_EQ(LocalPlayer::Get().balance, 900000);
  // With the loading screen down, no deletion has been started behind the message.
  EXPECT_FALSE(engine::GameObject::Find("loadingscreen")->activeSelf());
}

// Deleting an account asks first, in words, naming the player and the balance that go; its YES
// lies away from the tap that asked, so a double tap keeps the account.
TEST_F(HomeHub, DeleteAccountAsksBeforeDeleting) {
  int deletions = 0;
  platform::PlatformLinks links = platform::PlatformLinks::Offline();
  // The link has to be replaced before Install, which takes the links by move. The counter rises
  // when the routine's body runs, so it counts deletions that really began.
  links.DELETEACCOUNT = [&deletions]() -> engine::Routine {
    ++deletions;
    co_return;
  };
  platform::PlatformLinks::Install(std::move(links));
  OpenHub();
  LocalPlayer::Get().name = "Alice";
  // Chosen to show the short form in the dialog: 21,012,000 is 21.012 million and reads $21.01M.
  LocalPlayer::Get().balance = 21012000;
  Do("tap HomeCanvas/Header/settings");
  auto* deleteButton = engine::GameObject::Find("SettingsPanel/Board/delete");
  // Measured before the tap, while the button is still uncovered; its middle stands for the place
  // the finger hits.
  const Rect tapped = DrawnRect(*deleteButton);
  Do("tap SettingsPanel/Board/delete");
  Do("wait 0.2");
  EXPECT_EQ(deletions, 0) << "nothing is deleted before the answer";
  EXPECT_TRUE(Showing("Delete your account?\nAlice and the balance of $21.01M will be gone for good, on this "
                      "device and on the game server."));
  const Rect yes = DrawnRect(*engine::GameObject::Find("popDialog/YES Button"));
  const float tapX = (tapped.left + tapped.right) / 2, tapY = (tapped.top + tapped.bottom) / 2;
  EXPECT_FALSE(tapX >= yes.left && tapX <= yes.right && tapY >= yes.top && tapY <= yes.bottom)
      << "YES is not where the tap was";
  // Asks what would now receive a tap over the delete button; it must be something other than the
  // button itself.
  EXPECT_NE(TapTargetOver("SettingsPanel/Board/delete"), deleteButton) << "a second tap there deletes nothing";

  Do("tap popDialog/NO Button");
  Do("wait 0.2");
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(LocalPlayer::Get().balance, 21012000);
  // Settings must still be open after NO, because the second round taps delete again without
  // reopening them.
  EXPECT_TRUE(Shown("SettingsPanel"));

  Do("tap SettingsPanel/Board/delete");
  Do("tap popDialog/YES Button");
  Do("wait 0.2");
  EXPECT_EQ(deletions, 1);
  // The installed link refers to a counter on this test's stack, and this fixture's TearDown does
  // not reset the links, so it is done here.
  platform::PlatformLinks::Reset();
}

TEST_F(HomeHub, StartPromptsOnceAtTheThresholdAndRaisesIt) {
  LocalPlayer::Get().level = 6;
  // Checks the premise: a new profile has its threshold at 6, so level 6 meets it exactly. The
  // prompt then moves the threshold to 9.
  ASSERT_EQ(LocalPlayer::Get().ReviewValue, 6);
  OpenHub();
  EXPECT_EQ(RatingPrompts(), 1u);
  EXPECT_EQ(LocalPlayer::Get().ReviewValue, 9);
}

TEST_F(HomeHub, LevelPromptComesAtTwentyWhenReachedFromTwelve) {
  LocalPlayer::Get().level = 12;
  LocalPlayer::Get().ReviewValue = 100;  // keeps the start prompt out of this case
  OpenHub();
  EXPECT_EQ(RatingPrompts(), 0u);
  LocalPlayer::Get().level = 20;
  Hub().updateUI();
  Do("wait 0.1");
  EXPECT_EQ(RatingPrompts(), 1u);
  // After the prompt at 20 the next level to ask at is 25, so the second updateUI at level 20 must
  // leave the count at one.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Ratinglvl"), "25");
  Hub().updateUI();
  Do("wait 0.1");
  EXPECT_EQ(RatingPrompts(), 1u);
}

TEST_F(HomeHub, DontAskAgainStopsThePrompts) {
  LocalPlayer::Get().level = 6;
  OpenHub();
  ASSERT_EQ(RatingPrompts(), 1u);
  Do("tap RatingPop/Board/Never");
  // Gives the closed prompt time to leave the canvas before it is counted.
  Do("wait 0.1");
  EXPECT_TRUE(LocalPlayer::Get().WillNotRateApp);
  EXPECT_EQ(RatingPrompts(), 0u);
}

}  // namespace

namespace {

TEST_F(HomeHub, MysteryGiftPaysRestartsItsTimerAndCountsTowardTheTask) {
  OpenHub();
  LocalPlayer::Get().MystryTime = engine::Time::Now() - 14h;  // past even the longest draw
  // The gift's time was changed after the hub had started, so availability has to be worked out
  // again before the flag is read.
  Hub().CheckAndSetMysteryGift();
  ASSERT_TRUE(Hub().mysteryAvailable);
  const std::int64_t before = LocalPlayer::Get().balance;
  const std::int64_t counted = core::GameRewards::RewardsTaskVariable.MysteryCount;

  Do("tap HomeCanvas/ButtonRow/mystrygift");
  // Read with no wait in between: the gift pays during the tap itself, unlike the bonus and the
  // wheel.
  const std::int64_t prize = LocalPlayer::Get().balance - before;
  EXPECT_TRUE(prize >= 1000 && prize <= 5000) << prize;
  EXPECT_TRUE(Showing("Mystery Gift! You won $" + std::to_string(prize)));
  EXPECT_EQ(core::GameRewards::RewardsTaskVariable.MysteryCount, counted + 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("_balance"), std::to_string(LocalPlayer::Get().balance.get()));
  EXPECT_EQ(engine::PlayerPrefs::GetString("_mystrytime"), core::DateTimeText::Format(LocalPlayer::Get().MystryTime));
  EXPECT_FALSE(Hub().mysteryAvailable);

  // The driver must refuse the tap. The default of true makes a reply without an "ok" field fail
  // the check too.
  EXPECT_FALSE(driver.Execute("tap HomeCanvas/ButtonRow/mystrygift").value("ok", true));  // waiting again
  // Goes past the disabled button straight to the click handler, which must also refuse to pay
  // before the time has come.
  Hub().OnUIButtonClick("mystrygift");
  EXPECT_EQ(LocalPlayer::Get().balance - before, prize);
}

}  // namespace
