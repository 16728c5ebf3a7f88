// Counts the results of a rule list over every hand of its size drawn from one deck: all 2,598,960
// five-card hands, or all 133,784,560 seven-card hands for Draw Blue. Work is split over threads,
// each with its own rule list.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "videopoker/WinningHand.h"

namespace vpcount {

enum class ListName { Deuces, Jacks, DoubleDoubleBonus, ThreeWayDeal, ThreeWayDraw, ThreeWayBlue };

// "deuces", "jacks", "ddb", "twa-deal", "twa-draw" or "twa-blue".
std::optional<ListName> ParseListName(std::string_view text);
// 7 for Draw Blue, 5 for the others.
int CardsPerHand(ListName list);

struct HandCounts {
  std::array<std::uint64_t, videopoker::kWinningHandCount> perHand{};
  std::uint64_t total = 0;
  double seconds = 0;
};

// Every hand whose first card lies in deck positions [firstCardFrom, firstCardTo) of a fresh deck;
// the defaults cover all hands. threads 0 means one per hardware thread.
HandCounts CountHands(ListName list, unsigned threads = 0, int firstCardFrom = 0, int firstCardTo = 52);

}  // namespace vpcount
