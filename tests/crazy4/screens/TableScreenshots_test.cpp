// Pictures of the table for people to look at: freshly dealt and settled, and the top stakes
// table settled with bets in the trillions, rendered by the SDL backend without a display. The
// tests check only that the pictures were written.
#include <filesystem>

#include "GameFixture.h"
#include "ScreenshotFolder.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "engine/sdl/Backend.h"

namespace {

class TableScreenshots : public GameFixture {
 protected:
  TableScreenshots() : shots(ScreenshotFolder()) {}
  void Shoot(const std::string& name) {
    const auto file = (shots / name).string();
    ASSERT_TRUE(engine::sdl::RenderToPng(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    std::cout << "screenshot: " << file << "\n";
  }
  std::filesystem::path shots;
};

TEST_F(TableScreenshots, DealtAndSettled) {
  core::LocalPlayer::Get().LoadLocalPlayer();
  core::LocalPlayer::Get().balance = 250000;
  core::LocalPlayer::Get().level = 14;
  core::LocalPlayer::Get().name = "Guest 4821";
  core::LocalPlayer::Get().AvatarIndex = 2;
  core::GameVar::joinedRoomIndex = 4;  // chips 500, 1000, 2000, 5000
  engine::Engine::Get().scenes().LoadScene("VP_GameScene");
  driver.RunFrames(2);
  Do("tap chipMid");
  Do("tap AnteBox");
  Do("tap QueensUp");
  Do("wait 1");
  Do("stack-deck crazy4 QS QH 9D 7C 4S KS TH 8D 6C 3D");
  Do("tap Deal");
  Do("wait 3");
  Shoot("crazy4-dealt.png");
  Do("tap bet1");
  Do("wait 6");
  Shoot("crazy4-settled.png");
}

TEST_F(TableScreenshots, TableThirtySixWithLargeBets) {
  core::LocalPlayer::Get().LoadLocalPlayer();
  core::LocalPlayer::Get().balance = 9876543210987654;
  core::LocalPlayer::Get().level = 2800;
  core::LocalPlayer::Get().name = "Guest 4821";
  core::GameVar::joinedRoomIndex = 35;  // chips 1T, 2T, 3T, 2T
  engine::Engine::Get().scenes().LoadScene("VP_GameScene");
  driver.RunFrames(2);
  Do("tap chipHigh");
  for (int i = 0; i < 3; ++i) Do("tap AnteBox");
  Do("tap chipLow");
  Do("tap AnteBox");
  Do("tap QueensUp");
  Do("wait 1");
  Do("stack-deck crazy4 AH JH 8H 4H 2C KS KD QS 7C 3S");
  Do("tap Deal");
  Do("wait 3");
  Do("tap bet1");
  Do("wait 6");
  Shoot("crazy4-table36-settled.png");
}

}  // namespace
