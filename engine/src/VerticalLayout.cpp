// List layout: each child's top edge goes where the previous one ended; its own x stays.
#include "engine/VerticalLayout.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"

namespace engine {

// Stacks an object's active children downwards and fits its height to them, with Tick only
// requesting the Arrange pass for the frame's end.
void VerticalLayout::Tick(float) { Engine::Get().ArrangeAtFrameEnd(*this); }

void VerticalLayout::Arrange() {
  auto& owner = gameObject();
  float cursor = padding;
  bool first = true;
  for (const auto& child : owner.children()) {
    if (!child->activeSelf() || child->IsDestroyed()) continue;
    if (!first) cursor += spacing;
    first = false;
    auto& t = child->transform;
    const float height = t.size.y * t.scale.y;
    t.anchor.y = 0;
    // With cursor 10, height 40 and pivot 0.5, y is 30, which puts the top edge at 10.
    t.position.y = cursor + t.pivot.y * height;
    cursor += height;
  }
  auto& own = owner.transform;
  // Taken before resizing, so the object grows downwards from a fixed top.
  const float top = own.position.y - own.pivot.y * own.size.y;
  own.size.y = cursor + padding;
  own.position.y = top + own.pivot.y * own.size.y;
  if (auto* parent = owner.parent())
    if (auto* view = parent->GetComponent<ScrollView>(); view && view->content() == &owner) view->ScrollBy({0, 0});
}

}  // namespace engine
