// Remembers which player each token belongs to, so a player's calls do not look their token
// up in the database every time. Another server on the same database may delete the player or
// link its account meanwhile, so most calls take an entry only while it is recent; a sync may
// take one of any age, since its own write checks that the player still exists with the
// account it was looked up with. This process's own changes forget the player at once.
// Entries are kept compact (a digest and a player id, about 70 bytes), so the tokens of a
// million players fit in some 70 MB.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/SteadyClock.h"
#include "server/Storage.h"

namespace server {

class TokenCache {
 public:
  static constexpr std::chrono::seconds kLifetime{30};
  static constexpr size_t kMaxEntries = 2'000'000;
  // Forgotten players are swept out of the entries once this many are waiting.
  static constexpr size_t kForgottenBeforeSweep = 1024;

  // `clock` tells the entries' ages; it must outlive the cache.
  explicit TokenCache(std::chrono::steady_clock::duration lifetime = kLifetime,
                      const SteadyClock& clock = SteadyClock::System())
      : lifetime_(lifetime), clock_(clock) {}

  // `tokenHash` is a token's digest in hex (64 digits); other keys are never remembered.
  std::optional<TokenHolder> Find(const std::string& tokenHash, TokenAge age = TokenAge::Recent);
  void Remember(const std::string& tokenHash, const TokenHolder& holder);
  // Drops every entry of the player: it was deleted, or its account changed.
  void ForgetPlayer(int64_t playerId);
  size_t Size();

  // A bulk load of the store's tokens, while calls go on: Preload takes what was read since
  // BeginPreload returned `since`, keeps the entries already held, and leaves out the players
  // forgotten meanwhile, whose rows may have been read before they changed. It fills the cache
  // half at most, leaving room for the tokens looked up later; false once that far.
  uint64_t BeginPreload();
  bool Preload(const std::vector<std::pair<std::string, TokenHolder>>& found, uint64_t since);
  void EndPreload();

 private:
  using Digest = std::array<uint64_t, 4>;
  // A digest's bits are uniform already; all four words go in, so keys that are not digests
  // (in tests) spread as well.
  struct DigestHash {
    size_t operator()(const Digest& digest) const noexcept {
      return static_cast<size_t>(digest[0] ^ digest[1] ^ digest[2] ^ digest[3]);
    }
  };
  struct Entry {
    int64_t playerId;
    uint64_t remembered;  // the count of remembers when it was made, to tell it from a forget
    SteadyClock::TimePoint checked;
  };

  static std::optional<Digest> ReadDigest(const std::string& tokenHash);
  bool Forgotten(const Entry& entry) const;  // needs mutex_
  void Sweep();                              // needs mutex_

  const std::chrono::steady_clock::duration lifetime_;
  const SteadyClock& clock_;
  std::mutex mutex_;
  std::unordered_map<Digest, Entry, DigestHash> byDigest_;
  std::unordered_map<int64_t, std::string> accounts_;  // of the players held, when linked
  // Players forgotten since the last sweep, with the count of remembers at that moment: their
  // entries made before it are gone, the ones made after it are good.
  std::unordered_map<int64_t, uint64_t> forgotten_;
  uint64_t remembers_ = 0;
  std::optional<uint64_t> preloadSince_;  // while a preload runs, forgets since then are kept
};

}  // namespace server
