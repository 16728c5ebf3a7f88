// Dumps only what a test needs to check a screen; absent widgets leave their keys out.
#include "app/SceneDump.h"

#include <cmath>
#include <cstdio>

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace app {
namespace {
// Walks the live scene tree and writes it as nested JSON. DumpScenes goes through the loaded
// scenes and their root objects, and DumpObject calls itself for the children, both passing over
// objects already marked destroyed. Hex and Rect round colours and boxes to whole steps.
std::string Hex(const engine::Color& c) {
  // Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, written as 80.
  auto channel = [](float v) { return static_cast<int>(v * 255.f + 0.5f); };
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
  return buffer;
}

// [x, y, w, h] in whole canvas pixels; the edges are rounded, not the size, so boxes that touch
// still touch.
engine::json::Json Rect(const engine::GameObject& object) {
  const engine::Box box = object.CanvasBounds();
  const long left = std::lround(box.min.x), top = std::lround(box.min.y);
  // Edges at 10.4 and 20.6 become 10 and 21, a width of 11, and a neighbour starting at 20.6 also
  // starts at 21.
  return {left, top, std::lround(box.max.x) - left, std::lround(box.max.y) - top};
}
}  // namespace

engine::json::Json DumpObject(const engine::GameObject& object) {
  engine::json::Json out = engine::json::Json::object();
  out["name"] = object.name();
  out["active"] = object.activeInHierarchy();
  out["rect"] = Rect(object);
  if (auto* text = object.GetComponent<engine::Text>()) {
    out["text"] = text->text;
    out["color"] = Hex(text->color);
  }
  // Overwrites the text of a Text component on the same object.
  if (auto* field = object.GetComponent<engine::InputField>()) out["text"] = field->text();
  if (auto* image = object.GetComponent<engine::Image>()) {
    out["sprite"] = image->sprite;
    // A Text on the same object has already set its colour, and that one is kept.
    if (!out.contains("color")) out["color"] = Hex(image->color);
    out["fill"] = image->fillAmount;
  }
  // When one object has several controls, the last one written here decides "interactable":
  // dropdown, then toggle, then button.
  if (auto* button = object.GetComponent<engine::Button>()) out["interactable"] = button->interactable;
  if (auto* toggle = object.GetComponent<engine::Toggle>()) {
    out["interactable"] = toggle->interactable;
    out["on"] = toggle->isOn();
  }
  if (auto* dropdown = object.GetComponent<engine::Dropdown>()) {
    out["interactable"] = dropdown->interactable;
    out["value"] = dropdown->value();
  }
  if (!object.tag.empty()) out["tag"] = object.tag;
  // Made an array up front so that an object without children gives [] and not null.
  auto children = engine::json::Json::array();
  for (const auto& child : object.children())
    if (!child->IsDestroyed()) children.push_back(DumpObject(*child));
  out["children"] = std::move(children);
  return out;
}

engine::json::Json DumpScenes() {
  engine::json::Json scenes = engine::json::Json::array();
  for (engine::Scene* scene : engine::Engine::Get().scenes().LoadedScenes()) {
    engine::json::Json roots = engine::json::Json::array();
    for (const auto& root : scene->roots())
      if (!root->IsDestroyed()) roots.push_back(DumpObject(*root));
    scenes.push_back({{"name", scene->name()}, {"roots", std::move(roots)}});
  }
  // A list of pairs that each start with a string becomes a JSON object, here with the keys
  // "scenes" and "active".
  return {{"scenes", std::move(scenes)}, {"active", engine::Engine::Get().scenes().ActiveSceneName()}};
}

}  // namespace app
