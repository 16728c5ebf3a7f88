// The kept best-play returns against the computed ones, one for every played multiplier.
#include <gtest/gtest.h>

#include "coach/BestPlayReturns.h"
#include "coach/MachineReturn.h"

namespace coach {
namespace {

// Every figure the screens show, recomputed over all 2,598,960 deals.
TEST(BestPlayReturnsTest, TheKeptFiguresAreTheComputedReturns) {
  for (const BestPlayReturn& entry : kBestPlayReturns) {
    const VideoPokerCoach coach(entry.game, entry.multiplier);
    EXPECT_NEAR(MachineReturn(coach), entry.value, 5e-7)
        << videopoker::ToString(entry.game) << " x" << entry.multiplier;
  }
}

TEST(BestPlayReturnsTest, EveryPlayedMultiplierHasOneFigure) {
  for (int game = 0; game < videopoker::kGameTypeCount; ++game) {
    for (int multiplier = 0; multiplier <= 6; ++multiplier) {
      const auto type = static_cast<videopoker::GameType>(game);
      EXPECT_EQ(BestPlayReturnOf(type, multiplier).has_value(), VideoPokerCoach::Supports(type, multiplier))
          << game << " x" << multiplier;
    }
  }
}

}  // namespace
}  // namespace coach
