// Pictures of each machine in each theme, rendered by the SDL backend without a display, for
// people to look at (kept in PELMORA_SCREENSHOT_DIR when it is set); the tests check only that
// each picture was written.
#include <filesystem>
#include <iostream>

#include "TempDir.h"
#include "VideoPokerFlow.h"
#include "engine/sdl/Backend.h"

namespace {
app::HeadlessDriver::Screenshotter PngWriter() {
  return [](const std::string& file) {
    return engine::sdl::RenderToPng(file) ? std::string() : "the frame could not be rendered to " + file;
  };
}
const char* const kThemes[] = {"Aqua", "Dragon", "Jungle", "Normal"};
}  // namespace

class VideoPokerScreens : public VideoPokerFlow {
 protected:
  VideoPokerScreens() { driver = app::HeadlessDriver(PngWriter()); }
  void Shoot(const std::string& name) {
    const char* kept = std::getenv("PELMORA_SCREENSHOT_DIR");
    const auto file = (kept != nullptr ? std::filesystem::path(kept) : scratch.path()) / name;
    Do("screenshot " + file.string());
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    if (kept != nullptr) std::cout << "screenshot: " << file.string() << "\n";
  }
  TempDir scratch;
};

TEST_F(VideoPokerScreens, EachMachineMidRoundInEachTheme) {
  const char* machines[] = {"JacksOrBetter", "DeuceWild", "DoubleDoubleBonus", "ThreeWayAction"};
  for (int theme = 0; theme < 4; ++theme) {
    for (const char* machine : machines) {
      core::LocalPlayer::Get().SelectedTheme.SetWithoutSaving(theme);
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
      Shoot(std::string(machine) + "-" + kThemes[theme] + ".png");
    }
  }
}

// Three Way Action's controls at each step: Draw, then Draw Blue, then Deal after a won round.
TEST_F(VideoPokerScreens, ThreeWayActionControlsInEachTheme) {
  for (int theme = 0; theme < 4; ++theme) {
    core::LocalPlayer::Get().SelectedTheme.SetWithoutSaving(theme);
    OpenMachine("ThreeWayAction", "1000");
    const std::string prefix = std::string("ThreeWayAction-") + kThemes[theme];
    Do("stack-deck twa 5S 5H 9C JD KS 5C 7D 9H 9D 9S 3C 4D");
    Do("tap Deal");
    Do("wait 3.2");
    Do("tap Card1");
    Do("tap Card2");
    Shoot(prefix + "-draw.png");
    Do("tap Draw");
    Do("wait 3.2");
    Shoot(prefix + "-drawblue.png");
    Do("tap Draw Blue");
    Do("wait 2");
    Shoot(prefix + "-over.png");
  }
}
