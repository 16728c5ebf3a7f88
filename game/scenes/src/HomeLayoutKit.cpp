// The hub's layout builders.
#include "scenes/HomeLayoutKit.h"

#include "engine/Button.h"
#include "engine/Image.h"

namespace scenes::homekit {

// Builds the hub's basic widgets in layers: Place positions an object, AddImage and AddText put a
// component on a placed child, AddButton joins image, button and caption, and AddModal stacks them
// into a titled board on a dark shade. Anchor and pivot are both set to the top-left corner, so
// coordinates are the parent's pixels, with y growing downwards.
engine::GameObject& Place(engine::GameObject& object, float x, float y, float w, float h) {
  object.transform.anchor = {0, 0};
  object.transform.pivot = {0, 0};
  object.transform.position = {x, y};
  object.transform.size = {w, h};
  return object;
}

engine::GameObject& AddImage(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                             std::string sprite, engine::Color tint) {
  auto& object = Place(parent.AddChild(std::move(name)), x, y, w, h);
  object.AddComponent<engine::Image>(std::move(sprite), tint);
  return object;
}

engine::Text& AddText(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                      std::string text, float size, engine::Color colour) {
  auto& object = Place(parent.AddChild(std::move(name)), x, y, w, h);
  auto& label = object.AddComponent<engine::Text>(std::move(text), size, colour);
  label.bold = true;
  label.bestFit = true;
  label.outline = engine::Color::Rgb(0x000000, 0.55f);
  return label;
}

engine::GameObject& AddButton(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                              std::string sprite, std::string caption, std::function<void()> onTap) {
  auto& object = AddImage(parent, std::move(name), x, y, w, h, std::move(sprite));
  auto& button = object.AddComponent<engine::Button>();
  // An empty action adds no listener, so the caller can attach its own later.
  if (onTap) button.AddListener(std::move(onTap));
  if (!caption.empty()) AddText(object, "Label", 8, 0, w - 16, h, std::move(caption), h * 0.38f);
  return object;
}

engine::GameObject& AddModal(engine::GameObject& parent, std::string name, float w, float h, std::string title) {
  auto& shade = AddImage(parent, std::move(name), 0, 0, 1920, 1080, "", kShade);
  // Centres the board on the 1920 x 1080 shade: 1100 x 820 gives a corner at (410, 130).
  auto& board = AddImage(shade, "Board", (1920 - w) / 2, (1080 - h) / 2, w, h, "panel");
  AddImage(board, "Header", w / 2 - 380, -46, 760, 110, "panel/header");
  AddText(board, "Title", w / 2 - 360, -40, 720, 96, std::move(title), 52, kGold);
  // Hides the shade and so the board within it; callers show the returned object.
  shade.SetActive(false);
  return shade;
}

}  // namespace scenes::homekit
