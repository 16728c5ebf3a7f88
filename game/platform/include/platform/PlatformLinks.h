// Everything the machines, the table and the hub ask of the world outside the game (the game
// server, sign-in, ads, spoken results, music, the device), in one set of links. The app
// fills in every entry once at start: the online code its part, the platform services theirs,
// then Install. Until then, and in tests that install nothing, the offline links answer.
//
//   platform::PlatformLinks links;
//   online::ConnectLinks(links);
//   auto services = platform::InstallPlatformServices(config, links);
//   auto missing = platform::PlatformLinks::Install(std::move(links));  // must be empty
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace platform {

struct PlatformLinks {
  // --- the game server ---
  // A quick reachability test, no request made.
  std::function<bool()> CheckInternet;
  // Fetches the probe address; leaves its outcome in core::GameVar::isConnected.
  std::function<engine::Routine()> CheckNetwork;
  // Sends the profile's server copy from an object that outlives scene changes; the answer
  // is not examined.
  std::function<void()> UpdateUserSeesion;
  // The profile was stored with a change that no sync sends now (a machine round): if no sync
  // reaches the server before the game ends, the next start sends one.
  std::function<void()> NoteUnsentChange;
  // Asks for the gifts received by the account `userID`.
  std::function<engine::Routine(std::string userID)> GetReceivedGifts;
  // Deletes the server copy, empties the store and restarts at the boot scene; without a
  // connection it tells the player and hides the hub's loading cover.
  std::function<engine::Routine()> DELETEACCOUNT;
  // Downloads the picture at `address` as a sprite; `sprite` stays empty on any error.
  std::function<engine::Routine(std::string address, std::string* sprite)> DownloadPicture;

  // --- sign-in ---
  std::function<bool()> SignInActive;  // a sign-in is under way
  std::function<void()> ResetSignInActive;
  std::function<void(const std::string& provider)> SignIn;
  std::function<void()> SignOut;

  // --- ads ---
  std::function<void()> ShowInterstitialAds;  // when one is loaded
  std::function<engine::Routine(float delay)> RequestForInterstistialAd;
  std::function<bool()> checkRewarded;  // a rewarded video is ready
  std::function<void()> ShowRewardedVideo;
  std::function<std::int64_t()> VideoRewardvalue;  // coins a video pays at the current level

  // --- sound and device ---
  std::function<void(std::string phrase)> TexttoSpeech;  // started in the background
  std::function<void()> DisableBGSound;                   // the hub's music, before the hub loads
  std::function<std::string()> Version;
  std::function<void(const std::string& address)> OpenURL;
  std::function<void()> CancelAllNotifications;
  std::function<void()> ScheduleNotifications;

  // The names of the entries left empty.
  std::vector<std::string> Unconnected() const;

  // The links in use.
  static const PlatformLinks& Get();
  // Puts `links` in use and answers the names of its empty entries; each of those logs an
  // error when called and does nothing (or answers false, 0, an empty text).
  static std::vector<std::string> Install(PlatformLinks links);
  // Back to the offline links.
  static void Reset();
  // The game without services: no server (reachability as the last probe left it), no video,
  // no sign-in, no ads or speech, addresses only logged.
  static PlatformLinks Offline();
};

}  // namespace platform
