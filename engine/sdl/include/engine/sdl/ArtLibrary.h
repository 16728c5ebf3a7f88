// The generated artwork: a picture for every sprite id (see SpriteIds.h), painted on first
// use and kept for the life of the library. Pictures are plain surfaces, so they serve the
// window's renderer and the software renderer of screenshots alike.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

class Fonts;

struct Sprite {
  SDL_Surface* surface = nullptr;
  // Nine-slice border in pixels: panels and buttons stretch their middle, keep their corners.
  int slice = 0;
  bool placeholder = false;  // drawn for an id the library does not know
};

class ArtLibrary {
 public:
  explicit ArtLibrary(Fonts& fonts);
  ~ArtLibrary();
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;

  // The picture of `id`, painted now if needed; an unknown id gives the placeholder.
  const Sprite& Get(std::string_view id);
  // Every id the library paints, in catalogue order (the contact sheet shows them all).
  static std::vector<std::string> CatalogIds();

 private:
  Fonts& fonts_;
  std::map<std::string, Sprite, std::less<>> cache_;
  Sprite placeholder_;
};

}  // namespace engine::sdl
