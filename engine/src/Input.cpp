// The back key: pressed between frames, seen during the next frame, cleared at its end.
#include "engine/Input.h"

namespace engine {
namespace {
bool pressedPending = false;
bool downThisFrame = false;
}  // namespace

bool Input::GetBackKeyDown() { return downThisFrame; }
void Input::PressBack() { pressedPending = true; }

void Input::BeginFrame() {
  downThisFrame = pressedPending;
  pressedPending = false;
}

void Input::EndFrame() { downThisFrame = false; }

}  // namespace engine
