// Rendered text as textures, cached by what was drawn (string, pixel size, weight, wrap width,
// alignment, outline). Text is rendered white and tinted when drawn, so a colour change or a
// fade reuses the texture. Entries unused for a while are dropped.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/Primitive.h"

namespace engine::sdl {

class Fonts;

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

class TextCache {
 public:
  // `keepSurfaces`: keep each text's pixels too (software drawing makes tinted copies).
  TextCache(SDL_Renderer* renderer, Fonts& fonts, bool keepSurfaces = false);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The texture for `key`, rendered now when needed; texture is nullptr for empty text.
  const TextTexture& Get(const TextRun& key);
  // The size `key` would take, in pixels, without keeping a texture.
  SDL_Point Measure(const TextRun& key);
  // Width in pixels of the first `bytes` of a single line (caret and selection placement).
  int PrefixWidth(const std::string& text, std::size_t bytes, int pixelSize, bool bold);
  // The kept pixels of a texture of this cache, or nullptr.
  SDL_Surface* SourceOf(SDL_Texture* texture) const;
  // Called once per drawn frame; drops textures not used for many frames.
  void EndFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TextTexture value;
    SDL_Surface* surface = nullptr;
    unsigned lastUsed = 0;
  };
  void Drop(const Entry& entry);
  SDL_Surface* Render(const TextRun& key);
  SDL_Renderer* renderer_;
  Fonts& fonts_;
  std::map<TextRun, Entry> entries_;
  std::map<SDL_Texture*, SDL_Surface*> sources_;
  bool keepSurfaces_;
  unsigned frame_ = 0;
};

}  // namespace engine::sdl
