// What a backend draws: the scene tree turned into a flat list of primitives (filled
// rectangles, textured quads, radial fills, text runs, plain triangles for lines and charts),
// each with its transform to output pixels and its clip rectangle. A backend needs to know no
// widget to draw them, and two lists compare equal exactly when they would draw the same picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class LineAlign { Left, Center, Right };

// A string as the backend renders it: white glyphs at a pixel size, tinted when drawn.
struct TextRun {
  std::string text;
  int pixelSize = 0;
  bool bold = false;
  int wrapWidth = 0;  // pixels; 0 breaks only at line breaks
  LineAlign align = LineAlign::Center;
  int outline = 0;    // pixels of outline around the glyphs
  friend bool operator==(const TextRun&, const TextRun&) = default;
  friend auto operator<=>(const TextRun&, const TextRun&) = default;
};

// An axis-aligned rectangle in output pixels.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Primitive {
  enum class Kind {
    Fill,     // the rectangle [min, max] in `color`, corners rounded by `radius`
    Picture,  // the `source` pixels of `sprite` stretched over [min, max]
    Radial,   // [min, max] of `sprite` (empty: plain `color`) swept clockwise from 12 o'clock by `amount`
    Text,       // `run` rendered and placed over [min, max]
    Triangles,  // `points`, three a triangle, filled with `color` (lines come stroked as triangles)
  };
  Kind kind = Kind::Fill;
  Affine transform;                // local coordinates to output pixels
  Vec2 min, max;                   // local rectangle
  Color color = Color::White();    // tint (multiplied into pictures and texts)
  std::optional<PixelRect> clip;   // drawing stays inside; none: the whole canvas
  float radius = 0;                // Fill
  std::string sprite;              // Picture, Radial
  bool grey = false;               // Picture, Radial: the sprite's greyed look
  PixelRect source;                // Picture: sprite pixels
  float amount = 1;                // Radial: 0..1 of the turn
  TextRun run;                     // Text
  std::vector<Vec2> points;        // Triangles, local coordinates
  friend bool operator==(const Primitive&, const Primitive&) = default;
};

// The output pixels a primitive can touch: its transformed corners (or points) within its clip,
// grown by a pixel for smoothing; empty (w or h 0) when it touches none.
PixelRect OutputBounds(const Primitive& primitive);

// The look of a disabled control, for plain colours and picture pixels alike.
Color Greyed(Color c);

}  // namespace engine
