// Draws the scene tree with an SDL_Renderer: the engine's draw list in order, each object's
// picture, text and widget look through its world transform (rotation, scale and the flip
// squeeze alike), clipped inside scroll views, on the letterboxed reference canvas. Works the
// same on the window's renderer and on a software renderer over a surface.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/sdl/CanvasViewport.h"
#include "engine/sdl/TextCache.h"

namespace engine {
class Image;
class Text;
class Button;
class InputField;
class Toggle;
class Dropdown;
class Particles;
class Chart;
}  // namespace engine

namespace engine::sdl {

class ArtLibrary;
class Fonts;

class SceneRenderer {
 public:
  // `softwareTarget`: the surface a software renderer draws into; given, pictures are blitted
  // straight onto it from run-length encoded copies, several times faster than SDL's blits.
  SceneRenderer(SDL_Renderer* renderer, ArtLibrary& art, Fonts& fonts, SDL_Surface* softwareTarget = nullptr);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the output of `outputSize` pixels and draws every visible object of the loaded
  // scenes. Does not present.
  void Draw(Vec2 outputSize);
  const CanvasViewport& viewport() const { return viewport_; }
  // Seconds for blinking carets; the window passes real time, screenshots leave it at 0.
  void SetClock(double seconds) { clock_ = seconds; }

 private:
  struct Quad {
    Vec2 min, max;          // local rectangle
    SDL_FRect source;       // texture pixels
  };
  SDL_Texture* SpriteTexture(const std::string& id, bool grey, int* slice, SDL_Point* size, bool* opaque = nullptr);
  SDL_Texture* WhiteTexture();
  SDL_Texture* RoundTexture();
  void DrawQuad(SDL_Texture* texture, const Quad& quad, const Affine& m, Color colour);
  void DrawNineSlice(SDL_Texture* texture, SDL_Point size, float sourceBorder, Vec2 min, Vec2 max, float border,
                     const Affine& m, Color colour);
  void DrawRadial(SDL_Texture* texture, Vec2 min, Vec2 max, float amount, const Affine& m, Color colour);
  void DrawPlainRect(Vec2 min, Vec2 max, float radius, const Affine& m, Color colour);
  void SetClip(const DrawItem& item);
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

  void DrawItemContent(const DrawItem& item, const Affine& m);
  void DrawImage(const Image& image, const Button* button, Vec2 min, Vec2 max, const Affine& m);
  // `align` and placement follow the Text; the string may differ (input fields, captions).
  void DrawText(const Text& text, const std::string& shown, Vec2 min, Vec2 max, const Affine& m);
  void DrawInputField(const InputField& field, bool hasImage, Vec2 min, Vec2 max, const Affine& m);
  void DrawToggle(const Toggle& toggle, Vec2 min, Vec2 max, const Affine& m);
  void DrawDropdown(const Dropdown& dropdown, bool hasImage, Vec2 min, Vec2 max, const Affine& m);
  void DrawDropdownList(const Dropdown& dropdown);
  void DrawParticles(const Particles& particles, const Affine& world);
  void DrawChart(const Chart& chart, Vec2 min, Vec2 max, const Affine& m);

  SDL_Renderer* renderer_;
  ArtLibrary& art_;
  TextCache text_;
  CanvasViewport viewport_;
  SDL_Rect canvasRect_{};
  double clock_ = 0;
  struct SpriteTextures {
    SDL_Texture* normal = nullptr;
    SDL_Texture* grey = nullptr;
    int slice = 0;
    SDL_Point size{0, 0};
    bool opaque = false;  // drawn without blending when untinted: much faster in software
  };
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
