// Week starts and UTC date-time text.
#include <gtest/gtest.h>

#include "server/TimeText.h"

namespace {

using server::FormatUtc;
using server::ParseUtc;
using server::WeekStart;

// Each `now` is parsed to an instant, moved back to its week's start and formatted again, always
// with a +00:00 offset. ParseUtc's result is dereferenced unchecked, so each `now` must be well
// formed. With +02:00, 01:30 on March 11 is 23:30 UTC on March 10, hence the week of March 4.
TEST(WeekStart, IsMondayMidnightUtc) {
  struct Case {
    const char* now;
    const char* weekStart;
  };
  const Case cases[] = {
      {"2024-03-04T00:00:00Z", "2024-03-04T00:00:00+00:00"},  // Monday 00:00 itself
      {"2024-03-06T12:00:00Z", "2024-03-04T00:00:00+00:00"},
      {"2024-03-10T23:59:59Z", "2024-03-04T00:00:00+00:00"},  // Sunday, last second
      {"2024-03-11T00:00:00Z", "2024-03-11T00:00:00+00:00"},
      {"2024-03-11T01:30:00+02:00", "2024-03-04T00:00:00+00:00"},  // still Sunday in UTC
      {"2025-01-01T10:00:00Z", "2024-12-30T00:00:00+00:00"},       // across a year
      {"1970-01-01T00:00:00Z", "1969-12-29T00:00:00+00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatUtc(WeekStart(*ParseUtc(c.now))), c.weekStart) << c.now;
}

TEST(UtcText, RoundTripsAndRefusesMalformedText) {
  EXPECT_EQ(FormatUtc(*ParseUtc("2024-02-29T23:59:59Z")), "2024-02-29T23:59:59+00:00");
  // After the empty text, each entry breaks one rule: day 30 in February, a space for the T, hour
  // 24, no offset, an offset without its colon, a one-digit month.
  for (const char* bad : {"", "2024-02-30T00:00:00Z", "2024-03-04 00:00:00Z", "2024-03-04T24:00:00Z",
                          "2024-03-04T00:00:00", "2024-03-04T00:00:00+0000", "2024-3-04T00:00:00Z"}) {
    EXPECT_FALSE(ParseUtc(bad)) << bad;
  }
}

}  // namespace
