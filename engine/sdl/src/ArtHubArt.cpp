// stub
#include "ArtMakers.h"
namespace engine::sdl::art {
Sprite MakeHubArt(const Words&, Fonts&) { return {}; }
}  // namespace engine::sdl::art
