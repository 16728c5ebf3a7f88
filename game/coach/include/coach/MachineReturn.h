// A machine's exact return under the best play: every one of the 2,598,960 deals played with its
// best hold, summed exactly over a common denominator (Three Way Action's deal stage included).
// Deals that differ only by a renaming of suits are played once, counted for all of them.
#pragma once

#include "coach/VideoPokerCoach.h"

namespace coach {

// Per unit of the round's total bet. threads 0: one per hardware thread.
double MachineReturn(const VideoPokerCoach& coach, unsigned threads = 0);

}  // namespace coach
