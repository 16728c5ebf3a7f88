// Video poker machine art per theme: screen background, cabinet, money displays, pay-table
// panel, the right, left and back controls, and the theme shop's previews.
#include <cmath>

#include "ArtMakers.h"

namespace engine::sdl::art {
namespace {

// Paints the themed pieces of the poker machine and the shop's preview of a theme. MakeMachineArt
// checks the words of an id, the theme name included, and calls the painter for that piece, which
// looks up the theme's palette and returns its canvas's surface in a sprite. ThemeTexture, used by
// the screen background and the preview, returns a paint that mixes a faint theme pattern into a
// radial gradient at each pixel. That paint copies what it needs, because it runs after the
// function has returned.
Paint ThemeTexture(const std::string& theme, const ThemePalette& tone, float w, float h) {
  Paint base = RadialGradient(w / 2, h * 0.4f, w * 0.7f, Shade(tone.base, 0.9f), Shade(tone.deep, 0.7f));
  return [=](float x, float y) {
    Color c = base(x, y);
    float line = 0;
    // Adding 400 keeps the sum positive where the sine pulls it below zero near the top. fmod
    // keeps the sign of its input, so a negative sum would pass the test against 3 and paint a
    // solid patch.
    if (theme == "Aqua") line = std::fmod(y + std::sin(x / 40.f) * 18 + 400, 46.f) < 3 ? 1 : 0;
    else if (theme == "Dragon") {
      // Scales 48 wide in rows 34 high, odd rows shifted by half a width, with a line about 26
      // from each centre. At x 72, y 44 the row is 1, ox is 24 and cx is 96, so the distance is
      // hypot(24, 10) = 26 and the pixel is on a line.
      float row = std::floor(y / 34), ox = std::fmod(row, 2.f) * 24;
      float cx = std::floor((x + ox) / 48) * 48 + 24 - ox;
      line = std::abs(std::hypot(x - cx, y - row * 34) - 26) < 2 ? 1 : 0;
    } else if (theme == "Jungle") {
      line = std::fmod(std::abs(x - y * 0.7f), 60.f) < 3 || std::fmod(std::abs(x + y * 0.7f), 90.f) < 2 ? 1 : 0;
    } else {
      line = std::fmod(std::abs(x + y), 64.f) < 2 || std::fmod(std::abs(x - y + 4000), 64.f) < 2 ? 1 : 0;
    }
    return Mix(c, tone.light, line * 0.12f);
  };
}

Sprite ScreenBackground(const std::string& theme, Fonts& fonts) {
  constexpr int w = 960, h = 540;
  ThemePalette tone = PaletteOf(theme);
  Canvas c(w, h, fonts);
  auto all = Shape::RoundRect(0, 0, w, h, 0);
  c.paint.Fill(all, ThemeTexture(theme, tone, w, h));
  c.paint.Fill(all, RadialGradient(w / 2.f, h / 2.f, w * 0.7f, {0, 0, 0, 0}, {0, 0, 0, 0.5f}));
  return {c.surface};
}

Sprite Cabinet(const std::string& theme, Fonts& fonts) {
  constexpr int w = 480, h = 360;
  ThemePalette tone = PaletteOf(theme);
  Canvas c(w, h, fonts);
  Painter& p = c.paint;
  // Gold, shell and screen are nested, and each one's gradient runs between its own top and
  // bottom, 6 and 350 for the gold. Resizing one of them means changing its gradient as well.
  auto outer = Shape::RoundRect(8, 6, w - 16, h - 16, 44);
  p.Shadow(outer, 0, 6, 10, 0.6f);
  p.Fill(outer, Gold(6, h - 10));
  auto shell = Shape::RoundRect(16, 14, w - 32, h - 32, 38);
  p.Fill(shell, VerticalGradient(14, Shade(tone.base, 1.2f), h - 18, Shade(tone.deep, 1.1f)));
  p.Fill(Shape::RoundRect(24, 20, w - 48, 40, 20), VerticalGradient(20, {1, 1, 1, 0.3f}, 60, {1, 1, 1, 0}));
  auto screen = Shape::RoundRect(40, 40, w - 80, h - 80, 24);
  p.Fill(screen, VerticalGradient(40, Shade(tone.deep, 0.55f), h - 40, Shade(tone.deep, 0.35f)));
  p.Fill(screen.Outline(3), Solid(Color{tone.accent.r, tone.accent.g, tone.accent.b, 0.7f}));
  return {c.surface, 84};
}

Sprite MoneySlot(const std::string& theme, Fonts& fonts) {
  ThemePalette tone = PaletteOf(theme);
  Canvas c(240, 90, fonts);
  auto rim = Shape::RoundRect(4, 4, 232, 80, 20);
  c.paint.Shadow(rim, 0, 3, 5, 0.5f);
  c.paint.Fill(rim, VerticalGradient(4, Shade(tone.base, 1.3f), 84, Shade(tone.deep, 1.2f)));
  auto lcd = Shape::RoundRect(12, 12, 216, 64, 14);
  c.paint.Fill(lcd, VerticalGradient(12, Color::Rgb(0x02040a), 76, Color::Rgb(0x111827)));
  c.paint.Fill(Shape::RoundRect(12, 12, 216, 10, 6), Solid({0, 0, 0, 0.5f}), 6);
  c.paint.Fill(lcd.Outline(2), Solid(Color{tone.accent.r, tone.accent.g, tone.accent.b, 0.65f}));
  return {c.surface, 32};
}

Sprite PayPanel(const std::string& theme, Fonts& fonts) {
  ThemePalette tone = PaletteOf(theme);
  Canvas c(240, 240, fonts);
  auto face = Shape::RoundRect(6, 6, 228, 228, 26);
  c.paint.Fill(face, VerticalGradient(6, Color{tone.deep.r, tone.deep.g, tone.deep.b, 0.92f}, 234,
                                      Color{tone.deep.r * 0.6f, tone.deep.g * 0.6f, tone.deep.b * 0.6f, 0.95f}));
  c.paint.Fill(face.Outline(4), Gold(6, 234));
  c.paint.Fill(Shape::RoundRect(14, 14, 212, 212, 20).Outline(1.5f), Solid({tone.light.r, tone.light.g, tone.light.b, 0.4f}));
  return {c.surface, 44};
}

Sprite BackControl(const std::string& theme, bool pressed, Fonts& fonts) {
  ThemePalette tone = PaletteOf(theme);
  Canvas c(128, 128, fonts);
  Painter& p = c.paint;
  // Each shape's y includes sink, so the whole button moves down together when pressed; a part
  // added without it would stay behind.
  float sink = pressed ? 3 : 0;
  if (!pressed) p.Shadow(Shape::Circle(64, 62, 56), 0, 4, 8, 0.5f);
  p.Fill(Shape::Circle(64, 62 + sink, 56), Gold(6, 118));
  p.Fill(Shape::Circle(64, 62 + sink, 48),
         VerticalGradient(14, Shade(tone.base, pressed ? 1.0f : 1.35f), 110, Shade(tone.deep, 1.2f)));
  auto arrow = Shape::Polygon({{34, 62 + sink}, {62, 36 + sink}, {62, 52 + sink}, {92, 52 + sink}, {92, 72 + sink},
                               {62, 72 + sink}, {62, 88 + sink}});
  p.Fill(arrow, Solid(Color::White()));
  p.Fill(Shape::RoundRect(30, 20 + sink, 68, 26, 13), VerticalGradient(20, {1, 1, 1, 0.35f}, 46, {1, 1, 1, 0}));
  return {c.surface};
}

Sprite Control(const std::string& theme, const std::string& style, bool pressed, Fonts& fonts) {
  ThemePalette tone = PaletteOf(theme);
  // The back control is round and makes a canvas of its own, so it leaves before the wide canvas
  // is created; otherwise that surface would be allocated and dropped.
  if (style == "back") return BackControl(theme, pressed, fonts);
  Canvas c(260, 110, fonts);
  // The right button takes the full base tone and the left one lies 45 percent of the way from
  // deep to base. Normal uses gold on the right instead. Preview repeats these choices, so change
  // both together.
  Color face = style == "right" ? tone.base : Mix(tone.deep, tone.base, 0.45f);
  if (style == "right" && theme == "Normal") face = Color::Rgb(0xe0a10f);
  GlossyButton(c.paint, 8, 6, 244, 90, 26, face, pressed, true);
  return {c.surface, 44};
}

Sprite Preview(const std::string& theme, Fonts& fonts) {
  constexpr int w = 480, h = 300;
  ThemePalette tone = PaletteOf(theme);
  Canvas c(w, h, fonts);
  Painter& p = c.paint;
  auto frame = Shape::RoundRect(6, 6, w - 12, h - 12, 26);
  p.Shadow(frame, 0, 4, 8, 0.5f);
  p.Fill(frame, ThemeTexture(theme, tone, w, h));
  auto cabinet = Shape::RoundRect(40, 34, w - 80, 170, 22);
  p.Fill(cabinet, VerticalGradient(34, Shade(tone.base, 1.2f), 204, tone.deep));
  p.Fill(cabinet.Outline(3), Gold(34, 204));
  for (int i = 0; i < 5; ++i) {  // five cards face down
    // The cards start at x 66 and step by 72, so the fifth spans 354 to 412 and stays inside the
    // cabinet, which ends at 440.
    auto card = Shape::RoundRect(66 + i * 72.f, 70, 58, 82, 7);
    p.Shadow(card, 0, 2, 3, 0.4f);
    p.Fill(card, Solid(Color::Rgb(0xfbf8f0)));
    p.Fill(Shape::RoundRect(70 + i * 72.f, 74, 50, 74, 5), VerticalGradient(74, tone.base, 148, tone.deep));
  }
  GlossyButton(p, 40, 220, 130, 44, 20, Mix(tone.deep, tone.base, 0.45f), false, true);
  GlossyButton(p, w - 170, 220, 130, 44, 20, theme == "Normal" ? Color::Rgb(0xe0a10f) : tone.base, false, true);
  p.Fill(frame.Outline(4), Gold(6, h - 6));
  p.Text(theme, w / 2.f + 1, 244, 28, true, {0, 0, 0, 0.5f});
  p.Text(theme, w / 2.f, 242, 28, true, Color::Rgb(0xf8d66d));
  return {c.surface};
}

}  // namespace

Sprite MakeMachineArt(const Words& id, Fonts& fonts) {
  if (id.size() == 2 && id[0] == "theme" && IsTheme(id[1])) return Preview(id[1], fonts);
  if (id.size() == 3 && id[0] == "machine" && IsTheme(id[2])) {
    if (id[1] == "bg") return ScreenBackground(id[2], fonts);
    if (id[1] == "body") return Cabinet(id[2], fonts);
    if (id[1] == "slot") return MoneySlot(id[2], fonts);
    if (id[1] == "middle") return PayPanel(id[2], fonts);
    return {};
  }
  // The fourth word is read after the size test shows it exists. The theme test on the second word
  // turns away plain coloured buttons, whose second word is a colour.
  bool buttonId = (id.size() == 3 || (id.size() == 4 && id[3] == "pressed")) && id[0] == "button" && IsTheme(id[1]);
  if (buttonId && (id[2] == "right" || id[2] == "left" || id[2] == "back")) return Control(id[1], id[2], id.size() == 4, fonts);
  return {};
}

}  // namespace engine::sdl::art
