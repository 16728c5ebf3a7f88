// A text label: string, font size in canvas pixels, colour with alpha, alignment and wrapping.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public ComponentOf<Text> {
 public:
  Text() = default;
  explicit Text(std::string initial, float size = 36, Color colour = Color::White())
      : text(std::move(initial)), fontSize(size), color(colour) {}
  const char* TypeName() const override { return "Text"; }

  std::string text;
  float fontSize = 36;
  Color color = Color::White();
  TextAlign alignment = TextAlign::Center;
  bool wrap = true;
  bool bold = false;
  // Shrinks the font until the text fits its rectangle (labels with changing amounts).
  bool bestFit = false;
  Color outline = Color::Clear();
};

}  // namespace engine
