// The store's feedback chat: the players' messages and the operator's answers, one
// conversation per player, and the operator's list of conversations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/Storage.h"

namespace server {

class SqlFeedback {
 public:
  // `pool` must outlive this.
  explicit SqlFeedback(ConnectionPool& pool) : pool_(pool) {}

  bool AddFeedback(int64_t playerId, const FeedbackRecord& message, int64_t nowMicros);
  bool AddOperatorMessage(int64_t playerId, const std::string& message, int64_t nowMicros);
  std::optional<std::vector<FeedbackRecord>> Conversation(int64_t playerId);
  std::optional<std::vector<ConversationSummary>> Conversations(int limit);

 private:
  ConnectionPool& pool_;
};

}  // namespace server
