// Credits reach the real pelmora-server on loopback: a rewarded video's coins are synced like
// every other credit, and a change whose sync never arrived is sent at the next start.
#include <memory>
#include <string>

#include "OnlineFixture.h"
#include "ServerProcess.h"
#include "app/HeadlessDriver.h"
#include "core/GameVar.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "platform/PlatformServices.h"
#include "scenes/SceneCatalog.h"

namespace {

using core::LocalPlayer;

class CreditSync : public onlinetest::OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    scenes::SceneCatalog::RegisterAll(engine::Engine::Get().scenes());
    ASSERT_EQ(Register(), "1");
    LocalPlayer::Get().SaveLocalPlayer();
    core::GameVar::canShowAd = false;
  }
  void TearDown() override {
    ads_.reset();
    OnlineFixture::TearDown();
  }
  void Do(const std::string& line) {
    auto answer = driver.Execute(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
  }
  std::string StoredBalance() { return PublicRow("1").json["payload"].value("balance", "<none>"); }
  // Frames run until the server stores `expected`; answers what it stores.
  std::string WaitForServerBalance(std::int64_t expected) {
    RunUntil([&] { return StoredBalance() == std::to_string(expected); }, 10);
    return StoredBalance();
  }
  // The online client on `port` (the server's, or one that refuses), with the desktop ads.
  void ConnectTo(int port) {
    online::OnlineSettings settings;
    settings.serverPort = port;
    settings.probeUrl = "http://127.0.0.1:" + std::to_string(port) + "/health";
    settings.dataDir = dataDir;
    settings.reachability = reachability;
    settings.signIn = signIn;
    online::Install(settings);
    platform::PlatformLinks links = platform::PlatformLinks::Offline();
    online::ConnectLinks(links);
    platform::PlatformServicesConfig config;
    config.dataDir = dataDir;
    config.desktopNotifications = false;
    ads_.reset();
    ads_ = platform::InstallPlatformServices(config, links);
    platform::PlatformLinks::Install(std::move(links));
  }
  // A new run of the game on the same data folder, its client on `port`: nothing of the last
  // run stays in memory but the profile store.
  void NewRun(int port) {
    ads_.reset();
    auto& engine = engine::Engine::Get();
    engine.Reset();
    engine.clock().SetNow(*core::DateTimeText::Parse(onlinetest::kNow), 0);
    LocalPlayer::ResetToUnloaded();
    scenes::SceneCatalog::RegisterAll(engine.scenes());
    ConnectTo(port);
  }

  app::HeadlessDriver driver;
  std::unique_ptr<platform::PlatformServices> ads_;
};

TEST_F(CreditSync, ARewardedVideosCreditReachesTheServer) {
  ConnectTo(server.Port());
  engine::Engine::Get().scenes().LoadScene("HomeScene");
  RunFor(1);
  const std::int64_t before = LocalPlayer::Get().balance;
  ASSERT_NE(StoredBalance(), std::to_string(before + 5000));
  Do("tap HomeCanvas/ButtonRow/watchvideo");
  Do("tap YES Button");
  ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("HouseAd") != nullptr; }, 5)) << "a video is offered";
  ASSERT_TRUE(RunUntil([&] { return LocalPlayer::Get().balance == before + 5000; }, 30)) << "the video pays";
  EXPECT_EQ(WaitForServerBalance(before + 5000), std::to_string(before + 5000));
}

TEST_F(CreditSync, AChangeWhoseSyncNeverArrivedIsSentAtTheNextStart) {
  servertest::RefusingPort refusing;
  NewRun(refusing.Port());
  LocalPlayer::Get().LoadLocalPlayer();
  LocalPlayer::Get().balance = 123456;
  LocalPlayer::Get().SaveLocalPlayer();
  platform::PlatformLinks::Get().UpdateUserSeesion();
  RunFor(2);
  ASSERT_NE(StoredBalance(), "123456") << "the sync did not arrive";

  NewRun(server.Port());
  engine::Engine::Get().scenes().LoadScene("BootScene");
  EXPECT_EQ(WaitForServerBalance(123456), "123456");
}

}  // namespace
