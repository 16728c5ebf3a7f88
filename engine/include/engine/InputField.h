// A one-line or multi-line text entry. The backend (or the automation driver) types into the
// focused field; listeners hear every change and the end of editing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class InputField : public ComponentOf<InputField> {
 public:
  const char* TypeName() const override { return "InputField"; }

  std::string placeholder;
  std::size_t characterLimit = 0;  // 0: no limit (counted in UTF-8 characters)
  bool multiLine = false;
  bool interactable = true;
  float fontSize = 36;
  Color textColor = Color::Black();

  const std::string& text() const { return text_; }
  void SetText(std::string text);  // notifies value-changed listeners
  void SetTextWithoutNotify(std::string text);

  // Editing: focus, typing at the caret (replacing a selection), erasing, finishing.
  bool focused() const { return focused_; }
  void Focus();
  void Type(std::string_view utf8);
  void Backspace();
  void SelectAll();
  void EndEdit();  // drops focus and notifies end-of-edit listeners
  std::size_t caret() const { return caret_; }  // byte offset in text()
  std::size_t selectionAnchor() const { return selectionAnchor_; }
  void SetCaret(std::size_t byteOffset);

  void AddValueChangedListener(std::function<void(const std::string&)> l) { onValueChanged_.push_back(std::move(l)); }
  void AddEndEditListener(std::function<void(const std::string&)> l) { onEndEdit_.push_back(std::move(l)); }

 private:
  void Changed();
  std::string text_;
  bool focused_ = false;
  std::size_t caret_ = 0;
  std::size_t selectionAnchor_ = 0;
  std::vector<std::function<void(const std::string&)>> onValueChanged_;
  std::vector<std::function<void(const std::string&)>> onEndEdit_;
};

}  // namespace engine
