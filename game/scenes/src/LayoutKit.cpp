// The layout builders.
#include "scenes/LayoutKit.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"

namespace scenes {

// Anchor and pivot both go to the zero corner, so x and y give the object's top left corner
// measured from its parent's, with y growing downwards. The same object comes back so that calls
// can be chained.
engine::GameObject& Place(engine::GameObject& object, float x, float y, float w, float h) {
  object.transform.anchor = {0, 0};
  object.transform.pivot = {0, 0};
  object.transform.position = {x, y};
  object.transform.size = {w, h};
  return object;
}

// The pivot is set after Place because Place resets it to the corner. With the pivot at one half,
// cx and cy name the object's centre.
engine::GameObject& PlaceCentred(engine::GameObject& object, float cx, float cy, float w, float h) {
  Place(object, cx, cy, w, h);
  object.transform.pivot = {0.5f, 0.5f};
  return object;
}

engine::GameObject& AddGroup(engine::GameObject& parent, std::string name, float x, float y, float w, float h) {
  return Place(parent.AddChild(std::move(name)), x, y, w, h);
}

// AddModal counts on this 1920 by 1080 size for its shade and for centring its board.
engine::GameObject& CanvasRoot(engine::Scene& scene, std::string name) {
  auto& root = Place(scene.AddRoot(std::move(name)), 0, 0, 1920, 1080);
  root.tag = "Canvas";
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasScaler>();
  return root;
}

engine::GameObject& LayoutKit::AddImage(engine::GameObject& parent, std::string name, float x, float y, float w,
                                        float h, std::string sprite, engine::Color tint) const {
  auto& object = AddGroup(parent, std::move(name), x, y, w, h);
  // Whether a plain picture takes taps is a matter of style, so callers that need a fixed answer,
  // such as AddButton and AddBlockingModal, set raycastTarget themselves afterwards.
  object.AddComponent<engine::Image>(std::move(sprite), tint).raycastTarget = style_.picturesCatchTaps;
  return object;
}

// Returns the text component rather than its object, so that a caller can still change alignment
// or wrapping.
engine::Text& LayoutKit::AddText(engine::GameObject& parent, std::string name, float x, float y, float w, float h,
                                 std::string text, float size, engine::Color colour, engine::TextAlign align) const {
  auto& object = AddGroup(parent, std::move(name), x, y, w, h);
  auto& label = object.AddComponent<engine::Text>(std::move(text), size, colour);
  label.bold = true;
  label.bestFit = true;
  label.alignment = align;
  label.outline = engine::Color::Rgb(0x000000, style_.outlineAlpha);
  return label;
}

engine::GameObject& LayoutKit::AddButton(engine::GameObject& parent, std::string name, float x, float y, float w,
                                         float h, std::string sprite, std::string caption,
                                         std::function<void()> onTap) const {
  auto& object = AddImage(parent, std::move(name), x, y, w, h, std::move(sprite));
  object.GetComponent<engine::Image>()->raycastTarget = true;
  auto& button = object.AddComponent<engine::Button>();
  // An empty function is not added, since calling one would throw std::bad_function_call.
  if (onTap) button.AddListener(std::move(onTap));
  // A button without a caption has no "Label" child, which is why AddKeyName checks for it.
  if (caption.empty()) return object;
  // A caption that may wrap keeps off the rounded ends (a quarter of the height in) and off the
  // top and bottom rims, so two lines never lie on the frame.
  const float inset = style_.captionWraps ? std::max(style_.captionInset, h / 4) : style_.captionInset;
  // For a wrapping caption on a button 100 high, the rim is 12, the label 76 high and the inset at
  // least 25.
  const float rim = style_.captionWraps ? h * 0.12f : 0;
  auto& label =
      AddText(object, "Label", inset, rim, w - 2 * inset, h - 2 * rim, std::move(caption), h * style_.captionScale);
  label.wrap = style_.captionWraps;
  return object;
}

engine::GameObject& LayoutKit::AddRoundToFinishMark(engine::GameObject& button) const {
  // A button 500 wide gets a mark of 400 at x 50, one 300 wide a mark of 260 at x 20. The button
  // has to be wider than 40, or no width is left.
  const float w = std::min(400.f, button.transform.size.x - 40);
  auto& mark = AddImage(button, "KeptRound", (button.transform.size.x - w) / 2, -28, w, 60, "", engine::Color::Rgb(0xe8202a));
  auto& image = *mark.GetComponent<engine::Image>();
  image.cornerRadius = 30;
  // Set whatever the style says, so that the mark does not take taps meant for the button beneath
  // it.
  image.raycastTarget = false;
  AddText(mark, "Mark", 0, 0, w, 60, "ROUND TO FINISH", 32);
  mark.SetActive(false);
  return mark;
}

engine::GameObject& LayoutKit::AddTournamentPlate(engine::GameObject& parent, std::string name, float x, float y,
                                                  float w, float h) const {
  auto& plate = AddImage(parent, std::move(name), x, y, w, h, "", engine::Color::Rgb(0x5b2a86));
  plate.GetComponent<engine::Image>()->cornerRadius = std::min(24.f, h / 4);
  // For h = 100 the caption is 30 high from y 4 and the amount runs from 32 to 96, which leaves 4
  // below it. The amount starts empty and the plate hidden.
  const float caption = h * 0.3f;
  AddText(plate, "Caption", 8, 4, w - 16, caption, "TOURNAMENT STACK", caption * 0.8f, kGold);
  AddText(plate, "Amount", 8, caption + 2, w - 16, h - caption - 6, "", (h - caption) * 0.62f, kGold);
  plate.SetActive(false);
  return plate;
}

void LayoutKit::AddKeyName(engine::GameObject& button, std::string key) const {
  const engine::Vec2 size = button.transform.size;
  // The caption's box is cut to 70 percent of the button's height, and the key takes the band from
  // 62 to 92 percent. AddButton has to have made the label before this runs.
  if (engine::GameObject* label = button.FindChild("Label")) label->transform.size.y = size.y * 0.7f;
  AddText(button, "Key", style_.captionInset, size.y * 0.62f, size.x - 2 * style_.captionInset, size.y * 0.3f,
          std::move(key), size.y * 0.22f, engine::Color::Rgb(0xfff4d6, 0.8f));
}

void LayoutKit::AddRibbon(engine::GameObject& board, std::string title) const {
  const float w = board.transform.size.x;
  // Half the ribbon's width is taken from the board's middle to centre it. It stands 46 above the
  // board's edge and reaches 64 into it.
  AddImage(board, "Header", w / 2 - 380, -46, 760, 110, "panel/header");
  AddText(board, "Title", w / 2 - 360, -40, 720, 96, std::move(title), 52, kGold);
}

// Returns the shade, which is what gets shown and hidden; callers reach the panel with
// FindChild("Board"). A board of 1500 by 940 lands at 210, 70.
engine::GameObject& LayoutKit::AddModal(engine::GameObject& parent, std::string name, float w, float h,
                                        std::string title) const {
  auto& shade = AddImage(parent, std::move(name), 0, 0, 1920, 1080, "", kShade);
  auto& board = AddImage(shade, "Board", (1920 - w) / 2, (1080 - h) / 2, w, h, "panel");
  AddRibbon(board, std::move(title));
  shade.SetActive(false);
  return shade;
}

engine::GameObject& LayoutKit::AddBlockingModal(engine::GameObject& parent, std::string name, float w, float h,
                                                std::string title) const {
  auto& shade = AddModal(parent, std::move(name), w, h, std::move(title));
  shade.GetComponent<engine::Image>()->raycastTarget = true;
  return shade;
}

void LayoutKit::AddAnswers(engine::GameObject& board, float y, float w, float h, float gap, Answer left,
                           Answer right) const {
  // Centres the pair: on a board 1100 wide, with w 300 and gap 40, the buttons start at 230 and
  // 570.
  float x = (board.transform.size.x - 2 * w - gap) / 2;
  // The loop goes over pointers so that the strings and handlers can be moved out; a list of
  // Answer values would hold const copies.
  for (Answer* answer : {&left, &right}) {
    auto& button = AddButton(board, std::move(answer->name), x, y, w, h, std::move(answer->sprite),
                             std::move(answer->caption), std::move(answer->onTap));
    AddKeyName(button, std::move(answer->key));
    x += w + gap;
  }
}

}  // namespace scenes
