// Where the pictures that tests render for people to look at are written: the folder named by
// PELMORA_SCREENSHOT_DIR, else one in this build tree. Never a fixed folder that other
// checkouts or other users on the machine would share.
#pragma once

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path ScreenshotFolder() {
  const char* named = std::getenv("PELMORA_SCREENSHOT_DIR");
  std::filesystem::path folder = named && *named ? std::filesystem::path(named) : PELMORA_BUILD_SCREENSHOT_DIR;
  std::filesystem::create_directories(folder);
  return folder;
}
