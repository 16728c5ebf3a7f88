// The hub on a freshly loaded profile with the reward holder in place, and optionally the
// desktop ads behind it, for end-to-end flows of the hub's credits, tasks and panels.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "TempDir.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "home/HomeSceneUIHandler.h"
#include "platform/PlatformLinks.h"
#include "platform/PlatformServices.h"

class HubFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    core::LocalPlayer::ResetToUnloaded();
    core::LocalPlayer::Get().LoadLocalPlayer();
    core::GameVar::isConnected = true;
    auto& holder = engine::Engine::Get().scenes().PersistentScene().AddRoot("GameRewards");
    holder.AddComponent<core::GameRewards>();
    core::GameRewards::instance->GetRewardData();
  }
  void TearDown() override {
    ads_.reset();
    platform::PlatformLinks::Reset();
    core::LocalPlayer::ResetToUnloaded();
    GameFixture::TearDown();
  }
  // The desktop ads as the game installs them: house videos that pay at their countdown's end.
  void InstallAds() {
    platform::PlatformServicesConfig config;
    config.dataDir = dir_.path();
    config.desktopNotifications = false;
    platform::PlatformLinks links = platform::PlatformLinks::Offline();
    ads_ = platform::InstallPlatformServices(config, links);
    platform::PlatformLinks::Install(std::move(links));
  }
  // Loads the hub and lets it start.
  void OpenHub() {
    engine::Engine::Get().scenes().LoadScene("HomeScene");
    Do("wait 1");
  }
  // Runs frames until `done` holds, at most `seconds`; answers whether it did.
  static bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      app::HeadlessDriver::RunFrames(1);
    }
    return done();
  }
  static home::HomeSceneUIHandler& Hub() { return *home::HomeSceneUIHandler::Instance; }

 private:
  TempDir dir_;
  std::unique_ptr<platform::PlatformServices> ads_;
};
