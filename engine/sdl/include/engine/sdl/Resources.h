// The fonts and the generated art of the process, shared by the window and the screenshots.
// They live in the backend's context (SdlContext): painted once per process, on first use.
#pragma once

#include "engine/sdl/ArtLibrary.h"
#include "engine/sdl/Fonts.h"

namespace engine::sdl {

struct Resources {
  Fonts fonts;
  ArtLibrary art{fonts};
  // The backend context's resources.
  static Resources& Get();
};

}  // namespace engine::sdl
