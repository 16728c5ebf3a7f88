// The window and its frame loop: events, one engine frame, drawing what changed, then pacing,
// or, when nothing moved, resting until input arrives or the engine has work due.
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/Backend.h"
#include "engine/sdl/InputRouter.h"
#include "engine/sdl/Resources.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/WindowOutput.h"

namespace engine::sdl {
namespace {

constexpr double kLongestFrame = 0.25;  // a stall (dragging the window) is not replayed as time
// A still window runs a frame at least this often: a controller may change what it shows from
// Update (a clock read, a condition) without anything scheduled.
constexpr double kLongestRest = 0.1;

struct WindowFree {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

// Window events that concern the application; returns false when the window was closed.
bool HandleWindowEvent(const SDL_Event& e, WindowOutput& output) {
  if (e.type == SDL_QUIT) return false;
  if (e.type != SDL_WINDOWEVENT) return true;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE: return false;
    case SDL_WINDOWEVENT_SIZE_CHANGED: output.Invalidate(true); break;
    case SDL_WINDOWEVENT_EXPOSED: output.Invalidate(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Engine::Get().BroadcastPause(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Get().BroadcastPause(false); break;
    default: break;
  }
  return true;
}

// Compares the wanted state with SDL's, so text input is switched only when it has to change. It
// runs after the engine frame, which may have moved the focus.
void SyncTextInput() {
  bool wanted = InputRouter::FocusedField() != nullptr;
  if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

double SecondsSince(Uint64 start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps off what is left of the frame when vsync does not pace it (software drawing, Xvfb,
// frames that drew nothing).
void Pace(Uint64 frameStart) {
  int rate = Engine::Get().application().targetFrameRate;
  if (rate <= 0) return;
  double left = 1.0 / rate - SecondsSince(frameStart);
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

// Waits up to `seconds` from the frame's start for input, which ends the rest at once; frames
// still come no faster than the frame rate (a moving mouse sends many events).
void Rest(Uint64 frameStart, double seconds) {
  // The wait also ends on traffic that brings no event (the X server's own); it goes on then.
  for (double left; (left = seconds - SecondsSince(frameStart)) > 0.001;) {
    SDL_PumpEvents();
    // SDL's own end-of-poll marker is no event.
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1) || SDL_HasEvents(SDL_POLLSENTINEL + 1, SDL_LASTEVENT)) break;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000));
  }
  // A marker the wait left ahead of the input would end the next poll before reaching it.
  SDL_FlushEvent(SDL_POLLSENTINEL);
  Pace(frameStart);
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
  auto output = window ? std::make_unique<WindowOutput>(window.get(), Resources::Get().art, Resources::Get().fonts) : nullptr;
  if (!output || !output->Ready()) {
    Log::Error(std::string("no window: ") + SDL_GetError());
    output.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
  Log::Debug(output->Software() ? "drawing with the software renderer" : "drawing with the accelerated renderer");
  Engine& engine = Engine::Get();
  engine.SetAudio(std::make_unique<SdlAudio>());
  {
    InputRouter input;
    SDL_StopTextInput();
    Uint64 last = SDL_GetPerformanceCounter();
    double realTime = 0, rest = 0;
    bool open = true;
    while (open && !engine.QuitRequested()) {
      Uint64 frameStart = SDL_GetPerformanceCounter();
      int winW = 1, winH = 1;
      Vec2 size = output->Size();
      SDL_GetWindowSize(window.get(), &winW, &winH);
      float pixelsPerPoint = winW > 0 ? size.x / winW : 1;
      CanvasViewport viewport = CanvasViewport::For(size);
      for (SDL_Event e; open && SDL_PollEvent(&e);) {
        open = HandleWindowEvent(e, *output);
        if (open) input.Handle(e, viewport, pixelsPerPoint, size);
      }
      if (!open) break;
      Uint64 now = SDL_GetPerformanceCounter();
      // A rest taken on purpose is time that passed; only an unplanned stall is cut short.
      double delta = std::min(kLongestFrame + rest, static_cast<double>(now - last) / SDL_GetPerformanceFrequency());
      last = now;
      realTime += delta;
      engine.Frame(delta);
      SyncTextInput();
      output->SetClock(realTime);
      bool drew = output->Show(output->Primitives());
      rest = drew ? 0 : std::min(kLongestRest, engine.SecondsUntilDue());
      Rest(frameStart, rest);
    }
    // Closing the window and a quit asked by the game both end with the quit handlers.
    engine.BroadcastQuit();
  }
  engine.SetAudio(nullptr);
  output.reset();
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}

}  // namespace engine::sdl
