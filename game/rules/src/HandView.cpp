// The class tests and class cards of a five-card hand, on its descending order.
#include "HandView.h"

#include <cassert>

#include "crazy4/HandClasses.h"

namespace crazy4 {

namespace {

constexpr std::int32_t kAce = 14;

// Insertion sort, highest rank first; stable, so equal ranks keep their order.
template <typename Array>
void SortByRankDescending(Array& cards, int size) {
  for (int i = 1; i < size; ++i) {
    const Model::Cards* card = cards[i];
    int j = i;
    for (; j > 0 && cards[j - 1]->index < card->index; --j) cards[j] = cards[j - 1];
    cards[j] = card;
  }
}

// Four cards sorted highest first: each neighbour one rank lower (and, when suited, of the same
// suit), or ace-4-3-2 (all one suit when suited). The ace stays 14 in ace-4-3-2.
bool IsStraight(const CardSet& four, bool suited) {
  const auto& c = four.cards;
  bool sameSuit = true;
  for (int i = 1; i < 4; ++i) sameSuit = sameSuit && c[i]->suit == c[0]->suit;
  if (suited && !sameSuit) return false;
  bool inSequence = true;
  for (int i = 1; i < 4; ++i) inSequence = inSequence && c[i - 1]->index - c[i]->index == 1;
  const bool aceLow = c[0]->index == kAce && c[1]->index == 4 && c[2]->index == 3 && c[3]->index == 2;
  return inSequence || aceLow;
}

}  // namespace

void CardSet::SortDescending() { SortByRankDescending(cards, size); }

HandView::HandView(Hand hand) {
  assert(hand.size() == kCards && "a table hand holds exactly five cards");
  for (int i = 0; i < kCards; ++i) {
    assert(hand[i].index >= 2 && hand[i].index <= kAce && "card ranks run from 2 to 14 (ace)");
    sorted_[i] = &hand[i];
    ++counts_[hand[i].index];
  }
  SortByRankDescending(sorted_, kCards);
}

std::int32_t HandView::RankHeld(int times) const {
  for (std::int32_t rank = kAce; rank >= 2; --rank) {
    if (counts_[rank] == times) return rank;
  }
  return 0;
}

int HandView::DistinctRanks() const {
  int distinct = 0;
  for (std::int32_t rank = 2; rank <= kAce; ++rank) distinct += counts_[rank] > 0 ? 1 : 0;
  return distinct;
}

std::optional<CardSet> HandView::FirstStraight(bool suited) const {
  for (int first = 0; first < kCards; ++first) {
    CardSet window;
    for (int k = 0; k < 4; ++k) window.Add(At(first + k));
    window.SortDescending();
    if (IsStraight(window, suited)) return window;
  }
  return std::nullopt;
}

int HandView::FlushLead() const {
  for (int lead = 0; lead < 3; ++lead) {
    int sameSuit = 0;
    for (int later = lead + 1; later < kCards; ++later) sameSuit += At(later).suit == At(lead).suit ? 1 : 0;
    if (sameSuit >= 3) return lead;
  }
  return -1;
}

std::int32_t HandView::Points(bool queensPair) const {
  // Each test runs only after the higher classes failed, which keeps it simple: e.g. three
  // distinct ranks without three of a kind is two pair.
  // The window searches run only where they can pass: a straight flush needs four cards of one
  // suit, a straight four distinct ranks.
  const bool fourSuited = FlushLead() >= 0;
  const int distinct = DistinctRanks();
  if (RankHeld(4) != 0) return HandPoints::FOUROFAKIND;
  if (fourSuited && FirstStraight(true)) return HandPoints::STRAIGHTFLUSH;
  if (RankHeld(3) != 0) return HandPoints::THREEOFAKIND;
  if (fourSuited) return HandPoints::FLUSH;
  if (distinct >= 4 && FirstStraight(false)) return HandPoints::STRAIGHT;
  if (distinct == 3) return HandPoints::TWOPAIR;
  const std::int32_t pairRank = RankHeld(2);
  if (pairRank != 0 && (!queensPair || pairRank >= 12)) return HandPoints::PAIR;
  return HandPoints::HIGHCARD;
}

CardSet HandView::CardsOfRanksHeld(int times) const {
  CardSet set;
  for (int i = 0; i < kCards; ++i) {
    if (counts_[At(i).index] == times) set.Add(At(i));
  }
  return set;
}

CardSet HandView::ClassCards(std::int32_t point) const {
  switch (point) {
    case HandPoints::FOUROFAKIND:
      return CardsOfRanksHeld(4);
    case HandPoints::STRAIGHTFLUSH:
      return FirstStraight(true).value_or(CardSet{});
    case HandPoints::THREEOFAKIND:
      return CardsOfRanksHeld(3);
    case HandPoints::FLUSH: {
      CardSet set;
      const int lead = FlushLead();
      if (lead < 0) return set;
      for (int i = lead; i < kCards && set.size < 4; ++i) {
        if (At(i).suit == At(lead).suit) set.Add(At(i));
      }
      return set;
    }
    case HandPoints::STRAIGHT:
      return FirstStraight(false).value_or(CardSet{});
    case HandPoints::TWOPAIR: {
      CardSet set = CardsOfRanksHeld(2);
      return set.size == 4 ? set : CardSet{};
    }
    case HandPoints::PAIR: {
      CardSet set = CardsOfRanksHeld(2);
      return set.size == 2 ? set : CardSet{};
    }
    default:
      return CardSet{};
  }
}

CardSet HandView::AllCards() const {
  CardSet set;
  for (int i = 0; i < kCards; ++i) set.Add(At(i));
  return set;
}

}  // namespace crazy4
