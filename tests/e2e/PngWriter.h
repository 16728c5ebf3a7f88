// The headless driver's `screenshot` for flows that keep pictures to look at: the frame rendered
// to a PNG file by the SDL backend's software renderer.
#pragma once

#include <string>

#include "app/HeadlessDriver.h"
#include "engine/sdl/Backend.h"

inline app::HeadlessDriver::Screenshotter PngWriter() {
  return [](const std::string& file) {
    return engine::sdl::RenderToPng(file) ? std::string() : "the frame could not be rendered to " + file;
  };
}
