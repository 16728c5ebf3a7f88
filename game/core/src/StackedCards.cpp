// The queue of stacked cards, per game name.
#include "core/StackedCards.h"

namespace core {
namespace {
// The local static is built on the first call, so use during static initialization works;
// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, std::vector<std::string>, std::less<>>& Queue() {
  static std::map<std::string, std::vector<std::string>, std::less<>> queue;
  return queue;
}
}  // namespace

void StackedCards::Set(const std::string& game, std::vector<std::string> cards) { Queue()[game] = std::move(cards); }

// Hands a game's cards out once: the entry is erased, so a second call returns an empty vector.
std::vector<std::string> StackedCards::Take(std::string_view game) {
  auto it = Queue().find(game);
  if (it == Queue().end()) return {};
  auto cards = std::move(it->second);
  Queue().erase(it);
  return cards;
}

bool StackedCards::Has(std::string_view game) { return Queue().find(game) != Queue().end(); }

void StackedCards::Clear() { Queue().clear(); }

}  // namespace core
