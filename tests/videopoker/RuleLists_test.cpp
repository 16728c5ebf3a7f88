// The machines' rule lists: each names its hands and holds its patterns in ranking order.
#include "videopoker/RuleLists.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "TestCards.h"
#include "videopoker/AllEvaluatorBase.h"

namespace videopoker {
namespace {

// One row of a ranking table: the expected name is what the whole list settles on, not the answer
// of a single pattern.
struct RankingCase {
  const char* cards;
  WinningHand expected;
};

// One deck and one list object serve all rows, so a row must not depend on what an earlier row
// matched.
void CheckRanking(AllGamesRuleBase& list, std::initializer_list<RankingCase> cases) {
  testing::TestCards deck;
  for (const RankingCase& row : cases) {
    EXPECT_EQ(ToString(list.HasWinningHand(deck.Hand(row.cards))), ToString(row.expected)) << row.cards;
  }
}

// Pins hands that fit several names. Two deuces with three kings count as a natural FullHouse, not
// as FiveOfAKind, and so do three deuces with two kings. A lone deuce with 5 7 9 K gives None, so
// making a mere pair earns nothing, while 2S 5H 5D 9C KS becomes ThreeOfAKindDeuce.
TEST(RuleListsTest, DeucesWild) {
  DeueceWildStrategies list;
  CheckRanking(list, {
      {"2S 2H KD KC KS", WinningHand::FullHouse},
      {"2S 2H 2D KC KS", WinningHand::FullHouse},
      {"2S 2H 2D KC QS", WinningHand::FourOfAKindDeuce},
      {"2H 3H 4H 5H 6H", WinningHand::StraightFlush},
      {"2S 2H KH QH JH", WinningHand::StraightFlushDeuce},
      {"2S 2C 3H 8H KH", WinningHand::ThreeOfAKindDeuce},
      {"2S 3H 8H JH KH", WinningHand::FlushDeuce},
      {"2S 5H 7D 9C KS", WinningHand::None},
      {"TH JH QH KH AH", WinningHand::RoyalFlush},
      {"AH KH QH JH 2S", WinningHand::WildRoyalFlush},
      {"2S 2H 2D 2C KS", WinningHand::FourDeuces},
      {"2S KH KD KC KS", WinningHand::FiveOfAKind},
      {"2S KH KD QC QS", WinningHand::FullHouseDeuce},
      {"2S 2H AH KH QH", WinningHand::StraightDeuce},
      {"2S 5H 5D 9C KS", WinningHand::ThreeOfAKindDeuce},
      {"9S 9H 9D 9C KS", WinningHand::FourOfAKind},
      {"9S 9H 9D KC KS", WinningHand::FullHouse},
      {"3H 5H 8H JH KH", WinningHand::Flush},
      {"3H 4S 5H 6D 7H", WinningHand::Straight},
      {"9S 9H 9D 4C KS", WinningHand::ThreeOfAKind},
      {"JS JH 5D 8C 9S", WinningHand::None},
  });
}

// The pair boundary lies between tens and jacks: TS TH gives None, JS JH gives JacksOrBetter. Four
// nines also satisfy the three-of-a-kind pattern, so that row holds only while FourOfAKind ranks
// ahead of it.
TEST(RuleListsTest, JacksOrBetter) {
  JacksOrBetterStrategies list;
  CheckRanking(list, {
      {"JS JH 5D 5C 9S", WinningHand::DoublePair},
      {"JS JH 5D 8C 9S", WinningHand::JacksOrBetter},
      {"TS TH 5D 8C 9S", WinningHand::None},
      {"TS JS QS KS AS", WinningHand::RoyalFlush},
      {"AS 2S 3S 4S 5S", WinningHand::StraightFlush},
      {"9S 9H 9D 9C 2S", WinningHand::FourOfAKind},
      {"9S 9H 9D 2C 2S", WinningHand::FullHouse},
      {"3H 5H 8H JH KH", WinningHand::Flush},
      {"TS JH QD KC AS", WinningHand::Straight},
      {"JS JH JD 8C 9S", WinningHand::ThreeOfAKind},
  });
}

// Double Double Bonus and Three Way Action's draw share one ranking.
TEST(RuleListsTest, BonusAndThreeWayActionDraw) {
  DoubleDoubleBonusStrategies bonus;
  ThreeWayActionRulesDrawStrategies draw;
  // The element type is spelled out because the two addresses have different pointer types, from
  // which a braced list could deduce no common type.
  for (AllGamesRuleBase* list : std::vector<AllGamesRuleBase*>{&bonus, &draw}) {
    // The fifth card separates the names: four aces with a 3 give FourAcesWithAny234, with a king
    // FourAces; four threes with an ace give Four2s3s4swithAce234, with a king Four2s3s4s.
    CheckRanking(*list, {
        {"AS AH AD AC 3S", WinningHand::FourAcesWithAny234},
        {"AS AH AD AC KS", WinningHand::FourAces},
        {"3S 3H 3D 3C AS", WinningHand::Four2s3s4swithAce234},
        {"3S 3H 3D 3C KS", WinningHand::Four2s3s4s},
        {"7S 7H 7D 7C 2S", WinningHand::Four5sThroughKs},
        {"TS JS QS KS AS", WinningHand::RoyalFlush},
        {"AS 2S 3S 4S 5S", WinningHand::StraightFlush},
        {"JS JH 5D 5C 9S", WinningHand::DoublePair},
        {"QS QH 5D 8C 9S", WinningHand::JacksOrBetter},
        {"5S 5H 8D JC KS", WinningHand::None},
    });
  }
}

TEST(RuleListsTest, ThreeWayActionDealAddsTheLowPair) {
  ThreewayActionDealRulesStrategies list;
  CheckRanking(list, {
      {"5S 5H 8D JC KS", WinningHand::PairThreeToTen},
      {"2S 2H 8D JC KS", WinningHand::None},
      {"KS KH 8D JC 5S", WinningHand::JacksOrBetter},
      {"AS AH AD AC 2S", WinningHand::FourAcesWithAny234},
  });
}

// Seven-card hands often fit several patterns, and these rows fix which name wins. 5S 5H 5D 6C 7S
// 8H 9D also passes the seven-card straight test, yet it is ThreeOfAKind, which stands earlier in
// the list. Jacks with fives give None because both pairs must be high.
TEST(RuleListsTest, ThreeWayActionDrawBlue) {
  ThreeWayActionDrawBlueRulesStrategies list;
  CheckRanking(list, {
      {"AH 2H 4H 5H 7H 8H 9H", WinningHand::StraightFlush},
      {"AH 3H 5H 7H 9H JH KH", WinningHand::FlushwithSevenCards},
      {"5S 5H 5D 6C 7S 8H 9D", WinningHand::ThreeOfAKind},
      {"AS 2H 4D 5C 7S 8H 9D", WinningHand::Straight},
      {"3H 4H 5H 6H 7H 8H 9H", WinningHand::SevenCardStraightFlush},
      {"TH JH QH KH AH 3H 6H", WinningHand::RoyalFlush},
      {"AS AH AD AC 3S 3H 3D", WinningHand::FourAcesThree234},
      {"2S 2H 2D 2C AS AH AD", WinningHand::Four234ThreeA234},
      {"9S 9H 9D 9C 5S 5H 5D", WinningHand::FourOfAKindThreeOfAKind},
      {"AS AH AD AC 9S 5H 6D", WinningHand::FourAces},
      {"4S 4H 4D 4C 9S KH 6D", WinningHand::Four2s3s4s},
      {"QS QH QD QC 9S 5H 6D", WinningHand::Four5sThroughKs},
      {"QS QH QD 9C 9S 5H 6D", WinningHand::FullHouse},
      {"JS JH AD AC 5S 4H 9D", WinningHand::DoublePairJAUp},
      {"JS JH 5D 5C 9S 8H KD", WinningHand::None},
      {"JS JH 3D 5C 9S 8H KD", WinningHand::None},
  });
}

// Walks the patterns in stored order and checks the name each maps to, so one call pins both order
// and mapping. The lookup is a static function, hence the template parameter.
template <class List>
void CheckMapping(std::initializer_list<WinningHand> expected) {
  List list;
  const auto strategies = list.Strategies();
  // A size mismatch must stop here: the loop advances want once for each strategy and would run
  // past the end of a shorter expected list.
  ASSERT_EQ(strategies.size(), expected.size());
  auto want = expected.begin();
  for (const IHandEvaluationStrategy* strategy : strategies) {
    EXPECT_EQ(ToString(List::GetWinningHandForStrategy(strategy)), ToString(*want++));
  }
  EXPECT_EQ(List::GetWinningHandForStrategy(nullptr), WinningHand::None);
}

TEST(RuleListsTest, ListsHoldTheirPatternsInRankingOrder) {
  using W = WinningHand;
  // StraightFlush stands first and the natural RoyalFlush eleventh, behind the wild hands. A
  // natural royal still gets its own name because the straight flush pattern rejects ten to ace.
  CheckMapping<DeueceWildStrategies>({W::StraightFlush, W::FourDeuces, W::WildRoyalFlush, W::FiveOfAKind,
                                      W::FourOfAKindDeuce, W::FullHouseDeuce, W::StraightFlushDeuce,
                                      W::StraightDeuce, W::ThreeOfAKindDeuce, W::FlushDeuce, W::RoyalFlush,
                                      W::FourOfAKind, W::FullHouse, W::Flush, W::Straight, W::ThreeOfAKind});
  CheckMapping<JacksOrBetterStrategies>({W::RoyalFlush, W::StraightFlush, W::FourOfAKind, W::FullHouse, W::Flush,
                                         W::Straight, W::ThreeOfAKind, W::DoublePair, W::JacksOrBetter});
  // Held in a named variable so the array behind it outlives both checks that read it.
  const std::initializer_list<WinningHand> bonus = {
      W::RoyalFlush, W::StraightFlush, W::FourAcesWithAny234, W::Four2s3s4swithAce234, W::FourAces,
      W::Four2s3s4s, W::Four5sThroughKs, W::FullHouse, W::Flush, W::Straight, W::ThreeOfAKind, W::DoublePair,
      W::JacksOrBetter};
  CheckMapping<DoubleDoubleBonusStrategies>(bonus);
  CheckMapping<ThreeWayActionRulesDrawStrategies>(bonus);
  CheckMapping<ThreewayActionDealRulesStrategies>(
      {W::RoyalFlush, W::StraightFlush, W::FourAcesWithAny234, W::Four2s3s4swithAce234, W::FourAces,
       W::Four2s3s4s, W::Four5sThroughKs, W::FullHouse, W::Flush, W::Straight, W::ThreeOfAKind, W::DoublePair,
       W::JacksOrBetter, W::PairThreeToTen});
  // The royal TH JH QH KH AH with 3H 6H also passes the seven-card straight flush test, so
  // RoyalFlush must stand before StraightFlush.
  CheckMapping<ThreeWayActionDrawBlueRulesStrategies>(
      {W::FourAcesThree234, W::Four234ThreeA234, W::SevenCardStraightFlush, W::FourOfAKindThreeOfAKind,
       W::RoyalFlush, W::StraightFlush, W::FourAces, W::Four2s3s4s, W::Four5sThroughKs, W::FullHouse,
       W::FlushwithSevenCards, W::ThreeOfAKind, W::DoublePairJAUp, W::Straight});
}

TEST(RuleListsTest, PatternOfAnotherListMapsToNone) {
  // Neither object belongs to a list, yet lowPair maps to PairThreeToTen in the deal list, so the
  // lookup goes by the kind of pattern and not by the object's address.
  PairThreeToTenStrategy lowPair;
  FourDeucesStrategy fourDeuces;
  EXPECT_EQ(JacksOrBetterStrategies::GetWinningHandForStrategy(&lowPair), WinningHand::None);
  EXPECT_EQ(ThreeWayActionRulesDrawStrategies::GetWinningHandForStrategy(&lowPair), WinningHand::None);
  EXPECT_EQ(ThreewayActionDealRulesStrategies::GetWinningHandForStrategy(&lowPair), WinningHand::PairThreeToTen);
  EXPECT_EQ(DoubleDoubleBonusStrategies::GetWinningHandForStrategy(&fourDeuces), WinningHand::None);
}

class EvaluatorTest : public ::testing::Test {
 protected:
  testing::TestCards deck;
  std::vector<std::string> labelTexts;
  // Starts as a winning value so that a test expecting None shows that EvaluateRules wrote to it.
  WinningHand winningHand = WinningHand::RoyalFlush;

  template <class Evaluator>
  bool Evaluate(Evaluator& evaluator, std::vector<const Card*> hand) {
    // Set before EvaluateRules so that a message it reports is captured. The lambda holds this, so
    // it must not be called after the fixture is gone.
    evaluator.result = [this](const std::string& text) { labelTexts.push_back(text); };
    return evaluator.EvaluateRules(hand, winningHand);
  }
};

TEST_F(EvaluatorTest, NamesTheHandAndLeavesTheLabelAlone) {
  EvaluatorJacksOrBetterRules evaluator;
  EXPECT_TRUE(Evaluate(evaluator, deck.Hand("JS JH 5D 8C 9S")));
  EXPECT_EQ(winningHand, WinningHand::JacksOrBetter);
  EXPECT_TRUE(labelTexts.empty());
}

// The return value tells whether the hand could be evaluated, not whether it won: a pair of fives
// returns true with None.
TEST_F(EvaluatorTest, NoMatchIsNoneAndStillTrue) {
  EvaluatorThreeWayActionRulesDraw evaluator;
  EXPECT_TRUE(Evaluate(evaluator, deck.Hand("5S 5H 8D JC KS")));
  EXPECT_EQ(winningHand, WinningHand::None);
}

TEST_F(EvaluatorTest, SameCardObjectTwiceIsRejected) {
  EvaluatorThreeWayActionRulesDrawBlue evaluator;
  auto hand = deck.Hand("AS AH AD AC 3S 3H 3D");
  // The seventh pointer now equals the first; unchanged, the hand would have been
  // FourAcesThree234.
  hand[6] = hand[0];
  EXPECT_FALSE(Evaluate(evaluator, hand));
  EXPECT_EQ(winningHand, WinningHand::None);
  EXPECT_EQ(labelTexts, std::vector<std::string>{"Duplicate cards found in the hand!"});
}

// Duplicates are judged by object, not by rank and suit, so two separate kings of hearts pass and
// then count as an ordinary pair.
TEST_F(EvaluatorTest, EqualRankAndSuitInTwoObjectsIsNotADuplicate) {
  const Card first(CardRanks::KING, Suits::HEARTS);
  const Card second(CardRanks::KING, Suits::HEARTS);
  const std::vector<const Card*> hand = {&first, &second, deck.Get("5D"), deck.Get("8C"), deck.Get("9S")};
  EXPECT_FALSE(AllEvaluatorBase::HasDuplicateCards(hand));
  EvaluatorDoubleDoubleBonusRules evaluator;
  EXPECT_TRUE(Evaluate(evaluator, hand));
  EXPECT_EQ(winningHand, WinningHand::JacksOrBetter);
}

TEST_F(EvaluatorTest, ShortHandsHaveNoDuplicates) {
  EXPECT_FALSE(AllEvaluatorBase::HasDuplicateCards({}));
  const std::vector<const Card*> one = {deck.Get("AS")};
  EXPECT_FALSE(AllEvaluatorBase::HasDuplicateCards(one));
}

// The same pair of fives goes to two evaluators in turn and must give PairThreeToTen, then None,
// so an evaluator wired to the wrong list shows up.
TEST_F(EvaluatorTest, EveryEvaluatorUsesItsOwnList) {
  const auto lowPair = deck.Hand("5S 5H 8D JC KS");
  EvaluatorThreeWayActionRulesDeal deal;
  EvaluatorThreeWayActionRulesDraw draw;
  EvaluatorDecuceWildRules deuces;
  const auto twoPairWithDeuce = deck.Hand("2S KH KD QC QS");
  Evaluate(deal, lowPair);
  EXPECT_EQ(winningHand, WinningHand::PairThreeToTen);
  Evaluate(draw, lowPair);
  EXPECT_EQ(winningHand, WinningHand::None);
  Evaluate(deuces, twoPairWithDeuce);
  EXPECT_EQ(winningHand, WinningHand::FullHouseDeuce);
}

}  // namespace
}  // namespace videopoker
