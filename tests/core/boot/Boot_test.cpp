// The boot scene driven headless: profile and records loaded, registration awaited, the hub
// loaded after 3 s of real time, the profile saved on quit.
#include <gtest/gtest.h>

#include <regex>

#include "ProfileFixture.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/GeneralManager.h"
#include "core/PlayerRegistration.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/GeneralFX.h"
#include "scenes/SceneCatalog.h"

namespace {

using core::LocalPlayer;
using engine::PlayerPrefs;

// Adds the real scenes to the profile fixture, so a test can run the boot scene frame by frame and
// restart the app on the same store.
class BootTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    scenes::SceneCatalog::RegisterAll(engine::Engine::Get().scenes());
  }
  void TearDown() override {
    // The installed registration and the two log switches are global and would leak into later
    // tests. Booting turns debug logging off, so it is turned back on here.
    core::PlayerRegistration::Install(nullptr);
    engine::Log::SetDebugEnabled(true);
    core::GameVar::IsLogActive = true;
    ProfileTest::TearDown();
  }
  static void Boot() {
    auto& scenes = engine::Engine::Get().scenes();
    scenes.LoadScene(0);
    // LoadScene only queues the load. Applying it here makes the boot scene active before any
    // frame has run, so the frame counts of the tests start from zero.
    scenes.ApplyPendingLoads();
  }
  // Frames of 1/60 s until the hub is the active scene; -1 when it never comes.
  static int FramesUntilHome(int limit = 600) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (engine::Engine::Get().scenes().ActiveSceneName() == "HomeScene") return frame;
    }
    return -1;
  }
  // Quit, then a new process on the same store.
  static void Restart() {
    // The order matters: quitting makes the running scene save the profile, so it must come before
    // the engine and the profile are reset. The scenes are not registered again, as they are still
    // known after the reset.
    engine::Engine::Get().BroadcastQuit();
    engine::Engine::Get().Reset();
    LocalPlayer::ResetToUnloaded();
  }
};

TEST_F(BootTest, FirstStartReachesTheHubAfterThreeSeconds) {
  Boot();
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "BootScene");
  // One frame of boot work, 3 s of waiting, then the asynchronous load lands a frame later.
  int frames = FramesUntilHome();
  // At 60 frames a second the wait is 3 * 60 = 180 frames, and the frame of boot work makes 181.
  // The upper bound leaves room for the load to land.
  EXPECT_GE(frames, 181);
  EXPECT_LE(frames, 184);

  EXPECT_EQ(engine::Engine::Get().application().targetFrameRate, 60);
  EXPECT_FALSE(engine::Log::DebugEnabled());
  ASSERT_NE(core::GeneralManager::instance, nullptr);
  // Living in the persistent scene is what keeps the manager alive when the hub replaces the boot
  // scene.
  EXPECT_EQ(core::GeneralManager::instance->gameObject().scene(), &engine::Engine::Get().scenes().PersistentScene());
  EXPECT_NE(core::GameRewards::instance, nullptr);
  EXPECT_NE(platform::GeneralFX::instance, nullptr);

  EXPECT_EQ(PlayerPrefs::GetString("_balance"), "50000");
  EXPECT_EQ(PlayerPrefs::GetString("_level"), "0");
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedTheme"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("_firstTime"), "False");
  const std::string name = PlayerPrefs::GetString("_name");
  EXPECT_TRUE(std::regex_match(name, std::regex("Guest[1-9][0-9]{3}"))) << name;

  Restart();
  // The name was random on the first start, so finding it again shows that the second start read
  // the store.
  Boot();
  ASSERT_GT(FramesUntilHome(), 0);
  EXPECT_EQ(LocalPlayer::Get().name, name);
}

TEST_F(BootTest, ProgressBarFillsWhileWaiting) {
  Boot();
  // One frame of boot work and 90 frames of waiting are 1.5 s out of 3 s, so the bar should be
  // half full. A frame adds 1/180, so the tolerance of 0.02 allows for about three frames.
  Frames(91);
  auto* fill = engine::GameObject::Find("Canvas/LoadingFrame/LoadingFill");
  ASSERT_NE(fill, nullptr);
  EXPECT_NEAR(fill->GetComponent<engine::Image>()->fillAmount, 0.5f, 0.02f);
}

TEST_F(BootTest, OldPreferenceFileIsImportedOnTheFirstStartOnly) {
  WriteLegacyFile(R"(<map><int name="BALANCE" value="250000" /><int name="currentlevel" value="12" /></map>)");
  Boot();
  ASSERT_GT(FramesUntilHome(), 0);
  EXPECT_EQ(LocalPlayer::Get().balance, 250000);
  EXPECT_EQ(LocalPlayer::Get().level, 12);

  // Three sources now disagree: 250000 from the first import, 1000 saved on quit and 999999 in the
  // new file. Only the saved value may survive the restart.
  LocalPlayer::Get().balance = 1000;
  WriteLegacyFile(R"(<map><int name="BALANCE" value="999999" /></map>)");
  Restart();
  Boot();
  ASSERT_GT(FramesUntilHome(), 0);
  EXPECT_EQ(LocalPlayer::Get().balance, 1000);
  EXPECT_EQ(LocalPlayer::Get().level, 12);
}

TEST_F(BootTest, DamagedProfileStillBoots) {
  PlayerPrefs::SetString("_balance", "abc");
  testing::internal::CaptureStderr();
  Boot();
  int frames = FramesUntilHome();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_GT(frames, 0);
  EXPECT_EQ(LocalPlayer::Get().balance, 50000);
  EXPECT_NE(log.find("_balance"), std::string::npos) << log;
}

TEST_F(BootTest, TimeScaleDoesNotLengthenTheWait) {
  engine::Time::SetTimeScale(0.1f);
  Boot();
  EXPECT_LE(FramesUntilHome(), 184);
}

// Registration that takes `seconds` of real time and then stores a server id.
class SlowRegistration : public core::PlayerRegistration {
 public:
  // Install takes ownership of the object, so the call count is kept in the test through a
  // pointer, which must stay valid as long as the registration is installed.
  SlowRegistration(float seconds, int* calls) : seconds_(seconds), calls_(calls) {}
  engine::Routine RigsterUser() override {
    ++*calls_;
    // Suspends the routine, so the id and the name appear only once the time has passed. The boot
    // scene has to wait for the routine to finish, not just start it.
    co_await engine::WaitForSecondsRealtime{seconds_};
    LocalPlayer::Get().serverID = "57";
    LocalPlayer::Get().name = "Guest57";
  }

 private:
  float seconds_;
  int* calls_;
};

TEST_F(BootTest, TheWaitStartsWhenRegistrationHasFinished) {
  int calls = 0;
  core::PlayerRegistration::Install(std::make_unique<SlowRegistration>(1.f, &calls));
  Boot();
  int frames = FramesUntilHome();
  EXPECT_EQ(calls, 1);
  // Registration takes 60 frames and the wait 180, and with the boot frame that makes 241. If the
  // two ran side by side, the hub would come about 60 frames sooner.
  EXPECT_GE(frames, 241);
  EXPECT_LE(frames, 245);

  Restart();  // the quit saved the new server id
  Boot();
  frames = FramesUntilHome();
  // The registration is still installed, but a profile with a stored server id doesn't register
  // again, so the extra second is gone as well.
  EXPECT_EQ(calls, 1);
  EXPECT_LE(frames, 184);
  EXPECT_EQ(LocalPlayer::Get().serverID, "57");
  EXPECT_EQ(LocalPlayer::Get().name, "Guest57");
}

TEST_F(BootTest, QuitSavesTheProfileAndTheRecords) {
  Boot();
  ASSERT_GT(FramesUntilHome(), 0);
  LocalPlayer::Get().balance = 777;
  // The rewards record is static and separate from the profile. On quit it is stored as JSON text
  // under its own key.
  core::GameRewards::RewardsTaskVariable.Bet = 5;
  engine::Engine::Get().BroadcastQuit();
  EXPECT_EQ(PlayerPrefs::GetString("_balance"), "777");
  EXPECT_NE(PlayerPrefs::GetString("_rewarddata").find("\"Bet\":5"), std::string::npos);
}

}  // namespace
