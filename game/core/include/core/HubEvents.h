// What the game's online side reports to the hub without knowing it: the hub listens while it
// exists and shows each event on its own screens; with no hub listening, an event is dropped.
#pragma once

#include <functional>

namespace core {

enum class HubEvent {
  ProfileChanged,  // the profile changed under the hub: show it anew
  CoverShown,      // the loading cover goes over the hub while an account call runs
  CoverHidden,
  SignInRewardShown,  // the one-time notice of the sign-in reward
  SignInRewardHidden,
  SignInStarted,   // the sign-in controls rest for a few seconds
  AccountChanged,  // the signed-in account changed: the settings show it anew
};

class HubEvents {
 public:
  using Listener = std::function<void(HubEvent event)>;

  HubEvents() = delete;
  // The one listener; an empty one stops listening.
  static void Listen(Listener listener);
  static void Post(HubEvent event);
};

}  // namespace core
