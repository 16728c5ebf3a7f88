// Round icon badges: a gold ring around a coloured disc with a white symbol.
#include <cmath>

#include "ArtMakers.h"

namespace engine::sdl::art {
namespace {

// Builds a badge for an id of the form icon/name. MakeIcon looks the name up with DiscColour,
// which also decides whether the name is valid, then stacks shadow, gold disc, coloured disc,
// symbol and gloss on one canvas. Draw picks the symbol by the same name, so a new icon needs an
// entry in the colour table and a branch in Draw; with the first alone it would be a blank disc.
// Symbol coordinates are absolute pixels on the 128-pixel badge.
constexpr float kC = 64;  // centre of the 128 x 128 badge
const Color kInk = Color::White();

// A straight bar with flat ends, made by pushing both end points sideways by half the width. From
// (64, 64) to (64, 44) with width 6 the sideways step is 3, giving a box from x 61 to 67. The two
// ends must differ, because their distance is a divisor.
Shape Bar(float x0, float y0, float x1, float y1, float width) {
  float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy), nx = -dy / len * width / 2, ny = dx / len * width / 2;
  return Shape::Polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}});
}

void Gear(Painter& p) {
  Shape gear = Shape::Circle(kC, kC, 26);
  for (int i = 0; i < 8; ++i) {
    float a = i * 45.f * 3.14159265f / 180.f;
    // The teeth are bars from the centre out to 36, so they stick out 10 pixels beyond the disc of
    // radius 26.
    gear = gear.Plus(Bar(kC, kC, kC + 36 * std::sin(a), kC - 36 * std::cos(a), 13));
  }
  // The hole has to be cut after the teeth are joined, since the bars run through the centre and
  // would fill it.
  p.Fill(gear.Minus(Shape::Circle(kC, kC, 11)), Solid(kInk));
}

void Speaker(Painter& p) {
  p.Fill(Shape::Polygon({{34, 52}, {48, 52}, {66, 36}, {66, 92}, {48, 76}, {34, 76}}), Solid(kInk));
  // Clipping the rings to x 72 and beyond leaves arcs to the right of the cone, which ends at x
  // 66.
  for (float r : {16.f, 28.f})
    p.Fill(Shape::Ring(66, 64, r, 5).Within(Shape::RoundRect(72, 20, 40, 88, 0)), Solid(kInk));
}

void Draw(Painter& p, const std::string& name) {
  if (name == "settings") Gear(p);
  else if (name == "sound") Speaker(p);
  else if (name == "music") p.Text("\u266B", kC, kC + 2, 70, false, kInk);
  else if (name == "close") p.Fill(Bar(42, 42, 86, 86, 14).Plus(Bar(86, 42, 42, 86, 14)), Solid(kInk));
  else if (name == "back") p.Fill(Shape::Polygon({{32, 64}, {62, 34}, {62, 52}, {96, 52}, {96, 76}, {62, 76}, {62, 94}}), Solid(kInk));
  else if (name == "gift") {
    p.Fill(Shape::RoundRect(36, 58, 56, 38, 4).Plus(Shape::RoundRect(32, 46, 64, 14, 3)), Solid(kInk));
    // The ribbon is painted over the white box and lid in a second colour, so it has to come after
    // them.
    p.Fill(Shape::RoundRect(59, 46, 10, 50, 0), Solid(Color::Rgb(0xdc2626)));
    p.Fill(Shape::Ring(54, 40, 8, 4).Plus(Shape::Ring(74, 40, 8, 4)), Solid(kInk));
  } else if (name == "trophy") {
    // The lower half of a circle joined to a block of the same width, x 40 to 88, makes a cup with
    // straight sides and a round bottom.
    auto cup = Shape::Circle(kC, 48, 24).Within(Shape::RoundRect(30, 48, 68, 30, 0)).Plus(Shape::RoundRect(40, 30, 48, 20, 0));
    p.Fill(cup.Plus(Shape::RoundRect(59, 70, 10, 14, 0)).Plus(Shape::RoundRect(46, 84, 36, 10, 3)), Solid(kInk));
    p.Fill(Shape::Ring(38, 46, 9, 4).Plus(Shape::Ring(90, 46, 9, 4)), Solid(kInk));
  } else if (name == "chat") {
    p.Fill(Shape::RoundRect(30, 34, 68, 48, 16).Plus(Shape::Polygon({{44, 78}, {60, 78}, {40, 96}})), Solid(kInk));
    for (float x : {48.f, 64.f, 80.f}) p.Fill(Shape::Circle(x, 58, 5), Solid(Color::Rgb(0x0f766e)));
  } else if (name == "stats") {
    // The top rises by as much as the height grows, so the bars share a bottom edge at y 98 with
    // heights 18, 34 and 50.
    for (int i = 0; i < 3; ++i) p.Fill(Shape::RoundRect(36 + i * 20.f, 80 - i * 16.f, 14, 18 + i * 16.f, 3), Solid(kInk));
  } else if (name == "shop") {
    p.Fill(Shape::RoundRect(36, 50, 56, 44, 8), Solid(kInk));
    // The ring is centred on the bag's top edge and clipped above it, which leaves the upper half
    // as a handle.
    p.Fill(Shape::Ring(kC, 50, 14, 5).Within(Shape::RoundRect(40, 30, 48, 20, 0)), Solid(kInk));
  } else if (name == "rules") p.Text("?", kC, kC + 2, 68, true, kInk);
  else if (name == "info") p.Text("i", kC, kC + 2, 68, true, kInk);
  else if (name == "bonus") {
    p.Fill(Shape::Ring(kC, kC, 28, 7), Solid(kInk));
    p.Fill(Bar(kC, kC, kC, 44, 6).Plus(Bar(kC, kC, 78, 70, 6)), Solid(kInk));
  } else if (name == "video") {
    p.Fill(Shape::RoundRect(30, 42, 50, 44, 8).Plus(Shape::Polygon({{78, 64}, {100, 46}, {100, 82}})), Solid(kInk));
  } else if (name == "plus") p.Fill(Shape::RoundRect(34, 57, 60, 14, 4).Plus(Shape::RoundRect(57, 34, 14, 60, 4)), Solid(kInk));
  else if (name == "minus") p.Fill(Shape::RoundRect(34, 57, 60, 14, 4), Solid(kInk));
  else if (name == "coins") {
    // Coins are 14 high and 14 apart, so they touch without a gap; the outline is what separates
    // them.
    for (int i = 0; i < 3; ++i) {
      auto coin = Shape::RoundRect(38, 78 - i * 14.f, 52, 14, 7);
      p.Fill(coin, Gold(78 - i * 14.f, 92 - i * 14.f));
      p.Fill(coin.Outline(1.5f), Solid(Color::Rgb(0x6b4410)));
    }
  } else if (name == "check") p.Fill(Bar(38, 66, 56, 84, 14).Plus(Bar(52, 86, 92, 44, 14)), Solid(kInk));
}

// On an unknown name this answers false and leaves colour untouched.
bool DiscColour(const std::string& name, Color& colour) {
  struct Entry {
    const char* name;
    std::uint32_t rgb;
  };
  static const Entry entries[] = {{"settings", 0x475569}, {"sound", 0x2563eb}, {"music", 0x7c3aed}, {"close", 0xdc2626},
                                  {"back", 0x2563eb},     {"gift", 0xdb2777},  {"trophy", 0xb45309}, {"chat", 0x0f766e},
                                  {"stats", 0x16a34a},    {"shop", 0xea580c},  {"rules", 0x4338ca},  {"bonus", 0xf59e0b},
                                  {"video", 0xb91c1c},    {"info", 0x0284c7},  {"plus", 0x16a34a},   {"minus", 0xdc2626},
                                  {"coins", 0x065f46},    {"check", 0x16a34a}};
  for (const Entry& e : entries)
    if (name == e.name) {
      colour = Color::Rgb(e.rgb);
      return true;
    }
  return false;
}

}  // namespace

Sprite MakeIcon(const Words& id, Fonts& fonts) {
  Color colour;
  // The id is settled before the canvas is made, so a rejected one costs no surface.
  if (id.size() != 2 || id[0] != "icon" || !DiscColour(id[1], colour)) return {};
  Canvas c(128, 128, fonts);
  c.paint.Shadow(Shape::Circle(kC, kC, 58), 0, 3, 6, 0.5f);
  c.paint.Fill(Shape::Circle(kC, kC, 58), Gold(6, 122));
  c.paint.Fill(Shape::Circle(kC, kC, 51), VerticalGradient(13, Shade(colour, 1.35f), 115, Shade(colour, 0.7f)));
  Draw(c.paint, id[1]);
  // The gloss goes over the symbol as well, fading from 35 percent white at y 16 to nothing at y
  // 46.
  c.paint.Fill(Shape::RoundRect(30, 16, 68, 30, 15), VerticalGradient(16, {1, 1, 1, 0.35f}, 46, {1, 1, 1, 0}));
  return {c.surface};
}

}  // namespace engine::sdl::art
