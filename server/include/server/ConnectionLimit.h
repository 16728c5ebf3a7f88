// Counts the open connections of each client address, so that one address cannot take all of
// the server's sockets; a slot is held as long as its ticket lives.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace server {

class ConnectionLimit {
 public:
  explicit ConnectionLimit(int perAddress) : perAddress_(perAddress) {}

  // A ticket for one more connection from `address`, or null when it holds its share already.
  std::shared_ptr<void> Admit(const std::string& address);

 private:
  void Release(const std::string& address);

  const int perAddress_;
  std::mutex mutex_;
  std::map<std::string, int> open_;
};

}  // namespace server
