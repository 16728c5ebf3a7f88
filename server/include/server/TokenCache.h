// Remembers which player each recently used token belongs to, so a player's frequent syncs do
// not look their token up in the database every time. Entries live only a short while, since
// another server on the same database may delete the player or link its account meanwhile;
// this process's own changes forget the player's entries at once.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/SteadyClock.h"
#include "server/Storage.h"

namespace server {

class TokenCache {
 public:
  static constexpr std::chrono::seconds kLifetime{30};
  static constexpr size_t kMaxEntries = 200'000;

  // `clock` tells the entries' ages; it must outlive the cache.
  explicit TokenCache(std::chrono::steady_clock::duration lifetime = kLifetime,
                      const SteadyClock& clock = SteadyClock::System())
      : lifetime_(lifetime), clock_(clock) {}

  std::optional<TokenHolder> Find(const std::string& tokenHash);
  void Remember(const std::string& tokenHash, const TokenHolder& holder);
  // Drops every entry of the player: it was deleted, or its account changed.
  void ForgetPlayer(int64_t playerId);

 private:
  struct Entry {
    TokenHolder holder;
    SteadyClock::TimePoint expires;
  };
  using Entries = std::unordered_map<std::string, Entry>;

  void Erase(Entries::iterator entry);  // needs mutex_

  const std::chrono::steady_clock::duration lifetime_;
  const SteadyClock& clock_;
  std::mutex mutex_;
  Entries byHash_;
  std::unordered_multimap<int64_t, std::string> hashesOf_;  // exactly the keys of byHash_, by player
};

}  // namespace server
