// The store's reads for the weekly ranking: the week's ranking keys, and the players it shows.
#pragma once

#include <optional>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

namespace server {

class SqlRanking {
 public:
  // `pool` must outlive this.
  explicit SqlRanking(ConnectionPool& pool) : pool_(pool) {}

  std::optional<std::vector<PlayerRecord>> PlayersByIds(const std::vector<int64_t>& ids);
  std::optional<std::vector<RankKey>> WeekKeys(int64_t week, int64_t syncedSinceMicros);

 private:
  ConnectionPool& pool_;
};

}  // namespace server
