// The looks of every component as primitives: pictures with their button states and fills,
// texts placed and fitted, and the drawn widgets (input fields, switches, dropdowns, particles).
#include "engine/ScenePrimitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Button.h"
#include "engine/ChartGeometry.h"
#include "engine/DrawList.h"
#include "engine/Dropdown.h"
#include "engine/DropdownList.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/NineSlice.h"
#include "engine/Particles.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace engine {
namespace {

// Turns the scene's draw list into a flat vector of primitives in painting order. Build sets the
// clip for each item, and Item passes the object's components to their drawing methods, which
// append to out_ through Add with the clip in force. Shapes stay in local units and carry a matrix
// to the output; text is measured in output pixels and divided by the scale k to get back to local
// units. An expanded dropdown's list comes last, so it covers the rest.
constexpr float kFieldPadding = 16;
const Color kFieldFace = Color::Rgb(0xfdfcf8), kFieldBorder = Color::Rgb(0xb8a16a);
const Color kSelection = Color::Rgb(0x60a5fa, 0.45f), kCaret = Color::Rgb(0x1f2937);

LineAlign HorizontalOf(TextAlign a) {
  switch (a) {
    case TextAlign::TopLeft: case TextAlign::Left: case TextAlign::BottomLeft: return LineAlign::Left;
    case TextAlign::TopRight: case TextAlign::Right: case TextAlign::BottomRight: return LineAlign::Right;
    default: return LineAlign::Center;
  }
}

int VerticalOf(TextAlign a) {  // -1 top, 0 middle, 1 bottom
  switch (a) {
    case TextAlign::TopLeft: case TextAlign::Top: case TextAlign::TopRight: return -1;
    case TextAlign::BottomLeft: case TextAlign::Bottom: case TextAlign::BottomRight: return 1;
    default: return 0;
  }
}

// A "Checkmark" child of a switched-off toggle is not drawn: it is the toggle's on look.
bool HiddenCheckmark(const GameObject& object) {
  if (object.name() != "Checkmark") return false;
  const GameObject* up = object.parent();
  // Only the parent and grandparent are searched, and the nearest Toggle decides. A checkmark
  // nested deeper is drawn whatever the toggle's state.
  for (int level = 0; up && level < 2; ++level, up = up->parent())
    if (auto* toggle = up->GetComponent<Toggle>()) return !toggle->isOn();
  return false;
}

Text Label(float fontSize, Color colour, TextAlign align, bool wrap) {
  Text t;
  t.fontSize = fontSize;
  t.color = colour;
  t.alignment = align;
  t.wrap = wrap;
  return t;
}

// Serves for one Build call, which moves out_ away. The metrics are held by reference and must
// outlive it.
class Builder {
 public:
  Builder(const Affine& toOutput, DrawMetrics& metrics, double caretSeconds)
      : toOutput_(toOutput), metrics_(metrics), caretSeconds_(caretSeconds) {}

  std::vector<Primitive> Build() {
    for (const DrawItem& item : CollectDrawList()) {
      if (HiddenCheckmark(*item.object)) continue;
      clip_ = ClipOf(item);
      Item(*item.object, toOutput_ * item.world, item.world);
    }
    // clip_ still holds the last item's clip here and would cut the list.
    clip_.reset();
    if (engine::Dropdown* open = ExpandedDropdown()) DropdownList(*open);
    return std::move(out_);
  }

 private:
  std::optional<PixelRect> ClipOf(const DrawItem& item) const {
    if (!item.clip) return std::nullopt;
    // Only two corners are mapped, so toOutput_ must not rotate or flip the axes.
    Vec2 a = toOutput_.Apply(item.clip->min), b = toOutput_.Apply(item.clip->max);
    float x = std::floor(a.x), y = std::floor(a.y);
    return PixelRect{x, y, std::ceil(b.x - a.x), std::ceil(b.y - a.y)};
  }

  // The returned reference holds only until the next Add, which may reallocate out_, so callers
  // set their extra fields at once.
  Primitive& Add(Primitive::Kind kind, Vec2 min, Vec2 max, const Affine& m, Color colour) {
    Primitive& p = out_.emplace_back();
    p.kind = kind;
    p.transform = m;
    p.min = min;
    p.max = max;
    p.color = colour;
    p.clip = clip_;
    return p;
  }

  void Fill(Vec2 min, Vec2 max, float radius, const Affine& m, Color colour) {
    // Nearly invisible colours and empty or inverted rectangles add nothing, so callers may pass
    // them unchecked, such as a horizontal fill at amount 0 whose two sides meet.
    if (colour.a <= 0.002f || max.x <= min.x || max.y <= min.y) return;
    Add(Primitive::Kind::Fill, min, max, m, colour).radius = radius;
  }

  void Picture(const std::string& sprite, bool grey, Vec2 min, Vec2 max, PixelRect source, const Affine& m, Color colour) {
    if (colour.a <= 0.002f || max.x <= min.x || max.y <= min.y) return;
    Primitive& p = Add(Primitive::Kind::Picture, min, max, m, colour);
    p.sprite = sprite;
    p.grey = grey;
    p.source = source;
  }

  void Radial(const std::string& sprite, bool grey, Vec2 min, Vec2 max, float amount, const Affine& m, Color colour) {
    amount = Clamp01(amount);
    if (amount <= 0 || colour.a <= 0) return;
    // The rectangle stays whole and the amount travels in the primitive, whereas the straight
    // fills shrink the rectangle itself.
    Primitive& p = Add(Primitive::Kind::Radial, min, max, m, colour);
    p.sprite = sprite;
    p.grey = grey;
    p.amount = amount;
  }

  void NineSlice(const std::string& sprite, bool grey, const DrawMetrics::SpriteSize& size, Vec2 min, Vec2 max,
                 const Affine& m, Color colour) {
    const float border = static_cast<float>(size.slice);
    // Each piece becomes a picture with its own part of the sprite as source. The engine:: prefix
    // is needed because this method hides the free function of the same name.
    for (const SlicePiece& piece : engine::NineSlice(static_cast<float>(size.width), static_cast<float>(size.height),
                                                      border, min, max, border))
      Picture(sprite, grey, piece.min, piece.max, piece.source, m, colour);
  }

  // The order of the calls is the painting order within one object: the image goes down first and
  // the rest over it. An input field or dropdown that has an image leaves out its own frame.
  void Item(GameObject& o, const Affine& m, const Affine& world) {
    Vec2 min = o.transform.RectMin(), max = o.transform.RectMax();
    auto* image = o.GetComponent<engine::Image>();
    if (image) Image(*image, o.GetComponent<Button>(), min, max, m);
    // An input field draws its own string, so a Text on the same object is passed over.
    if (auto* field = o.GetComponent<engine::InputField>()) InputField(*field, image != nullptr, min, max, m);
    else if (auto* text = o.GetComponent<engine::Text>()) Text(*text, text->text, min, max, m);
    // The drawn switch stands in only for a toggle with neither picture nor children; otherwise
    // those make up its look.
    if (auto* toggle = o.GetComponent<engine::Toggle>(); toggle && !image && o.childCount() == 0) Toggle(*toggle, min, max, m);
    if (auto* dropdown = o.GetComponent<engine::Dropdown>()) Dropdown(*dropdown, image != nullptr, min, max, m);
    if (auto* particles = o.GetComponent<engine::Particles>()) Particles(*particles, world);
    if (auto* chart = o.GetComponent<engine::Chart>()) Chart(*chart, min, max, m);
  }

  void Image(const engine::Image& image, const Button* button, Vec2 min, Vec2 max, const Affine& m) {
    std::string id = image.sprite;
    Color tint = image.color;
    bool grey = false;
    if (button) {
      if (!button->normalSprite.empty()) id = button->normalSprite;
      // Disabled is tested first and so wins over pressed. Where the button names no sprite for
      // the state, the look changes instead: grey when disabled, 72 % brightness when pressed.
      if (!button->interactable) {
        if (button->disabledSprite.empty()) grey = true;
        else id = button->disabledSprite;
      } else if (button->pressed) {
        if (button->pressedSprite.empty()) tint = {tint.r * 0.72f, tint.g * 0.72f, tint.b * 0.72f, tint.a};
        else id = button->pressedSprite;
      }
    }
    if (id.empty()) {
      // Fill has no grey flag as Picture does, so the grey goes into the colour here.
      Color plain = grey ? Greyed(tint) : tint;
      if (image.fillMethod == FillMethod::Horizontal) max.x = Lerp(min.x, max.x, Clamp01(image.fillAmount));
      // Grows from the bottom, as min.y is the top edge. From 0 to 100 at amount 0.25, min.y
      // becomes 75 and the lowest quarter remains.
      if (image.fillMethod == FillMethod::Vertical) min.y = Lerp(max.y, min.y, Clamp01(image.fillAmount));
      if (image.fillMethod == FillMethod::Radial360) Radial("", false, min, max, image.fillAmount, m, plain);
      else Fill(min, max, image.cornerRadius, m, plain);
      return;
    }
    DrawMetrics::SpriteSize size = metrics_.Sprite(id);
    // Nothing to draw, and a zero height would break the aspect division below.
    if (size.width <= 0 || size.height <= 0) return;
    if (image.preserveAspect) {
      float w = max.x - min.x, h = max.y - min.y, aspect = static_cast<float>(size.width) / size.height;
      // The largest size of the sprite's shape that fits, then centred. A 200 by 100 sprite in a
      // 100 by 100 box has aspect 2, so fw = min(100, 200) = 100 and fh = 50, leaving 25 free
      // above and below.
      float fw = std::min(w, h * aspect), fh = fw / aspect;
      Vec2 centre = (min + max) * 0.5f;
      min = {centre.x - fw / 2, centre.y - fh / 2};
      max = {centre.x + fw / 2, centre.y + fh / 2};
    }
    float fill = Clamp01(image.fillAmount);
    float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    switch (image.fillMethod) {
      case FillMethod::Horizontal:
        // Box and source shrink by the same share, so the picture is cropped and not squashed. At
        // 0.25 a sprite 200 wide shows its left 50 pixels in the left quarter.
        Picture(id, grey, min, {Lerp(min.x, max.x, fill), max.y}, {0, 0, w * fill, h}, m, tint);
        return;
      case FillMethod::Vertical:
        // The source starts lower by the missing share: at 0.25 a sprite 100 high is read from row
        // 75 down, matching the bottom quarter of the box.
        Picture(id, grey, {min.x, Lerp(max.y, min.y, fill)}, max, {0, h * (1 - fill), w, h * fill}, m, tint);
        return;
      case FillMethod::Radial360: Radial(id, grey, min, max, fill, m, tint); return;
      case FillMethod::None: break;
    }
    // Reached only without a fill method; filled images have returned above and are never sliced.
    if (size.slice > 0) {
      NineSlice(id, grey, size, min, max, m, tint);
      return;
    }
    Picture(id, grey, min, max, {0, 0, w, h}, m, tint);
  }

  // Placement follows the Text; the string may differ (input fields, captions).
  void Text(const engine::Text& text, const std::string& shown, Vec2 min, Vec2 max, const Affine& m) {
    float k = std::hypot(m.b, m.d);  // output pixels per canvas unit, vertically
    // k is a divisor below, so a matrix squashed flat is turned away first.
    if (shown.empty() || k < 1e-3f || text.color.a <= 0.002f || std::hypot(m.a, m.c) < 1e-3f) return;
    float boxW = (max.x - min.x) * k, boxH = (max.y - min.y) * k;
    // Measured at output size so the glyphs match the pixels they land on: font size 20 at k = 1.5
    // is measured at 30 pixels, and a run 90 pixels wide takes 60 units.
    TextRun run{shown, std::max(4, static_cast<int>(std::lround(text.fontSize * k))), text.bold,
                text.wrap ? std::max(1, static_cast<int>(boxW)) : 0, HorizontalOf(text.alignment), 0};
    Vec2 size = metrics_.TextSize(run);
    if (text.bestFit) {
      // Shrinks by a tenth, cut to a whole number, until the text fits or reaches 6 pixels: 35,
      // 31, 27, 24 and so on. The cut makes each step smaller, so the loop ends.
      for (; run.pixelSize > 6 && (size.y > boxH || size.x > boxW); size = metrics_.TextSize(run))
        run.pixelSize = std::max(6, static_cast<int>(run.pixelSize * 0.9f));
    }
    if (size.x <= 0 || size.y <= 0) return;
    float w = size.x / k, h = size.y / k;
    int vertical = VerticalOf(text.alignment);
    // Text still too big for its box sticks out on the side away from its alignment, or on both
    // sides when centred.
    float x = run.align == LineAlign::Left ? min.x : run.align == LineAlign::Right ? max.x - w : (min.x + max.x - w) / 2;
    float y = vertical < 0 ? min.y : vertical > 0 ? max.y - h : (min.y + max.y - h) / 2;
    if (text.outline.a > 0) {
      TextRun outlined = run;
      // A fourteenth of the glyph size, at least one pixel: 42 pixels give an outline of 3.
      outlined.outline = std::max(1, run.pixelSize / 14);
      // Outlined glyphs are wider; wrap them as wide again so both copies break at the same words.
      if (outlined.wrapWidth > 0) outlined.wrapWidth += 2 * outlined.outline;
      Vec2 ring = metrics_.TextSize(outlined);
      // The outline in local units. Moving the copy up and left by it centres the ring on the
      // plain glyphs, which are drawn afterwards and cover its middle.
      float o = outlined.outline / k;
      Color c = text.outline;
      // The outline fades along with its text.
      c.a *= text.color.a;
      TextPrimitive(outlined, {x - o, y - o}, {x - o + ring.x / k, y - o + ring.y / k}, m, c);
    }
    TextPrimitive(run, {x, y}, {x + w, y + h}, m, text.color);
  }

  void TextPrimitive(const TextRun& run, Vec2 min, Vec2 max, const Affine& m, Color colour) {
    if (colour.a <= 0.002f || max.x <= min.x || max.y <= min.y) return;
    Add(Primitive::Kind::Text, min, max, m, colour).run = run;
  }

  void InputField(const engine::InputField& field, bool hasImage, Vec2 min, Vec2 max, const Affine& m) {
    if (!hasImage) {
      Fill(min, max, 12, m, field.focused() ? Color::Rgb(0xf5c542) : kFieldBorder);
      Fill(min + Vec2{3, 3}, max - Vec2{3, 3}, 10, m, kFieldFace);
    }
    Vec2 inMin = min + Vec2{kFieldPadding, kFieldPadding * 0.5f}, inMax = max - Vec2{kFieldPadding, kFieldPadding * 0.5f};
    bool empty = field.text().empty();
    // The placeholder takes the text colour at 45 % of its alpha.
    Color colour = empty ? Color{field.textColor.r, field.textColor.g, field.textColor.b, field.textColor.a * 0.45f}
                         : field.textColor;
    engine::Text look = Label(field.fontSize, colour, field.multiLine ? TextAlign::TopLeft : TextAlign::Left, field.multiLine);
    float k = std::hypot(m.b, m.d);
    // Keep this the same formula as in Text, or the selection and caret drift away from the drawn
    // glyphs.
    int px = std::max(4, static_cast<int>(std::lround(field.fontSize * k)));
    if (field.focused() && !empty && !field.multiLine && k > 0 && field.selectionAnchor() != field.caret()) {
      // The caret may lie before or after the anchor, so the two are put in order first. The
      // highlight is added before the text and lies behind it.
      std::size_t from = std::min(field.caret(), field.selectionAnchor()), to = std::max(field.caret(), field.selectionAnchor());
      float x0 = inMin.x + metrics_.PrefixWidth(field.text(), from, px, false) / k;
      float x1 = inMin.x + metrics_.PrefixWidth(field.text(), to, px, false) / k;
      float mid = (inMin.y + inMax.y) / 2, half = field.fontSize * 0.62f;
      Fill({x0, mid - half}, {std::min(x1, inMax.x), mid + half}, 0, m, kSelection);
    }
    Text(look, empty ? field.placeholder : field.text(), inMin, inMax, m);
    // Lit for the first 0.55 of every second: on at 3.4, off at 3.7.
    bool caretOn = std::fmod(caretSeconds_, 1.0) < 0.55;
    if (field.focused() && caretOn && k > 0) {
      float x = inMin.x + metrics_.PrefixWidth(field.text(), field.caret(), px, false) / k;
      float mid = field.multiLine ? inMin.y + field.fontSize * 0.6f : (inMin.y + inMax.y) / 2;
      float half = field.fontSize * 0.55f;
      // Held at the inner right edge when the text before the caret is wider than the field.
      Fill({std::min(x, inMax.x), mid - half}, {std::min(x, inMax.x) + 3, mid + half}, 0, m, kCaret);
    }
  }

  void Toggle(const engine::Toggle& toggle, Vec2 min, Vec2 max, const Affine& m) {
    // The switch is always 1.8 times as wide as high, and the tighter side of the box sets its
    // size: 90 by 60 gives h = min(60, 50) = 50 and w = 90.
    float h = std::min(max.y - min.y, (max.x - min.x) / 1.8f), w = h * 1.8f;
    Vec2 centre = (min + max) * 0.5f;
    Vec2 tMin{centre.x - w / 2, centre.y - h / 2}, tMax{centre.x + w / 2, centre.y + h / 2};
    Color track = toggle.isOn() ? Color::Rgb(0x22c55e) : Color::Rgb(0x4b5563);
    if (!toggle.interactable) track.a = 0.5f;
    Fill(tMin, tMax, h / 2, m, track);
    // For h = 50 the knob is 40 across with a gap of 5 around it.
    float knob = h * 0.8f, inset = (h - knob) / 2;
    float kx = toggle.isOn() ? tMax.x - inset - knob : tMin.x + inset;
    // The knob's shadow, 2 units lower, goes in first so that the knob covers it.
    Fill({kx, tMin.y + inset + 2}, {kx + knob, tMin.y + inset + knob + 2}, knob / 2, m, {0, 0, 0, 0.25f});
    Fill({kx, tMin.y + inset}, {kx + knob, tMin.y + inset + knob}, knob / 2, m, Color::White());
  }

  void Dropdown(const engine::Dropdown& dropdown, bool hasImage, Vec2 min, Vec2 max, const Affine& m) {
    if (!hasImage) {
      Fill(min, max, 10, m, kFieldBorder);
      Fill(min + Vec2{3, 3}, max - Vec2{3, 3}, 8, m, kFieldFace);
    }
    // A layout that gives the dropdown its own label child shows the caption there.
    if (dropdown.gameObject().GetComponentInChildren<engine::Text>()) return;
    // A square of this side at the right end is kept for the arrow, and the caption's box stops
    // before it.
    float h = max.y - min.y;
    Text(Label(h * 0.42f, Color::Rgb(0x1f2937), TextAlign::Left, false), dropdown.CaptionText(),
         min + Vec2{kFieldPadding, 0}, max - Vec2{h, 0}, m);
    Text(Label(h * 0.36f, Color::Rgb(0x6b7280), TextAlign::Center, false), dropdown.expanded ? "\u25B2" : "\u25BC",
         {max.x - h, min.y}, max, m);
  }

  // The open list goes over everything else, unclipped.
  void DropdownList(const engine::Dropdown& dropdown) {
    Affine m = toOutput_ * dropdown.gameObject().WorldMatrix();
    int count = static_cast<int>(dropdown.options.size());
    // An empty list has no last row; count - 1 would be -1 below.
    if (count == 0) return;
    Vec2 first, last, unused;
    // The panel runs from the first row's upper left corner to the last row's lower right one;
    // unused takes the two corners not needed.
    DropdownRowRect(dropdown, 0, first, unused);
    DropdownRowRect(dropdown, count - 1, unused, last);
    Fill(first + Vec2{0, 8}, last + Vec2{0, 8}, 10, m, {0, 0, 0, 0.35f});
    Fill(first, last, 10, m, kFieldBorder);
    Fill(first + Vec2{3, 3}, last - Vec2{3, 3}, 8, m, kFieldFace);
    for (int i = 0; i < count; ++i) {
      Vec2 min, max;
      DropdownRowRect(dropdown, i, min, max);
      if (i == dropdown.value()) Fill(min + Vec2{6, 4}, max - Vec2{6, 4}, 6, m, Color::Rgb(0xf5c542, 0.45f));
      Text(Label((max.y - min.y) * 0.42f, Color::Rgb(0x1f2937), TextAlign::Left, false),
           dropdown.options[static_cast<std::size_t>(i)], min + Vec2{kFieldPadding, 0}, max, m);
    }
  }

  // Takes the world matrix only for the emitter's origin. Particle offsets are added to it in
  // world units, so the object's own rotation and scale do not turn or stretch them.
  void Particles(const engine::Particles& particles, const Affine& world) {
    if (!particles.IsAlive()) return;
    DrawMetrics::SpriteSize size = metrics_.Sprite(particles.sprite);
    if (size.width <= 0 || size.height <= 0) return;
    Vec2 origin = world.Apply({0, 0});
    float half = particles.particleSize / 2;
    PixelRect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    for (const auto& p : particles.live()) {
      float radians = p.rotation * std::numbers::pi_v<float> / 180.f;
      float cs = std::cos(radians), sn = std::sin(radians);
      Vec2 at = origin + p.position;
      // Alpha is 1 - life squared, so a particle stays bright for long and fades fast at the end:
      // 0.75 at half its life. A lifetime of 0 counts as fully aged, which avoids the division and
      // draws nothing.
      float life = particles.lifetime > 0 ? Clamp01(p.age / particles.lifetime) : 1;
      Picture(particles.sprite, false, {-half, -half}, {half, half}, whole, toOutput_ * Affine{cs, -sn, at.x, sn, cs, at.y},
              {1, 1, 1, 1 - life * life});
    }
  }

  // The chart's layout: its triangles, one primitive per run of one colour, then its labels.
  void Chart(const engine::Chart& chart, Vec2 min, Vec2 max, const Affine& m) {
    ChartLayout layout = LayoutChart(chart, {min, max});
    const auto& vertices = layout.triangles;
    // Every three vertices form a triangle, coloured by its first vertex. Only neighbours of equal
    // colour are joined, which keeps the painting order: red, red, blue gives one primitive of 6
    // points and one of 3.
    for (std::size_t start = 0; start + 3 <= vertices.size();) {
      Color colour = vertices[start].color;
      std::size_t end = start + 3;
      while (end + 3 <= vertices.size() && vertices[end].color == colour) end += 3;
      if (colour.a > 0.002f) {
        // The bounds given are the whole chart's; OutputBounds goes by the points for triangles.
        Primitive& p = Add(Primitive::Kind::Triangles, min, max, m, colour);
        for (std::size_t i = start; i < end; ++i) p.points.push_back(vertices[i].position);
      }
      start = end;
    }
    for (const auto& label : layout.labels) {
      engine::Text look = Label(chart.fontSize, label.color, label.align, false);
      Text(look, label.text, label.box.min, label.box.max, m);
    }
  }

  Affine toOutput_;
  DrawMetrics& metrics_;
  double caretSeconds_;
  std::optional<PixelRect> clip_;
  std::vector<Primitive> out_;
};

}  // namespace

// caretSeconds only drives the caret's blinking; the rest of the picture does not depend on it.
std::vector<Primitive> ScenePrimitives(const Affine& toOutput, DrawMetrics& metrics, double caretSeconds) {
  return Builder(toOutput, metrics, caretSeconds).Build();
}

}  // namespace engine
