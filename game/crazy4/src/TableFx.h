// The table's sounds, dialogs and toasts, through the shared effects object.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace crazy4::fx {

void PlayClip(std::string_view clipName);
void StopClip(std::string_view clipName);
// The shared one-button dialog; its button only closes it.
void ShowDialog(const std::string& message);
// The shared two-button dialog; "no" only closes it.
void AskYesNo(const std::string& message, std::function<void()> onYes);
void ShowToast(const std::string& message, float duration);

}  // namespace crazy4::fx
