// Pictures of each machine mid-round in each theme, rendered by the SDL backend without a display,
// for people to look at; the test checks only that each picture was written.
#include <filesystem>

#include "ScreenshotFolder.h"
#include "VideoPokerFlow.h"
#include "engine/sdl/Backend.h"

namespace {
app::HeadlessDriver::Screenshotter PngWriter() {
  return [](const std::string& file) {
    return engine::sdl::RenderToPng(file) ? std::string() : "the frame could not be rendered to " + file;
  };
}
}  // namespace

class VideoPokerScreens : public VideoPokerFlow {
 protected:
  VideoPokerScreens() { driver = app::HeadlessDriver(PngWriter()); }
};

TEST_F(VideoPokerScreens, EachMachineMidRoundInEachTheme) {
  const auto folder = ScreenshotFolder() / "videopoker";
  std::filesystem::create_directories(folder);
  const char* themes[] = {"Aqua", "Dragon", "Jungle", "Normal"};
  const char* machines[] = {"JacksOrBetter", "DeuceWild", "DoubleDoubleBonus", "ThreeWayAction"};
  for (int theme = 0; theme < 4; ++theme) {
    for (const char* machine : machines) {
      core::LocalPlayer::SelectedTheme.SetWithoutSaving(theme);
      OpenMachine(machine, "1000");
      Do("stack-deck jacks JS JH 5C 8D 9S 2C 7D 3H");
      Do("stack-deck deuces 2S 5H 8C JD KS 2C 7D 3H");
      Do("stack-deck ddb AS AH 5C 8D AD 2C AC 3H");
      Do("stack-deck twa 5S 5H 9C JD KS 5C 7D 9H 9D 9S");
      if (std::string(machine) != "ThreeWayAction") Do("tap BetX");
      Do("tap Deal");
      Do("wait 3.2");
      Do("tap Card1");
      Do("tap Card2");
      const auto file = folder / (std::string(machine) + "-" + themes[theme] + ".png");
      Do("screenshot " + file.string());
      EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
  }
}
