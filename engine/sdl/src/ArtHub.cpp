// Hub and shared interface art: avatars, stars, the spin wheel, full-screen backgrounds,
// nine-slice panels, toasts, progress bars and the glossy coloured buttons.
#include <cmath>

#include "ArtMakers.h"
#include "engine/sdl/SpriteIds.h"

namespace engine::sdl::art {
namespace {

// Paints the hub artwork from vector shapes instead of loading image files. MakeHubArt matches the
// words of an id against the names it knows; the chosen painter makes a Canvas of fixed size, lays
// fills on it from back to front, and hands the surface back inside a Sprite. Since later fills
// cover earlier ones, the order of the calls is part of each picture. An id that matches nothing
// gives a Sprite without a surface, which the library takes as a sign to try its next maker. The
// art uses no outside state, and even the scattered sparkles come from fixed seeds.
constexpr int kBackgroundW = 960, kBackgroundH = 540;

// `n` indexes both colour tables unchecked, so the caller has to keep it within 0 to kAvatarCount
// - 1, as MakeHubArt does.
Sprite Avatar(int n, Fonts& fonts) {
  static const std::uint32_t tones[sprites::kAvatarCount][2] = {
      {0x3b82f6, 0x1e3a8a}, {0xef4444, 0x7f1d1d}, {0x10b981, 0x064e3b}, {0xf59e0b, 0x78350f}, {0x8b5cf6, 0x3b0764}};
  static const std::uint32_t skins[sprites::kAvatarCount] = {0xf1c27d, 0xe0ac69, 0xc68642, 0xffdbac, 0x8d5524};
  Canvas c(192, 192, fonts);
  Painter& p = c.paint;
  auto disc = Shape::Circle(96, 96, 88);
  p.Shadow(disc, 0, 3, 6, 0.5f);
  p.Fill(disc, RadialGradient(96, 70, 110, Color::Rgb(tones[n][0]), Color::Rgb(tones[n][1])));
  Color skin = Color::Rgb(skins[n]), shirt = Shade(Color::Rgb(tones[n][0]), 0.55f);
  // The circle's centre lies below the 192-pixel canvas, so just its top, from y 130 down, shows
  // as shoulders. Clipping to the disc keeps them from spilling past the round frame.
  auto shoulders = Shape::Circle(96, 196, 66).Within(disc);
  p.Fill(shoulders, VerticalGradient(130, Shade(shirt, 1.3f), 192, shirt));
  // The neck starts at y 112 and the head reaches down to y 120, so the head has to be painted
  // afterwards to hide the neck's upper end.
  p.Fill(Shape::RoundRect(84, 112, 24, 26, 8), Solid(Shade(skin, 0.85f)));
  p.Fill(Shape::Circle(96, 86, 34), RadialGradient(90, 76, 44, Shade(skin, 1.1f), Shade(skin, 0.85f)));
  Color hair = n == 3 ? Color::Rgb(0xd4a017) : Color::Rgb(0x2b1b10);
  // Cutting away everything from y 78 down leaves a half circle of hair from y 44 to 78, slightly
  // wider than the head of radius 34.
  auto cap = Shape::Circle(96, 80, 36).Minus(Shape::RoundRect(50, 78, 92, 60, 0));
  if (n == 1 || n == 4) cap = cap.Plus(Shape::RoundRect(60, 70, 16, 60, 8)).Plus(Shape::RoundRect(116, 70, 16, 60, 8));
  p.Fill(cap.Within(disc), Solid(hair));
  p.Fill(Shape::Circle(83, 90, 3.5f).Plus(Shape::Circle(109, 90, 3.5f)), Solid(Color::Rgb(0x1f2937)));
  // A mouth made from a ring: the clip keeps just the part below y 102, which leaves the lower arc
  // as a smile.
  p.Fill(Shape::Ring(96, 96, 18, 3).Within(Shape::RoundRect(80, 102, 32, 20, 0)), Solid(Color::Rgb(0x9a3412)));
  // The gold rim comes last because it covers the edges of the disc and of the shoulders clipped
  // to it.
  p.Fill(Shape::Ring(96, 96, 88, 7), Gold(8, 184));
  return {c.surface};
}

// "avatar/none": the picture of a player who has chosen none, a plain grey figure.
Sprite NoAvatar(Fonts& fonts) {
  Canvas c(192, 192, fonts);
  Painter& p = c.paint;
  auto disc = Shape::Circle(96, 96, 88);
  p.Shadow(disc, 0, 3, 6, 0.5f);
  p.Fill(disc, RadialGradient(96, 70, 110, Color::Rgb(0x64748b), Color::Rgb(0x1e293b)));
  // There is no neck here: the shoulders begin at y 130 and the head ends at y 120, so a strip of
  // the disc separates them.
  p.Fill(Shape::Circle(96, 196, 66).Within(disc), Solid(Color::Rgb(0xcbd5e1)));
  p.Fill(Shape::Circle(96, 84, 36), Solid(Color::Rgb(0xcbd5e1)));
  p.Fill(Shape::Ring(96, 96, 88, 7), Gold(8, 184));
  return {c.surface};
}

// Both variants use the same canvas and star shape, so a rating can switch between them without
// the star moving.
Sprite Star(bool filled, Fonts& fonts) {
  Canvas c(128, 128, fonts);
  auto star = Shape::Star(64, 68, 58, 25);
  c.paint.Shadow(star, 0, 3, 6, 0.45f);
  if (filled) {
    c.paint.Fill(star, Gold(12, 120));
    c.paint.Fill(Shape::Star(64, 68, 40, 17), VerticalGradient(30, {1, 1, 1, 0.5f}, 100, {1, 1, 1, 0}));
    c.paint.Fill(star.Outline(2), Solid(Color::Rgb(0x8a5a14)));
  } else {
    c.paint.Fill(star, Solid(Color::Rgb(0x1f2540, 0.85f)));
    c.paint.Fill(star.Outline(3), Solid(Color::Rgb(0xb08a3a)));
  }
  return {c.surface};
}

// Built as nested discs: gold to radius 392, dark brown to 352, slices to 344. What stays visible
// is a gold band 40 pixels wide and a dark ring of 8 pixels around the slices.
Sprite Wheel(Fonts& fonts) {
  constexpr float size = 800, cx = 400, cy = 400;
  static const std::uint32_t colours[] = {0xd7263d, 0xf4b942, 0x1b998b, 0x2e4fd1, 0x8e44ad, 0xf46036};
  Canvas c(static_cast<int>(size), static_cast<int>(size), fonts);
  Painter& p = c.paint;
  p.Shadow(Shape::Circle(cx, cy, 390), 0, 8, 14, 0.6f);
  p.Fill(Shape::Circle(cx, cy, 392), Gold(8, 792));
  p.Fill(Shape::Circle(cx, cy, 352), Solid(Color::Rgb(0x3a1d0a)));
  for (int i = 0; i < 12; ++i) {
    Color base = Color::Rgb(colours[i % 6]);
    // Slice i is centred on i * 30 degrees, so slice 0 runs from -15 to 15 and slice 1 from 15 to
    // 45. Six colours go round twice, which gives opposite slices the same colour.
    p.Fill(Shape::Slice(cx, cy, 344, i * 30.f - 15, i * 30.f + 15),
           RadialGradient(cx, cy, 344, Shade(base, 1.3f), Shade(base, 0.75f)));
  }
  for (int i = 0; i < 12; ++i) {
    // Dividers sit on the slice edges, at 15, 45, 75 degrees and so on. Sine for x and minus
    // cosine for y make 0 degrees point up and the angle grow clockwise.
    float a = (i * 30.f + 15) * 3.14159265f / 180.f;
    p.Fill(Shape::Polygon({{cx, cy}, {cx + 346 * std::sin(a) - 2, cy - 346 * std::cos(a)},
                           {cx + 346 * std::sin(a) + 2, cy - 346 * std::cos(a)}})
               .Outline(3),
           Gold(0, size));
  }
  for (int i = 0; i < 24; ++i) {  // rim bulbs
    // Radius 372 is the middle of the gold band between 352 and 392, so the bulbs are centred on
    // the rim.
    float a = i * 15.f * 3.14159265f / 180.f, bx = cx + 372 * std::sin(a), by = cy - 372 * std::cos(a);
    p.Fill(Shape::Circle(bx, by, 12), Solid({1, 0.95f, 0.7f, 0.5f}), 10);
    p.Fill(Shape::Circle(bx, by, 8), RadialGradient(bx - 2, by - 2, 9, Color::White(), Color::Rgb(i % 2 ? 0xffd34d : 0xfff4c2)));
  }
  // Drawn after the dividers, whose outer ends reach radius 346, so the ring covers where they
  // meet the rim.
  p.Fill(Shape::Circle(cx, cy, 344).Outline(4), Gold(50, 750));
  return {c.surface};
}

Sprite Pointer(Fonts& fonts) {
  Canvas c(120, 160, fonts);
  // The triangle's tip at (60, 150) makes the pointer aim downwards; the circle rounds off its
  // upper end.
  auto arrow = Shape::Polygon({{10, 24}, {110, 24}, {60, 150}}).Plus(Shape::Circle(60, 40, 36));
  c.paint.Shadow(arrow, 0, 5, 8, 0.5f);
  c.paint.Fill(arrow, Gold(0, 160));
  // The same outline drawn smaller leaves the gold showing as a border, 9 pixels wide around the
  // round end (radius 36 against 27).
  auto inner = Shape::Polygon({{24, 34}, {96, 34}, {60, 130}}).Plus(Shape::Circle(60, 40, 27));
  c.paint.Fill(inner, VerticalGradient(10, Color::Rgb(0xff5a5f), 130, Color::Rgb(0x9b111e)));
  c.paint.Fill(Shape::Circle(54, 32, 9), Solid({1, 1, 1, 0.45f}), 4);
  return {c.surface};
}

Sprite Hub(Fonts& fonts) {
  Canvas c(200, 200, fonts);
  c.paint.Shadow(Shape::Circle(100, 100, 90), 0, 5, 10, 0.55f);
  c.paint.Fill(Shape::Circle(100, 100, 90), Gold(10, 190));
  c.paint.Fill(Shape::Circle(100, 100, 72), RadialGradient(90, 80, 90, Color::Rgb(0xff6b6b), Color::Rgb(0x7f1010)));
  c.paint.Fill(Shape::Star(100, 104, 48, 20), Gold(50, 150));
  return {c.surface};
}

// Scatters glowing dots with a small generator of its own, so one seed gives the same picture on
// every run. The shift drops the low bits, which repeat after short cycles in this kind of
// generator.
void Sparkles(Painter& p, int count, unsigned seed, Color colour) {
  unsigned state = seed;
  auto next = [&] { return (state = state * 1664525u + 1013904223u) >> 8; };
  for (int i = 0; i < count; ++i) {
    // The three draws happen in the order written, x, y, then r, so reordering them changes every
    // background that has sparkles. r is 1 to 3; with r = 2 the halo has radius 5 and the core
    // 1.4.
    float x = next() % kBackgroundW, y = next() % kBackgroundH, r = 1 + next() % 3;
    p.Fill(Shape::Circle(x, y, r * 2.5f), Solid({colour.r, colour.g, colour.b, 0.25f}), r * 3);
    p.Fill(Shape::Circle(x, y, r * 0.7f), Solid(colour));
  }
}

// The gradient ends at radius 672, while the corners are about 551 from the centre, so even they
// stay short of the full 0.55 darkness.
void Vignette(Painter& p) {
  auto all = Shape::RoundRect(0, 0, kBackgroundW, kBackgroundH, 0);
  p.Fill(all, RadialGradient(kBackgroundW / 2.f, kBackgroundH / 2.f, kBackgroundW * 0.7f, {0, 0, 0, 0}, {0, 0, 0, 0.55f}));
}

Sprite Background(const std::string& name, Fonts& fonts) {
  Canvas c(kBackgroundW, kBackgroundH, fonts);
  Painter& p = c.paint;
  auto all = Shape::RoundRect(0, 0, kBackgroundW, kBackgroundH, 0);
  const float w = kBackgroundW, h = kBackgroundH;
  if (name == "home") {
    p.Fill(all, RadialGradient(w / 2, h * 0.35f, w * 0.75f, Color::Rgb(0x4b2a8a), Color::Rgb(0x0d0a26)));
    for (int i = 0; i < 9; ++i) {  // soft light rays from the top centre
      // Nine rays from -56 to 56 degrees in steps of 14, with 0 pointing straight down. Each is
      // 0.1 radians wide and starts at y -40, so the shared tip stays off the picture.
      float a = (i - 4) * 14.f * 3.14159265f / 180.f;
      p.Fill(Shape::Polygon({{w / 2, -40}, {w / 2 + std::sin(a - 0.05f) * 900, std::cos(a - 0.05f) * 900},
                             {w / 2 + std::sin(a + 0.05f) * 900, std::cos(a + 0.05f) * 900}}),
             VerticalGradient(0, {1, 0.85f, 0.55f, 0.10f}, h, {1, 0.85f, 0.55f, 0}), 18);
    }
    Sparkles(p, 70, 11, Color::Rgb(0xffe9a8));
  } else if (name == "lobby") {
    p.Fill(all, RadialGradient(w / 2, h * 0.4f, w * 0.75f, Color::Rgb(0x8c1c2b), Color::Rgb(0x1c0508)));
    p.Fill(all, [&](float x, float y) {
      // Two families of diagonals, 48 pixels apart, form a lattice. Adding 2000 keeps x - y
      // positive (its lowest value is about -540); without it, abs would fold the pattern at x = y
      // and double the width of that line.
      bool line = std::fmod(std::abs(x + y), 48.f) < 1.5f || std::fmod(std::abs(x - y + 2000), 48.f) < 1.5f;
      return Color{1, 0.8f, 0.5f, line ? 0.08f : 0};
    });
    Sparkles(p, 30, 23, Color::Rgb(0xffd98a));
  } else if (name == "table") {
    p.Fill(all, VerticalGradient(0, Color::Rgb(0x3d2410), h, Color::Rgb(0x1a0e05)));
    // The felt overshoots the canvas at the top and sides, so its lower edge at y 460 is what
    // shows, with the wood below it. The inlaid line ends at y 420, 40 pixels further in.
    auto felt = Shape::RoundRect(-200, -120, w + 400, h + 40, 420);
    p.Fill(felt, RadialGradient(w / 2, h * 0.4f, w * 0.6f, Color::Rgb(0x2e9a52), Color::Rgb(0x0e3d20)));
    p.Grain(felt, 0.04f, 5);
    p.Fill(Shape::RoundRect(-150, -80, w + 300, h - 40, 380).Outline(3), Solid(Color::Rgb(0xf5c542, 0.55f)));
    p.Fill(felt.Outline(10), VerticalGradient(h - 80, Color::Rgb(0xa0703a), h, Color::Rgb(0x4a2c12)));
  } else if (name == "splash") {
    p.Fill(all, RadialGradient(w / 2, h / 2, w * 0.6f, Color::Rgb(0x2a1f5c), Color::Rgb(0x05030f)));
    const char* suits[] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    for (int i = 0; i < 4; ++i)
      p.Text(suits[i], w * (0.2f + 0.2f * i), h * 0.5f, 150, false, Color::Rgb(0xf5c542, 0.12f));
    Sparkles(p, 50, 37, Color::Rgb(0xfff2c0));
  } else {
    return {};
  }
  // Shared by every background and applied last, so that it darkens rays, sparkles and felt alike.
  Vignette(p);
  return {c.surface};
}

// The number returned beside the surface is the nine-slice border, which should hold the rounded
// corner and still leave a middle to stretch. For the panel, the corner ends at 8 + 34 = 42,
// within the border of 56, and 240 - 2 * 56 leaves 128 pixels.
Sprite Panel(const std::string& kind, Fonts& fonts) {
  if (kind == "panel" || kind == "panel/light") {
    bool light = kind == "panel/light";
    Canvas c(240, 240, fonts);
    auto face = Shape::RoundRect(8, 6, 224, 224, 34);
    c.paint.Shadow(face, 0, 4, 8, 0.55f);
    c.paint.Fill(face, Gold(6, 230));
    // Inset by 6 on each side with the radius also 6 smaller (34 to 28), which keeps the gold
    // border equally wide around the corners.
    auto inner = Shape::RoundRect(14, 12, 212, 212, 28);
    c.paint.Fill(inner, light ? VerticalGradient(12, Color::Rgb(0xfffaf0), 224, Color::Rgb(0xefe2c4))
                              : VerticalGradient(12, Color::Rgb(0x2b3a78), 224, Color::Rgb(0x121a3d)));
    c.paint.Fill(Shape::RoundRect(20, 18, 200, 200, 24).Outline(1.5f), Solid({1, 1, 1, light ? 0.6f : 0.18f}));
    return {c.surface, 56};
  }
  if (kind == "panel/header") {
    Canvas c(240, 100, fonts);
    auto face = Shape::RoundRect(6, 6, 228, 86, 28);
    c.paint.Shadow(face, 0, 4, 6, 0.5f);
    c.paint.Fill(face, Gold(6, 92));
    c.paint.Fill(Shape::RoundRect(11, 11, 218, 76, 24), VerticalGradient(11, Color::Rgb(0xe63946), 87, Color::Rgb(0x7a0f1c)));
    c.paint.Fill(Shape::RoundRect(20, 14, 200, 30, 14), VerticalGradient(14, {1, 1, 1, 0.35f}, 44, {1, 1, 1, 0}));
    return {c.surface, 40};
  }
  if (kind == "toast") {
    Canvas c(160, 96, fonts);
    auto face = Shape::RoundRect(4, 4, 152, 84, 40);
    c.paint.Shadow(face, 0, 3, 6, 0.4f);
    c.paint.Fill(face, Solid(Color::Rgb(0x0b0f1e, 0.86f)));
    c.paint.Fill(face.Outline(2), Solid(Color::Rgb(0xf5c542, 0.8f)));
    return {c.surface, 44};
  }
  if (kind == "bar/track" || kind == "bar/fill") {
    Canvas c(120, 40, fonts);
    auto pill = Shape::RoundRect(2, 2, 116, 36, 18);
    if (kind == "bar/track") {
      c.paint.Fill(pill, VerticalGradient(2, Color::Rgb(0x05070f), 38, Color::Rgb(0x1f2640)));
      c.paint.Fill(pill.Outline(2), Solid(Color::Rgb(0xb08a3a)));
    } else {
      c.paint.Fill(pill, VerticalGradient(2, Color::Rgb(0x86efac), 38, Color::Rgb(0x15803d)));
      c.paint.Fill(Shape::RoundRect(8, 5, 104, 12, 6), Solid({1, 1, 1, 0.35f}));
    }
    // Two borders of 19 take 38 of the 40 rows and leave 2 to stretch; a border of 20 would leave
    // none.
    return {c.surface, 19};
  }
  return {};
}

// Writes `colour` just when the name matches; on false it is left as it was.
bool ButtonColour(const std::string& name, Color& colour) {
  if (name == "green") colour = Color::Rgb(0x16a34a);
  else if (name == "red") colour = Color::Rgb(0xdc2626);
  else if (name == "blue") colour = Color::Rgb(0x2563eb);
  else if (name == "gold") colour = Color::Rgb(0xd9a21b);
  else if (name == "grey") colour = Color::Rgb(0x6b7280);
  else if (name == "purple") colour = Color::Rgb(0x7c3aed);
  else if (name == "bronze") colour = Color::Rgb(0xb4662f);
  else return false;
  return true;
}

}  // namespace

// Word counts are checked along with the names, so an id with a surplus word, such as
// "star/empty/x", is refused rather than drawn as its shorter form.
Sprite MakeHubArt(const Words& id, Fonts& fonts) {
  if (id.empty()) return {};
  const std::string& head = id[0];
  if (head == "avatar" && id.size() == 2) {
    if (id[1] == "none") return NoAvatar(fonts);
    long long n = ParseNumber(id[1]);
    // ParseNumber answers -1 for text that is no number, so this one range check turns away both
    // bad words and bad indices.
    return n >= 0 && n < sprites::kAvatarCount ? Avatar(static_cast<int>(n), fonts) : Sprite{};
  }
  if (head == "star" && id.size() == 1) return Star(true, fonts);
  if (head == "star" && id.size() == 2 && id[1] == "empty") return Star(false, fonts);
  if (head == "wheel" && id.size() == 1) return Wheel(fonts);
  if (head == "wheel" && id.size() == 2 && id[1] == "pointer") return Pointer(fonts);
  if (head == "wheel" && id.size() == 2 && id[1] == "hub") return Hub(fonts);
  if (head == "bg" && id.size() == 2) return Background(id[1], fonts);
  if ((head == "panel" || head == "bar") && id.size() <= 2) return Panel(id.size() == 1 ? head : head + "/" + id[1], fonts);
  if (head == "toast" && id.size() == 1) return Panel(head, fonts);
  Color colour;
  if (head == "button" && (id.size() == 2 || (id.size() == 3 && id[2] == "pressed")) && ButtonColour(id[1], colour)) {
    Canvas c(240, 100, fonts);
    // Three words can get here just when the third is "pressed", so the count alone tells the
    // state. Both states share one canvas, and even the pressed face, 3 pixels lower, ends at y 91
    // of 100.
    GlossyButton(c.paint, 8, 6, 224, 82, 30, colour, id.size() == 3, true);
    return {c.surface, 44};
  }
  return {};
}

}  // namespace engine::sdl::art
