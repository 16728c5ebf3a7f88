// The token cache: recent lookups expire while a sync's do not, forgetting a player drops all
// of its tokens and only those, however often they were remembered again, and a preload keeps
// what changed while it ran.
#include <gtest/gtest.h>

#include <cctype>

#include "ManualSteadyClock.h"
#include "server/Token.h"
#include "server/TokenCache.h"

namespace {

using server::TokenAge;
using std::chrono::milliseconds;

// The cache holds token digests, as the store gets them.
std::string Digest(const std::string& token) { return server::HashToken(token); }

TEST(TokenCacheTest, ARecentLookupEndsWithTheLifetimeAndASyncsDoesNot) {
  servertest::ManualSteadyClock clock;
  server::TokenCache cache(milliseconds(30), clock);
  cache.Remember(Digest("a"), {7, "acct"});
  clock.Advance(milliseconds(29));
  auto found = cache.Find(Digest("a"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->playerId, 7);
  EXPECT_EQ(found->account, "acct");
  EXPECT_FALSE(cache.Find(Digest("b")));
  clock.Advance(milliseconds(1));
  EXPECT_FALSE(cache.Find(Digest("a")));
  found = cache.Find(Digest("a"), TokenAge::Any);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->account, "acct");
  // Looked up again, the entry is recent again.
  cache.Remember(Digest("a"), {7, ""});
  found = cache.Find(Digest("a"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->account, "");
}

TEST(TokenCacheTest, ForgettingAPlayerDropsEveryTokenOfItAndNoOther) {
  server::TokenCache cache;
  cache.Remember(Digest("a1"), {1, ""});
  cache.Remember(Digest("a2"), {1, ""});
  cache.Remember(Digest("b1"), {2, "b"});
  cache.Remember(Digest("a1"), {1, "linked"});  // remembered again, e.g. after its account changed
  cache.ForgetPlayer(1);
  for (auto age : {TokenAge::Recent, TokenAge::Any}) {
    EXPECT_FALSE(cache.Find(Digest("a1"), age));
    EXPECT_FALSE(cache.Find(Digest("a2"), age));
    ASSERT_TRUE(cache.Find(Digest("b1"), age));
    EXPECT_EQ(cache.Find(Digest("b1"), age)->account, "b");
  }
  // A token now held by another player is not dropped with its former holder.
  cache.Remember(Digest("a2"), {3, ""});
  cache.ForgetPlayer(1);
  EXPECT_TRUE(cache.Find(Digest("a2")));
  cache.ForgetPlayer(3);
  EXPECT_FALSE(cache.Find(Digest("a2")));
  // Looked up again after it was forgotten, the player is good again.
  cache.Remember(Digest("a1"), {1, "relinked"});
  ASSERT_TRUE(cache.Find(Digest("a1")));
  EXPECT_EQ(cache.Find(Digest("a1"))->account, "relinked");
}

TEST(TokenCacheTest, ForgottenPlayersAreSweptOutOnceEnoughWait) {
  server::TokenCache cache;
  const int players = static_cast<int>(server::TokenCache::kForgottenBeforeSweep);
  for (int id = 1; id <= players + 1; ++id) cache.Remember(Digest(std::to_string(id)), {id, ""});
  for (int id = 1; id < players; ++id) cache.ForgetPlayer(id);
  EXPECT_EQ(cache.Size(), static_cast<size_t>(players + 1));  // not yet swept: dropped as found
  cache.ForgetPlayer(players);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_TRUE(cache.Find(Digest(std::to_string(players + 1))));
  EXPECT_FALSE(cache.Find(Digest("1"), TokenAge::Any));
}

TEST(TokenCacheTest, RemembersOnlyDigests) {
  server::TokenCache cache;
  for (const std::string& key : {std::string("a"), std::string(64, 'g'), Digest("a") + "0"}) {
    cache.Remember(key, {1, ""});
    EXPECT_FALSE(cache.Find(key, TokenAge::Any)) << key;
  }
  EXPECT_EQ(cache.Size(), 0u);
  // Upper and lower case digits name the same digest.
  std::string upper = Digest("a");
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  cache.Remember(upper, {1, ""});
  EXPECT_TRUE(cache.Find(Digest("a")));
}

TEST(TokenCacheTest, APreloadKeepsWhatWasLookedUpOrForgottenMeanwhile) {
  server::TokenCache cache;
  uint64_t since = cache.BeginPreload();
  // Looked up after the preload began: fresher than what the preload read.
  cache.Remember(Digest("1"), {1, "linked-since"});
  // Changed here after the preload may have read it.
  cache.ForgetPlayer(2);
  cache.Preload({{Digest("1"), {1, ""}}, {Digest("2"), {2, "acct-2"}}, {Digest("3"), {3, ""}}}, since);
  cache.EndPreload();
  EXPECT_EQ(cache.Find(Digest("1"))->account, "linked-since");
  EXPECT_FALSE(cache.Find(Digest("2"), TokenAge::Any));
  EXPECT_TRUE(cache.Find(Digest("3")));
}

}  // namespace
