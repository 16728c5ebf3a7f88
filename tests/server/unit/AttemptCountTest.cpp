// Rate-limit counts in a real SQLite store: the limit per kind and caller within its window, a
// fresh window once it has passed, forgetting a caller, two stores on one database counting
// together; and the address keys the limits count by (IPv6 by its /64).
#include <gtest/gtest.h>

#include "SqliteStoreTest.h"
#include "server/AddressKey.h"

namespace {

using server::AttemptOutcome;

using AttemptCountTest = servertest::SqliteStoreTest;

TEST_F(AttemptCountTest, CountsPerKindAndCallerWithinTheWindow) {
  const server::AttemptLimit registrations{"register", 2, 60}, signIns{"signin", 2, 60};
  struct Step {
    const server::AttemptLimit& limit;
    const char* caller;
    int64_t now;
    AttemptOutcome outcome;
  };
  const Step steps[] = {
      {registrations, "a", 100, AttemptOutcome::Counted},
      {registrations, "a", 110, AttemptOutcome::Counted},
      {registrations, "a", 159, AttemptOutcome::Refused},  // the third within the window
      {registrations, "b", 159, AttemptOutcome::Counted},  // another caller has its own count
      {signIns, "a", 159, AttemptOutcome::Counted},        // and so has another kind
      {registrations, "a", 160, AttemptOutcome::Counted},  // a fresh window from 100 + 60 on
      {registrations, "a", 161, AttemptOutcome::Counted},
      {registrations, "a", 219, AttemptOutcome::Refused},
  };
  for (const auto& step : steps)
    EXPECT_EQ(storage_->CountAttempt(step.limit, step.caller, step.now), step.outcome)
        << step.limit.kind << " " << step.caller << " at " << step.now;

  ASSERT_TRUE(storage_->ForgetAttempts(registrations, "a"));
  EXPECT_EQ(storage_->CountAttempt(registrations, "a", 210), AttemptOutcome::Counted);
  EXPECT_EQ(storage_->CountAttempt(signIns, "a", 210), AttemptOutcome::Counted);  // its second since 159
  EXPECT_EQ(storage_->CountAttempt(signIns, "a", 210), AttemptOutcome::Refused);
}

TEST_F(AttemptCountTest, TwoServersOnOneDatabaseCountTogether) {
  const server::AttemptLimit limit{"register", 2, 3600};
  std::string error;
  auto otherServer = server::OpenStorage(url_, 1, &error);
  ASSERT_TRUE(otherServer) << error;
  EXPECT_EQ(storage_->CountAttempt(limit, "a", 0), AttemptOutcome::Counted);
  EXPECT_EQ(otherServer->CountAttempt(limit, "a", 1), AttemptOutcome::Counted);
  EXPECT_EQ(storage_->CountAttempt(limit, "a", 2), AttemptOutcome::Refused);
  EXPECT_EQ(otherServer->CountAttempt(limit, "a", 3), AttemptOutcome::Refused);
}

TEST(AddressKey, IPv4AsItIsAndIPv6ByItsPrefix) {
  const std::pair<const char*, const char*> cases[] = {
      {"203.0.113.7", "203.0.113.7"},
      {"::ffff:203.0.113.7", "203.0.113.7"},  // IPv4 through an IPv6 socket
      {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
      {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
      {"::1", "::/64"},
      {"not an address", "not an address"},
      {"", ""},
  };
  for (const auto& [remote, key] : cases) EXPECT_EQ(server::AddressKey(remote), key) << remote;
}

}  // namespace
