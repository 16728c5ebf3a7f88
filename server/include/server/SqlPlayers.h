// The store's players and their token hashes: registration, token lookups through the token
// cache, account links, deletion and the operator's search by name.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/Storage.h"
#include "server/TokenCache.h"

namespace server {

class SqlPlayers {
 public:
  // Both must outlive this; the cache forgets a player whose account or existence changes here.
  SqlPlayers(ConnectionPool& pool, TokenCache& tokens) : pool_(pool), tokens_(tokens) {}

  // Fills the token cache from the store on a thread of its own, a page of players at a time,
  // so that the first call of each player after a start needs no lookup. Stops early when this
  // goes, or the cache has taken all it takes from a preload.
  void StartPreload();

  std::optional<int64_t> CreatePlayer(const std::string& username, const std::string& tokenHash,
                                      const std::string& device, int64_t nowMicros);
  bool AddToken(int64_t playerId, const std::string& tokenHash, const std::string& device, int64_t nowMicros);
  std::optional<TokenHolder> PlayerForToken(const std::string& tokenHash, bool* failed, TokenAge age);
  std::optional<int64_t> PlayerForAccount(const std::string& account, bool* failed);
  std::optional<PlayerRecord> FindPlayer(int64_t playerId, bool* failed);
  LinkOutcome LinkAccount(int64_t playerId, const std::string& account, const std::string& publicRow);
  bool DeletePlayer(int64_t playerId);
  std::optional<std::vector<PlayerRecord>> FindPlayersByName(const std::string& part, int limit);

 private:
  // The linked players' accounts, by player id; nullopt when the store failed.
  std::optional<std::unordered_map<int64_t, std::string>> Accounts(const std::stop_token& stop);
  void Preload(const std::stop_token& stop);

  ConnectionPool& pool_;
  TokenCache& tokens_;
  std::jthread preload_;  // last: stopped and joined before the members it uses go
};

}  // namespace server
