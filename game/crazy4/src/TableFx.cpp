// The table's effects through the shared effects object; without one they do nothing.
#include "TableFx.h"

#include "platform/GeneralFX.h"

namespace crazy4::fx {

// Passes the table's sounds, dialogs and toasts on to GeneralFX::instance. The pointer is read
// afresh on each call, so the effects object may appear or go away between calls.
void PlayClip(std::string_view clipName) {
  if (auto* effects = platform::GeneralFX::instance) effects->PlayClip(clipName);
}

void StopClip(std::string_view clipName) {
  if (auto* effects = platform::GeneralFX::instance) effects->StopClip(clipName);
}

void ShowDialog(const std::string& message) {
  if (auto* effects = platform::GeneralFX::instance) effects->ShowDialog(message, true, [] {});
}

// Without the effects object onYes is dropped uncalled, so a caller must not wait for an answer.
void AskYesNo(const std::string& message, std::function<void()> onYes) {
  if (auto* effects = platform::GeneralFX::instance) effects->ShowDialog(message, true, std::move(onYes), [] {});
}

void ShowToast(const std::string& message, float duration) {
  if (auto* effects = platform::GeneralFX::instance) effects->ShowToast(message, duration);
}

}  // namespace crazy4::fx
