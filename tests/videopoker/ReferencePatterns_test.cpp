// Checks every pattern's counting shortcuts against a plain reading of its rule (sorted ranks, rank
// counts, loops over the cards), on many random five- and seven-card hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "videopoker/Deck.h"
#include "videopoker/RuleLists.h"

namespace videopoker {
namespace {

using Cards = std::vector<const Card*>;

// The rules below treat the rank as a number with ace 1, deuce 2 and king 13. The ace is therefore
// low wherever ranks are sorted.
int RankOf(const Card* card) { return static_cast<int>(card->rank); }

std::string Describe(const Cards& cards) {
  std::string text;
  for (const Card* card : cards) text += std::string(ToString(card->rank)) + "-" + std::string(ToString(card->suit)) + " ";
  return text;
}

// Index 0 stays unused, so a rank can be used directly as the index. With naturalOnly the deuces
// are left out and counts[2] is 0, which keeps wild cards from being counted as a pair or triple
// of their own.
std::array<int, 14> Counts(const Cards& cards, bool naturalOnly = false) {
  std::array<int, 14> counts{};
  for (const Card* card : cards) {
    if (!naturalOnly || RankOf(card) != 2) ++counts[RankOf(card)];
  }
  return counts;
}

int Deuces(const Cards& cards) { return Counts(cards)[2]; }

// An empty hand gives true, and front() is not reached then because the predicate is never called.
bool SameSuit(const Cards& cards) {
  return std::all_of(cards.begin(), cards.end(), [&](const Card* c) { return c->suit == cards.front()->suit; });
}

std::vector<int> SortedRanks(const Cards& cards) {
  std::vector<int> ranks;
  for (const Card* card : cards) ranks.push_back(RankOf(card));
  std::sort(ranks.begin(), ranks.end());
  return ranks;
}

// Counts neighbours in sorted order that are not exactly one apart. A repeated rank is a break
// too: 5 5 6 7 8 has one. Ten to ace sorts as 1 10 11 12 13 and also has one, which is why the
// straight rules test that hand separately.
int Breaks(const Cards& cards) {
  const auto ranks = SortedRanks(cards);
  int breaks = 0;
  for (std::size_t i = 1; i < ranks.size(); ++i) breaks += ranks[i] != ranks[i - 1] + 1;
  return breaks;
}

// Asks only for presence, so repeated ranks and extra cards in a longer hand do no harm.
bool HasRanks(const Cards& cards, std::initializer_list<int> ranks) {
  const auto counts = Counts(cards);
  return std::all_of(ranks.begin(), ranks.end(), [&](int r) { return counts[r] > 0; });
}

// Looks for an exact count, so a triple is not taken for a pair. Both ends of the rank range are
// included.
int RanksOccurring(const std::array<int, 14>& counts, int times, int from = 1, int to = 13) {
  int n = 0;
  for (int r = from; r <= to; ++r) n += counts[r] == times;
  return n;
}

// Accepts larger counts as well, so four of a kind also satisfies a test for three. The first
// element is skipped because no rank is 0.
bool AnyRankAtLeast(const std::array<int, 14>& counts, int times) {
  return std::any_of(counts.begin() + 1, counts.end(), [&](int c) { return c >= times; });
}

// Natural ranks present in the window of five ranks starting at `start` (ace low: rank 1..13).
int NaturalInWindow(const Cards& cards, int start) {
  // Works on ranks and not cards: a pair inside the window counts once. Deuces are left out, so a
  // window that covers rank 2 can hold at most four naturals.
  const auto counts = Counts(cards, true);
  int k = 0;
  for (int r = start; r < start + 5 && r <= 13; ++r) k += counts[r] > 0 && r != 2;
  return k;
}

// Deuces of any suit are ignored. A hand of nothing but deuces gives true, so a rule that needs
// natural cards has to check for them itself.
bool NaturalsOneSuit(const Cards& cards) {
  const Card* first = nullptr;
  for (const Card* card : cards) {
    if (RankOf(card) == 2) continue;
    if (first == nullptr) first = card;
    if (card->suit != first->suit) return false;
  }
  return true;
}

bool LooseStraightRanks(const Cards& cards) {
  // Fewer than three breaks leaves room for two stray cards beside a run of five: 4 5 6 7 8 11 13
  // has two. Ten to ace needs its own test, because with strays 4 and 6 the sorted hand 1 4 6 10
  // 11 12 13 already has three.
  return HasRanks(cards, {1, 10, 11, 12, 13}) || HasRanks(cards, {1, 2, 3, 4, 5}) || Breaks(cards) < 3;
}

// Pairs a strategy with its plain rule. The pointer does not own the strategy, which has to
// outlive this record.
struct Reference {
  IHandEvaluationStrategy* strategy;
  std::function<bool(const Cards&)> rule;
};

std::vector<Reference> References() {
  // The strategies are static because the returned records keep their addresses. As ordinary
  // locals they would be gone before the test used them.
  static RoyalFlushStrategy royal;
  static StraightFlushStrategy straightFlush;
  static FourOfAKindStrategy four;
  static FullHouseStrategy fullHouse;
  static FlushStrategy flush;
  static StraightStrategy straight;
  static ThreeOfAKindStrategy three;
  static DoublePairStrategy doublePair;
  static JacksOrBetterStrategy jacks;
  static PairThreeToTenStrategy lowPair;
  static FourDeucesStrategy fourDeuces;
  static RoyalFlushDeuceStrategy wildRoyal;
  static FiveOfAKindStrategy five;
  static FourOfAKindDeuceStrategy fourWild;
  static FullHouseDeuceStrategy fullHouseWild;
  static StraightFlushDeuceStrategy straightFlushWild;
  static StraightDeuceStrategy straightWild;
  static ThreeOfAKindDeuceStrategy threeWild;
  static FlushDeuceStrategy flushWild;
  static FourAcesWithAny234Strategy acesKicker;
  static Four2s3s4swithAce234Strategy lowKicker;
  static FourAcesStrategy aces;
  static Four2s3s4sStrategy low;
  static Four5sThroughKsStrategy high;
  static FourAcesThree234Strategy acesAndThree;
  static Four234ThreeA234Strategy lowFourAndThree;
  static SevenCardStraightFlushStrategy sevenRun;
  static FourOfAKindThreeOfAKindStrategy fourAndThree;
  static StraightFlushwithSevenCardsStrategy looseStraightFlush;
  static FlushwithSevenCardsStrategy sevenFlush;
  static DoublePairJAUpStrategy highPairs;
  static StraightwithSevenCardsStrategy looseStraight;

  // The order of the entries carries no meaning. Each rule is compared on its own, and one hand
  // may satisfy several, as a royal flush is also a flush.
  return {
      {&royal, [](const Cards& c) { return SameSuit(c) && HasRanks(c, {1, 10, 11, 12, 13}); }},
      {&straightFlush,
       [](const Cards& c) {
         const auto ranks = SortedRanks(c);
         int run = 1;
         bool found = false;
         for (std::size_t i = 1; i < ranks.size(); ++i) {
           // A gap or a repeated rank starts the run again at 1, so 5 6 7 8 9 reaches 5. The ace
           // is low here, so ten to ace is not a straight flush by this rule and is left to the
           // royal flush.
           run = ranks[i] == ranks[i - 1] + 1 ? run + 1 : 1;
           found = found || run >= 5;
         }
         return found && SameSuit(c);
       }},
      {&four, [](const Cards& c) { return RanksOccurring(Counts(c), 4) > 0; }},
      {&fullHouse,
       [](const Cards& c) {
         const auto counts = Counts(c);
         for (int a = 1; a <= 13; ++a) {
           for (int b = 1; b <= 13; ++b) {
             // Two different ranks are required, but with at least three and two cards. In a
             // seven-card hand two triples, or four of one rank with a pair, therefore match too.
             if (a != b && counts[a] >= 3 && counts[b] >= 2) return true;
           }
         }
         return false;
       }},
      {&flush, [](const Cards& c) { return SameSuit(c); }},
      {&straight,
       [](const Cards& c) {
         // A hand of one suit is left to the flush rules. The size check is needed because a
         // single card has no breaks and would otherwise pass as a straight.
         if (SameSuit(c) || c.size() < 2) return false;
         // The two ace hands may have extra cards around them, whereas the last condition wants
         // the whole hand to be one run: seven cards need seven ranks in a row.
         return HasRanks(c, {1, 10, 11, 12, 13}) || HasRanks(c, {1, 2, 3, 4, 5}) || Breaks(c) == 0;
       }},
      {&three, [](const Cards& c) { return AnyRankAtLeast(Counts(c), 3); }},
      {&doublePair, [](const Cards& c) { return RanksOccurring(Counts(c), 2) == 2; }},
      {&jacks,
       [](const Cards& c) {
         const auto n = Counts(c);
         // Exactly two of a high rank are needed, so three jacks alone do not match.
         return n[11] == 2 || n[12] == 2 || n[13] == 2 || n[1] == 2;
       }},
      {&lowPair, [](const Cards& c) { return RanksOccurring(Counts(c), 2, 3, 10) == 1; }},
      {&fourDeuces, [](const Cards& c) { return Deuces(c) == 4; }},
      {&wildRoyal,
       [](const Cards& c) {
         if (Deuces(c) != 1) return false;
         const auto n = Counts(c, true);
         // One deuce has to stand in for one missing rank, so exactly four of the five royal ranks
         // must be present. With all five there, the hand does not match.
         if ((n[1] > 0) + (n[10] > 0) + (n[11] > 0) + (n[12] > 0) + (n[13] > 0) != 4) return false;
         std::array<bool, 14> seen{};
         const Card* first = nullptr;
         for (const Card* card : c) {
           const int r = RankOf(card);
           // Skips the deuce, the ranks 3 to 9 and any further card of a rank already seen. Only
           // the first card of each royal rank is checked for suit, so in a longer hand with a
           // repeated king the order of the cards can decide the result.
           if ((r != 1 && r < 10) || seen[r]) continue;
           seen[r] = true;
           if (first == nullptr) first = card;
           if (card->suit != first->suit) return false;
         }
         return true;
       }},
      {&five, [](const Cards& c) { return Deuces(c) == 1 && RanksOccurring(Counts(c, true), 4) > 0; }},
      {&fourWild,
       [](const Cards& c) {
         const int d = Deuces(c);
         const auto n = Counts(c, true);
         // Deuces and equal naturals must add up to four. The natural counts are exact, so one
         // deuce with four equal cards falls under five of a kind and not here.
         return (d == 1 && RanksOccurring(n, 3) > 0) || (d == 2 && RanksOccurring(n, 2) > 0) ||
                (d == 3 && RanksOccurring(n, 1) > 0);
       }},
      {&fullHouseWild,
       [](const Cards& c) {
         const int d = Deuces(c);
         const int pairs = RanksOccurring(Counts(c, true), 2);
         // One deuce turns two pairs into a full house. Two deuces with a pair also match, as in K
         // K 7 2 2, where one deuce joins the kings and the other the 7; that hand satisfies the
         // wild four of a kind as well.
         return (d == 1 && pairs == 2) || (d == 2 && pairs == 1);
       }},
      {&straightFlushWild,
       [](const Cards& c) {
         const int d = Deuces(c);
         // The size comparison turns away a hand made only of deuces, for which the suit check
         // alone would be true.
         if (!NaturalsOneSuit(c) || static_cast<int>(c.size()) == d) return false;
         // Each deuce fills one gap, so naturals and deuces must make exactly five in some window.
         // For 2 5 6 7 8 the window 4 to 8 holds four naturals, and the deuce is the fifth. The
         // last window is 9 to 13, so the ace counts as low only.
         for (int start = 1; start <= 9; ++start) {
           const int k = NaturalInWindow(c, start);
           if ((d == 1 && k == 4) || (d == 2 && k == 3) || (d == 3 && k == 2)) return true;
         }
         return false;
       }},
      {&straightWild,
       [](const Cards& c) {
         const int d = Deuces(c);
         std::array<bool, 13> slot{};
         for (const Card* card : c) {
           const int r = RankOf(card);
           if (r == 2) continue;
           // Here the ace is high, in slot 12, and ranks 3 to 13 take slots 1 to 11. Slot 0 would
           // be the deuce and stays empty, because deuces act only as wild cards.
           slot[r == 1 ? 12 : r - 2] = true;
         }
         // The nine windows run from 2-6 up to ten-ace. Exactly three naturals with two deuces, or
         // four with one deuce, make a match.
         for (int w = 0; w <= 8; ++w) {
           int k = 0;
           for (int i = w; i < w + 5; ++i) k += slot[i];
           if ((k == 3 && d == 2) || (k == 4 && d == 1)) return true;
         }
         const auto n = Counts(c, true);
         const bool a = n[1] > 0, t3 = n[3] > 0, t4 = n[4] > 0, t5 = n[5] > 0;
         // Covers ace to five, which the windows miss because the ace sits at the top. One deuce
         // plays its own rank, so ace, 3, 4 and 5 must all be present. With two deuces the second
         // fills a gap, so two of 3, 4 and 5 are enough.
         return (d == 1 && a && t3 && t4 && t5) || (d == 2 && a && (t3 + t4 + t5) >= 2);
       }},
      {&threeWild,
       [](const Cards& c) {
         const int d = Deuces(c);
         const auto n = Counts(c, true);
         int p = 0;
         for (int r = 1; r <= 13; ++r) p += r != 2 && n[r] >= 2;
         bool s = false;
         // Five naturals in one window together with two deuces need seven cards, so for the
         // two-deuce case this can only matter in hands of that size.
         for (int start = 1; start <= 9; ++start) s = s || NaturalInWindow(c, start) == 5;
         // Two deuces make three of a kind with any single card, so the hand must hold no natural
         // pair and no natural run of five. One deuce needs exactly one rank that occurs twice or
         // more.
         return (d == 2 && p == 0 && !s) || (d == 1 && p == 1);
       }},
      {&flushWild,
       [](const Cards& c) {
         std::array<int, 4> suits{};
         for (const Card* card : c) {
           if (RankOf(card) != 2) ++suits[static_cast<int>(card->suit)];
         }
         // A deuce's own suit is not counted, and four naturals of one suit are required however
         // many deuces there are. Two deuces with three hearts do not match.
         return Deuces(c) >= 1 && *std::max_element(suits.begin(), suits.end()) >= 4;
       }},
      {&acesKicker, [](const Cards& c) { const auto n = Counts(c); return n[1] == 4 && n[2] + n[3] + n[4] > 0; }},
      {&lowKicker,
       [](const Cards& c) {
         const auto n = Counts(c);
         // Hands here have at most seven cards, so only one rank can occur four times and the
         // order of the tests does not matter. Zero is not a rank and stands for no such four.
         const int four = n[2] == 4 ? 2 : n[3] == 4 ? 3 : n[4] == 4 ? 4 : 0;
         if (four == 0) return false;
         // The kicker may be an ace, 2, 3 or 4, but not the rank of the four itself; without that
         // check the four would always provide its own kicker.
         return std::any_of(c.begin(), c.end(), [&](const Card* card) { return RankOf(card) <= 4 && RankOf(card) != four; });
       }},
      {&aces, [](const Cards& c) { return Counts(c)[1] == 4; }},
      {&low, [](const Cards& c) { const auto n = Counts(c); return n[2] == 4 || n[3] == 4 || n[4] == 4; }},
      {&high, [](const Cards& c) { return RanksOccurring(Counts(c), 4, 5, 13) > 0; }},
      {&acesAndThree, [](const Cards& c) { const auto n = Counts(c); return n[1] == 4 && (n[2] == 3 || n[3] == 3 || n[4] == 3); }},
      {&lowFourAndThree,
       [](const Cards& c) {
         const auto n = Counts(c);
         // One rank cannot occur both four and three times, so the two parts always come from
         // different ranks and use seven cards.
         return (n[2] == 4 || n[3] == 4 || n[4] == 4) && (n[1] == 3 || n[2] == 3 || n[3] == 3 || n[4] == 3);
       }},
      {&sevenRun, [](const Cards& c) { return Breaks(c) == 0 && SameSuit(c); }},
      {&fourAndThree, [](const Cards& c) { const auto n = Counts(c); return RanksOccurring(n, 4) > 0 && RanksOccurring(n, 3) > 0; }},
      {&looseStraightFlush, [](const Cards& c) { return SameSuit(c) && LooseStraightRanks(c); }},
      {&sevenFlush,
       [](const Cards& c) {
         std::array<int, 4> suits{};
         for (const Card* card : c) ++suits[static_cast<int>(card->suit)];
         // Needs seven cards of one suit, so the answer is false for each shorter hand in the
         // test.
         return *std::max_element(suits.begin(), suits.end()) >= 7;
       }},
      {&highPairs, [](const Cards& c) { const auto n = Counts(c); return (n[11] == 2) + (n[12] == 2) + (n[13] == 2) + (n[1] == 2) == 2; }},
      {&looseStraight, [](const Cards& c) { return !SameSuit(c) && c.size() >= 2 && LooseStraightRanks(c); }},
  };
}

// Random hands drawn from a small pool of ranks now and then, so rare patterns (fours, wild
// straights, seven-card flushes) turn up often enough to be compared.
Cards RandomHand(Deck& deck, std::mt19937& random, int size) {
  std::array<int, 52> order{};
  for (int i = 0; i < 52; ++i) order[i] = i;
  // Roughly a third of the hands stay plainly random. The number is drawn before the shuffle, and
  // moving it would change the whole sequence of hands that follows from the seed.
  const int style = static_cast<int>(random() % 3);
  std::shuffle(order.begin(), order.end(), random);
  if (style == 1) {  // few ranks: the lowest ranks and a couple of faces
    // Five of the thirteen remainders pass, with four cards each, so 20 cards move to the front.
    // Even a seven-card hand is then drawn from five ranks, which makes triples and fours common.
    std::stable_partition(order.begin(), order.end(), [](int i) { const int r = i % 13; return r < 4 || r == 12; });
    std::shuffle(order.begin(), order.begin() + 20, random);
  } else if (style == 2) {  // mostly one suit
    const int suit = static_cast<int>(random() % 4);
    std::stable_partition(order.begin(), order.end(), [&](int i) { return i / 13 == suit; });
    // The chosen suit fills the first 13 places, and shuffling 14 mixes in one card of another
    // suit. A seven-card hand thus has at most one odd card, giving both full flushes and near
    // misses.
    std::shuffle(order.begin(), order.begin() + 14, random);
  }
  Cards hand;
  // The order holds each index once, so no card can appear twice in a hand.
  for (int i = 0; i < size; ++i) hand.push_back(deck.GetCard(order[i]));
  return hand;
}

TEST(ReferencePatternsTest, ShortcutsAgreeWithThePlainRuleOnRandomHands) {
  Deck deck;
  // The fixed seed gives the same hands on each run with the same standard library. std::shuffle
  // may order them differently in another one.
  std::mt19937 random(1234);
  const auto references = References();
  for (int size : {5, 7, 2, 3, 6}) {
    // Five and seven cards are the sizes the games deal, so they get most of the samples. The
    // other sizes check that the shortcuts also agree on short hands, where a rule may meet fewer
    // cards than its pattern needs.
    const int samples = size == 5 || size == 7 ? 60000 : 5000;
    for (int i = 0; i < samples; ++i) {
      const Cards hand = RandomHand(deck, random, size);
      for (const Reference& reference : references) {
        // ASSERT ends the test at the first disagreement, and the message gives the strategy's
        // name and the exact cards, which is enough to repeat the case alone.
        ASSERT_EQ(reference.strategy->IsHand(hand), reference.rule(hand))
            << reference.strategy->GetHandName() << " on " << Describe(hand);
      }
    }
  }
}

}  // namespace
}  // namespace videopoker
