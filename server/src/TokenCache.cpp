// A small cache of token holders with a lifetime per entry.
#include "server/TokenCache.h"

namespace server {

std::optional<TokenHolder> TokenCache::Find(const std::string& tokenHash) {
  std::lock_guard lock(mutex_);
  auto entry = byHash_.find(tokenHash);
  if (entry == byHash_.end()) return std::nullopt;
  if (entry->second.expires <= clock_.Now()) {
    Erase(entry);
    return std::nullopt;
  }
  return entry->second.holder;
}

void TokenCache::Remember(const std::string& tokenHash, const TokenHolder& holder) {
  std::lock_guard lock(mutex_);
  if (auto old = byHash_.find(tokenHash); old != byHash_.end()) Erase(old);
  // Full means many players at once; starting over is cheaper than tracking the oldest.
  if (byHash_.size() >= kMaxEntries) {
    byHash_.clear();
    hashesOf_.clear();
  }
  byHash_.emplace(tokenHash, Entry{holder, clock_.Now() + lifetime_});
  hashesOf_.emplace(holder.playerId, tokenHash);
}

void TokenCache::ForgetPlayer(int64_t playerId) {
  std::lock_guard lock(mutex_);
  auto [first, last] = hashesOf_.equal_range(playerId);
  for (auto hash = first; hash != last; ++hash) byHash_.erase(hash->second);
  hashesOf_.erase(first, last);
}

void TokenCache::Erase(Entries::iterator entry) {
  auto [first, last] = hashesOf_.equal_range(entry->second.holder.playerId);
  for (auto hash = first; hash != last; ++hash) {
    if (hash->second == entry->first) {
      hashesOf_.erase(hash);
      break;
    }
  }
  byHash_.erase(entry);
}

}  // namespace server
