// The looks of the interactive widgets: input fields (text, placeholder, caret, selection),
// switches, dropdowns with their open lists, and particle bursts.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Dropdown.h"
#include "engine/InputField.h"
#include "engine/Particles.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/sdl/DropdownList.h"
#include "engine/sdl/SceneRenderer.h"

namespace engine::sdl {
namespace {

// Draws the widgets from plain rounded rectangles, text and textured quads, in back-to-front
// order. Most methods receive the widget's local rectangle and a matrix to the output, while the
// open list and the particles build their own from viewport_. Sizes follow from the rectangle or
// the font size, so the looks scale with the layout. Where a field or dropdown has an image of its
// own, the default border and face are left out.
constexpr float kFieldPadding = 16;
const Color kFieldFace = Color::Rgb(0xfdfcf8), kFieldBorder = Color::Rgb(0xb8a16a);
const Color kSelection = Color::Rgb(0x60a5fa, 0.45f), kCaret = Color::Rgb(0x1f2937);

Text Label(float fontSize, Color colour, TextAlign align, bool wrap) {
  Text t;
  t.fontSize = fontSize;
  t.color = colour;
  t.alignment = align;
  t.wrap = wrap;
  return t;
}

}  // namespace

void SceneRenderer::DrawInputField(const InputField& field, bool hasImage, Vec2 min, Vec2 max, const Affine& m) {
  if (!hasImage) {
    // The border is a full rectangle with the face laid over it 3 units further in, so the rim
    // that stays visible is the outline.
    DrawPlainRect(min, max, 12, m, field.focused() ? Color::Rgb(0xf5c542) : kFieldBorder);
    DrawPlainRect(min + Vec2{3, 3}, max - Vec2{3, 3}, 10, m, kFieldFace);
  }
  Vec2 inMin = min + Vec2{kFieldPadding, kFieldPadding * 0.5f}, inMax = max - Vec2{kFieldPadding, kFieldPadding * 0.5f};
  bool empty = field.text().empty();
  // The placeholder takes the text colour at 45% of its opacity.
  Color colour = empty ? Color{field.textColor.r, field.textColor.g, field.textColor.b, field.textColor.a * 0.45f}
                       : field.textColor;
  Text look = Label(field.fontSize, colour, field.multiLine ? TextAlign::TopLeft : TextAlign::Left, field.multiLine);
  // The scale from local units to output pixels. Prefixes are measured at the pixel size and
  // divided by k to get back to local units: a font size of 24 at k = 1.5 is measured at 36
  // pixels, and a width of 90 pixels becomes 60 units. The checks for k > 0 guard that division.
  float k = std::hypot(m.b, m.d);
  if (field.focused() && !empty && !field.multiLine && k > 0 && field.selectionAnchor() != field.caret()) {
    int px = std::max(4, static_cast<int>(std::lround(field.fontSize * k)));
    // The anchor may lie on either side of the caret, depending on the direction of the selection.
    std::size_t from = std::min(field.caret(), field.selectionAnchor()), to = std::max(field.caret(), field.selectionAnchor());
    float x0 = inMin.x + text_.PrefixWidth(field.text(), from, px, false) / k;
    float x1 = inMin.x + text_.PrefixWidth(field.text(), to, px, false) / k;
    float mid = (inMin.y + inMax.y) / 2, half = field.fontSize * 0.62f;
    // Drawn before the text so that the glyphs stay on top, and cut at the inner right edge when
    // the text is longer than the field.
    DrawPlainRect({x0, mid - half}, {std::min(x1, inMax.x), mid + half}, 0, m, kSelection);
  }
  DrawText(look, empty ? field.placeholder : field.text(), inMin, inMax, m);
  // The caret shows for the first 0.55 s of each second of the scene clock.
  bool caretOn = std::fmod(clock_, 1.0) < 0.55;
  if (field.focused() && caretOn && k > 0) {
    int px = std::max(4, static_cast<int>(std::lround(field.fontSize * k)));
    float x = inMin.x + text_.PrefixWidth(field.text(), field.caret(), px, false) / k;
    float mid = field.multiLine ? inMin.y + field.fontSize * 0.6f : (inMin.y + inMax.y) / 2;
    float half = field.fontSize * 0.55f;
    // Held at the inner right edge when the text runs past it, so the caret stays visible.
    DrawPlainRect({std::min(x, inMax.x), mid - half}, {std::min(x, inMax.x) + 3, mid + half}, 0, m, kCaret);
  }
}

void SceneRenderer::DrawToggle(const Toggle& toggle, Vec2 min, Vec2 max, const Affine& m) {
  // The largest 1.8:1 shape that fits, centred in the rectangle. In 100x40 the height is 40 and
  // the width 72, with 14 free on each side. A rectangle of 36x40 is limited by its width and
  // gives a height of 20.
  float h = std::min(max.y - min.y, (max.x - min.x) / 1.8f), w = h * 1.8f;
  Vec2 centre = (min + max) * 0.5f;
  Vec2 tMin{centre.x - w / 2, centre.y - h / 2}, tMax{centre.x + w / 2, centre.y + h / 2};
  Color track = toggle.isOn() ? Color::Rgb(0x22c55e) : Color::Rgb(0x4b5563);
  if (!toggle.interactable) track.a = 0.5f;
  DrawPlainRect(tMin, tMax, h / 2, m, track);
  // At a height of 40 the knob is 32 wide and sits 4 from the edge, at the right when on and at
  // the left when off.
  float knob = h * 0.8f, inset = (h - knob) / 2;
  float kx = toggle.isOn() ? tMax.x - inset - knob : tMin.x + inset;
  // The knob's shadow is the same disc, 2 units lower, and must be drawn first.
  DrawPlainRect({kx, tMin.y + inset + 2}, {kx + knob, tMin.y + inset + knob + 2}, knob / 2, m, {0, 0, 0, 0.25f});
  DrawPlainRect({kx, tMin.y + inset}, {kx + knob, tMin.y + inset + knob}, knob / 2, m, Color::White());
}

void SceneRenderer::DrawDropdown(const Dropdown& dropdown, bool hasImage, Vec2 min, Vec2 max, const Affine& m) {
  if (!hasImage) {
    DrawPlainRect(min, max, 10, m, kFieldBorder);
    DrawPlainRect(min + Vec2{3, 3}, max - Vec2{3, 3}, 8, m, kFieldFace);
  }
  // A layout that gives the dropdown its own label child shows the caption there.
  if (dropdown.gameObject().GetComponentInChildren<Text>()) return;
  float h = max.y - min.y;
  Text caption = Label(h * 0.42f, Color::Rgb(0x1f2937), TextAlign::Left, false);
  // The caption stops one height short of the right edge, which leaves a square for the arrow.
  DrawText(caption, dropdown.CaptionText(), min + Vec2{kFieldPadding, 0}, max - Vec2{h, 0}, m);
  Text arrow = Label(h * 0.36f, Color::Rgb(0x6b7280), TextAlign::Center, false);
  DrawText(arrow, dropdown.expanded ? "\u25B2" : "\u25BC", {max.x - h, min.y}, max, m);
}

void SceneRenderer::DrawDropdownList(const Dropdown& dropdown) {
  // No matrix is passed in, so it is built here. DropdownRowRect gives rows in the dropdown's own
  // space, and this takes them to the output.
  Affine m = viewport_.Matrix() * dropdown.gameObject().WorldMatrix();
  int count = static_cast<int>(dropdown.options.size());
  if (count == 0) return;
  Vec2 first, last, unused;
  // The panel spans from the upper corner of row 0 to the lower corner of the last row. With no
  // options there is no last row, hence the return above.
  DropdownRowRect(dropdown, 0, first, unused);
  DropdownRowRect(dropdown, count - 1, unused, last);
  DrawPlainRect(first + Vec2{0, 8}, last + Vec2{0, 8}, 10, m, {0, 0, 0, 0.35f});
  DrawPlainRect(first, last, 10, m, kFieldBorder);
  DrawPlainRect(first + Vec2{3, 3}, last - Vec2{3, 3}, 8, m, kFieldFace);
  for (int i = 0; i < count; ++i) {
    Vec2 min, max;
    DropdownRowRect(dropdown, i, min, max);
    // Painted under the row's text, so the label of the selected option stays readable.
    if (i == dropdown.value()) DrawPlainRect(min + Vec2{6, 4}, max - Vec2{6, 4}, 6, m, Color::Rgb(0xf5c542, 0.45f));
    Text row = Label((max.y - min.y) * 0.42f, Color::Rgb(0x1f2937), TextAlign::Left, false);
    DrawText(row, dropdown.options[static_cast<std::size_t>(i)], min + Vec2{kFieldPadding, 0}, max, m);
  }
}

void SceneRenderer::DrawParticles(const Particles& particles, const Affine& world) {
  if (!particles.IsAlive()) return;
  int slice = 0;
  SDL_Point size{0, 0};
  SDL_Texture* texture = SpriteTexture(particles.sprite, false, &slice, &size);
  if (!texture) return;
  // Only the position of the emitter is taken from its matrix; its rotation and scale do not reach
  // the particles.
  Vec2 origin = world.Apply({0, 0});
  float half = particles.particleSize / 2;
  for (const auto& p : particles.live()) {
    float radians = p.rotation * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(radians), sn = std::sin(radians);
    Vec2 at = origin + p.position;
    // The quad is centred on zero, so each particle turns about its own middle before it is moved
    // into place.
    Affine m = viewport_.Matrix() * Affine{cs, -sn, at.x, sn, cs, at.y};
    // Without a positive lifetime this counts as fully aged, which makes the particle invisible
    // and avoids a division by zero.
    float life = particles.lifetime > 0 ? Clamp01(p.age / particles.lifetime) : 1;
    // Opacity falls slowly at first and quickly at the end: 0.75 at half the lifetime, 0.36 at
    // 80%.
    DrawQuad(texture, {{-half, -half}, {half, half}, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}}, m,
             {1, 1, 1, 1 - life * life});
  }
}

}  // namespace engine::sdl
