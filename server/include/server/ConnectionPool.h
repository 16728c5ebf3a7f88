// A fixed-size pool of SQL connections shared by the request threads. A request borrows one
// connection for its whole unit of work; a connection found unusable is replaced on return.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/SqlConnection.h"

namespace server {

class ConnectionPool {
 public:
  using Opener = std::function<std::unique_ptr<SqlConnection>(std::string* error)>;

  // Opens `size` connections at once; `error` is set and the pool is empty when one fails.
  ConnectionPool(Opener opener, size_t size, std::string* error);

  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> connection)
        : pool_(pool), connection_(std::move(connection)) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { pool_.Return(std::move(connection_)); }
    SqlConnection* operator->() const { return connection_.get(); }
    SqlConnection& operator*() const { return *connection_; }
    explicit operator bool() const { return connection_ != nullptr; }

   private:
    ConnectionPool& pool_;
    std::unique_ptr<SqlConnection> connection_;
  };

  // False when the connections could not be opened.
  bool Ready() const { return ready_; }

  // Waits for a free connection; the lease is empty when a lost connection cannot be reopened.
  Lease Borrow();

 private:
  void Return(std::unique_ptr<SqlConnection> connection);

  Opener opener_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<SqlConnection>> idle_;
  size_t missing_ = 0;  // connections lost and not yet reopened
  bool ready_ = false;
};

}  // namespace server
