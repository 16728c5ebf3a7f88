// The feedback chat: the poll runs while the panel is shown and stops when it is hidden.
#include "online/HomeSceneFeedback.h"

#include "core/LocalPlayer.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "online/CoreWebAPI.h"
#include "platform/HubFx.h"
#include "SceneRefs.h"

namespace online {
namespace {

constexpr float kPollSeconds = 5;

// A copy of `templ` as the first child of `parent`, shown, with `text` in its child 0.
engine::GameObject& InsertFirst(engine::GameObject& templ, engine::GameObject& parent, const std::string* text) {
  auto& copy = engine::GameObject::Instantiate(templ, &parent);
  copy.SetSiblingIndex(0);
  copy.SetActive(true);
  if (!text) return copy;
  auto* holder = copy.GetChild(0);
  if (auto* label = holder ? holder->GetComponent<engine::Text>() : nullptr) label->text = *text;
  return copy;
}

}  // namespace

void HomeSceneFeedback::Awake() {
  auto& root = gameObject();
  scrollView = root.FindChild("Board/scrollView");
  RoomContainer = root.FindChild("Board/scrollView/Content");
  TableObject = root.FindChild("Templates/TableObject");
  emptyblock = root.FindChild("Templates/emptyblock");
  feedbackText = engine::ComponentAt<engine::InputField>(root, "Board/feedbackText");
  attachedStrip = root.FindChild("Board/Attached");
}

void HomeSceneFeedback::AttachRound(std::string record, const std::string& caption) {
  attachedRound = std::move(record);
  if (!attachedStrip) return;
  if (auto* text = engine::ComponentAt<engine::Text>(*attachedStrip, "Text")) text->text = "Attached: " + caption;
  attachedStrip->SetActive(!attachedRound.empty());
}

void HomeSceneFeedback::OnEnable() { Display(); }

void HomeSceneFeedback::OnDisable() {
  isActive = false;
  AttachRound("", "");
  StopCoroutine(poll_);
}

void HomeSceneFeedback::Display() {
  isActive = true;
  if (feedbackText) feedbackText->SetTextWithoutNotify("");
  gameObject().SetActive(true);
  StartCoroutine(CheckInternetConnectivity());
  RestartPoll();
}

void HomeSceneFeedback::RestartPoll() {
  StopCoroutine(poll_);
  poll_ = StartCoroutine(GetChatMessage());
}

void HomeSceneFeedback::Hide() {
  isActive = false;
  platform::HubFx::Click();
  gameObject().SetActive(false);
}

engine::Routine HomeSceneFeedback::CheckInternetConnectivity() {
  if (!CoreWebAPI::CheckInternet()) Isconnected = false;
  co_await engine::WaitForSeconds{1};
  Isconnected = CoreWebAPI::CheckInternet();
}

engine::Routine HomeSceneFeedback::GetChatMessage() {
  // The conversation shows as soon as it arrives, then refreshes every few seconds; while the
  // server cannot be reached the last one stays on screen.
  while (isActive) {
    bool arrived = false;
    co_await CoreWebAPI::Get().FeedbackAllMessage(&arrived);
    if (arrived) setChatMessages();
    co_await engine::WaitForSeconds{kPollSeconds};
  }
}

void HomeSceneFeedback::setChatMessages() {
  if (!RoomContainer || !TableObject || !emptyblock) return;
  for (std::size_t i = 0; i < RoomContainer->childCount(); ++i) engine::GameObject::Destroy(RoomContainer->GetChild(i));
  auto& chat = CoreWebAPI::Get().chatlist;
  for (const auto& message : chat) {
    if (message.messagetype == "1") {
      const std::string text = core::LocalPlayer::Get().name + ": " + message.message;
      InsertFirst(*TableObject, *RoomContainer, &text);
      InsertFirst(*emptyblock, *RoomContainer, nullptr);
    } else if (message.messagetype == "2") {
      const std::string text = "Admin: " + message.message;
      InsertFirst(*emptyblock, *RoomContainer, nullptr);
      auto& bubble = InsertFirst(*TableObject, *RoomContainer, &text);
      // The operator's answers stand apart from the player's own messages.
      if (auto* face = bubble.GetComponent<engine::Image>()) face->color = kOperatorTint;
    }
  }
  chat.clear();
}

void HomeSceneFeedback::OnUIButtonClick(const std::string& btnName) {
  platform::HubFx::Click();
  if (btnName == "feedback") {
    const std::string text = feedbackText ? feedbackText->text() : std::string();
    const auto length = detail::Utf8Length(text);
    if (text.empty()) platform::HubFx::Toast("Feedback cannot be empty!", 2);
    else if (length >= kMinLength && length <= kMaxLength) StartCoroutine(SubmittingFeedbackProcess());
    else platform::HubFx::Toast("Message length must be in 10-50 characters including spaces!", 2);
  } else if (btnName == "detach") {
    AttachRound("", "");
  } else if (btnName == "back") {
    gameObject().SetActive(false);
    isActive = false;
  }
}

engine::Routine HomeSceneFeedback::SubmittingFeedbackProcess() {
  co_await CheckInternetConnectivity();
  if (!Isconnected) {
    platform::HubFx::Toast("Your Not connected to Internet", 2);
    co_return;
  }
  std::string message = feedbackText ? feedbackText->text() : std::string();
  bool sent = false;
  std::string round = attachedRound;
  co_await CoreWebAPI::Get().SubmitFeekback(message, &sent, round);
  if (!sent) {
    platform::HubFx::Toast(kNotSentToast, 3);  // the text stays for another try
    co_return;
  }
  platform::HubFx::Toast("Message submitted. ", 5);
  if (attachedRound == round) AttachRound("", "");  // sent with this message
  RestartPoll();  // the new message shows at once
  co_await engine::WaitForSecondsRealtime{1};
  // Only the sent text gives way: what the player began to type meanwhile stays.
  if (feedbackText && feedbackText->text() == message) feedbackText->SetText(kWritePrompt);
}

}  // namespace online
