// Operator console sessions in a real SQLite store: found by their key, a use recorded but never
// moved back in time, and the sweep that removes the idle and the too old.
#include <gtest/gtest.h>

#include "SqliteStoreTest.h"

namespace {

using OperatorSessionStoreTest = servertest::SqliteStoreTest;

TEST_F(OperatorSessionStoreTest, IsFoundByItsKeyAndRecordsItsLastUse) {
  ASSERT_TRUE(storage_->AddOperatorSession("key-a", "csrf-a", 100));
  bool failed = true;
  auto found = storage_->FindOperatorSession("key-a", &failed);
  ASSERT_TRUE(found);
  EXPECT_FALSE(failed);
  EXPECT_EQ(found->csrfHash, "csrf-a");
  EXPECT_EQ(found->createdSeconds, 100);
  EXPECT_EQ(found->lastUseSeconds, 100);
  EXPECT_FALSE(storage_->FindOperatorSession("key-b", &failed));
  EXPECT_FALSE(failed);

  ASSERT_TRUE(storage_->TouchOperatorSession("key-a", 130));
  ASSERT_TRUE(storage_->TouchOperatorSession("key-a", 120));  // another server's older use
  EXPECT_EQ(storage_->FindOperatorSession("key-a", &failed)->lastUseSeconds, 130);

  ASSERT_TRUE(storage_->RemoveOperatorSession("key-a"));
  EXPECT_FALSE(storage_->FindOperatorSession("key-a", &failed));
  EXPECT_FALSE(failed);
}

TEST_F(OperatorSessionStoreTest, TheSweepRemovesTheIdleAndTheTooOld) {
  struct Case {
    const char* key;
    int64_t created;
    int64_t lastUse;
    bool kept;
  };
  // Swept at idle-before 500 and created-before 200.
  const Case cases[] = {
      {"fresh", 400, 600, true},    {"used-at-the-bound", 300, 500, true},
      {"idle", 300, 499, false},    {"created-at-the-bound", 200, 700, true},
      {"too-old", 199, 700, false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(storage_->AddOperatorSession(c.key, "csrf", c.created));
    ASSERT_TRUE(storage_->TouchOperatorSession(c.key, c.lastUse));
  }
  ASSERT_TRUE(storage_->RemoveOperatorSessions(500, 200));
  for (const auto& c : cases) {
    bool failed = false;
    EXPECT_EQ(storage_->FindOperatorSession(c.key, &failed).has_value(), c.kept) << c.key;
    EXPECT_FALSE(failed);
  }
}

}  // namespace
