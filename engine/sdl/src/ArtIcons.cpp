// stub
#include "ArtMakers.h"
namespace engine::sdl::art {
Sprite MakeIcon(const Words&, Fonts&) { return {}; }
}  // namespace engine::sdl::art
