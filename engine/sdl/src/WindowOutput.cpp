// Choosing the window's renderer and showing frames whole or by their changed areas.
#include "engine/sdl/WindowOutput.h"

#include <cmath>
#include <cstring>

#include "engine/ChangedAreas.h"
#include "engine/Log.h"
#include "engine/sdl/SceneRenderer.h"

namespace engine::sdl {
namespace {

// OpenGL drawn on the CPU is far slower than SDL's own software renderer.
bool SoftwareRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // No information counts as software, which sends the constructor to the window surface.
  if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  // The prefix also matches the OpenGL ES renderers; other backends without the software flag are
  // taken as accelerated.
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  std::string text(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (text.find(soft) != std::string::npos) return true;
  return false;
}

bool SoftwareAsked() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && std::strcmp(driver, "software") == 0;
}

}  // namespace

WindowOutput::WindowOutput(SDL_Window* window, ArtLibrary& art, Fonts& fonts) : window_(window), art_(art), fonts_(fonts) {
  if (!SoftwareAsked()) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // CloseRenderer leaves renderer_ null, so a rejected renderer falls through to the software path
  // below.
  if (renderer_ && SoftwareRasteriser(renderer_)) CloseRenderer();
  if (renderer_) {
    scene_ = std::make_unique<SceneRenderer>(renderer_, art_, fonts_);
    return;
  }
  // The window's surface straight on the X server, not through a texture of a GL renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  software_ = true;
  if (!OpenSoftware()) Log::Error(std::string("no window surface: ") + SDL_GetError());
}

WindowOutput::~WindowOutput() { CloseRenderer(); }

void WindowOutput::CloseRenderer() {
  // The scene was built on renderer_, so it is released first.
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

bool WindowOutput::OpenSoftware() {
  // The old renderer draws into the old surface, so it goes before the window is asked for its
  // current one. That surface belongs to the window and is not freed here.
  CloseRenderer();
  surface_ = SDL_GetWindowSurface(window_);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer_) return false;
  scene_ = std::make_unique<SceneRenderer>(renderer_, art_, fonts_, surface_);
  scene_->SetClock(clock_);
  // A fresh surface holds none of the earlier picture, so partial updates must wait for one full
  // draw.
  whole_ = true;
  return true;
}

// In software mode this is also where a pending resize takes effect. Primitives and Show both call
// it before they touch the scene, so they work on the new surface.
Vec2 WindowOutput::Size() {
  if (software_ && resized_) {
    // The old surface is gone with the resize; drawing resumes on the new one.
    resized_ = false;
    if (!OpenSoftware()) Log::Error(std::string("no window surface after a resize: ") + SDL_GetError());
  }
  if (software_) return surface_ && scene_ ? Vec2{static_cast<float>(surface_->w), static_cast<float>(surface_->h)} : Vec2{};
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

std::vector<Primitive> WindowOutput::Primitives() {
  Vec2 size = Size();
  return scene_ ? scene_->Primitives(size) : std::vector<Primitive>{};
}

bool WindowOutput::Show(std::vector<Primitive> primitives) {
  Vec2 size = Size();
  if (!scene_) return false;
  bool whole = whole_ || size != shownSize_;
  if (!whole && primitives == shown_) return false;
  if (!software_) {
    scene_->Draw(primitives, size);
    // The back buffer's contents are undefined after a present, so this path draws the full frame
    // even for a small change.
    SDL_RenderPresent(renderer_);
  } else if (whole) {
    scene_->Draw(primitives, size);
    // The renderer batches its commands; without the flush the window could be given a surface
    // that is not fully drawn.
    SDL_RenderFlush(renderer_);
    SDL_UpdateWindowSurface(window_);
  } else {
    std::vector<PixelRect> areas = ChangedAreas(shown_, primitives);
    scene_->Draw(primitives, size, &areas);
    SDL_RenderFlush(renderer_);
    std::vector<SDL_Rect> rects;
    SDL_Rect output{0, 0, surface_->w, surface_->h};
    for (const PixelRect& area : areas) {
      SDL_Rect rect{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                    static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
      SDL_Rect inside;
      // Areas may reach past the window's edge; only the part on the surface is passed on.
      if (SDL_IntersectRect(&rect, &output, &inside)) rects.push_back(inside);
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
  shown_ = std::move(primitives);
  shownSize_ = size;
  whole_ = false;
  return true;
}

void WindowOutput::Invalidate(bool resized) {
  whole_ = true;
  // An expose that follows a resize must not cancel the pending reopening, so the flag is only
  // ever raised here and Size clears it.
  resized_ = resized_ || resized;
}

void WindowOutput::SetClock(double seconds) {
  // Remembered so that OpenSoftware can hand the time to a newly built scene.
  clock_ = seconds;
  if (scene_) scene_->SetClock(seconds);
}

}  // namespace engine::sdl
