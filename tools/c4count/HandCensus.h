// Counts, over all 2,598,960 five-card hands of one deck, how often each hand class, Queens Up
// factor and Super Bonus factor occurs and how many hands qualify for the dealer.
#pragma once

#include <cstdint>
#include <map>

namespace c4count {

struct HandCensus {
  std::int64_t hands = 0;
  std::map<std::int32_t, std::int64_t> points;         // by CalculatePoints value
  std::map<std::int32_t, std::int64_t> queensPoints;   // by CalculateQueensPoints value
  std::map<float, std::int64_t> superPoints;           // by CalculateSuperPoints factor
  std::int64_t dealerQualifies = 0;
};

HandCensus CountAllHands();

}  // namespace c4count
