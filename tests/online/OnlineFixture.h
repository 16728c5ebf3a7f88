// A real pelmora-server on loopback with its test clock, the online code installed against
// it with a fresh device (credentials in a temporary folder, an in-memory profile store), a
// sign-in double and a reachability switch, and helpers that run frames until a condition.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "LiveServer.h"
#include "core/DateTimeText.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "online/CoreWebAPI.h"
#include "online/DeviceCredentials.h"
#include "online/OnlineInstall.h"
#include "online/RemotePictures.h"
#include "platform/PlatformLinks.h"
#include "services/Doubles.h"
#include "services/SignIn.h"

namespace onlinetest {

inline constexpr const char* kNow = "2024-03-08T13:30:15Z";

// Answers every sign-in with `result`, on the main thread (as real services do).
class ScriptedSignIn : public services::SignIn {
 public:
  void Configure(const services::SignInOptions& options) override { configured = options; }
  void SignInInteractively(Done done) override {
    ++attempts;
    engine::Engine::Get().mainThread().Post([done, r = result] { done(r); });
  }
  void SignInSilently(Done done) override { SignInInteractively(std::move(done)); }
  void SignOut() override { ++signOuts; }
  void Disconnect() override { ++signOuts; }
  services::SignInResult result;
  services::SignInOptions configured;
  int attempts = 0, signOuts = 0;
};

class OnlineFixture : public ::testing::Test {
 public:
  void SetUp() override {
    std::string skip;
    ASSERT_TRUE(server.Start("sqlite", kNow, &skip)) << "pelmora-server did not start";
    dataDir = servertest::MakeTempDir();
    NewDevice(dataDir);
  }
  void TearDown() override {
    engine::Engine::Get().Reset();
    platform::PlatformLinks::Reset();
    core::LocalPlayer::ResetToUnloaded();
    engine::PlayerPrefs::Close();
    servertest::RemoveTree(dataDir);
  }

  // A fresh install: empty store, unloaded profile, new credentials under `folder`.
  void NewDevice(const std::string& folder) {
    auto& engine = engine::Engine::Get();
    engine.Reset();
    engine::PlayerPrefs::OpenInMemory();
    core::LocalPlayer::ResetToUnloaded();
    engine.clock().SetNow(*core::DateTimeText::Parse(kNow), 0);
    online::OnlineSettings settings;
    settings.serverPort = server.Port();
    settings.probeUrl = "http://127.0.0.1:" + std::to_string(server.Port()) + "/health";
    settings.dataDir = folder;
    settings.reachability = reachability;
    settings.signIn = signIn;
    online::Install(settings);
    platform::PlatformLinks links = platform::PlatformLinks::Offline();
    online::ConnectLinks(links);
    platform::PlatformLinks::Install(std::move(links));
    core::LocalPlayer::Get().LoadLocalPlayer();
  }

  // Frames of 1/60 s until `done` holds (false after `seconds` of game time). Game time runs
  // as fast as the machine can, except while a request is in flight: then a frame lasts until
  // an answer comes or 1/60 s of real time has passed, so however slow the machine, a request
  // has at least as many real seconds to be answered as the caller gave game seconds.
  static bool RunUntil(const std::function<bool()>& done, double seconds = 15) {
    auto& engine = engine::Engine::Get();
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      engine.Frame(1.0 / 60);
      AwaitTheNetwork(engine.http());
    }
    return done();
  }
  // Up to 1/60 s of real time for one of the requests in flight to finish.
  static void AwaitTheNetwork(engine::HttpClient& http) {
    const int active = http.ActiveCount();
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / 60);
    while (active > 0 && http.ActiveCount() >= active && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      http.Step();
    }
  }
  // Game time passes: `seconds` of frames.
  static void RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
  }
  // Starts `routine` on a holder object and runs frames until it ends.
  static bool Run(engine::Routine routine, double seconds = 15) {
    auto& holder = RoutineHolder();
    auto id = holder.StartRoutine(std::move(routine));
    return RunUntil([id] { return !engine::detail::IsRunning(id); }, seconds);
  }
  static engine::GameObject& RoutineHolder() {
    auto& scenes = engine::Engine::Get().scenes();
    if (auto* found = scenes.PersistentScene().FindRoot("TestRoutines")) return *found;
    return scenes.PersistentScene().AddRoot("TestRoutines");
  }

  // Registers this device through the client; answers the new server id.
  std::string Register() {
    EXPECT_TRUE(Run(online::CoreWebAPI::Get().RigsterUser()));
    return core::LocalPlayer::Get().serverID;
  }
  // The server's public row of player `id` (status 404 once it is unknown).
  servertest::HttpReply PublicRow(const std::string& id) { return server.Call("GET", "/otherplayer/15/" + id); }

  // A text somewhere in the loaded scenes equal to `text`.
  static bool TextShown(const std::string& text) {
    for (auto* scene : engine::Engine::Get().scenes().LoadedScenes())
      for (const auto& root : scene->roots())
        for (auto* label : root->GetComponentsInChildren<engine::Text>())
          if (label->text == text && label->gameObject().activeInHierarchy()) return true;
    return false;
  }

  servertest::LiveServer server;
  std::string dataDir;
  std::shared_ptr<services::FakeReachability> reachability = std::make_shared<services::FakeReachability>();
  std::shared_ptr<ScriptedSignIn> signIn = std::make_shared<ScriptedSignIn>();
};

}  // namespace onlinetest

#include "home/HomeSceneUIHandler.h"
#include "scenes/HomeLayoutKit.h"
#include "scenes/OnlineScreens.h"
#include "scenes/SharedUi.h"
#include "engine/Canvas.h"

namespace onlinetest {

// A hub with the objects the online flows touch: the header, the notice, the loading cover,
// the toast panel, the shared effects and every online screen.
inline void BuildHubForTests(engine::Scene& scene) {
  using namespace scenes::homekit;
  auto& canvas = scene.AddRoot("HomeCanvas");
  canvas.tag = "Canvas";
  canvas.transform.size = {1920, 1080};
  canvas.AddComponent<engine::Canvas>();
  AddText(canvas, "PlayerName", 0, 0, 300, 60, "", 30);
  AddText(canvas, "Playerlevel", 0, 60, 300, 60, "", 30);
  AddText(canvas, "PlayerBalance", 0, 120, 300, 60, "", 30);
  scenes::BuildOnlineScreens(canvas);
  AddImage(canvas, "gmailLoginReward", 660, 400, 600, 200, "panel").SetActive(false);
  Place(canvas.AddChild("ToastPanel"), 0, 0, 1920, 1080);
  AddImage(canvas, "loadingscreen", 0, 0, 1920, 1080, "bg/splash").SetActive(false);
  canvas.AddComponent<home::HomeSceneUIHandler>();
  scenes::AddSharedUi(scene);
}

inline void LoadHub() {
  auto& scenes = engine::Engine::Get().scenes();
  if (!scenes.IsRegistered("OnlineHubTest")) scenes.Register("OnlineHubTest", &BuildHubForTests);
  scenes.LoadScene("OnlineHubTest");
  scenes.ApplyPendingLoads();
  OnlineFixture::RunFor(0.1);
}

}  // namespace onlinetest
