// The window and its frame loop: events, one engine frame, drawing, pacing.
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/Backend.h"
#include "engine/sdl/InputRouter.h"
#include "engine/sdl/Resources.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlAudio.h"

namespace engine::sdl {
namespace {

constexpr double kLongestFrame = 0.25;  // a stall (dragging the window) is not replayed as time

struct WindowFree {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererFree {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) return r;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Window events that concern the application; returns false when the window was closed.
bool HandleWindowEvent(const SDL_Event& e) {
  if (e.type == SDL_QUIT) return false;
  if (e.type != SDL_WINDOWEVENT) return true;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE: return false;
    case SDL_WINDOWEVENT_FOCUS_LOST: Engine::Get().BroadcastPause(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Get().BroadcastPause(false); break;
    default: break;
  }
  return true;
}

void SyncTextInput() {
  bool wanted = InputRouter::FocusedField() != nullptr;
  if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

// Sleeps off what is left of the frame when vsync does not pace it (software fallback, Xvfb).
void Pace(Uint64 frameStart, Uint64 frequency) {
  int rate = Engine::Get().application().targetFrameRate;
  if (rate <= 0) return;
  double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
  double left = 1.0 / rate - elapsed;
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

}  // namespace

int RunWindow(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("no video: ") + SDL_GetError());
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Full screen starts at the display's own size and place: without a window manager to grow it,
  // a window of the ordinary size would stay that size while drawing a display-sized frame.
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  if (SDL_Rect display{}; options.fullscreen && SDL_GetDisplayBounds(0, &display) == 0) place = display;
  std::unique_ptr<SDL_Window, WindowFree> window(
      SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags));
  std::unique_ptr<SDL_Renderer, RendererFree> renderer(window ? CreateRenderer(window.get()) : nullptr);
  if (!renderer) {
    Log::Error(std::string("no window: ") + SDL_GetError());
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  Engine& engine = Engine::Get();
  engine.SetAudio(std::make_unique<SdlAudio>());
  {
    SceneRenderer scene(renderer.get(), Resources::Get().art, Resources::Get().fonts);
    InputRouter input;
    SDL_StopTextInput();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double realTime = 0;
    bool open = true;
    while (open && !engine.QuitRequested()) {
      Uint64 frameStart = SDL_GetPerformanceCounter();
      int outW = 0, outH = 0, winW = 1, winH = 1;
      SDL_GetRendererOutputSize(renderer.get(), &outW, &outH);
      SDL_GetWindowSize(window.get(), &winW, &winH);
      Vec2 output{static_cast<float>(outW), static_cast<float>(outH)};
      float pixelsPerPoint = winW > 0 ? static_cast<float>(outW) / winW : 1;
      CanvasViewport viewport = CanvasViewport::For(output);
      for (SDL_Event e; open && SDL_PollEvent(&e);) {
        open = HandleWindowEvent(e);
        if (open) input.Handle(e, viewport, pixelsPerPoint, output);
      }
      if (!open) break;
      Uint64 now = SDL_GetPerformanceCounter();
      double delta = std::min(kLongestFrame, static_cast<double>(now - last) / frequency);
      last = now;
      realTime += delta;
      engine.Frame(delta);
      SyncTextInput();
      scene.SetClock(realTime);
      scene.Draw(output);
      SDL_RenderPresent(renderer.get());
      Pace(frameStart, frequency);
    }
    // Closing the window and a quit asked by the game both end with the quit handlers.
    engine.BroadcastQuit();
  }
  engine.SetAudio(nullptr);
  renderer.reset();
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}

}  // namespace engine::sdl
