// The hub's builders under their former names, for layouts not yet moved to LayoutKit.h:
// each forwards to the shared kit in the hub's style. New code uses LayoutKit directly.
#pragma once

#include <functional>
#include <string>

#include "scenes/LayoutKit.h"

namespace scenes::homekit {

using scenes::kCream;
using scenes::kGold;
using scenes::kShade;
using scenes::Place;

// Keeps the older free functions working by passing each call to the method of the same name on
// one shared constant kit. The look therefore comes from kHubStyle alone: a button 100 pixels
// high, for example, gets a caption of size 38. Strings and tap handlers arrive by value and are
// moved on.
inline constexpr LayoutKit kHubKit{kHubStyle};

inline engine::GameObject& AddImage(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                                    std::string sprite, engine::Color tint = engine::Color::White()) {
  return kHubKit.AddImage(parent, std::move(name), x, y, w, h, std::move(sprite), tint);
}
// Takes no alignment, so the text gets the kit's default, centred.
inline engine::Text& AddText(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                             std::string text, float size, engine::Color colour = engine::Color::White()) {
  return kHubKit.AddText(parent, std::move(name), x, y, w, h, std::move(text), size, colour);
}
// Unlike the kit's method, this one has no defaults for caption and tap handler, so callers must
// pass both.
inline engine::GameObject& AddButton(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                                     std::string sprite, std::string caption, std::function<void()> onTap) {
  return kHubKit.AddButton(parent, std::move(name), x, y, w, h, std::move(sprite), std::move(caption),
                           std::move(onTap));
}
inline void AddRibbon(engine::GameObject& board, std::string title) {
  kHubKit.AddRibbon(board, std::move(title));
}
// Forwards to the plain modal, not to AddBlockingModal.
inline engine::GameObject& AddModal(engine::GameObject& parent, std::string name, float w, float h, std::string title) {
  return kHubKit.AddModal(parent, std::move(name), w, h, std::move(title));
}

}  // namespace scenes::homekit
