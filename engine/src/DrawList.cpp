// Drawing order and tap resolution.
#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Dropdown.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/ScrollView.h"
#include "engine/Toggle.h"

namespace engine {
namespace {

// Builds the flat back-to-front list of active objects and uses the same list, read backwards, to
// decide what a tap hits. Collect walks each root depth first, passing down the world matrix and
// the clip rectangle, so parents come before the children drawn over them. FindTapTarget picks the
// control under a point, and TapObject then operates a control.
ClipRect Bounds(const Affine& world, const RectTransform& t) {
  Vec2 min = t.RectMin(), max = t.RectMax();
  Vec2 corners[] = {world.Apply(min), world.Apply({max.x, min.y}), world.Apply(max), world.Apply({min.x, max.y})};
  ClipRect r{corners[0], corners[0]};
  for (auto c : corners) {
    r.min = {std::min(r.min.x, c.x), std::min(r.min.y, c.y)};
    r.max = {std::max(r.max.x, c.x), std::max(r.max.y, c.y)};
  }
  return r;
}

// No clip yet means b alone. Spans 0..100 and 50..200 give 50..100; rectangles that do not overlap
// give a minimum above the maximum.
std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a, const ClipRect& b) {
  if (!a) return b;
  return ClipRect{{std::max(a->min.x, b.min.x), std::max(a->min.y, b.min.y)},
                  {std::min(a->max.x, b.max.x), std::min(a->max.y, b.max.y)}};
}

void Collect(GameObject& object, const Affine& parentWorld, std::optional<ClipRect> clip, std::vector<DrawItem>& out) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  Affine world = parentWorld * object.LocalMatrix();
  // Stored before the clip is narrowed, so a scroll view is cut by its outer clip and its children
  // by both.
  out.push_back({&object, world, clip});
  if (object.GetComponent<ScrollView>()) clip = Intersect(clip, Bounds(world, object.transform));
  for (const auto& child : object.children()) Collect(*child, world, clip, out);
}

bool HasControl(const GameObject& o) {
  return o.GetComponent<Button>() || o.GetComponent<Toggle>() || o.GetComponent<InputField>() ||
         o.GetComponent<Dropdown>();
}

bool TakesHits(const GameObject& o) {
  auto* image = o.GetComponent<Image>();
  return (image && image->raycastTarget) || HasControl(o);
}

bool Inside(const DrawItem& item, Vec2 p) {
  if (item.clip && !item.clip->Contains(p)) return false;
  // Testing in the object's own space lets rotated and scaled objects use their true rectangle
  // rather than the box around it.
  Vec2 local = item.world.Inverse().Apply(p);
  Vec2 min = item.object->transform.RectMin(), max = item.object->transform.RectMax();
  return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

}  // namespace

std::vector<DrawItem> CollectDrawList() {
  struct RootRef {
    GameObject* root;
    int order;
  };
  std::vector<RootRef> roots;
  for (Scene* scene : Engine::Get().scenes().LoadedScenes())
    for (const auto& root : scene->roots()) {
      auto* canvas = root->GetComponent<Canvas>();
      // Roots without a Canvas sort as order 0.
      roots.push_back({root.get(), canvas ? canvas->sortingOrder : 0});
    }
  // The stable sort keeps scene and root order among equal orders, so overlapping roots do not
  // swap places.
  std::stable_sort(roots.begin(), roots.end(), [](const RootRef& a, const RootRef& b) { return a.order < b.order; });
  std::vector<DrawItem> out;
  for (const auto& ref : roots) Collect(*ref.root, Affine{}, std::nullopt, out);
  return out;
}

GameObject* FindTapTarget(Vec2 canvasPoint) {
  auto list = CollectDrawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (!TakesHits(*it->object) || !Inside(*it, canvasPoint)) continue;
    // Climbs from the hit object to the nearest control, so a tap on a picture inside a button
    // reaches the button.
    for (GameObject* o = it->object; o; o = o->parent())
      if (HasControl(*o)) return o;
    return nullptr;  // a picture on top swallows the tap
  }
  return nullptr;
}

bool TapObject(GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  // The first control found decides, in this order; a button that declines the tap does not pass
  // it on to a toggle on the same object.
  if (auto* button = object.GetComponent<Button>()) return button->Tap();
  if (auto* toggle = object.GetComponent<Toggle>()) return toggle->Tap();
  if (auto* field = object.GetComponent<InputField>()) {
    if (!field->interactable) return false;
    field->Focus();
    return true;
  }
  if (auto* dropdown = object.GetComponent<Dropdown>()) {
    if (!dropdown->interactable) return false;
    dropdown->expanded = !dropdown->expanded;
    return true;
  }
  return false;
}

}  // namespace engine
