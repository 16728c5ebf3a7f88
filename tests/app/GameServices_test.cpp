// The app's one wiring of the outside services: every platform link is filled in, by the
// online client or by the platform services, so none can fall back to doing nothing unseen.
#include "app/GameServices.h"

#include "EngineFixture.h"
#include "TempDir.h"
#include "engine/PlayerPrefs.h"
#include "platform/PlatformLinks.h"

namespace {

class GameServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
  }
  void TearDown() override {
    platform::PlatformLinks::Reset();
    engine::PlayerPrefs::Close();
    EngineTest::TearDown();
  }
  TempDir dir;
};

TEST_F(GameServicesTest, EveryPlatformLinkIsConnected) {
  online::OnlineSettings online;
  online.dataDir = dir.path();
  platform::PlatformServicesConfig config;
  config.dataDir = dir.path();
  config.desktopNotifications = false;
  auto services = app::InstallGameServices(online, config);
  EXPECT_TRUE(services.unconnected.empty()) << "not connected: " << ::testing::PrintToString(services.unconnected);
  EXPECT_TRUE(platform::PlatformLinks::Get().Unconnected().empty());
  services.platform.reset();
}

}  // namespace
