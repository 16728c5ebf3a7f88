// The Draw Blue sums for every five-card set: the pay summed over the 1,081 seven-card hands that
// the set makes with two more cards. Counted on rank patterns rather than hand by hand: the
// seven-card rule list sees only the rank counts and whether all seven cards share a suit, so it
// is asked once per pattern (about 51,000 times), not 133,784,560 times.
#pragma once

#include <cstdint>
#include <vector>

#include "coach/MachinePays.h"

namespace coach {

// By colex index of the five-card set; pays credits each seven-card hand.
std::vector<std::int32_t> DrawBlueFiveCardSums(const HandPays& pays);

}  // namespace coach
