// Small helpers of the online controllers: components found under a panel by name, text
// lengths counted in characters rather than bytes, objects shown or hidden, and tab strips.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/ComponentAt.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace online::detail {

// Characters of UTF-8 text (continuation bytes are not counted).
inline std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// The first descendant named `name`, depth first.
inline engine::GameObject* FindDeep(const engine::GameObject& root, std::string_view name) {
  for (const auto& child : root.children()) {
    if (child->name() == name) return child.get();
    if (auto* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

template <class T>
T* ComponentNamed(const engine::GameObject& root, std::string_view name) {
  return engine::ComponentAt<T>(FindDeep(root, name));
}

inline void SetText(engine::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

inline void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The chosen tab of a strip wears a face of its own; the others let the strip show through.
inline void MarkChosenTab(const std::array<engine::GameObject*, 2>& tabs, std::size_t chosen) {
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    auto* image = tabs[i] ? tabs[i]->GetComponent<engine::Image>() : nullptr;
    if (!image) continue;
    image->sprite = i == chosen ? "button/gold" : "";
    image->color = i == chosen ? engine::Color::White() : engine::Color::Clear();
  }
}

}  // namespace online::detail
