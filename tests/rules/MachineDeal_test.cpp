// The machines' deal replayed from a key: golden rounds computed apart from this code, and the
// card text. Holds are bit masks, bit i for slot i.
#include "rules/MachineDeal.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace rules {
namespace {

// The space is put in only once `text` holds something, so two cards read "2H AH" and an empty
// span gives "".
std::string Text(std::span<const Card> cards) {
  std::string text;
  for (Card card : cards) text += (text.empty() ? "" : " ") + CardText(card);
  return text;
}

// The seed becomes the bytes 00, 01 up to 1f, so rounds from this key differ by their nonce alone.
RoundKey CountingKey(std::uint64_t nonce) {
  RoundKey key{{}, nonce};
  std::iota(key.seed.begin(), key.seed.end(), std::uint8_t{0});
  return key;
}

TEST(MachineDeal, ShufflesTheFreshDeckIntoThePublishedOrder) {
  DealStream stream(CountingKey(7));
  std::array<Card, kMachineDeckSize> deck{};
  for (int i = 0; i < kMachineDeckSize; ++i) deck[i] = MachineFreshCard(i);
  EXPECT_EQ(CardText(deck[0]), "AC");
  EXPECT_EQ(CardText(deck[51]), "KS");
  MachineShuffle(stream, std::span<Card, kMachineDeckSize>(deck));
  EXPECT_EQ(Text(deck),
            "JC JH 9C KC AC 7D 9S QS 7S 4H 6C 2H 9D AS QC 4S 2S AD 5D TD 5H AH 9H 8D 7H 6S TH 3C 6D 8H "
            "2D 6H 2C TS 4D QD 7C JD KD 8S 5C 3D 4C TC KS JS 3S 5S QH 3H KH 8C");
}

TEST(MachineDeal, ReplaysTheDealTheDrawAndDrawBlue) {
  struct Case {
    RoundKey key;
    std::uint8_t holds;
    const char* dealt;
    const char* final;
    const char* blue;
  };
  RoundKey allOnes{};
  allOnes.seed.fill(0xff);
  // Mask 0b10011 keeps slots 0, 1 and 4, so 9C and KC are replaced. Their replacements, 7C and QS,
  // are not the next cards of the order above, 7D and 9S. Nonce 4294967296 is 2^32, which a nonce
  // cut to 32 bits would turn into 0. The last row holds all five and still gets its two blue
  // cards.
  const Case cases[] = {
      {CountingKey(7), 0b10011, "JC JH 9C KC AC", "JC JH 7C QS AC", "2H AH"},
      {CountingKey(4294967296u), 0, "7H 3C 3D 6S 7C", "QS 8S 2C JH 4H", "9H 3H"},
      {allOnes, 0b11111, "6C AH QC 9D 4C", "6C AH QC 9D 4C", "2D 4D"},
  };
  for (const Case& c : cases) {
    const MachineRound round = ReplayMachineRound(c.key, c.holds);
    EXPECT_EQ(Text(round.dealt), c.dealt) << c.key.nonce;
    EXPECT_EQ(Text(round.final), c.final) << c.key.nonce;
    EXPECT_EQ(Text(round.blueExtra), c.blue) << c.key.nonce;
  }
}

TEST(CardText, EveryCardRoundTripsAndBadTextIsRefused) {
  for (int i = 0; i < kMachineDeckSize; ++i) {
    const Card card = MachineFreshCard(i);
    EXPECT_EQ(CardFromText(CardText(card)), card);
  }
  // Refused are texts too short or too long, an unknown rank or suit, lower case, and a ten
  // written "10" instead of "T".
  for (const char* bad : {"", "A", "1S", "AX", "ASX", "as", "10S"}) EXPECT_FALSE(CardFromText(bad)) << bad;
}

}  // namespace
}  // namespace rules
