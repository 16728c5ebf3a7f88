// Keys and touches: pressed between frames, seen during the next frame, cleared at its end.
#include "engine/Input.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace engine {
namespace {
// Keeps waiting presses apart from those of the current frame, so all readers within a frame get
// the same answer whatever order they run in. Key and pointer state lives in the engine's
// InputState.
InputState& State() { return Engine::Get().input(); }
}  // namespace

bool Input::GetBackKeyDown() { return GetKeyDown("back"); }

bool Input::GetKeyDown(std::string_view name) {
  const auto& down = State().downThisFrame;
  return std::find(down.begin(), down.end(), name) != down.end();
}

bool Input::AnyPressDown() { return State().pointerThisFrame || !State().downThisFrame.empty(); }

bool Input::IsKeyName(std::string_view name) {
  if (name == "back" || name == "space" || name == "enter") return true;
  // Digits start at 1 and letters are lower case, so "0" and "A" are not keys.
  return name.size() == 1 && ((name[0] >= '1' && name[0] <= '9') || (name[0] >= 'a' && name[0] <= 'z'));
}

void Input::PressBack() { PressKey("back"); }

void Input::PressKey(std::string_view name) {
  // Unknown names are dropped silently.
  if (IsKeyName(name)) State().pending.emplace_back(name);
}

void Input::PressPointer() { State().pointerPending = true; }

void Input::BeginFrame() {
  InputState& state = State();
  // Swapping lets the two lists trade storage; the old list is then cleared for new presses.
  state.downThisFrame.swap(state.pending);
  state.pending.clear();
  state.pointerThisFrame = std::exchange(state.pointerPending, false);
}

void Input::EndFrame() {
  State().downThisFrame.clear();
  State().pointerThisFrame = false;
}

}  // namespace engine
