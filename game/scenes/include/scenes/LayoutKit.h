// Builders every layout places its objects with. An object sits by its top-left corner in its
// parent's rectangle (reference pixels, y down) unless it says "Centred"; a LayoutKit adds
// pictures, texts and buttons dressed in the style of one family of screens.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace scenes {

inline constexpr engine::Color kGold = engine::Color::Rgb(0xffd54a);
inline constexpr engine::Color kMachineGold = engine::Color::Rgb(0xFFD23F);  // the machine screens' warmer gold
inline constexpr engine::Color kCream = engine::Color::Rgb(0xfff4d6);
inline constexpr engine::Color kShade = engine::Color::Rgb(0x000000, 0.72f);

// Places `object` with its top-left corner at (x, y) of its parent.
engine::GameObject& Place(engine::GameObject& object, float x, float y, float w, float h);
// Places `object` with its centre at (cx, cy) of its parent.
engine::GameObject& PlaceCentred(engine::GameObject& object, float cx, float cy, float w, float h);
// An empty holder; by default it covers the whole canvas.
engine::GameObject& AddGroup(engine::GameObject& parent, std::string name, float x = 0, float y = 0, float w = 1920,
                             float h = 1080);
// A full-canvas root with the Canvas and scaler components, tagged so dialogs find it.
engine::GameObject& CanvasRoot(engine::Scene& scene, std::string name = "Canvas");

// How one family of screens dresses its texts and buttons.
struct LayoutStyle {
  float outlineAlpha;      // of the black outline every text gets
  float captionScale;      // a button caption's font size, as a share of the button's height
  float captionInset;      // room left and right of a button caption
  bool captionWraps;       // false: a caption stays on one line and shrinks instead
  bool picturesCatchTaps;  // whether a plain picture stops taps on what lies below it
};

inline constexpr LayoutStyle kHubStyle{0.55f, 0.38f, 8, true, true};
inline constexpr LayoutStyle kMachineStyle{0.7f, 0.4f, 16, false, false};
inline constexpr LayoutStyle kTableStyle{0.6f, 0.42f, 0, true, false};

class LayoutKit {
 public:
  constexpr explicit LayoutKit(const LayoutStyle& style) : style_(style) {}

  engine::GameObject& AddImage(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                               std::string sprite, engine::Color tint = engine::Color::White()) const;
  // A bold text that shrinks to fit its rectangle.
  engine::Text& AddText(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                        std::string text, float size, engine::Color colour = engine::Color::White(),
                        engine::TextAlign align = engine::TextAlign::Center) const;
  // A tappable picture with an optional caption child "Label"; `onTap` becomes its listener.
  engine::GameObject& AddButton(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                                std::string sprite, std::string caption = {},
                                std::function<void()> onTap = {}) const;
  // The hidden mark "KeptRound" ("ROUND TO FINISH") across the top edge of a game's button,
  // shown while a round of that game is kept to be finished.
  engine::GameObject& AddRoundToFinishMark(engine::GameObject& button) const;
  // The hidden plate the tournament mode shows where the balance stands: deep purple, the caption
  // "TOURNAMENT STACK" over the gold text "Amount".
  engine::GameObject& AddTournamentPlate(engine::GameObject& parent, std::string name, float x, float y, float w,
                                         float h) const;
  // Names the key that answers as `button` does ("ENTER") on a small line "Key" under its caption.
  void AddKeyName(engine::GameObject& button, std::string key) const;
  // The title ribbon every board wears across its top edge: a strip "Header" and the text "Title".
  void AddRibbon(engine::GameObject& board, std::string title) const;
  // A hidden full-screen shade holding a framed board "Board" of the given size, centred, with
  // its title on a header strip.
  engine::GameObject& AddModal(engine::GameObject& parent, std::string name, float w, float h,
                               std::string title) const;
  // A modal whose shade takes the taps, for boards over a game that would otherwise play on below.
  engine::GameObject& AddBlockingModal(engine::GameObject& parent, std::string name, float w, float h,
                                       std::string title) const;
  // One of the two answers to a warned choice, with the key that answers as it does.
  struct Answer {
    std::string name, sprite, caption, key;
    std::function<void()> onTap;
  };
  // The warned choice's two answers side by side at `y` on `board`, centred `gap` apart.
  void AddAnswers(engine::GameObject& board, float y, float w, float h, float gap, Answer left, Answer right) const;

 private:
  LayoutStyle style_;
};

}  // namespace scenes
