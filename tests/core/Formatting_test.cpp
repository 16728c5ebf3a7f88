// Coin-amount formatters and collection helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "core/CommonExtensions.h"
#include "core/IntExtensions.h"
#include "engine/Random.h"

namespace {

using core::CommonExtensions;

// Checks the coin-amount formatters against a table of exact texts, then the list, dictionary,
// shuffle and sampling helpers. Fmt names a formatter so that one table can cover all four, with
// Apply turning the name into the call. The 32-bit versions are compared with the 64-bit ones, so
// the table's rules carry over to them.
enum class Fmt { KMB, MBT, KMBT, BT };

std::string Apply(Fmt f, std::int64_t n) {
  switch (f) {
    case Fmt::KMB: return CommonExtensions::ToKMB(n);
    case Fmt::MBT: return CommonExtensions::ToMBT(n);
    case Fmt::KMBT: return CommonExtensions::ToKMBT(n);
    case Fmt::BT: return CommonExtensions::ToBT(n);
  }
  // Reached only by a value outside the enum, since every enumerator returns above.
  return {};
}

struct Case {
  Fmt fmt;
  std::int64_t amount;
  const char* text;
};

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Its magnitude is one more than kMax can hold, so a formatter that simply negated it would
// overflow.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Amounts are rounded to two decimals, halves away from zero, and trailing zeros are dropped: 1005
// is 1.005K and gives 1.01K, -1005 gives -1.01K, and 1004 gives 1K. The unit is chosen before
// rounding, so 999995 is 999.995K and becomes 1000K, not 1M. Below a formatter's smallest unit the
// plain number is written.
const Case kCases[] = {
    // worked examples
    {Fmt::KMB, 999, "999"},
    {Fmt::KMB, 1000, "1K"},
    {Fmt::KMB, 1004, "1K"},
    {Fmt::KMB, 1005, "1.01K"},
    {Fmt::KMB, 1234, "1.23K"},
    {Fmt::KMB, 1235, "1.24K"},
    {Fmt::KMB, 999994, "999.99K"},
    {Fmt::KMB, 999995, "1000K"},
    {Fmt::KMB, 1500000, "1.5M"},
    {Fmt::KMB, 999999999, "1000M"},
    {Fmt::KMB, 1000000000, "1B"},
    {Fmt::KMB, -1500, "-1.5K"},
    {Fmt::KMB, -999, "-999"},
    {Fmt::MBT, 500000, "500000"},
    {Fmt::MBT, 2000000000000, "2T"},
    {Fmt::BT, 123456789, "123456789"},
    {Fmt::BT, 1234567890, "1.23B"},
    // rounding at a tier's top stays in the tier
    {Fmt::KMB, 999999, "1000K"},
    {Fmt::KMBT, 999995, "1000K"},
    {Fmt::KMBT, 999995000, "1000M"},
    {Fmt::KMB, 999995000, "1000M"},
    // caps of each formatter
    {Fmt::MBT, 999999, "999999"},
    {Fmt::MBT, -999999, "-999999"},
    {Fmt::MBT, 1000000, "1M"},
    {Fmt::BT, 999999999, "999999999"},
    {Fmt::BT, -999999999, "-999999999"},
    {Fmt::KMB, 5000000000000, "5000B"},
    {Fmt::KMBT, 5000000000000, "5T"},
    {Fmt::KMBT, 1050, "1.05K"},
    {Fmt::KMBT, 1100, "1.1K"},
    {Fmt::KMBT, -1005, "-1.01K"},
    // zero and the 64-bit extremes
    {Fmt::KMB, 0, "0"},
    {Fmt::MBT, 0, "0"},
    {Fmt::KMBT, 0, "0"},
    {Fmt::BT, 0, "0"},
    {Fmt::MBT, kMax, "9223372.04T"},
    {Fmt::KMBT, kMax, "9223372.04T"},
    {Fmt::BT, kMax, "9223372.04T"},
    {Fmt::KMB, kMax, "9223372036.85B"},
    {Fmt::MBT, kMin, "-9223372.04T"},
    {Fmt::KMB, kMin, "-9223372036.85B"},
};

TEST(CommonExtensions, FormatsEveryCase) {
  for (const Case& c : kCases) EXPECT_EQ(Apply(c.fmt, c.amount), c.text) << "amount " << c.amount;
}

TEST(IntExtensions, MatchesTheWideFormatters) {
  // The 32-bit extremes matter most: negating the minimum does not fit in 32 bits, so the sign has
  // to be handled at a wider width.
  for (std::int32_t n : {0, 999, 1005, -1500, 999999, 1500000, 999999999, std::numeric_limits<std::int32_t>::max(),
                         std::numeric_limits<std::int32_t>::min()}) {
    EXPECT_EQ(core::IntExtensions::ToKMB(n), CommonExtensions::ToKMB(n));
    EXPECT_EQ(core::IntExtensions::ToMBT(n), CommonExtensions::ToMBT(n));
    EXPECT_EQ(core::IntExtensions::ToKMBT(n), CommonExtensions::ToKMBT(n));
    EXPECT_EQ(core::IntExtensions::ToBT(n), CommonExtensions::ToBT(n));
  }
  EXPECT_EQ(core::IntExtensions::ToBT(std::numeric_limits<std::int32_t>::max()), "2.15B");
}

TEST(CommonExtensions, SplitsLists) {
  EXPECT_EQ(CommonExtensions::toIntArray("1,-2,30"), (std::vector<std::int32_t>{1, -2, 30}));
  // One bad item refuses the whole list, be it empty, holding a space or too large for 32 bits; no
  // partial result comes back.
  EXPECT_EQ(CommonExtensions::toIntArray("1,,2"), std::nullopt);
  EXPECT_EQ(CommonExtensions::toIntArray("1, 2"), std::nullopt);
  EXPECT_EQ(CommonExtensions::toIntArray("99999999999"), std::nullopt);
  // The string version strips the quotes and keeps empty items: three commas give four items, the
  // last two empty.
  EXPECT_EQ(CommonExtensions::toStrArray("\"a\",\"b c\",,"), (std::vector<std::string>{"a", "b c", "", ""}));
}

// Counts its own cloning, so a copy made through Clone can be told from a plain copy, which would
// leave clones at 0.
struct Cloned {
  int value = 0;
  int clones = 0;
  Cloned Clone() const { return {value, clones + 1}; }
};

TEST(CommonExtensions, DictionaryHelpers) {
  std::map<int, Cloned> bets{{1, {10, 0}}, {2, {20, 0}}};
  auto copy = CommonExtensions::DeepCopyDic(bets);
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[2].value, 20);
  EXPECT_EQ(copy[2].clones, 1);

  std::map<std::string, int> m{{"a", 1}};
  EXPECT_EQ(CommonExtensions::GetDefault(m, "a", 5), 1);
  EXPECT_EQ(CommonExtensions::GetDefault(m, "b", 5), 5);
  // Asking for the missing "b" returned the fallback without inserting it.
  EXPECT_EQ(m.size(), 1u);
  // An existing key is overwritten, not kept: "a" goes from 1 to 7.
  CommonExtensions::SetDefault(m, "a", 7);
  CommonExtensions::SetDefault(m, "b", 8);
  EXPECT_EQ(m, (std::map<std::string, int>{{"a", 7}, {"b", 8}}));
  EXPECT_TRUE(CommonExtensions::Contains(std::vector<int>{1, 2, 3}, 2));
  EXPECT_FALSE(CommonExtensions::Contains(std::vector<int>{1, 2, 3}, 4));
}

TEST(CommonExtensions, ShuffleKeepsElementsAndReplaysWithTheSeed) {
  std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> second = first;
  engine::Random::Seed(42);
  CommonExtensions::ShuffleMe(first);
  // Seeding again restarts the shared generator; without it the second shuffle would continue the
  // first one's sequence and the orders could differ.
  engine::Random::Seed(42);
  CommonExtensions::ShuffleMe(second);
  EXPECT_EQ(first, second);
  // Sorting a shuffled copy shows that no element was lost or doubled.
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  std::vector<int> one{9};
  CommonExtensions::ShuffleMe(one);
  EXPECT_EQ(one, std::vector<int>{9});
  // An empty list yields the value type's zero, which a caller cannot tell from a sampled 0.
  EXPECT_EQ(CommonExtensions::GetRandomSample(std::vector<int>{}), 0);
  EXPECT_EQ(CommonExtensions::GetRandomSample(std::vector<int>{4}), 4);
}

}  // namespace
