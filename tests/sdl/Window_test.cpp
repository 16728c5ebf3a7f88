// The real window under a virtual X display: starts, draws, takes a tap, quits cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(WindowUnderXvfb, StartsDrawsTakesATapAndQuits) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  std::string command = std::string("SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s '-screen 0 1280x800x24' ") +
                        PELMORA_WINDOW_SMOKE + " > /dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// Full screen on a display without a window manager still fills it, drawn at the display's size.
TEST(WindowUnderXvfb, FullScreenFillsADisplayWithoutAWindowManager) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  std::string command = std::string("SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s '-screen 0 1920x1080x24' ") +
                        PELMORA_WINDOW_SMOKE + " --fullscreen > /dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}
