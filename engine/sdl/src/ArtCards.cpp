// Card faces (corner indices, pip layouts, framed court cards), theme backs, the empty card
// place and the highlight frame.
#include <SDL_ttf.h>

#include <cmath>
#include <string_view>

#include "ArtMakers.h"
#include "engine/sdl/Fonts.h"

namespace engine::sdl::art {
namespace {

// Paints card-sized pictures and hands each back as a sprite. MakeCard checks the words of an id
// and picks one of four painters: a face, a themed back, the empty place or the highlight. Each
// painter opens a Canvas, lays shapes down from back to front and returns the surface without
// freeing it, so it passes to the holder of the sprite. A face is a body, two corner indices and a
// centre, which holds pips for aces and number cards and a framed letter for J, Q and K.
constexpr int kWidth = 250, kHeight = 350;
const Color kRed = Color::Rgb(0xd0112b), kBlack = Color::Rgb(0x161a2b);

struct Pip {
  float x, y;  // 0..1 within the pip area
};

const char* SuitGlyph(char suit) {
  switch (suit) {
    case 'S': return "\u2660";
    case 'H': return "\u2665";
    case 'D': return "\u2666";
    default: return "\u2663";
  }
}

std::string RankLabel(char rank) { return rank == 'T' ? "10" : std::string(1, rank); }

// The classic pip positions of the number cards (columns at 0.2, 0.5 and 0.8).
std::vector<Pip> PipLayout(int count) {
  const float l = 0.2f, m = 0.5f, r = 0.8f;
  std::vector<Pip> four{{l, 0}, {r, 0}, {l, 1}, {r, 1}};
  std::vector<Pip> six{{l, 0}, {r, 0}, {l, 0.5f}, {r, 0.5f}, {l, 1}, {r, 1}};
  auto with = [](std::vector<Pip> base, std::initializer_list<Pip> extra) {
    base.insert(base.end(), extra);
    return base;
  };
  const float third = 1.f / 3, twoThirds = 2.f / 3;
  std::vector<Pip> sides{{l, 0}, {l, third}, {l, twoThirds}, {l, 1}, {r, 0}, {r, third}, {r, twoThirds}, {r, 1}};
  switch (count) {
    case 2: return {{m, 0}, {m, 1}};
    case 3: return {{m, 0}, {m, 0.5f}, {m, 1}};
    case 4: return four;
    case 5: return with(four, {{m, 0.5f}});
    case 6: return six;
    case 7: return with(six, {{m, 0.25f}});
    case 8: return with(six, {{m, 0.25f}, {m, 0.75f}});
    case 9: return with(sides, {{m, 0.5f}});
    // Ten: each middle pip sits halfway between two side rows, 1/6 between 0 and 1/3, and 5/6
    // between 2/3 and 1. Counts outside 2 to 9 land here too, so NumberCentre handles the ace
    // before calling.
    default: return with(sides, {{m, 1.f / 6}, {m, 5.f / 6}});
  }
}

// Renders the text to a new surface that the caller must free. The result is null when the font is
// missing or rendering fails; PlaceGlyph skips a null and SDL_FreeSurface accepts one, so callers
// need no check.
SDL_Surface* Glyph(Fonts& fonts, const std::string& text, int size, bool bold, Color colour) {
  TTF_Font* font = fonts.Get(size, bold);
  if (!font) return nullptr;
  auto byte = [](float v) { return static_cast<Uint8>(v * 255); };
  return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{byte(colour.r), byte(colour.g), byte(colour.b), 255});
}

// Draws `glyph` centred on (x, y), turned when it sits in the lower half.
void PlaceGlyph(Painter& p, SDL_Surface* glyph, float x, float y, bool turned) {
  if (glyph) p.Blit(glyph, static_cast<int>(x - glyph->w / 2.f), static_cast<int>(y - glyph->h / 2.f), turned);
}

void CardBody(Painter& p) {
  auto body = Shape::RoundRect(3, 3, kWidth - 6, kHeight - 6, 18);
  p.Shadow(body, 0, 2, 5, 0.35f);
  p.Fill(body, VerticalGradient(0, Color::Rgb(0xffffff), kHeight, Color::Rgb(0xf1ece0)));
  p.Fill(body.Outline(2), Solid(Color::Rgb(0xb9b3a6)));
}

// Draws the index once on a small canvas and copies it twice, the second time turned, so both
// corners match. The first copy starts at 6, 8 and the second ends at 180 + 64 = 244 and 238 + 104
// = 342, again 6 and 8 from the edges. The small surface is freed here because no sprite takes it
// over.
void CornerIndices(Painter& p, Fonts& fonts, char rank, char suit, Color colour) {
  Canvas corner(64, 104, fonts);
  corner.paint.Text(RankLabel(rank), 32, 30, rank == 'T' ? 44 : 52, true, colour);
  corner.paint.Text(SuitGlyph(suit), 32, 78, 42, false, colour);
  p.Blit(corner.surface, 6, 8);
  p.Blit(corner.surface, kWidth - 70, kHeight - 112, true);
  SDL_FreeSurface(corner.surface);
}

void Crown(Painter& p, float cx, float top, Color gold) {
  auto crown = Shape::Polygon({{cx - 30, top + 34}, {cx - 34, top + 6}, {cx - 15, top + 20}, {cx, top},
                               {cx + 15, top + 20}, {cx + 34, top + 6}, {cx + 30, top + 34}});
  p.Fill(crown, VerticalGradient(top, Shade(gold, 1.3f), top + 34, Shade(gold, 0.7f)));
  for (float dx : {-34.f, 0.f, 34.f}) p.Fill(Shape::Circle(cx + dx, top + (dx == 0 ? 0 : 6), 4.5f), Solid(gold));
  p.Fill(crown.Outline(1.5f), Solid(Shade(gold, 0.5f)));
}

void CourtCentre(Painter& p, Fonts& fonts, char rank, char suit, Color colour) {
  bool red = suit == 'H' || suit == 'D';
  auto frame = Shape::RoundRect(62, 70, kWidth - 124, kHeight - 140, 12);
  p.Fill(frame, VerticalGradient(70, red ? Color::Rgb(0xfff0f1) : Color::Rgb(0xeef1ff), kHeight - 70,
                                 red ? Color::Rgb(0xf6c1c7) : Color::Rgb(0xc5cff5)));
  p.Fill(frame.Outline(4), Gold(70, kHeight - 70));
  if (rank != 'J') Crown(p, kWidth / 2.f, 84, Color::Rgb(0xe9b949));
  // The J's descender sits below the line, so it is set higher to keep clear of the pip.
  float letterY = rank == 'J' ? 160 : 172;
  p.Text(std::string(1, rank), kWidth / 2.f + 2, letterY + 3, 112, true, {0, 0, 0, 0.18f});
  p.Text(std::string(1, rank), kWidth / 2.f, letterY, 112, true, colour);
  SDL_Surface* pip = Glyph(fonts, SuitGlyph(suit), 50, false, colour);
  PlaceGlyph(p, pip, kWidth / 2.f, 252, false);
  SDL_FreeSurface(pip);
}

// Renders the suit once and stamps that surface at each position. The area runs from 68 to 182
// across and 72 to 278 down, so the side columns at 0.2 and 0.8 fall at x 90.8 and 159.2. A pip
// exactly at 0.5 stays upright.
void NumberCentre(Painter& p, Fonts& fonts, int count, char suit, Color colour) {
  const float left = 68, right = kWidth - 68, top = 72, bottom = kHeight - 72;
  SDL_Surface* pip = Glyph(fonts, SuitGlyph(suit), count == 1 ? 170 : count >= 9 ? 52 : 62, false, colour);
  if (count == 1) {
    PlaceGlyph(p, pip, kWidth / 2.f, kHeight / 2.f, false);
  } else {
    for (Pip at : PipLayout(count))
      PlaceGlyph(p, pip, Lerp(left, right, at.x), Lerp(top, bottom, at.y), at.y > 0.5f);
  }
  SDL_FreeSurface(pip);
}

// Digits convert by their distance from '0', so '7' gives 7. J, Q and K would give meaningless
// counts, which is why Face sends them to CourtCentre instead.
int PipCount(char rank) {
  if (rank == 'A') return 1;
  if (rank == 'T') return 10;
  return rank - '0';
}

Sprite Face(char rank, char suit, Fonts& fonts) {
  Canvas c(kWidth, kHeight, fonts);
  Color colour = suit == 'H' || suit == 'D' ? kRed : kBlack;
  CardBody(c.paint);
  CornerIndices(c.paint, fonts, rank, suit, colour);
  if (rank == 'J' || rank == 'Q' || rank == 'K') CourtCentre(c.paint, fonts, rank, suit, colour);
  else NumberCentre(c.paint, fonts, PipCount(rank), suit, colour);
  return {c.surface};
}

// The repeating pattern of each theme's back, over the theme's gradient.
Paint BackPattern(const std::string& theme, const ThemePalette& tone) {
  Paint base = VerticalGradient(0, tone.base, kHeight, tone.deep);
  return [=](float x, float y) {
    Color c = base(x, y);
    float line = 0;
    if (theme == "Aqua") {
      float wave = std::sin(x / 11.f + std::sin(y / 23.f) * 2.f) * 0.5f + 0.5f;
      line = std::fmod(y + wave * 14, 18.f) < 3 ? 0.55f : 0;
    } else if (theme == "Dragon") {
      // Scales in rows 16 high and cells 22 wide, odd rows shifted by half a cell, with a line
      // about 12 from each cell's centre. At x 33, y 16 the row is 1 and ox is 11, so cx is 44, d
      // is 11 and the pixel is on a line.
      float row = std::floor(y / 16), ox = std::fmod(row, 2.f) * 11;
      float cx = std::floor((x + ox) / 22) * 22 + 11 - ox, cy = row * 16;
      float d = std::hypot(x - cx, y - cy);
      line = std::abs(d - 12) < 1.6f ? 0.6f : 0;
    } else if (theme == "Jungle") {
      float u = std::fmod(std::abs(x - y * 0.6f), 26.f), v = std::fmod(std::abs(x + y * 0.6f), 26.f);
      line = (u < 2.5f ? 0.45f : 0) + (v < 2.5f ? 0.25f : 0);
    } else {
      // Adding 1000 keeps x - y positive over the whole card, where it goes no lower than -350;
      // otherwise abs would mirror the stripes about the diagonal.
      line = std::fmod(std::abs(x + y), 22.f) < 2.2f || std::fmod(std::abs(x - y + 1000), 22.f) < 2.2f ? 0.45f : 0;
    }
    return Mix(c, tone.light, line * 0.6f);
  };
}

void Emblem(Painter& p, const std::string& theme, float cx, float cy, Paint gold) {
  if (theme == "Aqua") {
    p.Fill(Shape::Circle(cx, cy + 10, 22).Plus(Shape::Polygon({{cx - 19, cy}, {cx, cy - 34}, {cx + 19, cy}})), gold);
  } else if (theme == "Dragon") {
    auto flame = Shape::Circle(cx, cy + 12, 20).Plus(Shape::Polygon({{cx - 19, cy + 6}, {cx - 6, cy - 22},
                                                                      {cx + 2, cy - 8}, {cx + 10, cy - 34}, {cx + 19, cy + 6}}));
    p.Fill(flame, gold);
    p.Fill(Shape::Circle(cx, cy + 16, 9), Solid(Color::Rgb(0x8a1010)));
  } else if (theme == "Jungle") {
    // The overlap of the two circles is 32 wide and about 58 high, so the 52-high stem drawn next
    // fits inside the leaf.
    auto leaf = Shape::Circle(cx - 18, cy, 34).Within(Shape::Circle(cx + 18, cy, 34));
    p.Fill(leaf, gold);
    p.Fill(Shape::RoundRect(cx - 1.5f, cy - 26, 3, 52, 1.5f), Solid(Color::Rgb(0x6b4a0c)));
  } else {
    p.Text("\u2660", cx, cy, 64, false, Color::Rgb(0xf5c542));
  }
}

Sprite Back(const std::string& theme, Fonts& fonts) {
  Canvas c(kWidth, kHeight, fonts);
  ThemePalette tone = PaletteOf(theme);
  auto body = Shape::RoundRect(3, 3, kWidth - 6, kHeight - 6, 18);
  c.paint.Shadow(body, 0, 2, 5, 0.35f);
  c.paint.Fill(body, Solid(Color::Rgb(0xfbf8f0)));
  auto inner = Shape::RoundRect(15, 15, kWidth - 30, kHeight - 30, 10);
  c.paint.Fill(inner, BackPattern(theme, tone));
  c.paint.Fill(inner.Outline(3), Gold(15, kHeight - 15));
  c.paint.Fill(Shape::RoundRect(25, 25, kWidth - 50, kHeight - 50, 6).Outline(1.5f), Solid({1, 1, 1, 0.35f}));
  float cx = kWidth / 2.f, cy = kHeight / 2.f;
  c.paint.Shadow(Shape::Circle(cx, cy, 52), 0, 3, 8, 0.5f);
  c.paint.Fill(Shape::Circle(cx, cy, 52), Gold(cy - 52, cy + 52));
  c.paint.Fill(Shape::Circle(cx, cy, 44), RadialGradient(cx, cy - 12, 56, Shade(tone.base, 1.15f), tone.deep));
  Emblem(c.paint, theme, cx, cy, Gold(cy - 34, cy + 34));
  return {c.surface};
}

Sprite Slot(Fonts& fonts) {
  Canvas c(kWidth, kHeight, fonts);
  auto body = Shape::RoundRect(4, 4, kWidth - 8, kHeight - 8, 18);
  c.paint.Fill(body, Solid({0, 0, 0, 0.22f}));
  c.paint.Fill(body.Outline(3), Solid({1, 1, 1, 0.45f}));
  return {c.surface};
}

Sprite Highlight(Fonts& fonts) {
  // The canvas is 30 larger than a card each way, so a card centred in it would start at 15, and
  // the frame at 12 runs 3 pixels outside the card's edge.
  Canvas c(kWidth + 30, kHeight + 30, fonts);
  auto frame = Shape::RoundRect(12, 12, kWidth + 6, kHeight + 6, 20);
  c.paint.Fill(frame.Outline(10), Solid({1.f, 0.85f, 0.3f, 0.55f}), 12);
  c.paint.Fill(frame.Outline(5), Gold(12, kHeight + 18));
  return {c.surface};
}

bool IsRank(char c) { return std::string_view("A23456789TJQK").find(c) != std::string_view::npos; }
bool IsSuit(char c) { return std::string_view("SHDC").find(c) != std::string_view::npos; }

}  // namespace

Sprite MakeCard(const Words& id, Fonts& fonts) {
  if (id.empty() || id[0] != "card") return {};
  // The sizes are tested before any character is read, so a short word is not indexed past its
  // end. The words card and TH give the ten of hearts, while slot fails here because it has four
  // letters.
  if (id.size() == 2 && id[1].size() == 2 && IsRank(id[1][0]) && IsSuit(id[1][1])) return Face(id[1][0], id[1][1], fonts);
  if (id.size() == 3 && id[1] == "back" && IsTheme(id[2])) return Back(id[2], fonts);
  if (id.size() == 2 && id[1] == "slot") return Slot(fonts);
  if (id.size() == 2 && id[1] == "highlight") return Highlight(fonts);
  return {};
}

}  // namespace engine::sdl::art
