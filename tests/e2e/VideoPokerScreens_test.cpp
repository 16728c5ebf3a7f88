// Pictures of each machine in each theme, rendered by the SDL backend without a display, for
// people to look at (kept in PELMORA_SCREENSHOT_DIR when it is set); the tests check that each
// picture was written, and that the rules pages' text ends above the page's frame.
#include <SDL_image.h>

#include <filesystem>
#include <iostream>

#include "PngWriter.h"
#include "TempDir.h"
#include "VideoPokerFlow.h"
#include "engine/sdl/Backend.h"

namespace {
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
  // How many pixels in the band of the picture `file` are light ink (cream text, not the gold frame
  // nor the blue page).
  static int LightInk(const std::string& file, const Rect& band) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
      ADD_FAILURE() << file << " does not load";
      return -1;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    int count = 0;
    for (int y = static_cast<int>(band.top); y < static_cast<int>(band.bottom); ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
      for (int x = static_cast<int>(band.left); x < static_cast<int>(band.right); ++x) {
        const Uint32 p = row[x];
        if (((p >> 16) & 0xff) > 180 && ((p >> 8) & 0xff) > 180 && (p & 0xff) > 150) ++count;
      }
    }
    SDL_FreeSurface(pixels);
    return count;
  }
  TempDir scratch;
};

// Every rules page's text, the longest included, ends inside its box: nothing runs onto the frame.
TEST_F(VideoPokerScreens, RulesPagesTextEndsAboveTheFrame) {
  const struct {
    const char* machine;
    const char* page;
  } cases[] = {
      {"JacksOrBetter", "Rules Pages/Jacks Or Better Rules"},
      {"DeuceWild", "Rules Pages/Deuces Wild Rules"},
      {"DoubleDoubleBonus", "Rules Pages/Double Double Bonus Rules"},
      {"ThreeWayAction", "Three Way Rules/Rules Page 1"},
      {"ThreeWayAction", "Three Way Rules/Rules Page 3"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.page);
    OpenMachine(row.machine, "1000");
    Do("tap Rules");
    if (std::string(row.page).ends_with("3")) Do("tap Rules Page Button 3");
    Do("wait 0.5");
    auto* body = engine::GameObject::Find(std::string(row.page) + "/Body");
    ASSERT_NE(body, nullptr);
    const Rect box = DrawnRect(*body);
    const auto file = (scratch.path() / "rules.png").string();
    Do("screenshot " + file);
    EXPECT_EQ(LightInk(file, {box.left, box.bottom, box.right, box.bottom + 36}), 0);
    Do("tap Back");
    Do("wait 1");
  }
}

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
