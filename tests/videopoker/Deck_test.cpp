// The machine's deck: its cards and sprites, bad cards, and dealing in order until shuffled.
#include "videopoker/Deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "core/DealSource.h"
#include "core/StackedCards.h"
#include "rules/MachineDeal.h"

namespace videopoker {
namespace {

// Indexes run suit by suit in blocks of 13 with the ace first, so rank 5 of suit 2 is 2 * 13 + 5 -
// 1 = 30. Reading the card back at that index checks the opposite direction too.
TEST(DeckTest, FreshDeckIndexMatchesRankAndSuitForAll52) {
  Deck deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      const int index = Deck::GetCardIndex(rank, suit);
      EXPECT_EQ(index, suit * 13 + rank - 1);
      const Card* card = deck.GetCard(index);
      EXPECT_EQ(static_cast<int>(card->GetRank()), rank);
      EXPECT_EQ(static_cast<int>(card->GetSuit()), suit);
    }
  }
}

TEST(DeckTest, SetupGivesEachCardItsSprite) {
  Deck deck;
  // The sprites are filled in after the deck is built, so SetupCards has to run for the cards to
  // take them up.
  for (int i = 0; i < Deck::kCardCount; ++i) deck.sprites[i] = "face" + std::to_string(i);
  deck.SetupCards();
  EXPECT_EQ(deck.GetCard(Deck::GetCardIndex(1, 0))->cardImage, "face0");
  EXPECT_EQ(deck.GetCard(Deck::GetCardIndex(13, 3))->cardImage, "face51");
  EXPECT_EQ(deck.GetCard(Deck::GetCardIndex(5, 2))->cardImage, "face30");
}

TEST(DeckTest, SetupAgainKeepsTheSameCardObjects) {
  Deck deck;
  const Card* aceOfClubs = deck.GetCard(0);
  core::DealSource::UseFixedSeed(3);
  deck.Shuffle();
  deck.SetupCards();
  // This compares pointers, not card values: a card pointer held elsewhere still means the same
  // card after a new setup.
  EXPECT_EQ(deck.GetCard(0), aceOfClubs);
  EXPECT_EQ(deck.currentIndex, 0);
}

TEST(DeckTest, BadRankOrSuitIsAnArgumentError) {
  // The first four pairs sit just outside rank 1 to 13 or suit 0 to 3. Without the check, {14, 0}
  // would give 13, a valid index that belongs to the next suit's ace.
  const std::array<std::array<int, 2>, 6> bad = {{{0, 0}, {14, 0}, {1, 4}, {1, -1}, {-3, 2}, {13, 9}}};
  for (const auto& [rank, suit] : bad) {
    try {
      Deck::GetCardIndex(rank, suit);
      ADD_FAILURE() << "no error for rank " << rank << " suit " << suit;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "Invalid card rank or suit.");
    }
  }
}

TEST(DeckTest, GetCardByIndexOutsideTheDeckFails) {
  Deck deck;
  // -1 and 52 are the nearest neighbours of the valid range 0 to 51. The error type differs from
  // the one for a bad rank or suit.
  for (int index : {-1, 52, 1000}) {
    try {
      deck.GetCard(index);
      ADD_FAILURE() << "no error for index " << index;
    } catch (const InvalidOperationError& error) {
      EXPECT_STREQ(error.what(), "invalid index.");
    }
  }
  EXPECT_NE(deck.GetCard(51), nullptr);
}

TEST(DeckTest, DealsInOrderAndFailsAfterFiftyTwoUntilShuffled) {
  Deck deck;
  core::DealSource::UseFixedSeed(7);
  deck.Shuffle();
  // GetCard without an index hands out the card at currentIndex and moves on, so call i must
  // return arrCards[i].
  for (int i = 0; i < 52; ++i) EXPECT_EQ(deck.GetCard(), deck.arrCards[i]);
  try {
    deck.GetCard();
    ADD_FAILURE() << "the 53rd card was handed out";
  } catch (const InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "No cards left in the deck.");
  }
  deck.Shuffle();
  EXPECT_EQ(deck.currentIndex, 0);
  EXPECT_EQ(deck.GetCard(), deck.arrCards[0]);
}

TEST(DeckTest, ShuffleKeepsEachCardOnceAndChangesTheOrder) {
  Deck deck;
  // This has to be a copy. A reference to the deck's own array would follow the shuffle, and the
  // last check would compare the new order with itself.
  const auto before = deck.GetCards();
  core::DealSource::UseFixedSeed(11);
  deck.Shuffle();
  const auto& after = deck.GetCards();
  EXPECT_EQ(std::set<Card*>(after.begin(), after.end()).size(), 52u);
  EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin()));
  EXPECT_NE(after, before);
}

// Every card reaches every position about equally often (fixed seed, so the test is repeatable).
TEST(DeckTest, ShuffleSpreadsCardsEvenlyOverPositions) {
  Deck deck;
  const Card* aceOfClubs = deck.GetCard(0);
  std::array<int, 52> positionCounts{};
  core::DealSource::UseFixedSeed(2024);
  // 20,800 shuffles over 52 positions give an expected count of 400 each. The standard deviation
  // is about 20, so the limits of 300 and 500 lie some five deviations away.
  constexpr int kShuffles = 52 * 400;
  for (int i = 0; i < kShuffles; ++i) {
    deck.Shuffle();
    const auto& cards = deck.GetCards();
    ++positionCounts[std::find(cards.begin(), cards.end(), aceOfClubs) - cards.begin()];
  }
  for (int count : positionCounts) {
    EXPECT_GT(count, 300);
    EXPECT_LT(count, 500);
  }
}

// The rank picks a character by position, with '?' filling the unused place 0: rank 1 is 'A', rank
// 10 is 'T'. The card at index 51, rank 13 of suit 3, reads "KS".
std::string Code(const Card* card) {
  return std::string(1, "?A23456789TJQK"[static_cast<int>(card->rank)]) + "CDHS"[static_cast<int>(card->suit)];
}

// A round depends on its key alone: whatever the previous round left, the deck starts fresh,
// and the round deals and draws what the published replay gives.
TEST(DeckTest, EachRoundIsTheReplayOfItsKey) {
  Deck deck;
  core::DealSource::UseFixedSeed(5);
  deck.Shuffle();
  deck.Shuffle();
  const rules::RoundKey key = deck.roundKey();
  EXPECT_EQ(key.nonce, 1u);
  EXPECT_FALSE(deck.stacked());
  // Bit 0 stands for slot 0, so 0b00101 holds slots 0 and 2. The draws below therefore fill slots
  // 1, 3 and 4, in that order, and the extra cards continue the same sequence.
  const rules::MachineRound replay = rules::ReplayMachineRound(key, 0b00101);
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Code(deck.GetCard()), rules::CardText(replay.dealt[slot]));
  deck.SetAvailableCards(deck.GetCards());
  for (int slot : {1, 3, 4}) EXPECT_EQ(Code(deck.GetRandomCard(5)), rules::CardText(replay.final[slot]));
  for (const rules::Card& card : replay.blueExtra) EXPECT_EQ(Code(deck.GetRandomCard(5)), rules::CardText(card));
}

TEST(DeckTest, RandomCardsComeFromBeyondTheDealAndNeverRepeat) {
  Deck deck;
  core::DealSource::UseFixedSeed(5);
  for (int round = 0; round < 200; ++round) {
    deck.Shuffle();
    for (int i = 0; i < 5; ++i) deck.GetCard();
    deck.SetAvailableCards(deck.GetCards());
    const std::set<Card*> dealt(deck.arrCards.begin(), deck.arrCards.begin() + 5);
    std::set<Card*> drawn;
    for (int i = 0; i < 7; ++i) {
      Card* card = deck.GetRandomCard(5);
      EXPECT_EQ(dealt.count(card), 0u);
      EXPECT_TRUE(drawn.insert(card).second);
    }
    // The pool starts with all 52 cards and loses only the drawn ones: 52 - 7 = 45. The five dealt
    // cards stay at its front, where the argument 5 makes the draw pass over them.
    EXPECT_EQ(deck.availableCards.size(), 45u);
  }
}

TEST(DeckTest, SetAvailableCardsReplacesThePool) {
  Deck deck;
  deck.SetAvailableCards(deck.GetCards());
  std::array<Card*, 2> two = {deck.arrCards[9], deck.arrCards[3]};
  deck.SetAvailableCards(two);
  ASSERT_EQ(deck.availableCards.size(), 2u);
  EXPECT_EQ(deck.availableCards[0], deck.arrCards[9]);
  // Passing over one card of a pool of two leaves a single candidate, so the result is certain
  // without a seed.
  EXPECT_EQ(deck.GetRandomCard(1), deck.arrCards[3]);
}

TEST(DeckTest, RandomCardFromAnExhaustedPoolFails) {
  Deck deck;
  std::array<Card*, 5> dealt = {deck.arrCards[0], deck.arrCards[1], deck.arrCards[2], deck.arrCards[3],
                                deck.arrCards[4]};
  deck.SetAvailableCards(dealt);
  // All five cards in the pool are passed over, so none can be drawn. The failed draw must leave
  // the pool as it was.
  EXPECT_THROW(deck.GetRandomCard(5), InvalidOperationError);
  EXPECT_EQ(deck.availableCards.size(), 5u);
}

}  // namespace
}  // namespace videopoker

namespace videopoker {
namespace {

// Stacked cards are shared by the whole process and kept per game, so each test clears them.
// Otherwise a stack that no deck took, such as "deuces" below, would remain for later tests.
class StackedDeckTest : public ::testing::Test {
 protected:
  void TearDown() override { core::StackedCards::Clear(); }
};

TEST_F(StackedDeckTest, StackedCardsAreDealtThenDrawnInOrder) {
  Deck deck;
  deck.stackedGame = "twa";
  core::StackedCards::Set("twa", {"AS", "KS", "QS", "JS", "9D", "TS", "2C", "3H"});
  core::DealSource::UseFixedSeed(9);
  // Shuffle takes the stack for the deck's stackedGame, so both must be set before it. Taking it
  // also removes it, as the last check shows.
  deck.Shuffle();
  std::string dealt;
  for (int i = 0; i < 5; ++i) dealt += Code(deck.GetCard()) + " ";
  EXPECT_EQ(dealt, "AS KS QS JS 9D ");
  EXPECT_TRUE(deck.stacked());
  deck.SetAvailableCards(deck.GetCards());
  EXPECT_EQ(Code(deck.GetRandomCard(5)), "TS");
  EXPECT_EQ(Code(deck.GetRandomCard(5)), "2C");
  EXPECT_EQ(Code(deck.GetRandomCard(5)), "3H");
  // Stacking reorders the deck's own cards and adds none, so there are still 52 different ones.
  EXPECT_EQ(std::set<Card*>(deck.arrCards.begin(), deck.arrCards.end()).size(), 52u);
  EXPECT_FALSE(core::StackedCards::Has("twa"));
}

// A kept round taken up: shuffled again from its key with the cards stacked for it, the deck
// deals and draws what the round dealt and drew, whatever was shuffled in between.
TEST_F(StackedDeckTest, ReplayDealsAndDrawsTheRoundAgain) {
  // The empty list is an ordinary round. With six codes, five are dealt and "TS" is the first
  // draw, which leaves the other three draws to the key.
  for (const std::vector<std::string>& stacked : {std::vector<std::string>{}, {"AS", "KS", "QS", "JS", "9D", "TS"}}) {
    SCOPED_TRACE(stacked.size());
    Deck deck;
    deck.stackedGame = "twa";
    core::StackedCards::Set("twa", stacked);
    core::DealSource::UseFixedSeed(12);
    deck.Shuffle();
    const rules::RoundKey key = deck.roundKey();
    // The key and codes are copied out before the next shuffle, which gives the deck another
    // round.
    const std::vector<std::string> taken = deck.stackedCodes();
    EXPECT_EQ(taken, stacked);
    const auto round = [&deck] {
      std::string cards;
      for (int i = 0; i < 5; ++i) cards += Code(deck.GetCard()) + " ";
      deck.SetAvailableCards(deck.GetCards());
      for (int i = 0; i < 4; ++i) cards += Code(deck.GetRandomCard(5)) + " ";
      return cards;
    };
    const std::string played = round();
    deck.Shuffle();  // another round meanwhile
    deck.Replay(key, taken);
    EXPECT_EQ(deck.roundKey().nonce, key.nonce);
    EXPECT_EQ(round(), played);
  }
}

TEST_F(StackedDeckTest, OtherGamesAndBadCodesAreNotStacked) {
  Deck deck;
  deck.stackedGame = "jacks";
  core::StackedCards::Set("deuces", {"AS", "KS"});
  // "XX" and "7" name no card and are passed over, so "7H" moves up to be the first card dealt.
  core::StackedCards::Set("jacks", {"XX", "7H", "7"});
  deck.Shuffle();
  EXPECT_EQ(Code(deck.GetCard()), "7H");
  EXPECT_TRUE(core::StackedCards::Has("deuces"));
}

TEST_F(StackedDeckTest, AStackedDrawAlreadyInTheHandFallsBackToRandom) {
  Deck deck;
  deck.stackedGame = "ddb";
  core::StackedCards::Set("ddb", {"AS", "KS", "QS", "JS", "TS", "AS"});
  deck.Shuffle();
  for (int i = 0; i < 5; ++i) deck.GetCard();
  deck.SetAvailableCards(deck.GetCards());
  // The sixth code asks for the ace already dealt first, so the draw picks another card from
  // beyond the hand. Only that card leaves the pool: 52 - 1 = 51.
  const Card* drawn = deck.GetRandomCard(5);
  EXPECT_NE(Code(drawn), "AS");
  EXPECT_EQ(deck.availableCards.size(), 51u);
}

}  // namespace
}  // namespace videopoker
