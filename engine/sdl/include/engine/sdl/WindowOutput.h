// Where the window's frames go. A frame whose primitives equal the last shown ones draws
// nothing; otherwise an accelerated renderer draws and presents the whole frame, while SDL's
// software renderer over the window's own surface redraws and sends only the areas that
// changed. The software way is taken when the only OpenGL is a software rasteriser (a virtual
// X server, a machine without a GPU driver) or when SDL_RENDER_DRIVER asks for "software".
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Primitive.h"

namespace engine::sdl {

class ArtLibrary;
class Fonts;
class SceneRenderer;

class WindowOutput {
 public:
  WindowOutput(SDL_Window* window, ArtLibrary& art, Fonts& fonts);
  ~WindowOutput();
  WindowOutput(const WindowOutput&) = delete;
  WindowOutput& operator=(const WindowOutput&) = delete;

  bool Ready() const { return scene_ != nullptr; }
  bool Software() const { return software_; }
  // Output pixels now (after a resize, of the new surface).
  Vec2 Size();
  // The loaded scenes as primitives for the output as it is now.
  std::vector<Primitive> Primitives();
  // Shows `primitives`; answers false when they are what the window already shows.
  bool Show(std::vector<Primitive> primitives);
  // The next frame is drawn whole: the window was exposed or resized.
  void Invalidate(bool resized);
  void SetClock(double seconds);

 private:
  bool OpenSoftware();
  void CloseRenderer();

  SDL_Window* window_;
  ArtLibrary& art_;
  Fonts& fonts_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, with the software renderer
  bool software_ = false;
  bool resized_ = false;
  bool whole_ = true;
  double clock_ = 0;
  std::unique_ptr<SceneRenderer> scene_;
  std::vector<Primitive> shown_;
  Vec2 shownSize_;
};

}  // namespace engine::sdl
