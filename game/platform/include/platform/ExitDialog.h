// The answer logic of a dialog template. Children by index: 0 the message text, 1 and 2 the
// two buttons of the two-button layout ("yes", "no"), 3 the single button of the one-button
// layout ("yes"); a child named "Back" answers "no". A button plays "buttonclick", calls the
// action of its answer and closes the dialog.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Behaviour.h"

namespace platform {

class ExitDialog : public engine::BehaviourOf<ExitDialog> {
 public:
  std::function<void()> onYesClicked;
  std::function<void()> onNoClicked;

  const char* TypeName() const override { return "ExitDialog"; }
  // Binds the buttons to OnButtonClick.
  void Awake() override;

  // One-button layout: the single button is shown centred where the pair stood.
  void SetCallbacks(std::function<void()> onYes);
  // Two-button layout, as authored.
  void SetCallbacks(std::function<void()> onYes, std::function<void()> onNo);
  // "yes" or "no" answers and closes; any other word does nothing.
  void OnButtonClick(std::string_view btn);
};

}  // namespace platform
