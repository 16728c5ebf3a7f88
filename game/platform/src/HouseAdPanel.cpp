// The house ad panel: the promoted table or machine, its countdown and close control.
#include "platform/HouseAdPanel.h"

#include <cmath>

#include "core/CommonExtensions.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "platform/GeneralFX.h"
#include "platform/PlatformLinks.h"

namespace platform {
namespace {

// The shared effects object's active canvas comes first, and the tag lookup serves a scene built
// without that object. The answer can be null, which Present checks before drawing.
engine::GameObject* Canvas() {
  if (GeneralFX::instance) return &GeneralFX::instance->ActiveCanvasTransform();
  return engine::GameObject::FindWithTag("Canvas");
}

engine::GameObject& AddLabel(engine::GameObject& parent, const char* name, std::string text, float size,
                             engine::Vec2 position) {
  auto& label = parent.AddChild(name);
  label.transform.position = position;
  // The box is 1.6 times the font size high, so the 84-point title gets about 134 units.
  label.transform.size = {1500, size * 1.6f};
  label.AddComponent<engine::Text>(std::move(text), size, engine::Color::White());
  return label;
}

engine::Button& AddTextButton(engine::GameObject& parent, const char* name, std::string caption, const char* sprite,
                              engine::Vec2 position) {
  auto& button = parent.AddChild(name);
  button.transform.position = position;
  button.transform.size = {440, 100};
  button.AddComponent<engine::Image>(sprite).cornerRadius = 18;
  auto& label = AddLabel(button, "Label", std::move(caption), 40, {0, 0});
  label.transform.size = {440, 100};
  label.GetComponent<engine::Text>()->bold = true;
  return button.AddComponent<engine::Button>();
}

// The question over a rewarded video closed before its end: the reward needs the whole video.
void AddEarlyCloseQuestion(engine::GameObject& panel) {
  auto& board = panel.AddChild("EarlyClose");
  board.transform.size = {1100, 440};
  board.AddComponent<engine::Image>("panel");
  auto& message = AddLabel(board, "Message", "", 46, {0, -70});
  message.transform.size = {1000, 200};
  message.GetComponent<engine::Text>()->bold = true;
  // Setup finds these two buttons by name and uses the result unchecked, so a renamed button must
  // be renamed there too.
  AddTextButton(board, "KeepWatching", "KEEP WATCHING", "button/green", {-240, 130});
  AddTextButton(board, "CloseAnyway", "CLOSE", "button/red", {240, 130});
  // Hidden from the start, because Asking() reads this active flag: a visible board would hold the
  // countdown from the first frame.
  board.SetActive(false);
}

}  // namespace

void HouseAdPanel::Presenter::Present(services::AdFormat format, const services::HouseAd& ad,
                                      bool pauseWhileCovered, Report report) {
  engine::GameObject* canvas = Canvas();
  if (!canvas) {
    // Nowhere to draw: the ad closes at once, unseen and unpaid.
    report(services::HouseAdOutcome::Closed);
    return;
  }
  auto& panel = canvas->AddChild("HouseAd");
  panel.transform.size = {1920, 1080};
  panel.AddComponent<engine::Image>("panel", engine::Color::Rgb(0x0b1f33, 0.96f));

  auto& picture = panel.AddChild("Picture");
  picture.transform.position = {0, -110};
  picture.transform.size = {640, 400};
  picture.AddComponent<engine::Image>(ad.sprite).preserveAspect = true;
  AddLabel(panel, "Title", ad.title, 84, {0, -420}).GetComponent<engine::Text>()->bold = true;
  AddLabel(panel, "Message", ad.text, 48, {0, 200});
  // Left blank here; Setup fills it through RefreshCountdown once the length is known.
  AddLabel(panel, "Countdown", "", 44, {0, 330});

  auto& close = panel.AddChild("Close");
  close.transform.position = {860, -440};
  close.transform.size = {110, 110};
  close.AddComponent<engine::Image>("icon/close");
  close.AddComponent<engine::Button>();
  // Whether this child exists is what later tells the panel if a close tap may need the question.
  if (format == services::AdFormat::RewardedVideo) AddEarlyCloseQuestion(panel);

  // Setup comes last, since it looks up the countdown, the close button and the question among the
  // children built above.
  panel.AddComponent<HouseAdPanel>().Setup(format, pauseWhileCovered, std::move(report));
}

void HouseAdPanel::Setup(services::AdFormat format, bool pauseWhileCovered, services::HouseAdPresenter::Report report) {
  format_ = format;
  report_ = std::move(report);
  remaining = format == services::AdFormat::RewardedVideo ? kRewardedSeconds : kInterstitialSeconds;
  countdown_ = gameObject().FindChild("Countdown")->GetComponent<engine::Text>();
  close_ = gameObject().FindChild("Close")->GetComponent<engine::Button>();
  close_->AddListener([this] { OnCloseTapped(); });
  // Null for an interstitial; Asking, OnCloseTapped and KeepWatching all allow for that.
  earlyClose_ = gameObject().FindChild("EarlyClose");
  if (earlyClose_) {
    earlyClose_->FindChild("KeepWatching")->GetComponent<engine::Button>()->AddListener([this] { KeepWatching(); });
    earlyClose_->FindChild("CloseAnyway")->GetComponent<engine::Button>()->AddListener([this] { Close(); });
  }
  // A rewarded video may be left at any time; an interstitial only after its countdown.
  close_->interactable = format == services::AdFormat::RewardedVideo;
  if (pauseWhileCovered) {
    // Read before the scale is set to 0, so that Close can put back whatever speed was in force,
    // not simply 1.
    previousTimeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    paused_ = true;
  }
  RefreshCountdown();
}

void HouseAdPanel::Update() {
  // The countdown waits while the player decides whether to go on watching.
  if (!counting_ || closed_ || Asking()) return;
  // Real time, because scaled time stands still under a pausing ad and the countdown would never
  // end.
  remaining -= engine::Time::unscaledDeltaTime();
  if (remaining <= 0) {
    remaining = 0;
    // Cleared in the same step that reports Earned, so later frames return early and the reward is
    // reported once. The callback is called, not moved out, because Close still needs it to report
    // Closed.
    counting_ = false;
    close_->interactable = true;
    if (format_ == services::AdFormat::RewardedVideo && report_) report_(services::HouseAdOutcome::Earned);
  }
  RefreshCountdown();
}

void HouseAdPanel::RefreshCountdown() {
  // Rounded up: 4.2 s left reads 5 and 0.3 s reads 1, so 0 never shows while the countdown runs.
  int seconds = static_cast<int>(std::ceil(remaining));
  bool rewarded = format_ == services::AdFormat::RewardedVideo;
  if (counting_) countdown_->text = (rewarded ? "Reward in " : "Close in ") + std::to_string(seconds);
  else countdown_->text = rewarded ? "Reward earned!" : "";
}

bool HouseAdPanel::Asking() const { return earlyClose_ && earlyClose_->activeSelf(); }

void HouseAdPanel::OnCloseTapped() {
  // An interstitial has no question, and a finished video has nothing left to lose, so both close
  // directly.
  if (!earlyClose_ || !counting_) {
    Close();
    return;
  }
  // A rewarded video closed before its end pays nothing: say so, and offer to go on watching.
  if (auto* message = earlyClose_->FindChild("Message")->GetComponent<engine::Text>())
    message->text = "The reward of $" + core::CommonExtensions::ToKMB(PlatformLinks::Get().VideoRewardvalue()) + " needs the whole video. Keep watching?";
  // Showing the board is also what holds the countdown, through Asking() in Update.
  earlyClose_->SetActive(true);
}

void HouseAdPanel::KeepWatching() {
  // Hiding the board is enough to resume: a video stopped with 9.4 s left goes on from 9.4 s.
  if (earlyClose_) earlyClose_->SetActive(false);
}

void HouseAdPanel::Close() {
  if (closed_) return;
  // Set before anything else, since Close is reached from the buttons and again from OnDestroy;
  // the second call then neither touches the time scale nor reports.
  closed_ = true;
  if (paused_) engine::Time::SetTimeScale(previousTimeScale_);
  paused_ = false;
  engine::GameObject::Destroy(&gameObject());
  // The game's speed is back before the callback runs. A video watched to the end reports Earned
  // and then Closed, one left early only Closed.
  if (auto report = std::move(report_)) report(services::HouseAdOutcome::Closed);
}

void HouseAdPanel::OnDestroy() {
  // A scene change under the ad closes it as well.
  Close();
}

}  // namespace platform
