// The token cache: entries expire, and forgetting a player drops all of its tokens and only
// those, however often they were remembered again.
#include <gtest/gtest.h>

#include "ManualSteadyClock.h"
#include "server/TokenCache.h"

namespace {

using std::chrono::milliseconds;

TEST(TokenCacheTest, RemembersUntilTheLifetimeEnds) {
  servertest::ManualSteadyClock clock;
  server::TokenCache cache(milliseconds(30), clock);
  cache.Remember("a", {7, "acct"});
  clock.Advance(milliseconds(29));
  auto found = cache.Find("a");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->playerId, 7);
  EXPECT_EQ(found->account, "acct");
  EXPECT_FALSE(cache.Find("b"));
  clock.Advance(milliseconds(1));
  EXPECT_FALSE(cache.Find("a"));
}

TEST(TokenCacheTest, ForgettingAPlayerDropsEveryTokenOfItAndNoOther) {
  server::TokenCache cache;
  cache.Remember("a1", {1, ""});
  cache.Remember("a2", {1, ""});
  cache.Remember("b1", {2, ""});
  cache.Remember("a1", {1, "linked"});  // remembered again, e.g. after its account changed
  cache.ForgetPlayer(1);
  EXPECT_FALSE(cache.Find("a1"));
  EXPECT_FALSE(cache.Find("a2"));
  ASSERT_TRUE(cache.Find("b1"));
  // A token now held by another player is not dropped with its former holder.
  cache.Remember("a2", {3, ""});
  cache.ForgetPlayer(1);
  EXPECT_TRUE(cache.Find("a2"));
  cache.ForgetPlayer(3);
  EXPECT_FALSE(cache.Find("a2"));
}

TEST(TokenCacheTest, AnExpiredEntryRememberedAgainIsForgottenWithItsPlayer) {
  servertest::ManualSteadyClock clock;
  server::TokenCache cache(milliseconds(10), clock);
  cache.Remember("a", {1, ""});
  clock.Advance(milliseconds(10));
  EXPECT_FALSE(cache.Find("a"));
  cache.Remember("a", {1, ""});
  cache.ForgetPlayer(1);
  EXPECT_FALSE(cache.Find("a"));
}

}  // namespace
