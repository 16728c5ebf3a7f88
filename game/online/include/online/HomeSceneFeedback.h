// The feedback chat panel: the player writes short messages to the operator and reads the
// conversation, polled from the server every 5 s while the panel is shown.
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

  const char* TypeName() const override { return "HomeSceneFeedback"; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Display();
  void Hide();
  void OnUIButtonClick(const std::string& btnName);
  void setChatMessages();
  engine::Routine GetChatMessage();
  engine::Routine SubmittingFeedbackProcess();
  engine::Routine CheckInternetConnectivity();

 private:
  void RestartPoll();
  engine::RoutineId poll_{};
};

}  // namespace online
