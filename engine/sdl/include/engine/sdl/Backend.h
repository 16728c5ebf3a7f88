// The SDL2 backend's entry points for the game program: the window with its frame loop,
// screenshots of the current scene tree without any display, and the art contact sheet.
// None of them throws; failures come back as the return value with a line in the log.
#pragma once

#include <functional>
#include <string>

namespace engine::sdl {

struct WindowOptions {
  std::string title;  // the window's caption, given by the app
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

// Opens the window, installs the SDL sound backend as the engine's audio, and runs the frame
// loop (events, Engine::Frame, drawing) until a quit is requested or the window is closed.
// Returns the process exit code: 0 after a normal quit, 1 when no window could be opened.
int RunWindow(const WindowOptions& options);

// Draws the current scene tree into a `width` x `height` picture with SDL's software renderer
// and writes it as a PNG. Needs no display.
bool RenderToPng(const std::string& file, int width = 1920, int height = 1080);

// Writes a PNG showing every generated sprite with its id under it.
bool WriteArtSheet(const std::string& file);

}  // namespace engine::sdl
