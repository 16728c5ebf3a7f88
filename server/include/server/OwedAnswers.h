// Counts the answers routes still owe their connections, so the server can wait for them all
// before it ends: an answer may come from a thread the server does not run (a sync's writer),
// and it reaches into the connection's event loop and the parts behind the route.
#pragma once

#include <atomic>

namespace server {

class OwedAnswers {
 public:
  void Owe() { owed_.fetch_add(1); }
  void Paid() {
    if (owed_.fetch_sub(1) == 1) owed_.notify_all();
  }
  // Returns once every owed answer is paid.
  void WaitForNone() {
    for (int owed = owed_.load(); owed != 0; owed = owed_.load()) owed_.wait(owed);
  }

 private:
  std::atomic<int> owed_{0};
};

}  // namespace server
