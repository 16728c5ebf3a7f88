// Input that controllers poll: the back key (Escape on desktop) for the current frame.
#pragma once

namespace engine {

class Input {
 public:
  // True during the frame after the back key was pressed.
  static bool GetBackKeyDown();
  // Called by a backend or the automation driver; seen by the next frame's updates.
  static void PressBack();
  // Called by the engine at the start and end of every frame.
  static void BeginFrame();
  static void EndFrame();
};

}  // namespace engine
