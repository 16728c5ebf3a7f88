// Input that controllers poll: the keys pressed for the current frame, by name. "back" is the back
// key (Escape on desktop); the other names are "1".."9", "space", "enter" and the letters "a".."z".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The keys and touches held by the engine context: those pressed since the last frame began and
// those the current frame sees.
struct InputState {
  std::vector<std::string> pending;
  std::vector<std::string> downThisFrame;
  bool pointerPending = false, pointerThisFrame = false;
};

class Input {
 public:
  // True during the frame after the back key was pressed.
  static bool GetBackKeyDown();
  // True during the frame after the key was pressed.
  static bool GetKeyDown(std::string_view name);
  // True during the frame after any key was pressed or the screen was touched or clicked anywhere.
  static bool AnyPressDown();
  // Whether `name` is a key name above.
  static bool IsKeyName(std::string_view name);
  // Called by a backend or the automation driver; seen by the next frame's updates.
  static void PressBack();
  // Ignores a name that is not a key name.
  static void PressKey(std::string_view name);
  // A touch or click on the screen, wherever it lands.
  static void PressPointer();
  // Called by the engine at the start and end of every frame.
  static void BeginFrame();
  static void EndFrame();
};

}  // namespace engine
