// How the reward check asks the game server for the player's own weekly rank. The online
// client installs the real request; the default sends nothing and no answer ever arrives.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace core {

class RankRequest {
 public:
  virtual ~RankRequest() = default;
  // Starts the other-user-data request for `serverID`; once its answer is in
  // GameVar::PlayerData, `onReady` runs on the main thread.
  virtual void RequestOwnRank(const std::string& serverID, std::function<void()> onReady) = 0;

  static RankRequest& Current();
  // Replaces the request in use; nullptr restores the silent default.
  static void Install(std::unique_ptr<RankRequest> request);
};

}  // namespace core
