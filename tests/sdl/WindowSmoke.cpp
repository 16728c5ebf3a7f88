// Opens the real window with one button, taps it with synthetic mouse events pushed from a
// frame hook, and exits through the button's quit request. Exit code 0 only when the window
// drew frames, the button showed pressed while held, the tap arrived once and the quit
// handlers ran; run under a virtual display by the window test. With --fullscreen the window
// must also cover the whole display and draw at its size (the display has no window manager).
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/sdl/Backend.h"
#include "engine/sdl/CanvasViewport.h"

// Last: Xlib's macros (None, Status ...) would clash with the engine's names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

struct Outcome {
  int frames = 0, taps = 0;
  bool pressedSeen = false, quitHandled = false, fillsDisplay = false;
};
Outcome outcome;

class QuitWatcher : public engine::BehaviourOf<QuitWatcher> {
 public:
  void OnApplicationQuit() override { outcome.quitHandled = true; }
};

void PushMouse(Uint32 type, SDL_Window* window, engine::Vec2 canvasPoint) {
  int outW = 0, outH = 0, winW = 1, winH = 1;
  SDL_GetWindowSize(window, &winW, &winH);
  SDL_GetWindowSizeInPixels(window, &outW, &outH);
  auto viewport = engine::sdl::CanvasViewport::For({static_cast<float>(outW), static_cast<float>(outH)});
  engine::Vec2 out = viewport.ToOutput(canvasPoint);
  float perPoint = static_cast<float>(outW) / winW;
  SDL_Event e{};
  e.type = type;
  e.button.windowID = SDL_GetWindowID(window);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<int>(out.x / perPoint);
  e.button.y = static_cast<int>(out.y / perPoint);
  SDL_PushEvent(&e);
}

// Whether the window as the X server has it, not only as SDL believes, covers its display, and
// the frame is drawn at that size.
bool FillsItsDisplay(SDL_Window* window) {
  SDL_Rect display{};
  SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  XWindowAttributes real{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &real) == 0) return false;
  int outW = 0, outH = 0;
  SDL_GetWindowSizeInPixels(window, &outW, &outH);
  return real.width == display.w && real.height == display.h && outW == display.w && outH == display.h;
}

}  // namespace

int main(int argc, char** argv) {
  const bool fullscreen = argc > 1 && std::strcmp(argv[1], "--fullscreen") == 0;
  auto& engine = engine::Engine::Get();
  engine.scenes().Register("Smoke", [](engine::Scene& scene) {
    auto& root = scene.AddRoot("Root");
    root.transform.size = {1920, 1080};
    root.AddComponent<engine::Image>("bg/home");
    root.AddComponent<QuitWatcher>();
    auto& go = root.AddChild("Go");
    go.transform.size = {420, 160};
    go.AddComponent<engine::Image>("button/green");
    go.AddComponent<engine::Button>().AddListener([] {
      ++outcome.taps;
      engine::Engine::Get().RequestQuit();
    });
    go.AddChild("Label").AddComponent<engine::Text>("PLAY", 64).bold = true;
  });
  engine.scenes().LoadScene("Smoke");
  engine.AddFrameHook([] {
    SDL_Window* window = SDL_GetWindowFromID(1);
    if (!window) return;
    ++outcome.frames;
    auto* button = engine::GameObject::Find("Go") ? engine::GameObject::Find("Go")->GetComponent<engine::Button>() : nullptr;
    if (outcome.frames == 10) PushMouse(SDL_MOUSEBUTTONDOWN, window, {960, 540});
    if (outcome.frames == 14 && button) outcome.pressedSeen = button->pressed;
    if (outcome.frames == 5) outcome.fillsDisplay = FillsItsDisplay(window);
    if (outcome.frames == 15) PushMouse(SDL_MOUSEBUTTONUP, window, {960, 540});
    if (outcome.frames > 600) engine::Engine::Get().RequestQuit();  // give up: the tap never arrived
  });
  engine::sdl::WindowOptions options;
  options.fullscreen = fullscreen;
  int code = engine::sdl::RunWindow(options);
  std::printf("exit %d frames %d taps %d pressed %d quit %d fills %d\n", code, outcome.frames, outcome.taps,
              outcome.pressedSeen, outcome.quitHandled, outcome.fillsDisplay);
  bool ok = code == 0 && outcome.frames >= 15 && outcome.taps == 1 && outcome.pressedSeen && outcome.quitHandled &&
            (!fullscreen || outcome.fillsDisplay);
  return ok ? 0 : 2;
}
