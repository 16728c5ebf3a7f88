// Builders of the video poker layouts.
#include "scenes/VP_LayoutKit.h"

#include "engine/Canvas.h"
#include "engine/Scene.h"

namespace scenes::vp {

// With anchor and pivot both at 0, 0 the position is the object's own corner, measured from the
// parent's corner. The same object is returned so that calls can be chained.
engine::GameObject& Place(engine::GameObject& object, float x, float y, float w, float h) {
  object.transform.anchor = {0, 0};
  object.transform.pivot = {0, 0};
  object.transform.position = {x, y};
  object.transform.size = {w, h};
  return object;
}

// The anchor stays in the parent's corner and only the pivot moves, so cx, cy is the object's
// middle: centre 960 with width 520 covers x 700 to 1220.
engine::GameObject& PlaceCentred(engine::GameObject& object, float cx, float cy, float w, float h) {
  object.transform.anchor = {0, 0};
  object.transform.pivot = {0.5f, 0.5f};
  object.transform.position = {cx, cy};
  object.transform.size = {w, h};
  return object;
}

engine::GameObject& Group(engine::GameObject& parent, std::string name, float x, float y, float w, float h) {
  return Place(parent.AddChild(std::move(name)), x, y, w, h);
}

engine::GameObject& Picture(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                            std::string sprite, engine::Color tint) {
  auto& object = Group(parent, std::move(name), x, y, w, h);
  // A picture does not catch taps, so decoration laid over a button does not block it.
  object.AddComponent<engine::Image>(std::move(sprite), tint).raycastTarget = false;
  return object;
}

engine::Text& Label(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                    std::string text, float size, engine::Color colour, engine::TextAlign align) {
  auto& object = Group(parent, std::move(name), x, y, w, h);
  auto& label = object.AddComponent<engine::Text>(std::move(text), size, colour);
  label.bold = true;
  label.bestFit = true;
  label.alignment = align;
  label.outline = engine::Color::Rgb(0x000000, 0.7f);
  return label;
}

// Built on Picture and then made tappable. An empty caption creates no "Label" child, so code that
// looks for one must allow for that; otherwise the text size is 0.4 of the height, 40 for a button
// of 100.
engine::GameObject& Control(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                            std::string sprite, std::string caption, std::function<void()> onTap) {
  auto& object = Picture(parent, std::move(name), x, y, w, h, std::move(sprite));
  // Picture has switched this off, and without it the button would receive no taps.
  object.GetComponent<engine::Image>()->raycastTarget = true;
  auto& button = object.AddComponent<engine::Button>();
  // An empty function adds no listener, which leaves a button that can be pressed but does
  // nothing.
  if (onTap) button.AddListener(std::move(onTap));
  // A caption stays on one line and shrinks to fit the button.
  if (!caption.empty()) Label(object, "Label", 0, 0, w, h, std::move(caption), h * 0.4f).wrap = false;
  return object;
}

engine::GameObject& CanvasRoot(engine::Scene& scene, std::string name) {
  // The root is 1920 by 1080, the space in which layout positions are given.
  auto& root = Place(scene.AddRoot(std::move(name)), 0, 0, 1920, 1080);
  root.tag = "Canvas";
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasScaler>();
  return root;
}

}  // namespace scenes::vp
