// Drawing the draw list: textured quads through any affine transform, nine-slice panels,
// fills, pictures and texts.
#include "engine/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Button.h"
#include "engine/Chart.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Particles.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/sdl/ArtLibrary.h"
#include "engine/sdl/DropdownList.h"
#include "engine/sdl/Painter.h"

namespace engine::sdl {
namespace {

const Color kBackdrop = Color::Rgb(0x0b1020);

SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color Greyed(Color c) {
  float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {Lerp(c.r, grey, 0.8f) * 0.8f, Lerp(c.g, grey, 0.8f) * 0.8f, Lerp(c.b, grey, 0.8f) * 0.8f, c.a};
}

SDL_Surface* GreyCopy(SDL_Surface* source) {
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) return nullptr;
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch);
    for (int x = 0; x < copy->w; ++x) {
      std::uint32_t p = row[x];
      Color c = Greyed({((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f, 1});
      SDL_Color s = ToSdl(c);
      row[x] = (p & 0xff000000u) | std::uint32_t(s.r) << 16 | std::uint32_t(s.g) << 8 | s.b;
    }
  }
  return copy;
}

bool Opaque(SDL_Surface* surface) {
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// Multiplies the pixels by a colour, as a texture's colour and alpha modulation would.
void Tint(SDL_Surface* surface, SDL_Color tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      std::uint32_t p = row[x];
      auto mul = [](std::uint32_t v, std::uint32_t m) { return (v * m + 127) / 255; };
      row[x] = mul(p >> 24, tint.a) << 24 | mul((p >> 16) & 0xff, tint.r) << 16 | mul((p >> 8) & 0xff, tint.g) << 8 |
               mul(p & 0xff, tint.b);
    }
  }
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

constexpr unsigned kScaledKeepFrames = 120;

// The point where a ray from the centre of a half-size box leaves it.
Vec2 BoxExit(Vec2 centre, Vec2 half, float radians) {
  Vec2 dir{std::sin(radians), -std::cos(radians)};
  float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f;
  float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f;
  return centre + dir * std::min(tx, ty);
}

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
  for (int level = 0; up && level < 2; ++level, up = up->parent())
    if (auto* toggle = up->GetComponent<Toggle>()) return !toggle->isOn();
  return false;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, ArtLibrary& art, Fonts& fonts, SDL_Surface* softwareTarget)
    : renderer_(renderer),
      art_(art),
      text_(renderer, fonts, IsSoftware(renderer)),
      software_(IsSoftware(renderer)),
      target_(software_ ? softwareTarget : nullptr) {}

SceneRenderer::~SceneRenderer() {
  for (auto& [id, t] : sprites_) {
    SDL_DestroyTexture(t.normal);
    SDL_DestroyTexture(t.grey);
  }
  SDL_DestroyTexture(white_);
  SDL_DestroyTexture(round_);
  for (auto& [texture, surface] : ownedSources_) SDL_FreeSurface(surface);
  for (auto& [key, scaled] : scaled_) {
    SDL_DestroyTexture(scaled.texture);
    SDL_FreeSurface(scaled.surface);
  }
}

SDL_Texture* SceneRenderer::Keep(SDL_Surface* surface, bool owned) {
  SDL_Texture* texture = Upload(renderer_, surface);
  if (!texture || !software_) {
    if (owned) SDL_FreeSurface(surface);
    return texture;
  }
  (owned ? ownedSources_ : sources_)[texture] = surface;
  return texture;
}

const SceneRenderer::Scaled* SceneRenderer::ScaledCopy(SDL_Texture* texture, const SDL_Rect& source, int width,
                                                       int height, SDL_Color tint) {
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  ScaledKey key{texture, source.x, source.y, source.w, source.h, width, height,
                static_cast<std::uint32_t>(tint.r << 24 | tint.g << 16 | tint.b << 8 | tint.a), mode};
  if (auto it = scaled_.find(key); it != scaled_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  SDL_Surface* original = text_.SourceOf(texture);
  for (auto* sources : {&sources_, &ownedSources_})
    if (auto it = sources->find(texture); !original && it != sources->end()) original = it->second;
  if (!original || width <= 0 || height <= 0 || width * height > 1 << 22) return nullptr;
  SDL_Surface* resized = NewArgbSurface(width, height);
  SDL_Rect src = source;
  Scaled copy{nullptr, nullptr, frame_};
  if (resized && SDL_SoftStretchLinear(original, &src, resized, nullptr) == 0) {
    Tint(resized, tint);
    if (target_) {
      // Run-length encoded copies blit their opaque runs as plain copies.
      SDL_SetSurfaceBlendMode(resized, mode);
      SDL_SetSurfaceRLE(resized, 1);
      copy.surface = resized;
      resized = nullptr;
    } else if ((copy.texture = Upload(renderer_, resized))) {
      SDL_SetTextureBlendMode(copy.texture, mode);
    }
  }
  SDL_FreeSurface(resized);
  return &(scaled_[key] = copy);
}

void SceneRenderer::TrimScaled() {
  ++frame_;
  std::erase_if(scaled_, [&](auto& pair) {
    if (frame_ - pair.second.lastUsed < kScaledKeepFrames) return false;
    SDL_DestroyTexture(pair.second.texture);
    SDL_FreeSurface(pair.second.surface);
    return true;
  });
}

SDL_Texture* SceneRenderer::SpriteTexture(const std::string& id, bool grey, int* slice, SDL_Point* size, bool* opaque) {
  auto it = sprites_.find(id);
  if (it == sprites_.end()) {
    const Sprite& sprite = art_.Get(id);
    SpriteTextures t;
    t.normal = Keep(sprite.surface, false);
    t.slice = sprite.slice;
    if (sprite.surface) {
      t.size = {sprite.surface->w, sprite.surface->h};
      t.opaque = Opaque(sprite.surface);
    }
    it = sprites_.emplace(id, t).first;
  }
  SpriteTextures& t = it->second;
  if (grey && !t.grey) {
    t.grey = Keep(GreyCopy(art_.Get(id).surface), true);
  }
  *slice = t.slice;
  *size = t.size;
  if (opaque) *opaque = t.opaque;
  return grey ? t.grey : t.normal;
}

SDL_Texture* SceneRenderer::WhiteTexture() {
  if (!white_) {
    SDL_Surface* s = NewArgbSurface(4, 4);
    SDL_FillRect(s, nullptr, 0xffffffffu);
    white_ = Keep(s, true);
  }
  return white_;
}

SDL_Texture* SceneRenderer::RoundTexture() {
  if (!round_) {
    SDL_Surface* s = NewArgbSurface(128, 128);
    Painter(s, nullptr).Fill(Shape::Circle(64, 64, 64), Solid(Color::White()));
    round_ = Keep(s, true);
  }
  return round_;
}

void SceneRenderer::DrawQuad(SDL_Texture* texture, const Quad& q, const Affine& m, Color colour) {
  if (!texture || colour.a <= 0.002f || q.max.x <= q.min.x || q.max.y <= q.min.y) return;
  SDL_Color c = ToSdl(colour);
  if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    SDL_FRect dst{m.a * q.min.x + m.tx, m.d * q.min.y + m.ty, m.a * (q.max.x - q.min.x), m.d * (q.max.y - q.min.y)};
    SDL_Rect src{static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
                 std::max(1, static_cast<int>(std::lround(q.source.w))), std::max(1, static_cast<int>(std::lround(q.source.h)))};
    if (software_) {
      // Software scaling is slow per pixel: blit a copy made once at the drawn size instead.
      SDL_Rect whole{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                     static_cast<int>(std::lround(dst.x + dst.w)) - static_cast<int>(std::lround(dst.x)),
                     static_cast<int>(std::lround(dst.y + dst.h)) - static_cast<int>(std::lround(dst.y))};
      // The tint is baked into the copy too: modulated blits take SDL's slow path.
      bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
      const Scaled* copy = target_ || whole.w != src.w || whole.h != src.h || tinted
                               ? ScaledCopy(texture, src, whole.w, whole.h, c)
                               : nullptr;
      if (copy && copy->surface) {
        SDL_RenderFlush(renderer_);  // keep the order of queued drawing and direct blits
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        SDL_SetClipRect(target_, SDL_RectEmpty(&clip) ? nullptr : &clip);
        SDL_BlitSurface(copy->surface, nullptr, target_, &whole);
        return;
      }
      if (copy && copy->texture) {
        texture = copy->texture;
        src = {0, 0, whole.w, whole.h};
        dst = {static_cast<float>(whole.x), static_cast<float>(whole.y), static_cast<float>(whole.w), static_cast<float>(whole.h)};
        c = {255, 255, 255, 255};
      }
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  float sx = std::hypot(m.a, m.c), sy = std::hypot(m.b, m.d);
  if (std::abs(m.a * m.b + m.c * m.d) < 1e-4f * sx * sy && sx > 0 && sy > 0) {
    // Rotation and scale (the flip squeeze included) without shear: one rotated copy.
    bool mirrored = m.a * m.d - m.b * m.c < 0;
    Vec2 centre = m.Apply((q.min + q.max) * 0.5f);
    float w = (q.max.x - q.min.x) * sx, h = (q.max.y - q.min.y) * sy;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    SDL_Rect src{static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
                 std::max(1, static_cast<int>(std::lround(q.source.w))), std::max(1, static_cast<int>(std::lround(q.source.h)))};
    // With a mirror the x axis is flipped first, so the angle comes from the flipped column.
    double degrees = std::atan2(mirrored ? -m.c : m.c, mirrored ? -m.a : m.a) * 180.0 / std::numbers::pi;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return;
  }
  int tw = 1, th = 1;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  float u0 = q.source.x / tw, v0 = q.source.y / th, u1 = (q.source.x + q.source.w) / tw, v1 = (q.source.y + q.source.h) / th;
  Vec2 corners[4] = {m.Apply(q.min), m.Apply({q.max.x, q.min.y}), m.Apply(q.max), m.Apply({q.min.x, q.max.y})};
  SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, uv[i]};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void SceneRenderer::DrawNineSlice(SDL_Texture* texture, SDL_Point size, float sourceBorder, Vec2 min, Vec2 max,
                                  float border, const Affine& m, Color colour) {
  float b = std::min({border, (max.x - min.x) / 2, (max.y - min.y) / 2});
  float sx[4] = {0, sourceBorder, size.x - sourceBorder, static_cast<float>(size.x)};
  float sy[4] = {0, sourceBorder, size.y - sourceBorder, static_cast<float>(size.y)};
  // A source without a middle still needs one pixel to stretch.
  if (sx[2] - sx[1] < 1) sx[1] = size.x / 2.f - 0.5f, sx[2] = size.x / 2.f + 0.5f;
  if (sy[2] - sy[1] < 1) sy[1] = size.y / 2.f - 0.5f, sy[2] = size.y / 2.f + 0.5f;
  float dx[4] = {min.x, min.x + b, max.x - b, max.x};
  float dy[4] = {min.y, min.y + b, max.y - b, max.y};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      DrawQuad(texture,
               {{dx[col], dy[row]}, {dx[col + 1], dy[row + 1]},
                {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]}},
               m, colour);
}

void SceneRenderer::DrawRadial(SDL_Texture* texture, Vec2 min, Vec2 max, float amount, const Affine& m, Color colour) {
  amount = Clamp01(amount);
  if (amount <= 0 || colour.a <= 0) return;
  const float full = 2 * std::numbers::pi_v<float>;
  Vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  float corner = std::atan2(half.x, half.y);
  std::vector<float> angles{0};
  for (float a : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner, full - corner})
    if (a < amount * full) angles.push_back(a);
  angles.push_back(amount * full);
  SDL_Color c = ToSdl(colour);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  auto vertex = [&](Vec2 local) {
    Vec2 out = m.Apply(local);
    // SDL rejects texture coordinates even a rounding error outside 0..1.
    return SDL_Vertex{{out.x, out.y}, c,
                      {Clamp01((local.x - min.x) / (max.x - min.x)), Clamp01((local.y - min.y) / (max.y - min.y))}};
  };
  std::vector<SDL_Vertex> vertices{vertex(centre)};
  for (float a : angles) vertices.push_back(vertex(BoxExit(centre, half, a)));
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SceneRenderer::DrawPlainRect(Vec2 min, Vec2 max, float radius, const Affine& m, Color colour) {
  SDL_Color c = ToSdl(colour);
  if (radius <= 0 && c.a == 255 && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    // Opaque fills are plain memory writes; translucent ones blend faster as a tinted texture.
    SDL_FRect rect{m.a * min.x + m.tx, m.d * min.y + m.ty, m.a * (max.x - min.x), m.d * (max.y - min.y)};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  if (radius <= 0) {
    DrawQuad(WhiteTexture(), {min, max, {1, 1, 2, 2}}, m, colour);
    return;
  }
  DrawNineSlice(RoundTexture(), {128, 128}, 64, min, max, radius, m, colour);
}

void SceneRenderer::SetClip(const DrawItem& item) {
  SDL_Rect rect = canvasRect_;
  if (item.clip) {
    Vec2 a = viewport_.ToOutput(item.clip->min), b = viewport_.ToOutput(item.clip->max);
    SDL_Rect clip{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                  static_cast<int>(std::ceil(b.x - a.x)), static_cast<int>(std::ceil(b.y - a.y))};
    if (!SDL_IntersectRect(&clip, &canvasRect_, &rect)) rect = {0, 0, 0, 0};
  }
  SDL_Rect current;
  SDL_RenderGetClipRect(renderer_, &current);
  if (!SDL_RectEquals(&current, &rect)) SDL_RenderSetClipRect(renderer_, &rect);
}

void SceneRenderer::Draw(Vec2 outputSize) {
  viewport_ = CanvasViewport::For(outputSize);
  Vec2 a = viewport_.ToOutput({0, 0}), b = viewport_.ToOutput(CanvasViewport::kReference);
  SDL_Rect canvas{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                  static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
  SDL_Rect output{0, 0, static_cast<int>(outputSize.x), static_cast<int>(outputSize.y)};
  if (!SDL_IntersectRect(&canvas, &output, &canvasRect_)) canvasRect_ = output;

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color backdrop = ToSdl(kBackdrop);
  bool bars = !SDL_RectEquals(&canvasRect_, &output);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, bars ? 0 : backdrop.r, bars ? 0 : backdrop.g, bars ? 0 : backdrop.b, 255);
  SDL_RenderClear(renderer_);
  if (bars) {
    SDL_SetRenderDrawColor(renderer_, backdrop.r, backdrop.g, backdrop.b, 255);
    SDL_RenderFillRect(renderer_, &canvasRect_);
  }
  SDL_RenderSetClipRect(renderer_, &canvasRect_);

  Affine toOutput = viewport_.Matrix();
  for (const DrawItem& item : CollectDrawList()) {
    if (HiddenCheckmark(*item.object)) continue;
    SetClip(item);
    DrawItemContent(item, toOutput * item.world);
  }
  SDL_RenderSetClipRect(renderer_, &canvasRect_);
  if (Dropdown* open = ExpandedDropdown()) DrawDropdownList(*open);
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
  TrimScaled();
}

void SceneRenderer::DrawItemContent(const DrawItem& item, const Affine& m) {
  GameObject& o = *item.object;
  Vec2 min = o.transform.RectMin(), max = o.transform.RectMax();
  auto* image = o.GetComponent<Image>();
  if (image) DrawImage(*image, o.GetComponent<Button>(), min, max, m);
  if (auto* field = o.GetComponent<InputField>()) DrawInputField(*field, image != nullptr, min, max, m);
  else if (auto* text = o.GetComponent<Text>()) DrawText(*text, text->text, min, max, m);
  if (auto* toggle = o.GetComponent<Toggle>(); toggle && !image && o.childCount() == 0) DrawToggle(*toggle, min, max, m);
  if (auto* dropdown = o.GetComponent<Dropdown>()) DrawDropdown(*dropdown, image != nullptr, min, max, m);
  if (auto* particles = o.GetComponent<Particles>()) DrawParticles(*particles, item.world);
  if (auto* chart = o.GetComponent<Chart>()) DrawChart(*chart, min, max, m);
}

void SceneRenderer::DrawImage(const Image& image, const Button* button, Vec2 min, Vec2 max, const Affine& m) {
  std::string id = image.sprite;
  Color tint = image.color;
  bool grey = false;
  if (button) {
    if (!button->normalSprite.empty()) id = button->normalSprite;
    if (!button->interactable) {
      if (button->disabledSprite.empty()) grey = true;
      else id = button->disabledSprite;
    } else if (button->pressed) {
      if (button->pressedSprite.empty()) tint = {tint.r * 0.72f, tint.g * 0.72f, tint.b * 0.72f, tint.a};
      else id = button->pressedSprite;
    }
  }
  if (id.empty()) {
    if (image.fillMethod == FillMethod::Horizontal) max.x = Lerp(min.x, max.x, Clamp01(image.fillAmount));
    if (image.fillMethod == FillMethod::Vertical) min.y = Lerp(max.y, min.y, Clamp01(image.fillAmount));
    if (image.fillMethod == FillMethod::Radial360) {
      DrawRadial(WhiteTexture(), min, max, image.fillAmount, m, grey ? Greyed(tint) : tint);
      return;
    }
    DrawPlainRect(min, max, image.cornerRadius, m, grey ? Greyed(tint) : tint);
    return;
  }
  int slice = 0;
  SDL_Point size{0, 0};
  bool opaque = false;
  SDL_Texture* texture = SpriteTexture(id, grey, &slice, &size, &opaque);
  if (!texture || size.x <= 0 || size.y <= 0) return;
  SDL_SetTextureBlendMode(texture, opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (image.preserveAspect) {
    float w = max.x - min.x, h = max.y - min.y, aspect = static_cast<float>(size.x) / size.y;
    float fw = std::min(w, h * aspect), fh = fw / aspect;
    Vec2 centre = (min + max) * 0.5f;
    min = {centre.x - fw / 2, centre.y - fh / 2};
    max = {centre.x + fw / 2, centre.y + fh / 2};
  }
  float fill = Clamp01(image.fillAmount);
  SDL_FRect whole{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  switch (image.fillMethod) {
    case FillMethod::Horizontal:
      DrawQuad(texture, {min, {Lerp(min.x, max.x, fill), max.y}, {0, 0, whole.w * fill, whole.h}}, m, tint);
      return;
    case FillMethod::Vertical:
      DrawQuad(texture, {{min.x, Lerp(max.y, min.y, fill)}, max, {0, whole.h * (1 - fill), whole.w, whole.h * fill}}, m, tint);
      return;
    case FillMethod::Radial360: DrawRadial(texture, min, max, fill, m, tint); return;
    case FillMethod::None: break;
  }
  if (slice > 0) {
    DrawNineSlice(texture, size, static_cast<float>(slice), min, max, static_cast<float>(slice), m, tint);
    return;
  }
  DrawQuad(texture, {min, max, whole}, m, tint);
}

void SceneRenderer::DrawText(const Text& text, const std::string& shown, Vec2 min, Vec2 max, const Affine& m) {
  float k = std::hypot(m.b, m.d);  // output pixels per canvas unit, vertically
  if (shown.empty() || k < 1e-3f || text.color.a <= 0.002f || std::hypot(m.a, m.c) < 1e-3f) return;
  float boxW = (max.x - min.x) * k, boxH = (max.y - min.y) * k;
  TextKey key{shown, std::max(4, static_cast<int>(std::lround(text.fontSize * k))), text.bold,
              text.wrap ? std::max(1, static_cast<int>(boxW)) : 0, HorizontalOf(text.alignment), 0};
  if (text.bestFit) {
    for (SDL_Point s = text_.Measure(key); key.pixelSize > 6 && (s.y > boxH || s.x > boxW); s = text_.Measure(key))
      key.pixelSize = std::max(6, static_cast<int>(key.pixelSize * 0.9f));
  }
  const TextTexture& rendered = text_.Get(key);
  if (!rendered.texture) return;
  float w = rendered.width / k, h = rendered.height / k;
  LineAlign h_align = key.align;
  int v_align = VerticalOf(text.alignment);
  float x = h_align == LineAlign::Left ? min.x : h_align == LineAlign::Right ? max.x - w : (min.x + max.x - w) / 2;
  float y = v_align < 0 ? min.y : v_align > 0 ? max.y - h : (min.y + max.y - h) / 2;
  if (text.outline.a > 0) {
    TextKey outlined = key;
    outlined.outline = std::max(1, key.pixelSize / 14);
    // Outlined glyphs are wider; wrap them as wide again so both copies break at the same words.
    if (outlined.wrapWidth > 0) outlined.wrapWidth += 2 * outlined.outline;
    const TextTexture& ring = text_.Get(outlined);
    float o = outlined.outline / k;
    Color c = text.outline;
    c.a *= text.color.a;
    DrawQuad(ring.texture, {{x - o, y - o}, {x - o + ring.width / k, y - o + ring.height / k},
                            {0, 0, static_cast<float>(ring.width), static_cast<float>(ring.height)}}, m, c);
  }
  DrawQuad(rendered.texture,
           {{x, y}, {x + w, y + h}, {0, 0, static_cast<float>(rendered.width), static_cast<float>(rendered.height)}}, m,
           text.color);
}

}  // namespace engine::sdl
