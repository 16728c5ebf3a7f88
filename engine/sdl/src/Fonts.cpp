// Font files and the open-font cache.
#include "engine/sdl/Fonts.h"

#include <algorithm>
#include <tuple>

namespace engine::sdl {
namespace {

// Opens DejaVu fonts on demand and keeps them by size, weight and outline until the Fonts object
// is destroyed, closing them before SDL_ttf shuts down.
const char* const kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

Fonts::Fonts() {
  if (TTF_Init() != 0) return;
  SDL_RWops* probe = SDL_RWFromFile(kRegular, "rb");
  available_ = probe != nullptr;
  if (probe) SDL_RWclose(probe);
}

Fonts::~Fonts() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* Fonts::Get(int pixelSize, bool bold, int outline) {
  if (!available_) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto key = std::make_tuple(pixelSize, bold, outline);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(bold ? kBold : kRegular, pixelSize);
  if (!font && bold) font = TTF_OpenFont(kRegular, pixelSize);
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The outline is a setting of the open font itself, which is why it must be part of the key.
    if (outline > 0) TTF_SetFontOutline(font, outline);
  }
  // A failed open is stored as null too, so the same key isn't tried again.
  open_[key] = font;
  return font;
}

}  // namespace engine::sdl
