// The feedback chat panel: the player writes short messages to the operator and reads the
// conversation, polled from the server every 5 s while the panel is shown. A round can be
// attached ("Report this hand" in the history): the next message carries its record.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/InputField.h"
#include "engine/Routine.h"

namespace online {

class HomeSceneFeedback : public engine::BehaviourOf<HomeSceneFeedback> {
 public:
  static constexpr std::size_t kMinLength = 10, kMaxLength = 50;
  static constexpr const char* kWritePrompt = "Write your feedback here";
  static constexpr const char* kNotSentToast = "Message not sent. Check your connection and try again.";
  static constexpr engine::Color kOperatorTint = engine::Color::Rgb(0x7fd6a0);  // over the bubble's face

  bool isActive = false;
  engine::GameObject* scrollView = nullptr;
  engine::GameObject* TableObject = nullptr;  // chat bubble template; child 0 holds the text
  engine::GameObject* emptyblock = nullptr;   // spacer template
  engine::GameObject* RoomContainer = nullptr;
  bool Isconnected = true;
  engine::InputField* feedbackText = nullptr;
  engine::GameObject* attachedStrip = nullptr;  // "Board/Attached": the attached round's caption
  std::string attachedRound;                     // its record as a JSON line; empty for none

  const char* TypeName() const override { return "HomeSceneFeedback"; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Display();
  void Hide();
  // "feedback" sends, "back" closes, "detach" drops the attached round.
  void OnUIButtonClick(const std::string& btnName);
  // Attaches a round to the next message; `caption` names it on the strip. Closing the panel
  // or sending drops it.
  void AttachRound(std::string record, const std::string& caption);
  void setChatMessages();
  engine::Routine GetChatMessage();
  engine::Routine SubmittingFeedbackProcess();
  engine::Routine CheckInternetConnectivity();

 private:
  void RestartPoll();
  engine::RoutineId poll_{};
};

}  // namespace online
