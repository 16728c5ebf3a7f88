// The in-memory rate limit: the count per key within its window, a fresh window once the last
// one has passed, forgetting a key, and the address keys (IPv6 by its /64).
#include <gtest/gtest.h>

#include "server/AttemptLimiter.h"

namespace {

TEST(AttemptLimiter, CountsPerKeyWithinItsWindow) {
  server::AttemptLimiter limiter(2, 60);
  struct Step {
    const char* key;
    int64_t now;
    bool counted;
  };
  const Step steps[] = {
      {"a", 100, true}, {"a", 110, true}, {"a", 159, false},  // the third within the window
      {"b", 159, true},                                       // another key has its own count
      {"a", 160, true}, {"a", 161, true}, {"a", 162, false},  // a fresh window at 100 + 60
  };
  for (const auto& step : steps) EXPECT_EQ(limiter.TryCount(step.key, step.now), step.counted) << step.key << step.now;
  EXPECT_FALSE(limiter.Allowed("a", 170));
  limiter.Forget("a");
  EXPECT_TRUE(limiter.Allowed("a", 170));
}

TEST(AttemptLimiter, CountAfterAllowedUsesTheSameWindow) {
  server::AttemptLimiter limiter(1, 60);
  ASSERT_TRUE(limiter.Allowed("k", 0));
  limiter.Count("k", 0);
  EXPECT_FALSE(limiter.Allowed("k", 59));
  EXPECT_TRUE(limiter.Allowed("k", 60));
}

TEST(AttemptLimiter, PassedWindowsOfManyKeysDoNotHoldTheirCounts) {
  server::AttemptLimiter limiter(1, 10);
  for (int i = 0; i < 5000; ++i) ASSERT_TRUE(limiter.TryCount("key" + std::to_string(i), i / 1000));
  // Sweeps on the way dropped only passed windows: the latest keys are still counted.
  EXPECT_FALSE(limiter.TryCount("key4999", 5));
  EXPECT_TRUE(limiter.TryCount("key0", 10));
}

TEST(AttemptLimiter, AddressKeys) {
  const std::pair<const char*, const char*> cases[] = {
      {"203.0.113.7", "203.0.113.7"},
      {"::ffff:203.0.113.7", "203.0.113.7"},  // IPv4 through an IPv6 socket
      {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
      {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
      {"::1", "::/64"},
      {"not an address", "not an address"},
      {"", ""},
  };
  for (const auto& [remote, key] : cases) EXPECT_EQ(server::AttemptLimiter::AddressKey(remote), key) << remote;
}

}  // namespace
