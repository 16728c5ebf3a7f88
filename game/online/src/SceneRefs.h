// Small helpers of the online controllers: components found under a panel by name, and text
// lengths counted in characters rather than bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/ComponentAt.h"
#include "engine/GameObject.h"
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

}  // namespace online::detail
