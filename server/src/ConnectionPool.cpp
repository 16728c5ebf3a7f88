// Connection pool with reopening of lost connections.
#include "server/ConnectionPool.h"

#include "engine/Log.h"

namespace server {

// Lends out a fixed number of connections, opened up front; if one fails to open, none is kept and
// ready_ is not set. Borrow waits for an idle connection or a missing slot, and Return refills one
// or the other.
ConnectionPool::ConnectionPool(Opener opener, size_t size, std::string* error) : opener_(std::move(opener)) {
  for (size_t i = 0; i < size; ++i) {
    auto connection = opener_(error);
    if (!connection) {
      idle_.clear();
      return;
    }
    idle_.push_back(std::move(connection));
  }
  ready_ = size > 0;
}

ConnectionPool::Lease ConnectionPool::Borrow() {
  std::unique_lock lock(mutex_);
  available_.wait(lock, [&] { return !idle_.empty() || missing_ > 0; });
  if (!idle_.empty()) {
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(connection));
  }
  --missing_;
  // Opening may be slow, so other threads go on meanwhile; the slot was already claimed above.
  // After a failure the lease holds null, which Return counts as missing again.
  lock.unlock();
  std::string error;
  auto connection = opener_(&error);
  if (!connection) engine::Log::Error("database connection failed: " + error);
  return Lease(*this, std::move(connection));
}

void ConnectionPool::Return(std::unique_ptr<SqlConnection> connection) {
  {
    std::lock_guard lock(mutex_);
    if (connection && connection->Usable()) {
      idle_.push_back(std::move(connection));
    } else {
      ++missing_;
    }
  }
  available_.notify_one();
}

}  // namespace server
