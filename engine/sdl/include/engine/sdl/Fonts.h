// DejaVu Sans (regular and bold) opened through SDL2_ttf at any pixel size, cached by size.
// When the font files are missing, Get() answers nullptr and text is simply not drawn.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <utility>

namespace engine::sdl {

class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The font at `pixelSize` (clamped to 4..400), or nullptr when no font file is found.
  TTF_Font* Get(int pixelSize, bool bold, int outline = 0);
  bool available() const { return available_; }

 private:
  bool available_ = false;
  std::map<std::tuple<int, bool, int>, TTF_Font*> open_;
};

}  // namespace engine::sdl
