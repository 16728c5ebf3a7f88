// Tournament seeds: the commitment is the SHA-256 of the seed's bytes, and client seeds are
// 1 to 64 printable characters of UTF-8.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "server/TournamentSeeds.h"

namespace {

TEST(TournamentSeeds, TheCommitmentHashesTheSeedsBytesNotItsText) {
  // SHA-256 of 32 zero bytes, and of the bytes 00 01 ... 1f.
  EXPECT_EQ(server::SeedCommitment(std::string(64, '0')),
            "66687aadf862bd776c8fc18b8e9f8e20089714856ee233b3902a591d0d5f2925");
  EXPECT_EQ(server::SeedCommitment("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"),
            "630dcd2966c4336691125448bbb25b4ff412a49c732db2c8abc1b8581bd710dd");
}

TEST(TournamentSeeds, NewSeedsAreDistinctHex) {
  auto first = server::NewServerSeed();
  auto second = server::NewServerSeed();
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(std::regex_match(*first, std::regex("[0-9a-f]{64}")));
  EXPECT_NE(*first, *second);
  auto client = server::RandomClientSeed();
  ASSERT_TRUE(client);
  EXPECT_TRUE(server::ClientSeedOk(*client));
}

// `count` x's, then `tail`.
std::string Xs(size_t count, const char* tail = "") {
  std::string text(count, 'x');
  text.append(tail);
  return text;
}

TEST(TournamentSeeds, ClientSeedsArePrintableUtf8OfOneTo64Characters) {
  const struct {
    std::string seed;
    bool ok;
  } cases[] = {
      {"a", true},
      {"lucky 7", true},
      {Xs(64), true},
      {Xs(65), false},
      {"", false},
      {"gr\xC3\xBC\xC3\x9F dich", true},               // two-byte letters
      {Xs(63, "\xE2\x82\xAC"), true},   // 64 characters in 66 bytes
      {Xs(64, "\xE2\x82\xAC"), false},  // 65 characters
      {"tab\there", false},
      {"line\n", false},
      {"del\x7F", false},
      {"\xC2\x85", false},        // a C1 control
      {"\xC3", false},            // cut short
      {"\xC0\xAF", false},        // overlong
      {"\xED\xA0\x80", false},    // a surrogate
      {"\xF5\x80\x80\x80", false},  // beyond U+10FFFF
      {"\xF0\x9F\x82\xA1", true},   // a playing card
  };
  for (const auto& row : cases) EXPECT_EQ(server::ClientSeedOk(row.seed), row.ok) << row.seed;
}

}  // namespace
