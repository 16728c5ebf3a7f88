// Inside the art library: the painters of each family of sprites and the shared palette.
// Each maker takes the id split at its slashes and answers a sprite, or an empty one when
// the id is not of its family.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/sdl/ArtLibrary.h"
#include "engine/sdl/Painter.h"

namespace engine::sdl::art {

using Words = std::vector<std::string>;

struct ThemePalette {
  Color light, base, deep, accent;
};
// The palette of a machine theme by name; unknown names get Normal's.
ThemePalette PaletteOf(const std::string& theme);
bool IsTheme(const std::string& name);

// A surface of the given size with a painter on it.
struct Canvas {
  Canvas(int width, int height, Fonts& fonts);
  SDL_Surface* surface;
  Painter paint;
};

// Reads a whole non-negative decimal number; -1 when `word` is not one.
long long ParseNumber(const std::string& word);
// Coin amounts printed short: 950, 1K, 2.5K, 25K, 1M, 1B.
std::string ShortAmount(long long value);

// A glossy pill or rounded button face in `base`, with a gold rim when `rim` is set.
void GlossyButton(Painter& p, float x, float y, float w, float h, float radius, Color base, bool pressed, bool rim);

Sprite MakeCard(const Words& id, Fonts& fonts);
Sprite MakeTableArt(const Words& id, Fonts& fonts);
Sprite MakeHubArt(const Words& id, Fonts& fonts);
Sprite MakeMachineArt(const Words& id, Fonts& fonts);
Sprite MakeIcon(const Words& id, Fonts& fonts);
Sprite MakePlaceholder(Fonts& fonts);

}  // namespace engine::sdl::art
