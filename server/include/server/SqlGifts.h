// The store's gifts between players: sending one, the gifts waiting for an account, and
// consuming one exactly once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

namespace server {

class SqlGifts {
 public:
  // `pool` must outlive this.
  explicit SqlGifts(ConnectionPool& pool) : pool_(pool) {}

  std::optional<int64_t> CreateGift(int64_t senderId, const GiftRecord& gift, int64_t nowMicros);
  std::optional<std::vector<GiftRecord>> OpenGifts(const std::string& account, int64_t beforeGiftId, int limit);
  ConsumeOutcome ConsumeGift(int64_t giftid, const std::string& account);

 private:
  ConnectionPool& pool_;
};

}  // namespace server
