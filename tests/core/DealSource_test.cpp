// The device's deal seed: made once from the system's random source, kept across restarts with
// its nonce, replaced when unreadable; a seeded run deals from a fixed seed and writes nothing.
#include "core/DealSource.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/TempDir.h"

namespace core {
namespace {

class DealSourceTest : public ::testing::Test {
 protected:
  void TearDown() override { DealSource::UseFixedSeed(0); }
  TempDir folder;
  std::filesystem::path file = folder.path() / "deal-seed";
};

TEST_F(DealSourceTest, KeepsTheSeedAndCountsOnAcrossARestart) {
  DealSource::Open(file);
  const rules::RoundKey first = DealSource::Next();
  EXPECT_EQ(first.nonce, 0u);
  EXPECT_NE(first.seed, rules::SeedFromNumber(0));
  EXPECT_EQ(DealSource::Next().nonce, 1u);
  DealSource::UseFixedSeed(3);  // forget the state, as a restart does
  DealSource::Open(file);
  const rules::RoundKey afterRestart = DealSource::Next();
  EXPECT_EQ(afterRestart.seed, first.seed);
  EXPECT_EQ(afterRestart.nonce, 2u);
}

TEST_F(DealSourceTest, AnUnreadableFileGetsANewSeed) {
  for (const char* content : {"", "not a seed\n0\n", "00\n5\n",
                              "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f\nx\n"}) {
    std::ofstream(file, std::ios::trunc) << content;
    DealSource::Open(file);
    const rules::RoundKey key = DealSource::Next();
    EXPECT_EQ(key.nonce, 0u) << content;
    EXPECT_NE(rules::SeedHex(key.seed), "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  }
}

// A seed whose nonce cannot be kept would deal its next nonces again after a restart.
TEST_F(DealSourceTest, AFileThatCannotBeWrittenGivesTheSessionASeedOfItsOwn) {
  DealSource::Open(file);
  const rules::RoundKey kept = DealSource::Next();
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  if (std::ofstream(file, std::ios::app)) GTEST_SKIP() << "files stay writable for this user";
  DealSource::Open(file);
  const rules::RoundKey session = DealSource::Next();
  EXPECT_NE(session.seed, kept.seed);
  EXPECT_EQ(session.nonce, 0u);
}

TEST_F(DealSourceTest, TwoDevicesGetDifferentSeeds) {
  DealSource::Open(file);
  const rules::RoundKey one = DealSource::Next();
  DealSource::Open(folder.path() / "other");
  EXPECT_NE(DealSource::Next().seed, one.seed);
}

TEST_F(DealSourceTest, ASeededRunDealsFromAFixedSeedAndWritesNothing) {
  DealSource::UseFixedSeed(42);
  EXPECT_EQ(DealSource::Next().seed, rules::SeedFromNumber(42));
  EXPECT_EQ(DealSource::Next().nonce, 1u);
  DealSource::UseFixedSeed(42);
  EXPECT_EQ(DealSource::Next().nonce, 0u);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace core
