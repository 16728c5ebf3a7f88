// Procedural drawing onto a 32-bit ARGB surface, used to generate the game's artwork at start:
// anti-aliased shapes given by signed distance functions, filled with solid colours or
// gradients, soft shadows, glows, grain, and text from the shared fonts.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine::sdl {

class Fonts;

// A shape as a signed distance (negative inside, in pixels) with the box it lies in.
struct Shape {
  std::function<float(float x, float y)> distance;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;

  static Shape RoundRect(float x, float y, float w, float h, float radius);
  static Shape Circle(float cx, float cy, float radius);
  static Shape Ring(float cx, float cy, float radius, float width);
  static Shape Polygon(std::vector<Vec2> points);
  // A five-pointed star centred at (cx, cy).
  static Shape Star(float cx, float cy, float outer, float inner);
  // The pie slice between two angles (degrees clockwise from 12 o'clock).
  static Shape Slice(float cx, float cy, float radius, float fromDegrees, float toDegrees);
  // Both shapes (union) or the first without the second.
  Shape Plus(const Shape& other) const;
  Shape Minus(const Shape& other) const;
  Shape Within(const Shape& other) const;  // the intersection
  Shape Outline(float width) const;  // a band of `width` centred on the edge
  Shape Offset(float dx, float dy) const;
};

// The colour at a pixel.
using Paint = std::function<Color(float x, float y)>;
Paint Solid(Color colour);
Paint VerticalGradient(float y0, Color top, float y1, Color bottom);
Paint RadialGradient(float cx, float cy, float radius, Color inner, Color outer);
// A gold rim: bright at the top, deep at the bottom, with a shine band.
Paint Gold(float y0, float y1);

Color Mix(Color a, Color b, float t);
Color Shade(Color c, float factor);  // factor < 1 darkens, > 1 lightens toward white

enum class TextAnchor { Center, Left, Right };

class Painter {
 public:
  // Paints onto `surface` (ARGB8888), which stays owned by the caller.
  Painter(SDL_Surface* surface, Fonts* fonts);

  // Source-over fill; `softness` widens the anti-aliased edge (blur for shadows and glows).
  void Fill(const Shape& shape, const Paint& paint, float softness = 1);
  void Shadow(const Shape& shape, float dx, float dy, float blur, float alpha);
  // Adds monochrome grain of +-amount to the colour channels inside the shape.
  void Grain(const Shape& shape, float amount, unsigned seed);
  // Text centred (or left/right-aligned) on (x, y) baseline-independent: y is the middle.
  void Text(const std::string& utf8, float x, float y, int pixelSize, bool bold, Color colour,
            TextAnchor anchor = TextAnchor::Center);
  // Text fitted into `maxWidth` by shrinking the size.
  void FittedText(const std::string& utf8, float x, float y, int pixelSize, bool bold, Color colour, float maxWidth);
  // Composites `source` (any format) with its top left at (x, y), optionally turned 180 degrees.
  void Blit(SDL_Surface* source, int x, int y, bool rotate180 = false);
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

 private:
  void Blend(int x, int y, Color c, float coverage);
  SDL_Surface* surface_;
  Fonts* fonts_;
};

// A new ARGB8888 surface, fully transparent.
SDL_Surface* NewArgbSurface(int width, int height);

}  // namespace engine::sdl
