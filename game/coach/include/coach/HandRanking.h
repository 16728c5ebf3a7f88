// A machine's rule list, applied once to every five-card hand and kept as a table: ranking a hand
// is then its index and one look-up, a few nanoseconds, with the rule list's every quirk.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "videopoker/AllGamesRuleBase.h"
#include "videopoker/WinningHand.h"

namespace coach {

class HandRanking {
 public:
  // Names all 2,598,960 hands through the list.
  explicit HandRanking(videopoker::AllGamesRuleBase& ruleList);

  // The hand of the five-card set at this colex index.
  videopoker::WinningHand AtIndex(std::int64_t index) const {
    return static_cast<videopoker::WinningHand>(hands[static_cast<std::size_t>(index)]);
  }
  // The hand of five distinct card codes, in any order.
  videopoker::WinningHand Rank(std::span<const int, 5> codes) const;

 private:
  std::vector<std::uint8_t> hands;
};

}  // namespace coach
