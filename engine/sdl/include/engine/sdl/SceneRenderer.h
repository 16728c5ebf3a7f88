// Draws the engine's primitives with an SDL_Renderer: textured quads through any affine
// transform (rotation, scale and the flip squeeze alike), rounded fills, radial fills, text
// runs and plain triangles, clipped, on the letterboxed reference canvas; the whole picture or only the
// areas that changed. Answers the engine's questions on picture sizes and text extents. Works
// the same on the window's renderer and on a software renderer over a surface.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "engine/DrawMetrics.h"
#include "engine/Occlusion.h"
#include "engine/Math.h"
#include "engine/Primitive.h"
#include "engine/sdl/CanvasViewport.h"
#include "engine/sdl/TextCache.h"

namespace engine::sdl {

class ArtLibrary;
class Fonts;

class SceneRenderer : public DrawMetrics {
 public:
  // `softwareTarget`: the surface a software renderer draws into; given, pictures are blitted
  // straight onto it from run-length encoded copies, several times faster than SDL's blits.
  SceneRenderer(SDL_Renderer* renderer, ArtLibrary& art, Fonts& fonts, SDL_Surface* softwareTarget = nullptr);
  ~SceneRenderer() override;
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the output of `outputSize` pixels and draws every visible object of the loaded
  // scenes. Does not present.
  void Draw(Vec2 outputSize);
  // The loaded scenes as primitives for an output of `outputSize` pixels.
  std::vector<Primitive> Primitives(Vec2 outputSize);
  // Draws `primitives` over the whole output, or with `areas` only inside those (the rest of
  // the output keeps what it shows). Does not present. Primitives a later opaque one wholly
  // covers are skipped unless `SkipCovered(false)`, which draws the same pixels.
  void Draw(const std::vector<Primitive>& primitives, Vec2 outputSize, const std::vector<PixelRect>* areas = nullptr);
  void SkipCovered(bool skip) { skipCovered_ = skip; }
  // Where each of `primitives` shows past later opaque fills and opaque sprite pixels.
  std::vector<Exposure> Exposures(const std::vector<Primitive>& primitives);

  SpriteSize Sprite(const std::string& id) override;
  Vec2 TextSize(const TextRun& run) override;
  float PrefixWidth(const std::string& text, std::size_t bytes, int pixelSize, bool bold) override;
  const CanvasViewport& viewport() const { return viewport_; }
  // Seconds for blinking carets; the window passes real time, screenshots leave it at 0.
  void SetClock(double seconds) { clock_ = seconds; }

 private:
  struct Quad {
    Vec2 min, max;          // local rectangle
    SDL_FRect source;       // texture pixels
  };
  struct SpriteTextures {
    SDL_Texture* normal = nullptr;
    SDL_Texture* grey = nullptr;
    int slice = 0;
    SDL_Point size{0, 0};
    bool opaque = false;  // drawn without blending when untinted: much faster in software
    PixelRect opaqueInside;  // sprite pixels certainly opaque: all of an opaque one, a nine-slice's middle
  };
  SpriteTextures& SpriteEntry(const std::string& id);
  SDL_Texture* SpriteTexture(const std::string& id, bool grey);
  SDL_Texture* WhiteTexture();
  SDL_Texture* RoundTexture();
  void DrawQuad(SDL_Texture* texture, const Quad& quad, const Affine& m, Color colour);
  void DrawNineSlice(SDL_Texture* texture, SDL_Point size, float sourceBorder, Vec2 min, Vec2 max, float border,
                     const Affine& m, Color colour);
  void DrawRadial(SDL_Texture* texture, Vec2 min, Vec2 max, float amount, const Affine& m, Color colour);
  void DrawPlainRect(Vec2 min, Vec2 max, float radius, const Affine& m, Color colour);
  // Clips to the canvas, `area` and the primitive's own clip; false when nothing is left.
  bool SetClip(const std::optional<PixelRect>& clip, const SDL_Rect* area);
  void DrawPrimitive(const Primitive& primitive);
  // Draws `primitive` where it shows, within `area` (none: the whole canvas).
  void DrawExposed(const Primitive& primitive, const Exposure& exposure, const SDL_Rect* area);
  bool skipCovered_ = true;
  void DrawTriangles(const Primitive& triangles);
  // Uploads a surface; the software renderer keeps it to make scaled copies from.
  SDL_Texture* Keep(SDL_Surface* surface, bool owned);
  struct Scaled {
    SDL_Texture* texture = nullptr;  // without a software target
    SDL_Surface* surface = nullptr;  // with one
    unsigned lastUsed = 0;
  };
  // A copy of part of a texture at another size with a tint multiplied in (software only).
  const Scaled* ScaledCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height, SDL_Color tint);
  void TrimScaled();

  SDL_Renderer* renderer_;
  ArtLibrary& art_;
  TextCache text_;
  CanvasViewport viewport_;
  SDL_Rect canvasRect_{};
  double clock_ = 0;
  std::map<std::string, SpriteTextures, std::less<>> sprites_;
  SDL_Texture* white_ = nullptr;
  SDL_Texture* round_ = nullptr;
  bool software_ = false;
  SDL_Surface* target_ = nullptr;
  std::map<SDL_Texture*, SDL_Surface*> sources_;       // owned by the art library
  std::map<SDL_Texture*, SDL_Surface*> ownedSources_;  // owned here
  struct ScaledKey {
    SDL_Texture* texture;
    int x, y, w, h, width, height;
    std::uint32_t tint;
    SDL_BlendMode mode;
    auto operator<=>(const ScaledKey&) const = default;
  };
  std::map<ScaledKey, Scaled> scaled_;
  unsigned frame_ = 0;
};

}  // namespace engine::sdl
