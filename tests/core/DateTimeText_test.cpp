// Stored date-times: one text form, written and read back unchanged.
#include <gtest/gtest.h>

#include <chrono>

#include "core/DateTimeText.h"
#include "engine/EngineFixture.h"

namespace {

using core::DateTimeText;
using namespace std::chrono;

// Checks that date-time text and instants convert both ways without shifting the moment. At builds
// the UTC instant each expectation starts from, and offsets are given in minutes east of UTC. The
// last test takes the offset from the engine's clock instead of passing it.
engine::WallTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}

TEST(DateTimeText, FormatsLocalTimeWithOffset) {
  EXPECT_EQ(DateTimeText::Format(At(2026, 12, 23, 17, 0, 0), 60), "2026-12-23T18:00:00+01:00");
  // -330 minutes is five and a half hours back, so 02:30:05 becomes 21:00:05 on the last day of
  // the previous year.
  EXPECT_EQ(DateTimeText::Format(At(2026, 1, 1, 2, 30, 5), -330), "2025-12-31T21:00:05-05:30");
  EXPECT_EQ(DateTimeText::Format(At(2026, 6, 1, 0, 0, 0), 0), "2026-06-01T00:00:00+00:00");
}

TEST(DateTimeText, ParsesEveryAcceptedForm) {
  const auto expected = At(2026, 12, 23, 17, 0, 0);
  // All five name 17:00 UTC; 12:00 at -05:00, for instance, is 12 + 5.
  for (const char* text : {"2026-12-23T18:00:00+01:00", "2026-12-23T17:00:00Z", "2026-12-23T18:00:00+0100",
                           "2026-12-23 12:00:00-05:00", "2026-12-23T17:00:00.000Z"}) {
    auto parsed = DateTimeText::Parse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, expected) << text;
  }
}

TEST(DateTimeText, RefusesMalformedText) {
  // Dates and hours must exist, and nothing may follow the offset.
  for (const char* text : {"", "abc", "2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z", "2026-12-23T24:00:00Z",
                           "2026-12-23T18:00:00+01:00 junk", "12/23/2026 6:00:00 PM", "2026-12-23"}) {
    EXPECT_FALSE(DateTimeText::Parse(text)) << text;
  }
}

class DateTimeTextClock : public EngineTest {};

TEST_F(DateTimeTextClock, RoundTripsAtTheClockOffsetAndFindsLocalMidnight) {
  engine::Engine::Get().clock().SetNow(At(2026, 3, 10, 23, 30, 0), 120);
  auto now = engine::Engine::Get().clock().Now();
  std::string text = DateTimeText::Format(now);
  EXPECT_EQ(text, "2026-03-11T01:30:00+02:00");
  EXPECT_EQ(DateTimeText::Parse(text), now);
  // Text without an offset is read at the clock's offset, here +02:00.
  EXPECT_EQ(DateTimeText::Parse("2026-03-11T01:30:00"), now);
  // Local midnight belongs to the 11th, which is 22:00 UTC on the 10th.
  EXPECT_EQ(DateTimeText::Format(DateTimeText::LocalMidnight(now, 120), 120), "2026-03-11T00:00:00+02:00");
}

}  // namespace
