// Turns SDL input events into the engine's input: a tap reaches the control that was under
// both the press and the release (its Button shows pressed while held), wheel and drag scroll
// the scroll view under the pointer, typing goes to the focused input field, an open dropdown
// takes the choice of a row, and Escape is the back key.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/Math.h"
#include "engine/sdl/CanvasViewport.h"

namespace engine {
class GameObject;
class InputField;
class ScrollView;
}  // namespace engine

namespace engine::sdl {

class InputRouter {
 public:
  // `viewport` places the canvas in output pixels; `pixelsPerPoint` converts the window's
  // event coordinates to output pixels (above 1 on high-density displays); `outputSize`
  // scales touch positions, which SDL gives as fractions of the window.
  void Handle(const SDL_Event& event, const CanvasViewport& viewport, float pixelsPerPoint, Vec2 outputSize);

  // The input field that has the keyboard, if any (the window starts and stops text input).
  static InputField* FocusedField();

  // Distance in canvas units a press may travel before it becomes a drag.
  static constexpr float kDragThreshold = 14;

 private:
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void Wheel(Vec2 point, Vec2 amount);
  void Key(const SDL_KeyboardEvent& key);
  void ReleaseButtonLook();

  struct Tracked {
    GameObject* object = nullptr;
    std::weak_ptr<void> alive;
    GameObject* Get() const { return alive.expired() ? nullptr : object; }
    void Set(GameObject* o);
  };
  Tracked pressed_;   // the control under the press
  Tracked scroller_;  // the scroll view a drag would move
  bool down_ = false;
  bool dragging_ = false;
  Vec2 last_, start_;
  Vec2 pointer_;      // last known pointer position, canvas units
};

}  // namespace engine::sdl
