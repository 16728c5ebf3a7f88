// The fonts and the generated art of the process, shared by the window and the screenshots.
// This is the backend's one global: pictures are painted once per process, on first use.
#pragma once

#include "engine/sdl/ArtLibrary.h"
#include "engine/sdl/Fonts.h"

namespace engine::sdl {

struct Resources {
  Fonts fonts;
  ArtLibrary art{fonts};
  static Resources& Get();
};

}  // namespace engine::sdl
