// Cards queued by tests and automation for a game's next shuffle or deal ("stack-deck").
// The game's deck code takes them when it shuffles; outside tests the queue is always empty.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class StackedCards {
 public:
  static void Set(const std::string& game, std::vector<std::string> cards);
  // The queued cards for `game` (card codes such as "TS"), removing them; empty when none.
  static std::vector<std::string> Take(std::string_view game);
  static bool Has(std::string_view game);
  static void Clear();
};

}  // namespace core
