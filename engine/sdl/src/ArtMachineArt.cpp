// stub
#include "ArtMakers.h"
namespace engine::sdl::art {
Sprite MakeMachineArt(const Words&, Fonts&) { return {}; }
}  // namespace engine::sdl::art
