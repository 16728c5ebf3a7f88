// A tappable control. Taps reach the listeners only while the object is active and the
// button interactable; the backend draws the pressed and disabled looks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Button : public ComponentOf<Button> {
 public:
  const char* TypeName() const override { return "Button"; }

  bool interactable = true;
  std::string normalSprite;    // empty: the object's Image as it is
  std::string pressedSprite;   // empty: the normal look darkened
  std::string disabledSprite;  // empty: the normal look greyed
  bool pressed = false;        // held down right now (drawing only)

  void AddListener(std::function<void()> listener) { onClick_.push_back(std::move(listener)); }
  void RemoveAllListeners() { onClick_.clear(); }
  std::size_t ListenerCount() const { return onClick_.size(); }
  // A tap: runs the listeners when the button can take it; returns whether it did.
  bool Tap();
  bool CanTap() const;

 private:
  std::vector<std::function<void()>> onClick_;
};

}  // namespace engine
