// Drawing primitives: textured quads through any affine transform, nine-slice rounded fills,
// radial fills, texts and plain triangles, and the picture and text sizes the engine asks for.
#include "engine/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/NineSlice.h"
#include "engine/Occlusion.h"
#include "engine/ScenePrimitives.h"
#include "engine/sdl/ArtLibrary.h"
#include "engine/sdl/Painter.h"

namespace engine::sdl {
namespace {

// Paints a frame's primitives with SDL and keeps the textures they need. Draw fits the canvas into
// the output, paints the backdrop and sends the primitives in order through DrawExposed, which
// narrows the clip to what shows, and DrawPrimitive, which picks the drawing method. Pictures,
// texts and nine-slice pieces end in DrawQuad, which chooses the SDL call by the transform. On a
// software renderer the source surfaces are kept as well, so that ScaledCopy can make resized,
// tinted copies; each Draw ends by dropping the ones long unused.
const Color kBackdrop = Color::Rgb(0x0b1020);

SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Converts to ARGB8888 first so that each pixel can be read as one 32-bit word. The caller owns
// the copy, which is null when the conversion fails.
SDL_Surface* GreyCopy(SDL_Surface* source) {
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) return nullptr;
  for (int y = 0; y < copy->h; ++y) {
    // Rows are found by the pitch in bytes, since a row may be padded beyond its width.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch);
    for (int x = 0; x < copy->w; ++x) {
      std::uint32_t p = row[x];
      Color c = Greyed({((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f, 1});
      SDL_Color s = ToSdl(c);
      // The source's alpha bits stay as they were, so soft edges survive the greying.
      row[x] = (p & 0xff000000u) | std::uint32_t(s.r) << 16 | std::uint32_t(s.g) << 8 | s.b;
    }
  }
  return copy;
}

// Whether every pixel of `surface` in [x0, x1) x [y0, y1) has full alpha.
bool Opaque(SDL_Surface* surface, int x0, int y0, int x1, int y1) {
  // Any other format counts as not opaque: the pixel test below reads alpha from the top byte, and
  // a false answer only costs blending.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = x0; x < x1; ++x)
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
  // Full white changes nothing, so the walk over the pixels is skipped.
  if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      std::uint32_t p = row[x];
      // Adding 127 rounds to the nearest value: 150 times 200 gives 118, where plain division
      // would give 117. A factor of 255 leaves the value as it is.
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

// How many frames old the last use of a scaled copy may get before TrimScaled drops it.
constexpr unsigned kScaledKeepFrames = 120;

// The point where a ray from the centre of a half-size box leaves it.
Vec2 BoxExit(Vec2 centre, Vec2 half, float radians) {
  // Angles run clockwise from straight up, with y growing downwards: 0 points to (0, -1) and a
  // quarter turn to (1, 0).
  Vec2 dir{std::sin(radians), -std::cos(radians)};
  // A ray parallel to a side never meets it; the huge distance avoids a division by zero and lets
  // the other side win the minimum.
  float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f;
  float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f;
  return centre + dir * std::min(tx, ty);
}

}  // namespace

// Members are initialised in the order of their declaration, so software_ must stay declared
// before target_, which reads it. A hardware renderer ignores the given surface.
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
  // Only owned surfaces are freed; those in sources_ belong to the art library.
  for (auto& [texture, surface] : ownedSources_) SDL_FreeSurface(surface);
  for (auto& [key, scaled] : scaled_) {
    SDL_DestroyTexture(scaled.texture);
    SDL_FreeSurface(scaled.surface);
  }
}

// Uploads a surface and settles who frees it. An owned one is freed at once unless a software
// renderer needs it as the source of scaled copies; then it lives until the destructor. One that
// is not owned is never freed here, and must outlive its entry in sources_.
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
  // The blend mode is part of the key because DrawPrimitive may switch it between draws, and each
  // copy has its mode fixed when it is made.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  ScaledKey key{texture, source.x, source.y, source.w, source.h, width, height,
                static_cast<std::uint32_t>(tint.r << 24 | tint.g << 16 | tint.b << 8 | tint.a), mode};
  if (auto it = scaled_.find(key); it != scaled_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  // Text textures have their pixels in text_, sprites and the built-in shapes in the two maps
  // here.
  SDL_Surface* original = text_.SourceOf(texture);
  for (auto* sources : {&sources_, &ownedSources_})
    if (auto it = sources->find(texture); !original && it != sources->end()) original = it->second;
  // Copies are limited to 4194304 pixels, which 2048 by 2048 just reaches. On null, DrawQuad lets
  // the renderer scale the texture itself.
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
      // The copy now owns the surface; clearing the pointer keeps the free below from destroying
      // it.
      resized = nullptr;
    } else if ((copy.texture = Upload(renderer_, resized))) {
      SDL_SetTextureBlendMode(copy.texture, mode);
    }
  }
  SDL_FreeSurface(resized);
  // A failed stretch is stored too, as an empty copy, so it is not tried again on every frame;
  // DrawQuad then falls back to the plain texture.
  return &(scaled_[key] = copy);
}

void SceneRenderer::TrimScaled() {
  // The counter moves first, so a copy used in the Draw just ending has age 1. It is dropped at
  // age 120, after 119 more draws without use.
  ++frame_;
  std::erase_if(scaled_, [&](auto& pair) {
    if (frame_ - pair.second.lastUsed < kScaledKeepFrames) return false;
    SDL_DestroyTexture(pair.second.texture);
    SDL_FreeSurface(pair.second.surface);
    return true;
  });
}

// Builds the entry on the first request for an id and keeps it, even when the sprite has no
// surface, so the pixel scan for opacity runs once per sprite.
SceneRenderer::SpriteTextures& SceneRenderer::SpriteEntry(const std::string& id) {
  auto it = sprites_.find(id);
  if (it == sprites_.end()) {
    const sdl::Sprite& sprite = art_.Get(id);
    SpriteTextures t;
    t.normal = Keep(sprite.surface, false);
    t.slice = sprite.slice;
    if (sprite.surface) {
      t.size = {sprite.surface->w, sprite.surface->h};
      int w = sprite.surface->w, h = sprite.surface->h, s = sprite.slice;
      t.opaque = Opaque(sprite.surface, 0, 0, w, h);
      // The part known to hide what lies beneath it: the whole sprite, or else just the centre
      // within the slice borders, as corners are often see-through. A 100 by 60 sprite with slice
      // 20 gives x 20, y 20, width 60, height 20.
      if (t.opaque)
        t.opaqueInside = {0, 0, static_cast<float>(w), static_cast<float>(h)};
      else if (s > 0 && 2 * s < w && 2 * s < h && Opaque(sprite.surface, s, s, w - s, h - s))
        t.opaqueInside = {static_cast<float>(s), static_cast<float>(s), static_cast<float>(w - 2 * s), static_cast<float>(h - 2 * s)};
    }
    it = sprites_.emplace(id, t).first;
  }
  return it->second;
}

SDL_Texture* SceneRenderer::SpriteTexture(const std::string& id, bool grey) {
  SpriteTextures& t = SpriteEntry(id);
  // The grey version is made on the first request, so sprites never shown grey cost nothing extra.
  if (grey && !t.grey) t.grey = Keep(GreyCopy(art_.Get(id).surface), true);
  return grey ? t.grey : t.normal;
}

DrawMetrics::SpriteSize SceneRenderer::Sprite(const std::string& id) {
  const SpriteTextures& t = SpriteEntry(id);
  if (!t.normal) return {};
  return {t.size.x, t.size.y, t.slice};
}

Vec2 SceneRenderer::TextSize(const TextRun& run) {
  const TextTexture& rendered = text_.Get(run);
  if (!rendered.texture) return {};
  return {static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
}

float SceneRenderer::PrefixWidth(const std::string& text, std::size_t bytes, int pixelSize, bool bold) {
  return static_cast<float>(text_.PrefixWidth(text, bytes, pixelSize, bold));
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

// Draws one textured rectangle in one of three ways: a straight copy when the transform only moves
// and scales, a rotated copy when its axes stay perpendicular, and two triangles for anything
// sheared.
void SceneRenderer::DrawQuad(SDL_Texture* texture, const Quad& q, const Affine& m, Color colour) {
  // An alpha of 0.002 is about half of one step in 255, so nothing visible is lost. Empty quads,
  // such as a nine-slice without a middle, stop here too.
  if (!texture || colour.a <= 0.002f || q.max.x <= q.min.x || q.max.y <= q.min.y) return;
  SDL_Color c = ToSdl(colour);
  if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    SDL_FRect dst{m.a * q.min.x + m.tx, m.d * q.min.y + m.ty, m.a * (q.max.x - q.min.x), m.d * (q.max.y - q.min.y)};
    // The source is rounded to whole pixels but kept at least 1 wide and high, so that a thin
    // piece does not vanish.
    SDL_Rect src{static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
                 std::max(1, static_cast<int>(std::lround(q.source.w))), std::max(1, static_cast<int>(std::lround(q.source.h)))};
    // The edges are rounded, not the size, so that neighbours meet without a gap: from 10.4 with
    // width 10.3, the quad covers 10 to 21, and one starting at 20.7 begins at 21.
    if (software_) {
      // Software scaling is slow per pixel: blit a copy made once at the drawn size instead.
      SDL_Rect whole{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                     static_cast<int>(std::lround(dst.x + dst.w)) - static_cast<int>(std::lround(dst.x)),
                     static_cast<int>(std::lround(dst.y + dst.h)) - static_cast<int>(std::lround(dst.y))};
      // The tint is baked into the copy too: modulated blits take SDL's slow path.
      bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
      // With a target surface each quad tries to go through a copy; otherwise only a resized or
      // tinted one does, since drawing at source size in plain white needs no preparation.
      const Scaled* copy = target_ || whole.w != src.w || whole.h != src.h || tinted
                               ? ScaledCopy(texture, src, whole.w, whole.h, c)
                               : nullptr;
      if (copy && copy->surface) {
        SDL_RenderFlush(renderer_);  // keep the order of queued drawing and direct blits
        // A direct blit bypasses the renderer's clip, so it is carried over to the surface. SDL
        // reports an empty rectangle when no clip is set, which means the whole target.
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        SDL_SetClipRect(target_, SDL_RectEmpty(&clip) ? nullptr : &clip);
        SDL_BlitSurface(copy->surface, nullptr, target_, &whole);
        return;
      }
      if (copy && copy->texture) {
        // The copy already has the final size and tint, so all of it is drawn at whole pixels in
        // plain white; keeping the colour would tint it twice.
        texture = copy->texture;
        src = {0, 0, whole.w, whole.h};
        dst = {static_cast<float>(whole.x), static_cast<float>(whole.y), static_cast<float>(whole.w), static_cast<float>(whole.h)};
        c = {255, 255, 255, 255};
      }
    }
    // Modulation stays on a shared texture between draws, so it is set each time, even for white.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  // The lengths of the transformed x and y axes, which are the scales along them.
  float sx = std::hypot(m.a, m.c), sy = std::hypot(m.b, m.d);
  // A dot product near zero, measured against both lengths, means the axes are still
  // perpendicular.
  if (std::abs(m.a * m.b + m.c * m.d) < 1e-4f * sx * sy && sx > 0 && sy > 0) {
    // Rotation and scale (the flip squeeze included) without shear: one rotated copy.
    bool mirrored = m.a * m.d - m.b * m.c < 0;
    // SDL turns the picture about the centre of its destination, so the scaled but unturned
    // rectangle is laid around the transformed centre.
    Vec2 centre = m.Apply((q.min + q.max) * 0.5f);
    float w = (q.max.x - q.min.x) * sx, h = (q.max.y - q.min.y) * sy;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    SDL_Rect src{static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
                 std::max(1, static_cast<int>(std::lround(q.source.w))), std::max(1, static_cast<int>(std::lround(q.source.h)))};
    // With a mirror the x axis is flipped first, so the angle comes from the flipped column.
    double degrees = std::atan2(mirrored ? -m.c : m.c, mirrored ? -m.a : m.a) * 180.0 / std::numbers::pi;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // A plain left-right mirror, a = -1 and d = 1, gives angle 0 and only the flip. A quarter
    // turn, b = -1 and c = 1, gives 90 degrees, clockwise on screen.
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return;
  }
  int tw = 1, th = 1;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // The tint travels in the vertices here, so modulation left by an earlier draw is reset.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  // Geometry takes texture coordinates as fractions of the size, unlike the pixel rectangles
  // above. The sizes start at 1, so a failed query cannot divide by zero.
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
  for (const SlicePiece& piece : NineSlice(static_cast<float>(size.x), static_cast<float>(size.y), sourceBorder, min,
                                           max, border))
    DrawQuad(texture, {piece.min, piece.max, {piece.source.x, piece.source.y, piece.source.w, piece.source.h}}, m, colour);
}

// Fills a share of the rectangle clockwise from the top, as a fan of triangles around its centre.
// An amount of 0.25 on a square gives rim points at 0, 45 and 90 degrees, hence two triangles.
void SceneRenderer::DrawRadial(SDL_Texture* texture, Vec2 min, Vec2 max, float amount, const Affine& m, Color colour) {
  amount = Clamp01(amount);
  if (amount <= 0 || colour.a <= 0) return;
  const float full = 2 * std::numbers::pi_v<float>;
  Vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  // The angle from straight up to the top right corner: 45 degrees for a square, about 63 for a
  // box twice as wide as high.
  float corner = std::atan2(half.x, half.y);
  std::vector<float> angles{0};
  // Each corner the sweep has passed needs its own rim point, or the straight edge between two
  // points would cut it off. The angles must stay in rising order for the fan.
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
    // Samples the inner 2 by 2 pixels of the 4 by 4 white texture, which keeps linear filtering
    // away from its edge.
    DrawQuad(WhiteTexture(), {min, max, {1, 1, 2, 2}}, m, colour);
    return;
  }
  // The border of 64 is half the circle's texture, so each corner piece is a quarter circle,
  // scaled to the wanted radius.
  DrawNineSlice(RoundTexture(), {128, 128}, 64, min, max, radius, m, colour);
}

// Sets the clip to the overlap of the canvas, the area and the primitive's own clip. False means
// nothing is left to see; the old clip then still stands, so the caller must not draw.
bool SceneRenderer::SetClip(const std::optional<PixelRect>& clip, const SDL_Rect* area) {
  SDL_Rect rect = canvasRect_;
  if (area && !SDL_IntersectRect(area, &canvasRect_, &rect)) return false;
  if (clip) {
    SDL_Rect own{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->w), static_cast<int>(clip->h)};
    SDL_Rect both;
    if (!SDL_IntersectRect(&own, &rect, &both)) return false;
    rect = both;
  }
  SDL_Rect current;
  SDL_RenderGetClipRect(renderer_, &current);
  if (!SDL_RectEquals(&current, &rect)) SDL_RenderSetClipRect(renderer_, &rect);
  return true;
}

// The primitives are laid out for this output size, so the Draw that receives them must be given
// the same one.
std::vector<Primitive> SceneRenderer::Primitives(Vec2 outputSize) {
  return ScenePrimitives(CanvasViewport::For(outputSize).Matrix(), *this, clock_);
}

// The opaque part of each sprite decides what can hide the primitives beneath it.
std::vector<Exposure> SceneRenderer::Exposures(const std::vector<Primitive>& primitives) {
  return engine::Exposures(primitives, [this](const std::string& id) { return SpriteEntry(id).opaqueInside; });
}

void SceneRenderer::Draw(Vec2 outputSize) { Draw(Primitives(outputSize), outputSize); }

void SceneRenderer::Draw(const std::vector<Primitive>& primitives, Vec2 outputSize, const std::vector<PixelRect>* areas) {
  viewport_ = CanvasViewport::For(outputSize);
  Vec2 a = viewport_.ToOutput({0, 0}), b = viewport_.ToOutput(CanvasViewport::kReference);
  SDL_Rect canvas{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                  static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
  SDL_Rect output{0, 0, static_cast<int>(outputSize.x), static_cast<int>(outputSize.y)};
  // The canvas is cut to the output; if they do not overlap at all, the whole output is used.
  if (!SDL_IntersectRect(&canvas, &output, &canvasRect_)) canvasRect_ = output;

  // There is one exposure per primitive at the same index, which the loops below rely on.
  std::vector<Exposure> exposures = skipCovered_ ? Exposures(primitives) : std::vector<Exposure>(primitives.size());
  SDL_Color backdrop = ToSdl(kBackdrop);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!areas) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // When the canvas leaves part of the output free, everything is cleared to black and the
    // backdrop is painted on the canvas only.
    bool bars = !SDL_RectEquals(&canvasRect_, &output);
    SDL_SetRenderDrawColor(renderer_, bars ? 0 : backdrop.r, bars ? 0 : backdrop.g, bars ? 0 : backdrop.b, 255);
    SDL_RenderClear(renderer_);
    if (bars) {
      SDL_SetRenderDrawColor(renderer_, backdrop.r, backdrop.g, backdrop.b, 255);
      SDL_RenderFillRect(renderer_, &canvasRect_);
    }
    for (std::size_t i = 0; i < primitives.size(); ++i) DrawExposed(primitives[i], exposures[i], nullptr);
  } else {
    // Each changed area is repainted on its own, backdrop first and then the primitives reaching
    // into it, in their usual order. Pixels outside the areas are left alone.
    for (const PixelRect& changed : *areas) {
      SDL_Rect area{static_cast<int>(std::floor(changed.x)), static_cast<int>(std::floor(changed.y)),
                    static_cast<int>(std::ceil(changed.w)), static_cast<int>(std::ceil(changed.h))};
      SDL_Rect inside;
      if (!SDL_IntersectRect(&area, &canvasRect_, &inside)) continue;
      SDL_RenderSetClipRect(renderer_, &inside);
      // Set again for each area, because drawing the primitives of the one before may have left
      // another blend mode.
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, backdrop.r, backdrop.g, backdrop.b, 255);
      SDL_RenderFillRect(renderer_, &inside);
      for (std::size_t i = 0; i < primitives.size(); ++i) {
        PixelRect reach = OutputBounds(primitives[i]);
        SDL_Rect bounds{static_cast<int>(reach.x), static_cast<int>(reach.y), static_cast<int>(reach.w), static_cast<int>(reach.h)};
        if (SDL_HasIntersection(&bounds, &inside)) DrawExposed(primitives[i], exposures[i], &inside);
      }
    }
  }
  // Lifts the clip for whoever draws next, then ages the caches once per Draw, when no cached copy
  // is in use any more.
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
  TrimScaled();
}

void SceneRenderer::DrawExposed(const Primitive& p, const Exposure& exposure, const SDL_Rect* area) {
  if (exposure.hidden) return;
  // No parts on a primitive that is not hidden means that it shows whole, so a single draw is
  // enough.
  if (exposure.parts.empty()) {
    if (SetClip(p.clip, area)) DrawPrimitive(p);
    return;
  }
  // A partly covered primitive is drawn once for each part that shows, with the clip keeping each
  // draw to its part.
  for (const PixelRect& part : exposure.parts) {
    // Whole pixels around the part: what spills over is covered later anyway.
    int x0 = static_cast<int>(std::floor(part.x)), y0 = static_cast<int>(std::floor(part.y));
    SDL_Rect shows{x0, y0, static_cast<int>(std::ceil(part.x + part.w)) - x0, static_cast<int>(std::ceil(part.y + part.h)) - y0};
    SDL_Rect within;
    if (area && !SDL_IntersectRect(&shows, area, &within)) continue;
    if (SetClip(p.clip, area ? &within : &shows)) DrawPrimitive(p);
  }
}

void SceneRenderer::DrawPrimitive(const Primitive& p) {
  switch (p.kind) {
    case Primitive::Kind::Fill: DrawPlainRect(p.min, p.max, p.radius, p.transform, p.color); return;
    case Primitive::Kind::Picture: {
      SDL_Texture* texture = SpriteTexture(p.sprite, p.grey);
      if (!texture) return;
      // An opaque sprite at full alpha can overwrite pixels without blending. The mode is set on
      // every draw because the texture is shared with draws at lower alpha.
      SDL_SetTextureBlendMode(texture, SpriteEntry(p.sprite).opaque && p.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      DrawQuad(texture, {p.min, p.max, {p.source.x, p.source.y, p.source.w, p.source.h}}, p.transform, p.color);
      return;
    }
    case Primitive::Kind::Radial: {
      SDL_Texture* texture = p.sprite.empty() ? WhiteTexture() : SpriteTexture(p.sprite, p.grey);
      if (!texture) return;
      // The shared white texture keeps its blending, since DrawPlainRect uses it for translucent
      // fills too.
      if (!p.sprite.empty())
        SDL_SetTextureBlendMode(texture, SpriteEntry(p.sprite).opaque && p.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      DrawRadial(texture, p.min, p.max, p.amount, p.transform, p.color);
      return;
    }
    case Primitive::Kind::Text: {
      const TextTexture& rendered = text_.Get(p.run);
      DrawQuad(rendered.texture,
               {p.min, p.max, {0, 0, static_cast<float>(rendered.width), static_cast<float>(rendered.height)}},
               p.transform, p.color);
      return;
    }
    case Primitive::Kind::Triangles: DrawTriangles(p); return;
  }
}

void SceneRenderer::DrawTriangles(const Primitive& triangles) {
  SDL_Color c = ToSdl(triangles.color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.points.size());
  for (Vec2 point : triangles.points) {
    Vec2 out = triangles.transform.Apply(point);
    vertices.push_back({{out.x, out.y}, c, {0, 0}});
  }
  // Drops the points of an unfinished last triangle: 8 points draw 6.
  int count = static_cast<int>(vertices.size() / 3 * 3);
  if (count == 0) return;
  // Geometry without a texture uses the renderer's own blend mode, which an opaque fill in
  // DrawPlainRect leaves switched off.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), count, nullptr, 0);
}

}  // namespace engine::sdl
