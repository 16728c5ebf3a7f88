// The outside calls the hub makes, behind small interfaces: the game server client, the
// rewarded video, the sign-in service and the app's platform (version, store page,
// notifications). Each has a default that answers "not available" so the hub works offline;
// the online, ads and notification code installs the real ones at start.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace home {

// The game server requests of the hub and its panels.
class HubWebApi {
 public:
  virtual ~HubWebApi() = default;
  // A quick reachability test, no request made.
  virtual bool CheckInternet() = 0;
  // Fetches the probe address; leaves its outcome in core::GameVar::isConnected.
  virtual engine::Routine CheckNetwork() = 0;
  // Sends the profile's server copy; the answer is not examined.
  virtual engine::Routine UpdateUserSeesion() = 0;
  // Asks for the gifts received by `userID`.
  virtual engine::Routine GetReceivedGifts(std::string userID) = 0;
  // Deletes the server copy, empties the store and restarts at the boot scene; without a
  // connection it tells the player and hides the hub's loading cover.
  virtual engine::Routine DELETEACCOUNT() = 0;
  // Downloads the picture at `address` and makes it a sprite; `sprite` stays empty on a
  // network or HTTP error.
  virtual engine::Routine DownloadPicture(std::string address, std::string* sprite) = 0;

  static HubWebApi& Current();
  // Replaces the client in use; nullptr restores the offline default.
  static void Install(std::unique_ptr<HubWebApi> api);
};

// The rewarded video of the ad network.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual bool checkRewarded() = 0;
  virtual void ShowRewardedVideo() = 0;
  // Coins a watched video pays at the current level.
  virtual std::int64_t VideoRewardvalue() = 0;

  static RewardedVideo& Current();
  static void Install(std::unique_ptr<RewardedVideo> video);
};

// The sign-in service and the sign-in flow of the online code.
class AccountLink {
 public:
  virtual ~AccountLink() = default;
  // True while a sign-in is under way (the sign-in helper's activation flag).
  virtual bool SignInActive() = 0;
  virtual void ResetSignInActive() = 0;
  // Starts a sign-in with the account choice `provider` ("google").
  virtual void SignIn(const std::string& provider) = 0;
  // Signs out of the sign-in service.
  virtual void SignOut() = 0;

  static AccountLink& Current();
  static void Install(std::unique_ptr<AccountLink> link);
};

// The app's platform: version, the system browser, local notifications.
class HubPlatform {
 public:
  virtual ~HubPlatform() = default;
  virtual std::string Version() = 0;
  virtual void OpenURL(const std::string& address) = 0;
  // Cancels every scheduled and shown reminder.
  virtual void CancelAllNotifications() = 0;
  // Schedules the reminders again.
  virtual void ScheduleNotifications() = 0;

  static HubPlatform& Current();
  static void Install(std::unique_ptr<HubPlatform> platform);
};

}  // namespace home
