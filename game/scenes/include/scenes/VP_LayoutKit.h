// Small builders the video poker scenes lay out their objects with. Every object is placed by
// its top-left corner in its parent's rectangle (reference pixels, y down) unless it says
// "Centred"; texts are bold with a thin outline so they read on any theme.
#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace scenes::vp {

inline constexpr engine::Color kGold = engine::Color::Rgb(0xFFD23F);
inline constexpr engine::Color kCream = engine::Color::Rgb(0xFFF4D6);

engine::GameObject& Place(engine::GameObject& object, float x, float y, float w, float h);
engine::GameObject& PlaceCentred(engine::GameObject& object, float cx, float cy, float w, float h);
engine::GameObject& Group(engine::GameObject& parent, std::string name, float x, float y, float w, float h);
engine::GameObject& Picture(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                            std::string sprite, engine::Color tint = engine::Color::White());
engine::Text& Label(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                    std::string text, float size, engine::Color colour = engine::Color::White(),
                    engine::TextAlign align = engine::TextAlign::Center);
// A tappable picture with an optional caption child "Label"; `onTap` becomes its listener.
engine::GameObject& Control(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                            std::string sprite, std::string caption, std::function<void()> onTap);
// A full-canvas root with the Canvas and scaler components, tagged so dialogs find it.
engine::GameObject& CanvasRoot(engine::Scene& scene, std::string name = "Canvas");

}  // namespace scenes::vp
