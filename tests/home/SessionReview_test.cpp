// The review's coin figures: the short form with a sign, at most three significant digits, and
// "$0" when nothing is left after rounding.
#include "home/SessionReview.h"

#include <gtest/gtest.h>

namespace {

TEST(SessionReview, SignedCoinsAreShortAndKeepThreeSignificantDigits) {
  struct Case {
    double coins;
    bool withPlus;
    const char* text;
  };
  const Case cases[] = {
      {242'290.4, true, "+$242K"}, {-1'534.6, true, "-$1.53K"}, {1'995, false, "$2K"},
      {340, true, "+$340"},        {0.43, false, "$0.43"},      {-12'345'678, true, "-$12.3M"},
      {0, true, "$0"},             {817.3, true, "+$817"},      {802.49, false, "$802"},
      {12.36, false, "$12.4"},     {999.7, false, "$1K"},
  };
  for (const auto& c : cases) EXPECT_EQ(home::SessionReview::SignedCoins(c.coins, c.withPlus), c.text) << c.coins;
}

}  // namespace
