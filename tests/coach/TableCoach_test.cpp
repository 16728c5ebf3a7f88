// The table coach against the table itself: its ranking key on every five-card hand, and its
// values against a plain walk over every dealer hand with the table's own comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "TestHands.h"
#include "coach/TableCoach.h"
#include "crazy4/TableRound.h"
#include "crazy4/Rules.h"
#include "crazy4/Scoring.h"

namespace {

using coach::TableClass;
using coach::TableCoach;
using coach::TableHand;
using coach::TableHandKey;
using crazy4::Model;
using crazy4::Rules;
using crazy4::Scoring;

const std::vector<Model::Cards>& Deck() {
  static const std::vector<Model::Cards> deck = crazy4::ArrangeCards::initCards();
  return deck;
}

TableHand CoachHand(const std::vector<Model::Cards>& cards) {
  TableHand hand{};
  for (int i = 0; i < 5; ++i) hand[i] = cards[i].PictureNumber();
  return hand;
}

std::int32_t TablePoints(TableClass cls) {
  switch (cls) {
    case TableClass::FourOfAKind: return Scoring::FOUROFAKIND;
    case TableClass::StraightFlush: return Scoring::STRAIGHTFLUSH;
    case TableClass::ThreeOfAKind: return Scoring::THREEOFAKIND;
    case TableClass::Flush: return Scoring::FLUSH;
    case TableClass::Straight: return Scoring::STRAIGHT;
    case TableClass::TwoPair: return Scoring::TWOPAIR;
    case TableClass::Pair: return Scoring::PAIR;
    case TableClass::HighCard: return Scoring::HIGHCARD;
  }
  return 0;
}

struct KeyedHand {
  std::int32_t key;
  std::array<int, 5> deckIndex;
};

std::vector<Model::Cards> CardsOf(const std::array<int, 5>& deckIndex) {
  std::vector<Model::Cards> cards;
  for (int i : deckIndex) cards.push_back(Deck()[i]);
  return cards;
}

// Every hand's key agrees with the table's class, pay factors and qualification; sorted by
// key, each hand compares with the next as the keys say, which fixes the whole order since
// the table's comparison is itself an order.
TEST(TableHandKeyTest, AgreesWithTheTableOnEveryHand) {
  std::vector<KeyedHand> hands;
  hands.reserve(TableCoach::kPlayerHands);
  std::vector<Model::Cards> cards(5, Deck()[0]);
  std::int64_t mismatches = 0;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            const std::array<int, 5> idx{a, b, c, d, e};
            for (int i = 0; i < 5; ++i) cards[i] = Deck()[idx[i]];
            const std::int32_t key = TableHandKey::Of(CoachHand(cards));
            const bool same = TablePoints(TableHandKey::ClassOf(key)) == Scoring::CalculatePoints(cards) &&
                              TableHandKey::QueensFactor(key) == Scoring::CalculateQueensPoints(cards) &&
                              TableHandKey::SuperFactor(key) == Scoring::CalculateSuperPoints(cards) &&
                              TableHandKey::Qualifies(key) == Rules::DealerQualify(cards) &&
                              TableHandKey::AllowsTriplePlay(key) == crazy4::TableRound::AllowsTripleBet(cards);
            if (!same && ++mismatches < 5) ADD_FAILURE() << "hand " << crazy4::test::Text(cards);
            hands.push_back({key, idx});
          }
  EXPECT_EQ(mismatches, 0);
  std::sort(hands.begin(), hands.end(), [](const KeyedHand& x, const KeyedHand& y) { return x.key < y.key; });
  std::int64_t misordered = 0;
  for (std::size_t i = 0; i + 1 < hands.size(); ++i) {
    const auto lower = CardsOf(hands[i].deckIndex), upper = CardsOf(hands[i + 1].deckIndex);
    const std::int32_t expected = hands[i].key == hands[i + 1].key ? Rules::TIE : Rules::PLAYERWINS;
    if (Rules::CalculateScoreBankervsPlayer(lower, upper) != expected && ++misordered < 5)
      ADD_FAILURE() << crazy4::test::Text(lower) << " against " << crazy4::test::Text(upper);
  }
  EXPECT_EQ(misordered, 0);
}

// The plain way: every dealer hand from the 47 unseen cards, through the table's own rules.
struct Walked {
  coach::DealerCounts counts;
  double fold, play1, play3;
};

Walked WalkEveryDealerHand(const std::vector<Model::Cards>& player, double queens) {
  std::vector<Model::Cards> unseen;
  for (const Model::Cards& card : Deck()) {
    const bool held = std::any_of(player.begin(), player.end(), [&](const Model::Cards& p) {
      return p.index == card.index && p.suit == card.suit;
    });
    if (!held) unseen.push_back(card);
  }
  coach::DealerCounts counts;
  std::vector<Model::Cards> dealer(5, unseen[0]);
  const int n = static_cast<int>(unseen.size());
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d)
          for (int e = d + 1; e < n; ++e) {
            dealer = {unseen[a], unseen[b], unseen[c], unseen[d], unseen[e]};
            if (!Rules::DealerQualify(dealer)) {
              ++counts.notQualified;
              continue;
            }
            switch (Rules::CalculateScoreBankervsPlayer(dealer, player)) {
              case Rules::PLAYERWINS: ++counts.playerWins; break;
              case Rules::TIE: ++counts.ties; break;
              default: ++counts.dealerWins; break;
            }
          }
  const double all = static_cast<double>(TableCoach::kDealerHands);
  const double won = static_cast<double>(counts.playerWins) / all, lost = static_cast<double>(counts.dealerWins) / all;
  // Super Bonus equal to the Ante: paid from a straight up, else lost only when the dealer
  // qualifies and wins. Queens Up on the player's hand alone; a fold loses Ante and Super.
  const float super = Scoring::CalculateSuperPoints(player);
  const double superNet = super > 0 ? super - 1.0 : -lost;
  const std::int32_t q = Scoring::CalculateQueensPoints(player);
  const double side = queens * (q > 0 ? q - 1.0 : -1.0);
  return {counts, -2.0 + side, 2 * (won - lost) + superNet + side, 4 * (won - lost) + superNet + side};
}

struct AdviceCase {
  const char* hand;
  double queens;
  coach::TableChoice best;
};

class TableCoachValues : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(TableCoachValues, EqualAWalkOverEveryDealerHand) {
  const AdviceCase& c = GetParam();
  const auto player = crazy4::test::Cards(c.hand);
  const Walked walked = WalkEveryDealerHand(player, c.queens);
  const coach::DealerCounts counts = TableCoach::Instance().CountDealerHands(CoachHand(player));
  EXPECT_EQ(counts.notQualified, walked.counts.notQualified);
  EXPECT_EQ(counts.playerWins, walked.counts.playerWins);
  EXPECT_EQ(counts.ties, walked.counts.ties);
  EXPECT_EQ(counts.dealerWins, walked.counts.dealerWins);
  const coach::TableAdvice advice = TableCoach::Instance().Advise(CoachHand(player), c.queens);
  EXPECT_NEAR(advice.fold, walked.fold, 1e-12);
  EXPECT_NEAR(advice.play1, walked.play1, 1e-12);
  if (crazy4::TableRound::AllowsTripleBet(player)) {
    ASSERT_TRUE(advice.play3.has_value());
    EXPECT_NEAR(*advice.play3, walked.play3, 1e-12);
  } else {
    EXPECT_FALSE(advice.play3.has_value());
  }
  EXPECT_EQ(advice.Best(), c.best);
}

// A hand to fold, the hands on either side of the plain rule (the best king-high folds, the
// weakest ace-high plays), a pair of aces for 3×, a straight whose Super Bonus pays whatever
// the dealer holds, and a Queens Up bet that shifts every value alike.
INSTANTIATE_TEST_SUITE_P(
    Hands, TableCoachValues,
    ::testing::Values(AdviceCase{"2S 4H 6D 8C 9S", 0, coach::TableChoice::Fold},
                      AdviceCase{"KS QH JD 9C 2S", 0, coach::TableChoice::Fold},
                      AdviceCase{"AS 6H 5D 3C 2S", 0, coach::TableChoice::Play1},
                      AdviceCase{"AS AH 7D 4C 2S", 0, coach::TableChoice::Play3},
                      AdviceCase{"9S 8H 7D 6C 2S", 0, coach::TableChoice::Play3},
                      AdviceCase{"QS QH 9D 5C 2S", 2, coach::TableChoice::Play1}));

// The Queens Up edge from the pay ladder and the table's own count of each class.
TEST(TableCoachEdges, QueensUpFollowsThePayLadderAndTheClassCounts) {
  std::map<std::int32_t, std::int64_t> perFactor;
  std::vector<Model::Cards> cards(5, Deck()[0]);
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            cards = {Deck()[a], Deck()[b], Deck()[c], Deck()[d], Deck()[e]};
            ++perFactor[Scoring::CalculateQueensPoints(cards)];
          }
  double net = 0;
  for (const auto& [factor, hands] : perFactor) net += static_cast<double>(hands) * (factor > 0 ? factor - 1 : -1);
  EXPECT_NEAR(TableCoach::Instance().QueensUpEdge(), -net / TableCoach::kPlayerHands, 1e-15);
}

}  // namespace

namespace {

// The edges the screens show without computing them are what the whole computation gives.
TEST(TableCoachEdges, TheKnownEdgesAreTheComputedOnes) {
  const coach::TableEdges edges = TableCoach::Instance().Edges(2);
  EXPECT_NEAR(edges.anteSuper, TableCoach::kKnownEdges.anteSuper, 1e-11);
  EXPECT_NEAR(edges.queensUp, TableCoach::kKnownEdges.queensUp, 1e-11);
  EXPECT_NEAR(edges.round, TableCoach::kKnownEdges.round, 1e-11);
}

}  // namespace
