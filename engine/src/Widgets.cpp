// Behaviour of the interactive widgets: buttons, toggles, input fields, dropdowns, scroll views.
#include <algorithm>

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/ScrollView.h"
#include "engine/Toggle.h"

namespace engine {
namespace {
// Turns taps, typing and scrolling into widget state and listener calls. State is updated first,
// then a copy of the listener list is called, so a listener may change the list itself. InputField
// keeps its caret and selection as byte offsets while characterLimit counts characters, and the
// UTF-8 helpers bridge the two. ScrollView stores no offset of its own: the content object's
// position is the scroll state.
std::size_t Utf8Length(std::string_view s) {
  // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte letter adds
  // one.
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
// Start of the UTF-8 character that ends just before byte offset `at`.
std::size_t PreviousCharStart(std::string_view s, std::size_t at) {
  if (at == 0) return 0;
  std::size_t i = at - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}
}  // namespace

bool Button::CanTap() const { return interactable && gameObject().activeInHierarchy() && !gameObject().IsDestroyed(); }

bool Button::Tap() {
  if (!CanTap()) return false;
  // Copy first: a listener may remove listeners or destroy the button.
  auto listeners = onClick_;
  for (auto& listener : listeners) listener();
  return true;
}

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  // Stored before the listeners run, so one that sets the same value again returns at once instead
  // of looping.
  isOn_ = on;
  auto listeners = onValueChanged_;
  for (auto& listener : listeners) listener(on);
}

bool Toggle::Tap() {
  if (!interactable || !gameObject().activeInHierarchy()) return false;
  SetIsOn(!isOn_);
  return true;
}

void InputField::SetText(std::string text) {
  SetTextWithoutNotify(std::move(text));
  Changed();
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = std::move(text);
  // Old offsets could lie past the new text. Equal caret and anchor mean that nothing is selected.
  caret_ = selectionAnchor_ = text_.size();
}

void InputField::Focus() {
  if (!interactable) return;
  focused_ = true;
  caret_ = selectionAnchor_ = text_.size();
}

void InputField::SetCaret(std::size_t byteOffset) { caret_ = selectionAnchor_ = std::min(byteOffset, text_.size()); }

void InputField::SelectAll() {
  selectionAnchor_ = 0;
  caret_ = text_.size();
}

void InputField::Type(std::string_view utf8) {
  std::string insert;
  for (char c : utf8)
    if (multiLine || (c != '\n' && c != '\r')) insert.push_back(c);
  // The anchor may lie on either side of the caret, so the range is ordered first. With "abcd" and
  // bytes 1 to 3 selected, typing "X" gives "aXd" and caret 2.
  std::size_t from = std::min(caret_, selectionAnchor_), to = std::max(caret_, selectionAnchor_);
  std::string next = text_.substr(0, from) + insert + text_.substr(to);
  if (characterLimit > 0 && Utf8Length(next) > characterLimit) {
    // Keep as many whole characters of the insertion as fit.
    while (!insert.empty() && Utf8Length(text_.substr(0, from) + insert + text_.substr(to)) > characterLimit)
      insert.erase(PreviousCharStart(insert, insert.size()));
    next = text_.substr(0, from) + insert + text_.substr(to);
  }
  text_ = std::move(next);
  caret_ = selectionAnchor_ = from + insert.size();
  Changed();
}

void InputField::Backspace() {
  std::size_t from = std::min(caret_, selectionAnchor_), to = std::max(caret_, selectionAnchor_);
  // With no selection, the whole character before the caret goes, not just one byte. At offset 0
  // the range stays empty and no listener is called.
  if (from == to) from = PreviousCharStart(text_, to);
  if (from == to) return;
  text_.erase(from, to - from);
  caret_ = selectionAnchor_ = from;
  Changed();
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared first, so a listener that calls EndEdit again does nothing.
  focused_ = false;
  auto listeners = onEndEdit_;
  for (auto& listener : listeners) listener(text_);
}

void InputField::Changed() {
  auto listeners = onValueChanged_;
  for (auto& listener : listeners) listener(text_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // With three options, 7 becomes 2 and -1 becomes 0. The empty case is separate because clamp
  // needs an upper bound no lower than 0.
  value_ = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
  int before = value_;
  SetValueWithoutNotify(value);
  expanded = false;
  // Compared after clamping, so an out-of-range request that lands on the current option is
  // silent, though the list still closes.
  if (before == value_) return;
  auto listeners = onValueChanged_;
  for (auto& listener : listeners) listener(value_);
}

const std::string& Dropdown::CaptionText() const {
  static const std::string none;
  return options.empty() ? none : options[static_cast<std::size_t>(value_)];
}

GameObject* ScrollView::content() const { return gameObject().FindChild(contentName); }

namespace {
// How far the content may move on one axis: content larger than the viewport scrolls by the excess.
float Excess(float contentSize, float viewSize) { return std::max(0.f, contentSize - viewSize); }
}  // namespace

void ScrollView::ScrollBy(Vec2 delta) {
  GameObject* c = content();
  if (!c) return;
  const auto& view = gameObject().transform;
  if (vertical) {
    float excess = Excess(c->transform.size.y, view.size.y);
    // Content 300 high in a view of 100 may sit from -200 to 0, so -180 moved by -50 stops at
    // -200. A zero delta still clamps, which VerticalLayout uses after resizing the content.
    c->transform.position.y = std::clamp(c->transform.position.y + delta.y, -excess, 0.f);
  }
  if (horizontal) {
    float excess = Excess(c->transform.size.x, view.size.x);
    c->transform.position.x = std::clamp(c->transform.position.x + delta.x, -excess, 0.f);
  }
}

float ScrollView::NormalizedPosition() const {
  GameObject* c = content();
  if (!c) return 0;
  const auto& view = gameObject().transform;
  float excess = vertical ? Excess(c->transform.size.y, view.size.y) : Excess(c->transform.size.x, view.size.x);
  // Content that fits has no range to divide by and reports 0.
  if (excess <= 0) return 0;
  // At y -50 with an excess of 200 the result is 0.25.
  return -(vertical ? c->transform.position.y : c->transform.position.x) / excess;
}

void ScrollView::SetNormalizedPosition(float position) {
  GameObject* c = content();
  if (!c) return;
  const auto& view = gameObject().transform;
  position = std::clamp(position, 0.f, 1.f);
  if (vertical) c->transform.position.y = -position * Excess(c->transform.size.y, view.size.y);
  if (horizontal) c->transform.position.x = -position * Excess(c->transform.size.x, view.size.x);
}

}  // namespace engine
