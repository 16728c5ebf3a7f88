// Signed-distance shapes, paints and the pixel compositor behind the generated art.
#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/sdl/Fonts.h"

namespace engine::sdl {
namespace {

// Draws antialiased shapes, text and images into a 32-bit ARGB surface on the CPU. A Shape is a
// distance function, negative inside and positive outside, with a bounding box; shapes are
// combined by combining those functions, which copy their inputs and so outlive them. A Paint
// gives the colour at a point. Fill walks the box, turns distance into coverage and passes the
// colour to Blend, the single place where this painter writes pixels; shadows, grain, text and
// blits go through it too. Coordinates are pixels with y growing downwards.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 pa = p - a, ba = b - a;
  float len2 = ba.x * ba.x + ba.y * ba.y;
  // The nearest point is clamped to the segment's ends; when both ends coincide, the result is the
  // distance to that one point.
  float h = len2 > 0 ? std::clamp((pa.x * ba.x + pa.y * ba.y) / len2, 0.f, 1.f) : 0.f;
  return (pa - ba * h).Length();
}

Shape Boxed(std::function<float(float, float)> distance, float minX, float minY, float maxX, float maxY) {
  return {std::move(distance), minX, minY, maxX, maxY};
}

// Scrambles the bits so that neighbouring inputs give unrelated outputs. It keeps no state, so
// equal input gives equal grain.
std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

}  // namespace

Shape Shape::RoundRect(float x, float y, float w, float h, float radius) {
  // The radius is capped at half the shorter side, so an oversized one gives a pill instead of
  // negative half extents.
  radius = std::min({radius, w / 2, h / 2});
  float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
  return Boxed(
      [=](float px, float py) {
        // Measures to an inner box shrunk by the radius, then takes the radius off. For a 100 by
        // 40 box at the origin with radius 10, the inner half extents are 40 and 10. Point (95,
        // 20) gives qx 5 and qy -10, so the result is 5 - 10 = -5, five pixels inside the right
        // edge.
        float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
        float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
        return outside + std::min(std::max(qx, qy), 0.f) - radius;
      },
      x, y, x + w, y + h);
}

Shape Shape::Circle(float cx, float cy, float radius) {
  return Boxed([=](float px, float py) { return std::hypot(px - cx, py - cy) - radius; }, cx - radius, cy - radius,
               cx + radius, cy + radius);
}

Shape Shape::Ring(float cx, float cy, float radius, float width) {
  // The width is centred on the radius, half of it to either side.
  float outer = radius + width / 2;
  return Boxed([=](float px, float py) { return std::abs(std::hypot(px - cx, py - cy) - radius) - width / 2; },
               cx - outer, cy - outer, cx + outer, cy + outer);
}

Shape Shape::Polygon(std::vector<Vec2> points) {
  // The box starts inside out; with no points it stays so, and Fill then visits no pixels.
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto p : points) {
    minX = std::min(minX, p.x), minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
  }
  return Boxed(
      [pts = std::move(points)](float px, float py) {
        Vec2 p{px, py};
        float best = 1e9f;
        bool inside = false;
        // j trails i by one and starts at the last point, which closes the outline without
        // repeating the first point.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          best = std::min(best, SegmentDistance(p, pts[j], pts[i]));
          // Counts the edges crossed by a ray to the right, and an odd count means inside. An edge
          // passes the first test only if its ends lie on different sides of py, so the division
          // below can't be by zero.
          if ((pts[i].y > py) != (pts[j].y > py) &&
              px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
        }
        return inside ? -best : best;
      },
      minX, minY, maxX, maxY);
}

Shape Shape::Star(float cx, float cy, float outer, float inner) {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart and clockwise from the top, alternate between the outer and
    // the inner radius.
    float r = i % 2 ? inner : outer, angle = i * 36.f * kDegrees;
    points.push_back({cx + r * std::sin(angle), cy - r * std::cos(angle)});
  }
  return Polygon(std::move(points));
}

Shape Shape::Slice(float cx, float cy, float radius, float fromDegrees, float toDegrees) {
  std::vector<Vec2> points{{cx, cy}};
  // The arc is split into steps of about 2 degrees, at least two: an 18-degree slice gets 9 steps,
  // hence 10 arc points plus the centre.
  int steps = std::max(2, static_cast<int>((toDegrees - fromDegrees) / 2));
  for (int i = 0; i <= steps; ++i) {
    float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps) * kDegrees;
    points.push_back({cx + radius * std::sin(angle), cy - radius * std::cos(angle)});
  }
  return Polygon(std::move(points));
}

Shape Shape::Plus(const Shape& other) const {
  // The smaller distance wins, so a point inside either shape is inside the union, and the box
  // must cover both.
  return Boxed([a = distance, b = other.distance](float x, float y) { return std::min(a(x, y), b(x, y)); },
               std::min(minX, other.minX), std::min(minY, other.minY), std::max(maxX, other.maxX),
               std::max(maxY, other.maxY));
}

Shape Shape::Minus(const Shape& other) const {
  // Negating the other distance turns it inside out. Cutting can't enlarge a shape, so its own box
  // still fits.
  return Boxed([a = distance, b = other.distance](float x, float y) { return std::max(a(x, y), -b(x, y)); }, minX,
               minY, maxX, maxY);
}

Shape Shape::Within(const Shape& other) const {
  // The larger distance wins, so a point must be inside both. Boxes that don't overlap give an
  // inverted box, which Fill treats as empty.
  return Boxed([a = distance, b = other.distance](float x, float y) { return std::max(a(x, y), b(x, y)); },
               std::max(minX, other.minX), std::max(minY, other.minY), std::min(maxX, other.maxX),
               std::min(maxY, other.maxY));
}

Shape Shape::Outline(float width) const {
  // The absolute distance makes a band centred on the edge, so a width of 4 covers 2 pixels inside
  // and 2 outside.
  return Boxed([a = distance, width](float x, float y) { return std::abs(a(x, y)) - width / 2; }, minX - width,
               minY - width, maxX + width, maxY + width);
}

Shape Shape::Offset(float dx, float dy) const {
  return Boxed([a = distance, dx, dy](float x, float y) { return a(x - dx, y - dy); }, minX + dx, minY + dy,
               maxX + dx, maxY + dy);
}

Paint Solid(Color colour) {
  return [colour](float, float) { return colour; };
}

Paint VerticalGradient(float y0, Color top, float y1, Color bottom) {
  // The two ends must differ, as their distance is a divisor. They may come in reverse order,
  // which flips the gradient.
  return [=](float, float y) { return Mix(top, bottom, Clamp01((y - y0) / (y1 - y0))); };
}

Paint RadialGradient(float cx, float cy, float radius, Color inner, Color outer) {
  return [=](float x, float y) { return Mix(inner, outer, Clamp01(std::hypot(x - cx, y - cy) / radius)); };
}

Paint Gold(float y0, float y1) {
  return [=](float, float y) {
    float t = Clamp01((y - y0) / (y1 - y0));
    Color deep = Color::Rgb(0x8a5a14), mid = Color::Rgb(0xe9b949), shine = Color::Rgb(0xfff3b0);
    // Three legs imitate a reflection: mid tone to shine over the first 35 percent, back to mid at
    // half way, then down to the deep tone at the end.
    if (t < 0.35f) return Mix(mid, shine, t / 0.35f);
    if (t < 0.5f) return Mix(shine, mid, (t - 0.35f) / 0.15f);
    return Mix(mid, deep, (t - 0.5f) / 0.5f);
  };
}

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Color Shade(Color c, float factor) {
  // Up to 1 the factor scales towards black; above 1 the excess is a mix towards white, so
  // channels don't overflow. At 1.25 a channel of 0.8 becomes 0.85, and from 2 on the colour is
  // white. Alpha is kept.
  if (factor <= 1) return {c.r * factor, c.g * factor, c.b * factor, c.a};
  return Mix(c, {1, 1, 1, c.a}, Clamp01(factor - 1));
}

SDL_Surface* NewArgbSurface(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // Cleared to fully transparent, so unpainted pixels stay see-through.
  if (surface) SDL_FillRect(surface, nullptr, 0);
  return surface;
}

Painter::Painter(SDL_Surface* surface, Fonts* fonts) : surface_(surface), fonts_(fonts) {}

void Painter::Blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
  float sa = c.a * coverage;
  // Also guards the division by outA below, which is at least sa.
  if (sa <= 0) return;
  auto* pixel = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch) + x;
  std::uint32_t d = *pixel;
  float da = (d >> 24) / 255.f, dr = ((d >> 16) & 0xff) / 255.f, dg = ((d >> 8) & 0xff) / 255.f, db = (d & 0xff) / 255.f;
  // Source-over blending with colours not multiplied by alpha. White at 0.5 over opaque black
  // gives alpha 1 and channels of 128; over an empty pixel the source colour survives unchanged,
  // so soft edges don't pick up a dark fringe.
  float outA = sa + da * (1 - sa);
  auto channel = [&](float s, float dc) { return (s * sa + dc * da * (1 - sa)) / outA; };
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255)); };
  *pixel = byte(outA) << 24 | byte(channel(c.r, dr)) << 16 | byte(channel(c.g, dg)) << 8 | byte(channel(c.b, db));
}

void Painter::Fill(const Shape& shape, const Paint& paint, float softness) {
  // Softness is a divisor below, so it needs a floor above zero.
  softness = std::max(softness, 0.5f);
  int x0 = std::max(0, static_cast<int>(std::floor(shape.minX - softness)));
  int y0 = std::max(0, static_cast<int>(std::floor(shape.minY - softness)));
  int x1 = std::min(surface_->w - 1, static_cast<int>(std::ceil(shape.maxX + softness)));
  int y1 = std::min(surface_->h - 1, static_cast<int>(std::ceil(shape.maxY + softness)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // Coverage is one half on the edge and runs from full to none across the softness: with
      // softness 1, distances of -0.5, 0 and 0.5 give 1, 0.5 and 0.
      float coverage = Clamp01(0.5f - shape.distance(px, py) / softness);
      if (coverage > 0) Blend(x, y, paint(px, py), coverage);
    }
}

void Painter::Shadow(const Shape& shape, float dx, float dy, float blur, float alpha) {
  // The blur is simply a wide edge around the shifted shape. Call it before filling the shape
  // itself, or the shadow will cover it.
  Fill(shape.Offset(dx, dy), Solid({0, 0, 0, alpha}), blur);
}

void Painter::Grain(const Shape& shape, float amount, unsigned seed) {
  int x0 = std::max(0, static_cast<int>(shape.minX)), y0 = std::max(0, static_cast<int>(shape.minY));
  int x1 = std::min(surface_->w - 1, static_cast<int>(shape.maxX));
  int y1 = std::min(surface_->h - 1, static_cast<int>(shape.maxY));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (shape.distance(x + 0.5f, y + 0.5f) > 0) continue;
      // Unsigned arithmetic: the mixing products wrap by design.
      auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
      // One byte of the hash, mapped to -0.5 to 0.5. The sign picks white or black and the size
      // sets the opacity, so amount 0.05 gives specks of at most 5 percent.
      float n = (Hash((ux * 73856093u ^ uy * 19349663u) + seed) & 0xff) / 255.f - 0.5f;
      Blend(x, y, n > 0 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1}, std::abs(n) * 2 * amount);
    }
}

void Painter::Text(const std::string& utf8, float x, float y, int pixelSize, bool bold, Color colour,
                   TextAnchor anchor) {
  TTF_Font* font = fonts_ ? fonts_->Get(pixelSize, bold) : nullptr;
  if (!font || utf8.empty()) return;
  // Rendered in white because just the alpha is used, as coverage; the real colour and its own
  // alpha are applied by Blend.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!glyphs) return;
  int left = static_cast<int>(std::lround(anchor == TextAnchor::Center  ? x - glyphs->w / 2.f
                                          : anchor == TextAnchor::Right ? x - glyphs->w
                                                                        : x));
  // y is the vertical middle of the text whatever the anchor, which affects x alone.
  int top = static_cast<int>(std::lround(y - glyphs->h / 2.f));
  for (int gy = 0; gy < glyphs->h; ++gy) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(glyphs->pixels) + gy * glyphs->pitch);
    for (int gx = 0; gx < glyphs->w; ++gx) Blend(left + gx, top + gy, colour, (row[gx] >> 24) / 255.f);
  }
  SDL_FreeSurface(glyphs);
}

void Painter::Blit(SDL_Surface* source, int x, int y, bool rotate180) {
  // Works on a converted copy, so the source keeps its format and still belongs to the caller.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return;
  for (int sy = 0; sy < argb->h; ++sy) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(argb->pixels) + sy * argb->pitch);
    for (int sx = 0; sx < argb->w; ++sx) {
      std::uint32_t p = row[sx];
      Color c{((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f, 1};
      // A half turn mirrors both axes: in a source 10 wide, column 0 lands on 9.
      int dx = rotate180 ? argb->w - 1 - sx : sx, dy = rotate180 ? argb->h - 1 - sy : sy;
      Blend(x + dx, y + dy, c, (p >> 24) / 255.f);
    }
  }
  SDL_FreeSurface(argb);
}

void Painter::FittedText(const std::string& utf8, float x, float y, int pixelSize, bool bold, Color colour,
                         float maxWidth) {
  TTF_Font* font = fonts_ ? fonts_->Get(pixelSize, bold) : nullptr;
  int w = 0, h = 0;
  if (font && TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0 && w > maxWidth)
    pixelSize = std::max(6, static_cast<int>(pixelSize * maxWidth / w));
  Text(utf8, x, y, pixelSize, bold, colour);
}

}  // namespace engine::sdl
