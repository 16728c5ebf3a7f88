// The store's part of the operator's oversight: the balance flag kept by the syncs beside the
// tournament stack, players taken off the weekly ranking, and the console's log of who did that
// and when.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

namespace server {

class SqlOversight {
 public:
  // `pool` must outlive this.
  explicit SqlOversight(ConnectionPool& pool) : pool_(pool) {}

  std::optional<PlayerOversight> Oversight(int64_t playerId, int64_t week);
  bool SetRanked(int64_t playerId, bool ranked, const std::string& operatorName, int64_t nowMicros);
  std::optional<std::vector<RankingChange>> RankingChanges(int64_t sinceMicros);
  std::optional<std::vector<ConsoleLogEntry>> ConsoleLog(int limit);

 private:
  ConnectionPool& pool_;
};

}  // namespace server
