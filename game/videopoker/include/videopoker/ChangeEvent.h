// An event without arguments that screens subscribe to (the session's amount changes). Listeners
// are removed by the id Add returned, so a screen that goes away unsubscribes cleanly.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace videopoker {

class ChangeEvent {
 public:
  using Listener = std::function<void()>;

  int Add(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
  }
  // A listener may unsubscribe while it runs, so the raise walks a copy.
  void Raise() const {
    const auto listeners = listeners_;
    for (const Entry& entry : listeners) entry.listener();
  }
  std::size_t ListenerCount() const { return listeners_.size(); }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace videopoker
