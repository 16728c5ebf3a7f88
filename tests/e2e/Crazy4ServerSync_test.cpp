// Leaving a machine and settling a table round reach the real pelmora-server on loopback: the
// balance the server stores follows the game's.
#include <string>

#include "OnlineFixture.h"
#include "app/HeadlessDriver.h"
#include "core/GameVar.h"
#include "engine/SceneManager.h"
#include "scenes/SceneCatalog.h"

namespace {

using core::LocalPlayer;

// Plays one machine round and one table round against the server and compares the balance it
// stores with the one in LocalPlayer. SetUp registers a player and gives it a known balance, the
// tests play through the driver, and WaitForServerBalance runs frames until the stored row catches
// up or the wait ends.
class ServerSync : public onlinetest::OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    scenes::SceneCatalog::RegisterAll(engine::Engine::Get().scenes());
    // The answer has to be "1", because StoredBalance reads the row of exactly that player.
    ASSERT_EQ(Register(), "1");
    LocalPlayer::Get().balance = 100000;
    LocalPlayer::Get().level = 5;
    core::GameVar::canShowAd = false;
  }
  void Do(const std::string& line) {
    auto answer = driver.Execute(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
  }
  std::string StoredBalance() { return PublicRow("1").json["payload"].value("balance", "<none>"); }
  // Frames run until the server stores the game's balance; answers what it stores.
  std::string WaitForServerBalance() {
    // The target is fixed here, so the round must be settled before the call.
    const std::string expected = std::to_string(LocalPlayer::Get().balance.get());
    // Running out of time is no failure by itself: the caller's comparison then fails and shows
    // the value that was stored.
    RunUntil([&] { return StoredBalance() == expected; }, 10);
    return StoredBalance();
  }
  app::HeadlessDriver driver;
};

TEST_F(ServerSync, AMachineRoundThenBack) {
  engine::Engine::Get().scenes().LoadScene("VP_GameModeScene");
  app::HeadlessDriver::RunFrames(2);
  Do("tap JacksOrBetter");
  Do("tap 1000");
  Do("wait 0.6");
  Do("stack-deck jacks AS AH AD 7C 4S");
  Do("tap Deal");
  Do("wait 3.2");
  Do("tap Draw");
  Do("wait 3.2");
  // With an unmoved balance, the comparison below would say nothing about this round.
  ASSERT_NE(LocalPlayer::Get().balance, 100000) << "the round moved the balance";
  const std::string before = StoredBalance();
  Do("tap Back");
  Do("tap YES Button");
  EXPECT_EQ(WaitForServerBalance(), std::to_string(LocalPlayer::Get().balance.get())) << "stored before: " << before;
}

TEST_F(ServerSync, ASettledTableRound) {
  core::GameVar::joinedRoomIndex = 3;
  engine::Engine::Get().scenes().LoadScene("VP_GameScene");
  app::HeadlessDriver::RunFrames(2);
  Do("tap AnteBox");
  Do("wait 1");
  Do("stack-deck crazy4 AS AH 9D 7C 4S KS KH 8D 6C 3S");
  Do("tap Deal");
  Do("wait 3");
  Do("tap bet3");
  Do("wait 6");
  // The 500 staked is Ante 100, Super Bonus 100 and Play 300. The 900 credited is 200 for Ante,
  // 600 for Play and the Super Bonus of 100 returned.
  ASSERT_EQ(LocalPlayer::Get().balance, 100000 - 500 + 900);
  EXPECT_EQ(WaitForServerBalance(), "100400");
}

}  // namespace
