// The class cards used by the comparison and by the highlighting; both give the same set.
#include <gtest/gtest.h>

#include "TestHands.h"
#include "crazy4/FindCards.h"
#include "crazy4/ScoringCards.h"

namespace crazy4 {
namespace {

struct ClassCardsCase {
  const char* hand;
  std::int32_t point;
  const char* cards;  // highest first; equal ranks in the order the hand holds them
};

class ClassCards : public ::testing::TestWithParam<ClassCardsCase> {};

TEST_P(ClassCards, FindsTheCardsOfTheClass) {
  const ClassCardsCase& c = GetParam();
  const auto hand = test::Cards(c.hand);
  EXPECT_EQ(test::Text(FindCards::FindCardList(c.point, hand)), c.cards);
  EXPECT_EQ(test::Text(ScoringCards::getCards(hand, c.point)), c.cards);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ClassCards,
    ::testing::Values(ClassCardsCase{"KS KH 2D KD KC", FindCards::FOUROFAKIND, "KS KH KD KC"},
                      ClassCardsCase{"9H AS 2S 3S 4S", FindCards::STRAIGHTFLUSH, "AS 4S 3S 2S"},
                      ClassCardsCase{"7S 2S 7H KC 7D", FindCards::THREEOFAKIND, "7S 7H 7D"},
                      ClassCardsCase{"KS QS JS 9S 2S", FindCards::FLUSH, "KS QS JS 9S"},
                      ClassCardsCase{"KS QH JS 9S 2S", FindCards::FLUSH, "KS JS 9S 2S"},
                      ClassCardsCase{"TS 9H 8D 7C 6S", FindCards::STRAIGHT, "TS 9H 8D 7C"},
                      ClassCardsCase{"AS 5H 4D 3C 2S", FindCards::STRAIGHT, "5H 4D 3C 2S"},
                      ClassCardsCase{"AS KH 4D 3C 2S", FindCards::STRAIGHT, "AS 4D 3C 2S"},
                      // The first passing window is 8-7-6-9: it holds the second eight.
                      ClassCardsCase{"9S 8H 8D 7C 6S", FindCards::STRAIGHT, "9S 8D 7C 6S"},
                      ClassCardsCase{"4S 9D 4H 9C 2S", FindCards::TWOPAIR, "9D 9C 4S 4H"},
                      ClassCardsCase{"9D QS 5C QH 2S", FindCards::PAIR, "QS QH"},
                      // No cards for high card, nor for a class the hand does not hold.
                      ClassCardsCase{"AS QH 9D 5C 3S", FindCards::HIGHCARD, ""},
                      ClassCardsCase{"AS QH 9D 5C 3S", FindCards::PAIR, ""},
                      ClassCardsCase{"AS QH 9D 5C 3S", FindCards::STRAIGHT, ""}));

}  // namespace
}  // namespace crazy4
