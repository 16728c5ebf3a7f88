// Small builders for the hub's layout: objects placed by their top-left corner on their
// parent, with pictures, labels and buttons that call a controller by name.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace scenes::homekit {

inline constexpr engine::Color kGold = engine::Color::Rgb(0xffd54a);
inline constexpr engine::Color kCream = engine::Color::Rgb(0xfff4d6);
inline constexpr engine::Color kShade = engine::Color::Rgb(0x000000, 0.72f);

// Places `object` with its top-left corner at (x, y) of its parent.
engine::GameObject& Place(engine::GameObject& object, float x, float y, float w, float h);
engine::GameObject& AddImage(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                             std::string sprite, engine::Color tint = engine::Color::White());
engine::Text& AddText(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                      std::string text, float size, engine::Color colour = engine::Color::White());
// A button with a picture and an optional caption child "Label"; a tap runs `onTap`.
engine::GameObject& AddButton(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                              std::string sprite, std::string caption, std::function<void()> onTap);
// A hidden full-screen shade holding a framed board "Board" of the given size, centred.
engine::GameObject& AddModal(engine::GameObject& parent, std::string name, float w, float h, std::string title);

}  // namespace scenes::homekit
