// The published stream: its numbers, the uniform draw's rejection rule, the seed's text, and the
// spread of the machines' shuffle. The expected numbers were computed apart from this code
// (HMAC-SHA256 of "7:0" and "7:1" keyed by the bytes 00 01 ... 1f).
#include "rules/DealStream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "rules/MachineDeal.h"

namespace rules {
namespace {

RoundKey CountingKey(std::uint64_t nonce) {
  RoundKey key{{}, nonce};
  std::iota(key.seed.begin(), key.seed.end(), std::uint8_t{0});
  return key;
}

TEST(DealStream, ReadsTheBlocksAsBigEndianWordsAcrossTheBlockEnd) {
  DealStream stream(CountingKey(7));
  const std::vector<std::uint32_t> expected = {2839811683u, 3282066941u, 3332877428u, 445603979u,
                                               2230730827u, 2363867767u, 1880720516u, 2467997692u,
                                               4029103637u, 2515010491u, 466862061u,  2897691445u};
  std::vector<std::uint32_t> words;
  for (std::size_t i = 0; i < expected.size(); ++i) words.push_back(stream.NextWord());
  EXPECT_EQ(words, expected);
  EXPECT_EQ(stream.wordsTaken(), expected.size());
}

// With n = 2^31 + 1 the limit is n itself, so about every other number is dropped: of the words
// above, the first three are dropped and the fourth taken, and so on.
TEST(DealStream, DropsNumbersAtOrAboveTheLimit) {
  DealStream stream(CountingKey(7));
  constexpr std::uint32_t kHalfAndOne = (1u << 31) + 1;
  EXPECT_EQ(stream.Below(kHalfAndOne), 445603979u);
  EXPECT_EQ(stream.Below(kHalfAndOne), 1880720516u);
  EXPECT_EQ(stream.Below(kHalfAndOne), 466862061u);
  EXPECT_EQ(stream.wordsTaken(), 11u);
}

TEST(DealStream, BetweenIncludesBothEnds) {
  DealStream stream(CountingKey(1));
  std::array<int, 3> seen{};
  for (int i = 0; i < 300; ++i) ++seen[static_cast<std::size_t>(stream.Between(4, 6) - 4)];
  for (int count : seen) EXPECT_GT(count, 60);
  EXPECT_EQ(stream.Between(9, 9), 9);
}

TEST(RoundKey, SeedTextRoundTripsAndRefusesBadText) {
  const DealSeed seed = CountingKey(0).seed;
  EXPECT_EQ(SeedHex(seed), "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  EXPECT_EQ(SeedFromHex(SeedHex(seed)), seed);
  EXPECT_EQ(SeedFromHex("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F"), seed);
  for (const char* bad : {"", "00", "g00102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
                          "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f00"})
    EXPECT_FALSE(SeedFromHex(bad)) << bad;
  EXPECT_EQ(SeedHex(SeedFromNumber(1)), "6b86b273ff34fce19d6b804eff5a3f5747ada4eaa22f1d49c01e52ddb7875b4b");
}

// Each card's position over 200,000 shuffles, one round key each, against the uniform spread:
// Pearson's statistic with 51 degrees of freedom stays below 122 (a chance under 1e-7 for a fair
// shuffle). The seed is fixed, so the test gives the same answer every run.
TEST(MachineShuffle, EveryCardReachesEveryPositionEvenly) {
  constexpr int kShuffles = 200'000;
  constexpr double kBound = 122.0;
  std::vector<std::array<int, kMachineDeckSize>> counts(kMachineDeckSize);  // [card][position]
  const DealSeed seed = SeedFromNumber(2024);
  for (int round = 0; round < kShuffles; ++round) {
    DealStream stream({seed, static_cast<std::uint64_t>(round)});
    std::array<std::uint8_t, kMachineDeckSize> deck{};
    std::iota(deck.begin(), deck.end(), std::uint8_t{0});
    MachineShuffle(stream, std::span<std::uint8_t, kMachineDeckSize>(deck));
    for (int position = 0; position < kMachineDeckSize; ++position) ++counts[deck[position]][position];
  }
  const double expected = static_cast<double>(kShuffles) / kMachineDeckSize;
  for (int card = 0; card < kMachineDeckSize; ++card) {
    double chiSquare = 0;
    for (int count : counts[card]) chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, kBound) << CardText(MachineFreshCard(card));
  }
}

}  // namespace
}  // namespace rules
