// Small builders the table scene and the table lobby lay out their objects with: every object
// is placed by its top-left corner in its parent's rectangle (reference pixels, y down).
#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace scenes::tablekit {

// Creates child objects and positions them by plain offsets from their parent's top-left corner.
// Place sets anchor and pivot to that corner, and the adders run through it before they attach a
// component. AddButton builds on AddImage and AddText, so a change to their defaults reaches
// buttons too.
inline engine::GameObject& Place(engine::GameObject& object, float x, float y, float w, float h) {
  object.transform.anchor = {0, 0};
  object.transform.pivot = {0, 0};
  object.transform.position = {x, y};
  object.transform.size = {w, h};
  return object;
}

// An object whose centre sits at (cx, cy) of its parent's rectangle.
inline engine::GameObject& PlaceCentred(engine::GameObject& object, float cx, float cy, float w, float h) {
  // Place resets the pivot to the corner, so the centre pivot must be set after it. A 100 by 50
  // object at (200, 100) then covers x 150 to 250 and y 75 to 125.
  Place(object, cx, cy, w, h);
  object.transform.pivot = {0.5f, 0.5f};
  return object;
}

// The default rectangle is the full 1920 by 1080 reference area, so children of a group in a
// full-screen parent keep screen coordinates.
inline engine::GameObject& AddGroup(engine::GameObject& parent, std::string name, float x = 0, float y = 0,
                                    float w = 1920, float h = 1080) {
  return Place(parent.AddChild(std::move(name)), x, y, w, h);
}

inline engine::GameObject& AddImage(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                                    std::string sprite, engine::Color tint = engine::Color::White()) {
  auto& object = Place(parent.AddChild(std::move(name)), x, y, w, h);
  auto& image = object.AddComponent<engine::Image>(std::move(sprite), tint);
  // Plain pictures ignore taps, so they don't block a button beneath them.
  image.raycastTarget = false;
  return object;
}

inline engine::Text& AddText(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                             std::string text, float size, engine::Color colour = engine::Color::White()) {
  auto& object = Place(parent.AddChild(std::move(name)), x, y, w, h);
  auto& label = object.AddComponent<engine::Text>(std::move(text), size, colour);
  label.bold = true;
  label.bestFit = true;
  label.outline = engine::Color::Rgb(0x000000, 0.6f);
  return label;
}

inline engine::GameObject& AddButton(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                                     std::string sprite, std::string caption = {}) {
  auto& object = AddImage(parent, std::move(name), x, y, w, h, std::move(sprite));
  // AddImage switched taps off; a button needs them back on.
  object.GetComponent<engine::Image>()->raycastTarget = true;
  object.AddComponent<engine::Button>();
  // The caption scales with the button: a height of 100 gives size 42. An empty caption creates no
  // Label child.
  if (!caption.empty()) AddText(object, "Label", 0, 0, w, h, std::move(caption), h * 0.42f);
  return object;
}

}  // namespace scenes::tablekit
