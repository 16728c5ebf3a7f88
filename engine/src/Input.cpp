// Keys and touches: pressed between frames, seen during the next frame, cleared at its end.
#include "engine/Input.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {
std::vector<std::string> pending;
std::vector<std::string> downThisFrame;
bool pointerPending = false, pointerThisFrame = false;
}  // namespace

bool Input::GetBackKeyDown() { return GetKeyDown("back"); }

bool Input::GetKeyDown(std::string_view name) {
  return std::find(downThisFrame.begin(), downThisFrame.end(), name) != downThisFrame.end();
}

bool Input::AnyPressDown() { return pointerThisFrame || !downThisFrame.empty(); }

bool Input::IsKeyName(std::string_view name) {
  if (name == "back" || name == "space" || name == "enter") return true;
  return name.size() == 1 && ((name[0] >= '1' && name[0] <= '9') || (name[0] >= 'a' && name[0] <= 'z'));
}

void Input::PressBack() { PressKey("back"); }

void Input::PressKey(std::string_view name) {
  if (IsKeyName(name)) pending.emplace_back(name);
}

void Input::PressPointer() { pointerPending = true; }

void Input::BeginFrame() {
  downThisFrame.swap(pending);
  pending.clear();
  pointerThisFrame = std::exchange(pointerPending, false);
}

void Input::EndFrame() {
  downThisFrame.clear();
  pointerThisFrame = false;
}

}  // namespace engine
