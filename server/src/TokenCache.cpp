// The token cache: digests decoded to four words, forgotten players dropped lazily.
#include "server/TokenCache.h"

#include "server/HexDigits.h"

namespace server {

// Maps token digests to players, with accounts kept once per player, all under mutex_. Remember
// stamps an entry with a rising counter and ForgetPlayer notes the counter for a player; an entry
// stamped no later than that mark counts as gone, though Find or Sweep erases it only afterwards.
// A preload calls BeginPreload, passes its number to Preload, and finishes with EndPreload.
std::optional<TokenCache::Digest> TokenCache::ReadDigest(const std::string& tokenHash) {
  if (tokenHash.size() != 64) return std::nullopt;
  Digest digest{};
  for (size_t i = 0; i < tokenHash.size(); ++i) {
    int value = HexValue(tokenHash[i]);
    if (value < 0) return std::nullopt;
    // Sixteen hex digits fill one word, the first digit highest.
    digest[i / 16] = (digest[i / 16] << 4) | static_cast<uint64_t>(value);
  }
  return digest;
}

std::optional<TokenHolder> TokenCache::Find(const std::string& tokenHash, TokenAge age) {
  auto digest = ReadDigest(tokenHash);
  if (!digest) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto entry = byDigest_.find(*digest);
  if (entry == byDigest_.end()) return std::nullopt;
  if (Forgotten(entry->second)) {
    byDigest_.erase(entry);
    return std::nullopt;
  }
  // An entry exactly lifetime_ old is already too old here, but it stays for lookups that do not
  // ask for a recent one.
  if (age == TokenAge::Recent && entry->second.checked + lifetime_ <= clock_.Now()) return std::nullopt;
  TokenHolder holder{entry->second.playerId, {}};
  if (auto account = accounts_.find(holder.playerId); account != accounts_.end()) holder.account = account->second;
  return holder;
}

void TokenCache::Remember(const std::string& tokenHash, const TokenHolder& holder) {
  auto digest = ReadDigest(tokenHash);
  if (!digest) return;
  std::lock_guard lock(mutex_);
  // Full means very many players at once; starting over is cheaper than tracking the oldest.
  if (byDigest_.size() >= kMaxEntries && !byDigest_.count(*digest)) {
    byDigest_.clear();
    accounts_.clear();
    // The marks have no entries left to reject, unless a running preload may still bring older
    // ones.
    if (!preloadSince_) forgotten_.clear();
  }
  // The counter rises first, so a token remembered after a mark of 5 gets 6 and is valid.
  byDigest_.insert_or_assign(*digest, Entry{holder.playerId, ++remembers_, clock_.Now()});
  if (holder.account.empty()) accounts_.erase(holder.playerId);
  else accounts_.insert_or_assign(holder.playerId, holder.account);
}

void TokenCache::ForgetPlayer(int64_t playerId) {
  std::lock_guard lock(mutex_);
  forgotten_.insert_or_assign(playerId, remembers_);
  accounts_.erase(playerId);
  // A running preload still needs the players forgotten since it began: the sweep waits.
  if (forgotten_.size() >= kForgottenBeforeSweep && !preloadSince_) Sweep();
}

size_t TokenCache::Size() {
  std::lock_guard lock(mutex_);
  return byDigest_.size();
}

uint64_t TokenCache::BeginPreload() {
  std::lock_guard lock(mutex_);
  preloadSince_ = remembers_;
  return remembers_;
}

bool TokenCache::Preload(const std::vector<std::pair<std::string, TokenHolder>>& found, uint64_t since) {
  auto now = clock_.Now();
  std::lock_guard lock(mutex_);
  for (const auto& [tokenHash, holder] : found) {
    if (byDigest_.size() >= kMaxEntries / 2) return false;
    auto digest = ReadDigest(tokenHash);
    if (!digest) continue;
    // Stamped with the preload's start: with since 5, a player forgotten during the preload has a
    // mark of at least 5 and is skipped.
    Entry entry{holder.playerId, since, now};
    // emplace leaves an entry that is already cached untouched.
    if (Forgotten(entry) || !byDigest_.emplace(*digest, entry).second) continue;
    if (!holder.account.empty()) accounts_.try_emplace(holder.playerId, holder.account);
  }
  return true;
}

void TokenCache::EndPreload() {
  std::lock_guard lock(mutex_);
  preloadSince_.reset();
  if (forgotten_.size() >= kForgottenBeforeSweep) Sweep();
}

bool TokenCache::Forgotten(const Entry& entry) const {
  auto forgotten = forgotten_.find(entry.playerId);
  return forgotten != forgotten_.end() && entry.remembered <= forgotten->second;
}

void TokenCache::Sweep() {
  // Entries go before the marks, or forgotten tokens would become valid again.
  std::erase_if(byDigest_, [&](const auto& entry) { return Forgotten(entry.second); });
  forgotten_.clear();
}

}  // namespace server
