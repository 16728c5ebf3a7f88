// Dealer qualification, the comparison with its tie-breaks, and the hand names.
#include <gtest/gtest.h>

#include "TestHands.h"
#include "crazy4/Rules.h"
#include "crazy4/Scoring.h"

namespace crazy4 {
namespace {

// Three tables of hands written as text pin down dealer qualification, the dealer against player
// comparison and the hand names. Each table has its own row struct, an empty fixture that carries
// one row as the test parameter, a single test body and a list of rows. test::Cards keeps the
// written order, so the unsorted rows also check that the result does not depend on how the cards
// were dealt. Names need two steps: Scoring classifies the hand first, and Rules turns those
// points into words.
struct QualifyCase {
  const char* hand;
  bool qualifies;
};

class DealerQualifies : public ::testing::TestWithParam<QualifyCase> {};

TEST_P(DealerQualifies, FromKingHigh) {
  EXPECT_EQ(Rules::DealerQualify(test::Cards(GetParam().hand)), GetParam().qualifies);
}

// King high is the lowest unpaired hand that passes: K-9-7-4 qualifies and Q-J-9-7 does not. Any
// made hand passes however low its cards are, as the pair of twos and the straight 8-7-6-5 show.
// 9-8-6-5-4 fails because its longest run is three cards.
INSTANTIATE_TEST_SUITE_P(Hands, DealerQualifies,
                         ::testing::Values(QualifyCase{"AS 9H 7D 4C 2S", true}, QualifyCase{"2S 9H KD 4C 7S", true},
                                           QualifyCase{"QS JH 9D 7C 4S", false}, QualifyCase{"2S 2H 7D 5C 3S", true},
                                           QualifyCase{"9S 8H 6D 5C 4S", false}, QualifyCase{"8S 7H 6D 5C 2S", true}));

struct CompareCase {
  const char* dealer;
  const char* player;
  std::int32_t result;
  const char* why;
};

class Comparison : public ::testing::TestWithParam<CompareCase> {};

TEST_P(Comparison, DecidesAndMirrors) {
  const CompareCase& c = GetParam();
  const auto dealer = test::Cards(c.dealer);
  const auto player = test::Cards(c.player);
  // The dealer's hand is the first argument. Both parameters accept the same type, so swapped
  // hands would still compile and only the result would tell.
  EXPECT_EQ(Rules::CalculateScoreBankervsPlayer(dealer, player), c.result) << c.why;
  // The rule is the same from both seats: swapping the hands swaps the winner.
  const std::int32_t mirrored = c.result == Rules::TIE ? Rules::TIE : 1 - c.result;
  // The mirrored value 1 - result holds only while the two winning constants add up to 1, so
  // renumbering them breaks this check. A tie needs its own branch because no integer equals 1
  // minus itself.
  EXPECT_EQ(Rules::CalculateScoreBankervsPlayer(player, dealer), mirrored) << c.why << " (seats swapped)";
}

constexpr auto D = Rules::DEALERWINS;
constexpr auto P = Rules::PLAYERWINS;
constexpr auto T = Rules::TIE;

// Within a class, cards compare from the highest down with the ace as 14, so A-4-3-2 beats K-Q-J-T
// on the first card but loses to A-K-Q-J on the second, 4 against 13. A-5-4-3-2 plays 5-4-3-2,
// leaving the ace out. Equal pairs are compared on the four highest cards of the whole hand:
// 8-8-K-Q-J counts as K-Q-J-8 and loses to A-8-8-3, while 5-5-K-9-3 ties 5-5-K-9-2 because the
// fifth card is dropped.
INSTANTIATE_TEST_SUITE_P(
    Hands, Comparison,
    ::testing::Values(
        CompareCase{"KD QC JH TS 5S", "AS KH 4D 3C 2S", P, "A-4-3-2 compares as 14-4-3-2"},
        CompareCase{"AD 4C 3H 2D 9S", "AS KH QD JC 2S", P, "A-K-Q-J beats A-4-3-2"},
        CompareCase{"AD 5C 4H 3D 2S", "AS KH 4D 3C 2H", P, "A-5-4-3-2 plays 5-4-3-2"},
        CompareCase{"AD 5C 4H 3D 2S", "6S 5H 4D 3C 9S", P, "6-5-4-3 beats 5-4-3-2"},
        CompareCase{"AS 4S 3S 2S 9H", "KH QH JH TH 2D", D, "ace-low straight flush over king high"},
        CompareCase{"KS KH KD KC 2S", "AH 2H 3H 4H 5D", D, "four of a kind over straight flush"},
        CompareCase{"7S 7H 7D 2C 3S", "AH QH 9H 6H 5H", D, "three of a kind over flush"},
        CompareCase{"AH QH 9H 6H 5D", "TS 9C 8D 7C 2S", D, "flush over straight"},
        CompareCase{"TS 9H 8D 7C 2S", "AS AH AD 4C 9S", P, "three of a kind over straight"},
        CompareCase{"AS QS 9S 6S 2S", "AH QH 9H 6H 5D", T, "flush on its four highest cards"},
        CompareCase{"KS JS 9S 7S 3S", "KH JH 9H 6H 5H", D, "flush decided by its fourth card"},
        CompareCase{"9D 9C 5H 5S KH", "9S 9H 5D 5C AS", T, "two pair ignores the fifth card"},
        CompareCase{"KS KH 3D 3C 2S", "QS QH JD JC AS", D, "higher top pair"},
        CompareCase{"KS KH 3D 3C 2S", "KD KC 4H 4S 2H", P, "equal top pair, higher second pair"},
        CompareCase{"7S 7H 7D 2C 3S", "8S 8H 8D 2D 3H", P, "three of a kind by rank"},
        CompareCase{"7S 7H 7D AC 3S", "7S 7H 7D KC QS", D, "equal threes: whole hands, four highest"},
        CompareCase{"2S 2H AD KC QS", "3S 3H 4D 5C 7S", P, "pair by rank before kickers"},
        CompareCase{"8D 8C KH QS JH", "8S 8H AD 3C 2S", P, "equal pairs: four highest of five"},
        CompareCase{"2D 2C KH QS TH", "2S 2H KD QC JS", P, "kickers above the pair all count"},
        CompareCase{"5D 5C KH 9S 3H", "5S 5H KD 9C 2S", T, "equal pairs: the lowest card never counts"},
        CompareCase{"AD KC 9H 5S 2H", "AS KH 9D 5C 3S", T, "high card on four cards only"},
        CompareCase{"AS QH 9D 5C 3S", "AD QC 9H 6S 2H", P, "high card by fourth card"},
        CompareCase{"QS JH 9D 7C 4S", "AS 3H 5D 7D 9C", P, "ace high over queen high"}));

struct NameCase {
  const char* hand;
  const char* name;
};

class HandNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(HandNames, NamesHandByItsPoints) {
  const auto hand = test::Cards(GetParam().hand);
  // The points passed in must come from the same hand: they choose the class, and the cards supply
  // the rank that pairs and threes put in their name.
  EXPECT_EQ(Rules::CalculateNamePlus(Scoring::CalculatePoints(hand), hand), GetParam().name);
}

// Spacing is part of the expected text, including the trailing space after STRAIGHT and PAIR and
// the double space before the dash. 9-8-8-7-6 is named as a straight although it holds a pair,
// because the name follows the points.
INSTANTIATE_TEST_SUITE_P(Hands, HandNames,
                         ::testing::Values(NameCase{"KS KH KD KC 2S", "FOUR OF A KIND"},
                                           NameCase{"AS 2S 3S 4S 9H", "STRAIGHT FLUSH"},
                                           NameCase{"AS AH AD 4C 9S", "THREE OF A KIND  - ACE"},
                                           NameCase{"7S 7H 7D 4C 9S", "THREE OF A KIND  - 7"},
                                           NameCase{"9S 8H 8D 7C 6S", "STRAIGHT "},
                                           NameCase{"KS QS JS 9S 2S", "FLUSH"},
                                           NameCase{"4S 4H 9D 9C 2S", "DOUBLE PAIR"},
                                           NameCase{"7S 7H AD 4C 9S", "7's PAIR "},
                                           NameCase{"JS JH 9D 5C 2S", "JACK's PAIR "},
                                           NameCase{"QS QH 9D 5C 2S", "QUEEN's PAIR "},
                                           NameCase{"KS KH 9D 5C 2S", "KING's PAIR "},
                                           NameCase{"TS TH 9D 5C 2S", "10's PAIR "},
                                           NameCase{"AS QH 9D 5C 3S", "HIGH CARD"}));

}  // namespace
}  // namespace crazy4
