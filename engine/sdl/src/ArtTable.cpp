// Casino-table art: chips with their values, coins, felts, the 38 lobby table pictures,
// bet spots and the lock and play badges.
#include <cmath>

#include "ArtMakers.h"
#include "engine/sdl/SpriteIds.h"

namespace engine::sdl::art {
namespace {

// Paints casino-table sprites pixel by pixel and picks one from a split sprite id. MakeTableArt
// checks the words and their number range, then a builder makes a Canvas, draws on it through its
// Painter and hands the surface back in the Sprite. The Paint helpers draw onto a painter they are
// given, so the same chip or lock serves as a sprite of its own and as part of a table picture.
// Drawing runs back to front, so the order of calls decides what covers what. An id that doesn't
// match gives an empty Sprite.
struct ChipLook {
  Color body, insert;
};

// Fills look and answers true for the four known names. For another name look stays as it was, so
// a caller must test the result or pass a name known to match.
bool ChipColour(const std::string& name, ChipLook& look) {
  if (name == "red") look = {Color::Rgb(0xc81e32), Color::Rgb(0xfdf6e3)};
  else if (name == "green") look = {Color::Rgb(0x15803d), Color::Rgb(0xfdf6e3)};
  else if (name == "blue") look = {Color::Rgb(0x1d4ed8), Color::Rgb(0xfdf6e3)};
  else if (name == "black") look = {Color::Rgb(0x1f2330), Color::Rgb(0xf5c542)};
  else return false;
  return true;
}

// The position here is the number in a felt id, and table pictures cycle through the list by
// index, so reordering it changes what existing ids show.
const Color kFelts[sprites::kFeltCount] = {Color::Rgb(0x1f7a3f), Color::Rgb(0x1f4f8f), Color::Rgb(0x8f1f2a),
                                           Color::Rgb(0x5b2a86), Color::Rgb(0x0f766e), Color::Rgb(0x7a4a22)};

Shape Ellipse(float cx, float cy, float rx, float ry) {
  // Scales the point so the ellipse becomes a unit circle, then multiplies by the smaller radius
  // to return to roughly pixels. The zero line is exact but the distance isn't: with radii 140 and
  // 66, a point 1 pixel past the right end measures about 0.47, so the edge is softer there.
  return {[=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry); },
          cx - rx, cy - ry, cx + rx, cy + ry};
}

void PaintChip(Painter& p, float cx, float cy, float r, const ChipLook& look, const std::string& label) {
  p.Shadow(Shape::Circle(cx, cy, r), 0, r * 0.05f, r * 0.08f, 0.5f);
  p.Fill(Shape::Circle(cx, cy, r), RadialGradient(cx, cy - r * 0.3f, r * 1.3f, Shade(look.body, 1.25f), Shade(look.body, 0.7f)));
  // Edge inserts: six light blocks around the rim.
  auto rim = Shape::Ring(cx, cy, r * 0.88f, r * 0.22f);
  for (int i = 0; i < 6; ++i) {
    float a = i * 60.f;
    // Angles run clockwise from the top, so the blocks are 18 degrees wide, centred on 0, 60 and
    // so on up to 300. The slice reaches slightly past the chip and is cut back to the ring, which
    // spans 0.77 to 0.99 of the radius.
    p.Fill(Shape::Slice(cx, cy, r * 1.01f, a - 9, a + 9).Within(rim), Solid(look.insert));
  }
  p.Fill(Shape::Ring(cx, cy, r * 0.68f, r * 0.05f), Solid({1, 1, 1, 0.65f}));
  p.Fill(Shape::Circle(cx, cy, r * 0.62f),
         RadialGradient(cx, cy - r * 0.25f, r * 0.8f, Shade(look.body, 1.4f), Shade(look.body, 0.85f)));
  p.Fill(Shape::Ring(cx, cy, r * 0.6f, r * 0.035f), Gold(cy - r * 0.6f, cy + r * 0.6f));
  p.Fill(Shape::Circle(cx, cy, r).Outline(r * 0.03f), Solid({0, 0, 0, 0.35f}));
  if (label.empty()) return;
  // Longer labels start smaller: at radius 84 a two-character label gets size 52 and a
  // three-character one 40. FittedText then shrinks what is still wider than 1.05 radii.
  int size = static_cast<int>(r * (label.size() <= 2 ? 0.62f : 0.48f));
  p.FittedText(label, cx + 1, cy + 2, size, true, {0, 0, 0, 0.45f}, r * 1.05f);
  p.FittedText(label, cx, cy, size, true, Color::White(), r * 1.05f);
}

Sprite Chip(const Words& id, Fonts& fonts) {
  ChipLook look;
  if (id.size() < 2 || id.size() > 3 || !ChipColour(id[1], look)) return {};
  std::string label;
  if (id.size() == 3) {
    long long value = ParseNumber(id[2]);
    // A third word that isn't a number rejects the whole id before a surface is made.
    if (value < 0) return {};
    label = ShortAmount(value);
  }
  Canvas c(180, 180, fonts);
  // The centre is 2 pixels above the middle to leave room for the shadow: the chip ends at 172,
  // and the offset plus half the blur take the shadow to about 179.6 of 180.
  PaintChip(c.paint, 90, 88, 84, look, label);
  return {c.surface};
}

void PaintCoin(Painter& p, float cx, float cy, float r) {
  p.Shadow(Shape::Circle(cx, cy, r), 0, r * 0.06f, r * 0.1f, 0.4f);
  p.Fill(Shape::Circle(cx, cy, r), Gold(cy - r, cy + r));
  // Swapping the ends turns the gradient upside down, so the inner disc looks sunk into the outer
  // rim.
  p.Fill(Shape::Circle(cx, cy, r * 0.78f), Gold(cy + r, cy - r));
  p.Fill(Shape::Ring(cx, cy, r * 0.78f, r * 0.05f), Solid(Color::Rgb(0x8a5a14, 0.7f)));
  p.Text("$", cx + 1, cy + 2, static_cast<int>(r * 1.05f), true, Color::Rgb(0x6b4410, 0.6f));
  p.Text("$", cx, cy, static_cast<int>(r * 1.05f), true, Color::Rgb(0xfff1b8));
}

Sprite Felt(int index, Fonts& fonts) {
  constexpr int w = 960, h = 540;
  Canvas c(w, h, fonts);
  Color base = kFelts[index];
  auto all = Shape::RoundRect(0, 0, w, h, 0);
  c.paint.Fill(all, RadialGradient(w / 2.f, h * 0.45f, w * 0.62f, Shade(base, 1.25f), Shade(base, 0.45f)));
  // The seed comes from the index, so a felt gets the same grain whenever it is rebuilt while
  // different felts get different grain.
  c.paint.Grain(all, 0.05f, static_cast<unsigned>(index) * 7919u);
  return {c.surface};
}

void PaintTableTop(Painter& p, float cx, float cy, float rx, float ry, Color felt) {
  p.Shadow(Ellipse(cx, cy, rx, ry), 0, 8, 14, 0.55f);
  p.Fill(Ellipse(cx, cy, rx, ry), VerticalGradient(cy - ry, Color::Rgb(0x8b5a2b), cy + ry, Color::Rgb(0x3d2410)));
  p.Fill(Ellipse(cx, cy, rx - 3, ry - 3).Outline(2), Solid({1, 0.85f, 0.6f, 0.35f}));
  // The wooden rail is a fifth of the vertical radius: for 66 it is 13.2 pixels wide, and the gold
  // line lies about 21 pixels in, on the felt.
  float inset = ry * 0.2f;
  p.Fill(Ellipse(cx, cy, rx - inset, ry - inset),
         RadialGradient(cx, cy - ry * 0.2f, rx, Shade(felt, 1.3f), Shade(felt, 0.6f)));
  p.Fill(Ellipse(cx, cy, rx - inset * 1.6f, ry - inset * 1.6f).Outline(2), Solid(Color::Rgb(0xf5c542, 0.55f)));
}

// Pulls the pixels towards their own grey, then dims them, in place and with alpha kept. It
// expects 32-bit ARGB pixels and both factors in 0 to 1, so that a channel can't spill into its
// neighbour. With keep 0.55 and grey 0.75, pure red has luminance 76.5 and becomes 66, 31, 31.
void Darken(SDL_Surface* surface, float keep, float grey) {
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      std::uint32_t p = row[x];
      float r = ((p >> 16) & 0xff), g = ((p >> 8) & 0xff), b = (p & 0xff), l = 0.3f * r + 0.59f * g + 0.11f * b;
      auto f = [&](float v) { return static_cast<std::uint32_t>(Lerp(v, l, grey) * keep); };
      row[x] = (p & 0xff000000u) | f(r) << 16 | f(g) << 8 | f(b);
    }
  }
}

void PaintLock(Painter& p, float cx, float cy, float s) {
  // Cutting the ring away from just below its centre leaves an arch. The legs continue the ring's
  // own band, 0.19 to 0.29 of s from the middle, and run past the top of the body, which is
  // painted later and hides their ends.
  auto shackle = Shape::Ring(cx, cy - s * 0.12f, s * 0.24f, s * 0.1f).Minus(Shape::RoundRect(cx - s, cy - s * 0.1f, 2 * s, s, 0));
  auto legs = Shape::RoundRect(cx - s * 0.29f, cy - s * 0.14f, s * 0.1f, s * 0.2f, 0)
                  .Plus(Shape::RoundRect(cx + s * 0.19f, cy - s * 0.14f, s * 0.1f, s * 0.2f, 0));
  p.Shadow(shackle.Plus(legs), 0, s * 0.03f, s * 0.05f, 0.5f);
  p.Fill(shackle.Plus(legs), VerticalGradient(cy - s * 0.5f, Color::Rgb(0xe5e7eb), cy, Color::Rgb(0x6b7280)));
  auto body = Shape::RoundRect(cx - s * 0.38f, cy, s * 0.76f, s * 0.5f, s * 0.08f);
  p.Shadow(body, 0, s * 0.04f, s * 0.06f, 0.5f);
  p.Fill(body, Gold(cy, cy + s * 0.5f));
  p.Fill(Shape::Circle(cx, cy + s * 0.2f, s * 0.07f).Plus(Shape::RoundRect(cx - s * 0.03f, cy + s * 0.2f, s * 0.06f, s * 0.16f, s * 0.02f)),
         Solid(Color::Rgb(0x4a3008)));
}

void PaintPlay(Painter& p, float cx, float cy, float r) {
  p.Shadow(Shape::Circle(cx, cy, r), 0, r * 0.06f, r * 0.12f, 0.5f);
  p.Fill(Shape::Circle(cx, cy, r), Gold(cy - r, cy + r));
  p.Fill(Shape::Circle(cx, cy, r * 0.86f), VerticalGradient(cy - r, Color::Rgb(0x4ade80), cy + r, Color::Rgb(0x15803d)));
  // The triangle reaches further right than left so that its centroid, rather than its bounding
  // box, falls near the middle of the disc.
  p.Fill(Shape::Polygon({{cx - r * 0.28f, cy - r * 0.42f}, {cx + r * 0.48f, cy}, {cx - r * 0.28f, cy + r * 0.42f}}),
         Solid(Color::White()));
  p.Fill(Shape::RoundRect(cx - r * 0.55f, cy - r * 0.75f, r * 1.1f, r * 0.5f, r * 0.25f),
         VerticalGradient(cy - r * 0.75f, {1, 1, 1, 0.45f}, cy - r * 0.25f, {1, 1, 1, 0}));
}

Sprite TablePicture(int index, bool open, Fonts& fonts) {
  constexpr int w = 360, h = 240;
  Canvas c(w, h, fonts);
  Painter& p = c.paint;
  auto tile = Shape::RoundRect(6, 6, w - 12, h - 12, 22);
  p.Shadow(tile, 0, 4, 8, 0.5f);
  p.Fill(tile, VerticalGradient(6, Color::Rgb(0x263a6b), h - 6, Color::Rgb(0x0c1430)));
  PaintTableTop(p, w / 2.f, 100, 140, 66, kFelts[index % sprites::kFeltCount]);
  // Two face-down cards and a chip stack on the felt.
  for (int i = 0; i < 2; ++i) {
    auto card = Shape::RoundRect(w / 2.f - 42 + i * 26, 78, 32, 44, 4);
    p.Fill(card, VerticalGradient(78, Color::Rgb(0xe8ecff), 122, Color::Rgb(0xaab4e6)));
    p.Fill(card.Outline(1.5f), Solid(Color::Rgb(0x1f2a5a)));
  }
  ChipLook look;
  // The result isn't tested, so the first four kChipColours entries must be names ChipColour
  // knows.
  ChipColour(sprites::kChipColours[index % 4], look);
  // The lowest chip goes first; the later ones sit 6 pixels higher and overlap the one before.
  for (int i = 0; i < 3; ++i) PaintChip(p, w / 2.f + 58, 110 - i * 6.f, 17, look, "");
  p.Fill(tile.Outline(4), Gold(6, h - 6));
  // Ids count from 0 but the label counts from 1, so table/0/open reads TABLE 1.
  p.Text("TABLE " + std::to_string(index + 1), w / 2.f + 1, 199, 30, true, {0, 0, 0, 0.5f});
  p.Text("TABLE " + std::to_string(index + 1), w / 2.f, 197, 30, true, Color::Rgb(0xf8d66d));
  if (!open) {
    // Darken changes finished pixels, so it must follow the picture and its label and come before
    // the lock, which keeps its full brightness.
    Darken(c.surface, 0.55f, 0.75f);
    PaintLock(p, w / 2.f, 96, 120);
  }
  return {c.surface};
}

Sprite Spot(Fonts& fonts) {
  Canvas c(200, 200, fonts);
  c.paint.Fill(Shape::Circle(100, 100, 92), Solid({1, 1, 1, 0.08f}));
  c.paint.Fill(Shape::Ring(100, 100, 90, 5), Solid(Color::Rgb(0xf5e7b0, 0.85f)));
  c.paint.Fill(Shape::Ring(100, 100, 78, 2), Solid(Color::Rgb(0xf5e7b0, 0.5f)));
  return {c.surface};
}

}  // namespace

Sprite MakeTableArt(const Words& id, Fonts& fonts) {
  if (id.empty()) return {};
  if (id[0] == "chip") return Chip(id, fonts);
  if (id[0] == "coin" && id.size() == 1) {
    Canvas c(96, 96, fonts);
    PaintCoin(c.paint, 48, 47, 44);
    return {c.surface};
  }
  if (id[0] == "felt" && id.size() == 2) {
    long long n = ParseNumber(id[1]);
    // The range is tested before the cast to int; 4294967296 would typically narrow to 0 and pass
    // as the first felt.
    return n >= 0 && n < sprites::kFeltCount ? Felt(static_cast<int>(n), fonts) : Sprite{};
  }
  if (id[0] == "table" && id.size() == 2 && id[1] == "spot") return Spot(fonts);
  if (id[0] == "table" && id.size() == 3 && (id[2] == "open" || id[2] == "locked")) {
    long long n = ParseNumber(id[1]);
    return n >= 0 && n < sprites::kTableCount ? TablePicture(static_cast<int>(n), id[2] == "open", fonts) : Sprite{};
  }
  if (id[0] == "mark" && id.size() == 2 && (id[1] == "lock" || id[1] == "play")) {
    Canvas c(128, 128, fonts);
    if (id[1] == "lock") PaintLock(c.paint, 64, 60, 120);
    else PaintPlay(c.paint, 64, 62, 56);
    return {c.surface};
  }
  return {};
}

}  // namespace engine::sdl::art
