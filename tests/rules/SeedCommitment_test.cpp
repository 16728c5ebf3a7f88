// The seed's commitment against SHA-256 vectors computed apart: it hashes the seed's 32 bytes,
// not its hex text.
#include "rules/SeedCommitment.h"

#include <gtest/gtest.h>

namespace {

TEST(SeedCommitment, IsTheSha256OfTheSeedsBytes) {
  struct Case {
    const char* seed;
    const char* commitment;
  };
  const Case cases[] = {
      {"0000000000000000000000000000000000000000000000000000000000000000",
       "66687aadf862bd776c8fc18b8e9f8e20089714856ee233b3902a591d0d5f2925"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
       "630dcd2966c4336691125448bbb25b4ff412a49c732db2c8abc1b8581bd710dd"},
  };
  for (const Case& c : cases) {
    auto seed = rules::SeedFromHex(c.seed);
    ASSERT_TRUE(seed) << c.seed;
    EXPECT_EQ(rules::SeedCommitment(*seed), c.commitment) << c.seed;
  }
}

}  // namespace
