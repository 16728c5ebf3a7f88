// Tables of hands for the natural, Deuces Wild, bonus four-of-a-kind and seven-card tests.
#include <gtest/gtest.h>

#include <initializer_list>

#include "TestCards.h"
#include "videopoker/BonusQuadStrategies.h"
#include "videopoker/DeucesWildStrategies.h"
#include "videopoker/NaturalStrategies.h"
#include "videopoker/SevenCardStrategies.h"

namespace videopoker {
namespace {

// One row: a pattern, a hand, whether it matches and, for a match, the name it then reports.
struct PatternCase {
  IHandEvaluationStrategy& strategy;
  const char* cards;
  bool expected;
  const char* name = nullptr;
};

void CheckCases(std::initializer_list<PatternCase> cases) {
  testing::TestCards deck;
  for (const PatternCase& row : cases) {
    const auto hand = deck.Hand(row.cards);
    // IsHand must run before the name check below, since a name can depend on the hand just
    // tested: the same lowPair object reports Pair of 5 for one row and Pair of 10 for the next.
    EXPECT_EQ(row.strategy.IsHand(hand), row.expected) << row.strategy.GetHandName() << " on " << row.cards;
    if (row.expected && row.name != nullptr) {
      EXPECT_EQ(row.strategy.GetHandName(), row.name) << row.cards;
    }
  }
}

TEST(NaturalStrategiesTest, Table) {
  // Needs the whole hand in one suit: seven hearts holding ten to ace pass, but one spade among
  // the seven fails them though the five royal hearts are present.
  RoyalFlushStrategy royal;
  // The ace counts low here; ten to ace is refused and left to royal.
  StraightFlushStrategy straightFlush;
  FourOfAKindStrategy four;
  // Four of one rank is refused, while two triples pass, as in K K K 5 5 5 9.
  FullHouseStrategy fullHouse;
  FlushStrategy flush;
  // A run in one suit is refused, and so is one that wraps from king through ace to two. Two
  // adjacent cards already count as a run; a single card does not.
  StraightStrategy straight;
  // Also matches four of one rank, so a list must test four of a kind earlier.
  ThreeOfAKindStrategy three;
  DoublePairStrategy doublePair;
  JacksOrBetterStrategy jacks;
  // Needs a single pair, of rank 3 to 10: fives with eights fail, as do three fives. The name
  // carries the rank.
  PairThreeToTenStrategy lowPair;
  CheckCases({
      {royal, "AS KS QS JS TS", true, "Royal Flush"},
      {royal, "AS KS QS JS TH", false},
      {royal, "AH KH QH JH TH 3H 9H", true},
      {royal, "AH KH QH JH TH 3S 9H", false},
      {straightFlush, "AH 2H 3H 4H 5H", true, "Straight Flush"},
      {straightFlush, "TH JH QH KH AH", false},
      {straightFlush, "9C TC JC QC KC", true},
      {straightFlush, "5D 6D 7D 8D 9S", false},
      {straightFlush, "3H 4H 5H 6H 8H", false},
      {four, "9S 9H 9D 9C 2S", true, "Four Of A Kind"},
      {four, "9S 9H 9D 2C 2S", false},
      {fullHouse, "2S 2H 2D KC KS", true, "Full House"},
      {fullHouse, "KS KH KD KC 2S", false},
      {fullHouse, "KS KH KD 5C 5S 5D 9H", true},
      {flush, "2H 5H 9H JH KH", true, "Flush"},
      {flush, "2H 5H 9H JH KS", false},
      {straight, "AS 2H 3D 4C 5S", true, " Straight "},
      {straight, "TS JH QD KC AS", true},
      {straight, "JS QH KD AC 2S", false},
      {straight, "5H 6H 7H 8H 9H", false},
      {straight, "5H 6H 7H 8H 9S", true},
      {straight, "5S 6S 7H 8H 8S", false},
      {straight, "4S 5H", true},
      {straight, "4S 6H", false},
      {straight, "AS", false},
      {three, "7S 7H 7D 2C KS", true, "Three Of A Kind"},
      {three, "7S 7H 7D 7C KS", true},
      {three, "7S 7H 2D 2C KS", false},
      {doublePair, "JS JH 5D 5C 9S", true, "Double Pair"},
      {doublePair, "JS JH JD 5C 5S", false},
      {doublePair, "JS JH 5D 8C 9S", false},
      {jacks, "JS JH 5D 8C 9S", true, "Jacks Or Better"},
      {jacks, "AS AH 5D 8C 9S", true},
      {jacks, "JS JH JD 8C 9S", false},
      {jacks, "TS TH 5D 8C 9S", false},
      {lowPair, "5S 5H 8D JC KS", true, "Pair of 5"},
      {lowPair, "TS TH 8D JC KS", true, "Pair of 10"},
      {lowPair, "2S 2H 8D JC KS", false},
      {lowPair, "5S 5H 8D 8C KS", false},
      {lowPair, "5S 5H 5D JC KS", false},
  });
}

TEST(DeucesWildStrategiesTest, Table) {
  FourDeucesStrategy fourDeuces;
  // Wants one deuce, whose own suit does not matter, and four different suited cards from ten to
  // ace; two deuces or none fail.
  RoyalFlushDeuceStrategy wildRoyal;
  FiveOfAKindStrategy five;
  // Deuces plus matching cards must come to exactly four: 3 + 1, 2 + 2 or 1 + 3. Three deuces with
  // a pair would make five and fail, and four deuces are left to fourDeuces.
  FourOfAKindDeuceStrategy fourWild;
  // Two deuces with a king and two queens pass here and also fit fourWild's 2 + 2, so the list's
  // order, four of a kind first, decides the name.
  FullHouseDeuceStrategy fullHouseWild;
  // Deuces fill gaps: 3 4 5 7 with one deuce makes 3 to 7, and A 5 with three deuces makes A to 5.
  // Hands that could reach a royal, such as A K with three deuces, fail.
  StraightFlushDeuceStrategy straightFlushWild;
  // One or two deuces fill the gaps, so A 3 5 with two deuces becomes A to 5. A repeated rank
  // fails, and so do three deuces with 5 6.
  StraightDeuceStrategy straightWild;
  // Takes two deuces with three unlike cards, or one deuce with a single pair; a second pair fails
  // and leaves the hand to fullHouseWild.
  ThreeOfAKindDeuceStrategy threeWild;
  // Takes one deuce with four suited cards; with two deuces the flush is refused and threeWild
  // matches such a hand instead.
  FlushDeuceStrategy flushWild;
  CheckCases({
      {fourDeuces, "2S 2H 2D 2C KS", true, "Four Deuces"},
      {fourDeuces, "2S 2H 2D KC KS", false},
      {wildRoyal, "AH KH QH JH 2S", true, "Royal Flush (Deuce)"},
      {wildRoyal, "2C TD QD KD AD", true},
      {wildRoyal, "2H 2S KH QH JH", false},
      {wildRoyal, "AH KH QH JS 2S", false},
      {wildRoyal, "AH AS KH QH 2C", false},
      {wildRoyal, "AH KH QH JH TH", false},
      {five, "2S KH KD KC KS", true, "Five Of A Kind"},
      {five, "2S 2H KD KC KS", false},
      {fourWild, "2S 2H 2D KC QS", true, "Four Of A Kind (Deuce)"},
      {fourWild, "2S 2H 2D KC KS", false},
      {fourWild, "2S 2H KD KC QS", true},
      {fourWild, "2S 2H KD KC KS", false},
      {fourWild, "2S KH KD KC QS", true},
      {fourWild, "2S KH KD KC KS", false},
      {fourWild, "2S 2H 2D 2C KS", false},
      {fullHouseWild, "2S KH KD QC QS", true, "Full House (Deuce)"},
      {fullHouseWild, "2S 2H KD QC QS", true},
      {fullHouseWild, "2S KH KD KC QS", false},
      {straightFlushWild, "2S 2H KH QH JH", true, "Straight Flush (Deuce)"},
      {straightFlushWild, "2S 2H AH KH QH", false},
      {straightFlushWild, "2S 3H 4H 5H 7H", true},
      {straightFlushWild, "2S 3H 4H 5H 7D", false},
      {straightFlushWild, "2S 2D 2C AH 5H", true},
      {straightFlushWild, "2S 2D 2C AH KH", false},
      {straightWild, "2S 2H AH KH QH", true, "Straight (Deuce)"},
      {straightWild, "2S 3H 4D 5C 6S", true},
      {straightWild, "2S AH 3D 4C 5S", true},
      {straightWild, "2S 2H AD 3C 5S", true},
      {straightWild, "2S 2H AD 3C 9S", false},
      {straightWild, "2S 5H 7D 9C KS", false},
      {straightWild, "2S 5H 5D 6C 7S", false},
      {straightWild, "2S 2H 2D 5C 6S", false},
      {threeWild, "2S 2H 5D 9C KS", true, "Three Of A Kind (Deuce)"},
      {threeWild, "2S 5H 5D 9C KS", true},
      {threeWild, "2S 5H 9D JC KS", false},
      {threeWild, "2S 2H 3H 8H KH", true},
      {threeWild, "2S 5H 5D 9C 9S", false},
      {flushWild, "2S 3H 8H JH KH", true, "Flush (Deuce)"},
      {flushWild, "2S 2D 3H 8H KH", false},
      {flushWild, "3H 5H 8H JH KH", false},
  });
}

TEST(BonusQuadStrategiesTest, Table) {
  FourAcesWithAny234Strategy acesKicker;
  Four2s3s4swithAce234Strategy lowKicker;
  FourAcesStrategy aces;
  // The side card is not looked at: four 2s with a 3 pass here, so a list must place the kicker
  // pattern before this one.
  Four2s3s4sStrategy low;
  // The bounds are five and king: fours and aces fail. Jacks and kings are named by word, lower
  // ranks by number, as in Four JACK and Four 10.
  Four5sThroughKsStrategy high;
  CheckCases({
      {acesKicker, "AS AH AD AC 3S", true, "Four Aces with 3"},
      {acesKicker, "AS AH AD AC KS", false},
      {acesKicker, "AS 2H AD AC 4S AH KD", true, "Four Aces with 4"},  // the last kicker in hand order
      {lowKicker, "3S 3H 3D 3C 2S", true, "Four 3s with 2"},
      {lowKicker, "3S 3H 3D 3C KS", false},
      {lowKicker, "2S 2H 2D 2C AS", true, "Four 2s with Ace"},
      {lowKicker, "4S AH 4D 3C 4C 4H", true, "Four 4s with Ace"},  // the first kicker in hand order
      {lowKicker, "AS AH AD AC 2S", false},
      {aces, "AS AH AD AC KS", true, "Four Aces"},
      {aces, "AS AH AD KC KS", false},
      {low, "3S 3H 3D 3C KS", true, "Four 3s"},
      {low, "2S 2H 2D 2C 3S", true, "Four 2s"},
      {low, "5S 5H 5D 5C KS", false},
      {high, "7S 7H 7D 7C 2S", true, "Four 7"},
      {high, "TS TH TD TC 2S", true, "Four 10"},
      {high, "JS JH JD JC 2S", true, "Four JACK"},
      {high, "KS KH KD KC 2S", true, "Four KING"},
      {high, "4S 4H 4D 4C 2S", false},
      {high, "AS AH AD AC 2S", false},
  });
}

TEST(SevenCardStrategiesTest, Table) {
  FourAcesThree234Strategy acesAndThree;
  // Both groups are limited: four 2s fail with three kings, and four 5s fail even with three aces.
  Four234ThreeA234Strategy lowFourAndThree;
  // The ace counts low only: ace to seven passes, eight to ace fails.
  SevenCardStraightFlushStrategy sevenRun;
  FourOfAKindThreeOfAKindStrategy fourAndThree;
  // Five cards in a row are not required: A 2, 4 5 and 7 8 9 in one suit pass, while A 2 4 6 8 T
  // Q, with a single adjacent pair, fails.
  StraightFlushwithSevenCardsStrategy looseStraightFlush;
  FlushwithSevenCardsStrategy flush;
  // Wants two pairs from jack to ace; a lower pair beside them is ignored, but a third high pair
  // or a high triple fails.
  DoublePairJAUpStrategy highPairs;
  // Accepts the broken run A 2, 4 5, 7 8 9 in mixed suits but refuses it in one suit. Repeated
  // ranks do not spoil a run: 5 5 5 6 7 8 9 passes.
  StraightwithSevenCardsStrategy looseStraight;
  CheckCases({
      {acesAndThree, "AS AH AD AC 3S 3H 3D", true, "Four Aces + Three 3s"},
      {acesAndThree, "AS AH AD AC 3S 3H KD", false},
      {lowFourAndThree, "2S 2H 2D 2C AS AH AD", true, "Four 2s Three ACES"},
      {lowFourAndThree, "3S 3H 3D 3C 4S 4H 4D", true, "Four 3s Three 4s"},
      {lowFourAndThree, "2S 2H 2D 2C KS KH KD", false},
      {lowFourAndThree, "5S 5H 5D 5C AS AH AD", false},
      {sevenRun, "3H 4H 5H 6H 7H 8H 9H", true, "7-cards Straight Flush"},
      {sevenRun, "AH 2H 3H 4H 5H 6H 7H", true},
      {sevenRun, "8H 9H TH JH QH KH AH", false},
      {sevenRun, "3H 4H 5H 6H 7H 8H 9S", false},
      {fourAndThree, "9S 9H 9D 9C 5S 5H 5D", true, "Four of a Kind + Three of a Kind"},
      {fourAndThree, "9S 9H 9D 9C 5S 5H 6D", false},
      {looseStraightFlush, "AH 2H 4H 5H 7H 8H 9H", true, "Straight Flush"},
      {looseStraightFlush, "AH 3H 5H 7H 9H JH KH", false},
      {looseStraightFlush, "AH 2H 4H 6H 8H TH QH", false},
      {looseStraightFlush, "AH TH JH QH KH 3H 6H", true},
      {looseStraightFlush, "AH 2H 3H 4H 5H 9H JH", true},
      {looseStraightFlush, "AH 2H 4H 5H 7H 8H 9S", false},
      {flush, "AH 3H 5H 7H 9H JH KH", true, "Flush"},
      {flush, "AH 3H 5H 7H 9H JH KS", false},
      {highPairs, "JS JH AD AC 5S 5H 9D", true, "Double Pair J-A Up"},
      {highPairs, "JS JH 5D 5C 9S 9H KD", false},
      {highPairs, "JS JH QD QC KS KH 9D", false},
      {highPairs, "JS JH JD AC AS 5H 9D", false},
      {looseStraight, "AS 2H 4D 5C 7S 8H 9D", true, " Straight "},
      {looseStraight, "AH 2H 4H 5H 7H 8H 9H", false},
      {looseStraight, "AS 3H 5D 7C 9S JH KD", false},
      {looseStraight, "5S 5H 5D 6C 7S 8H 9D", true},
      {looseStraight, "AS", false},
  });
}

}  // namespace
}  // namespace videopoker
