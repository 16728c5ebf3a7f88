// A five-card hand read sorted by rank, highest first, without copying the cards, with the
// class tests and class cards that the scoring, the card finders and the comparison share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "crazy4/Model.h"

namespace crazy4 {

// Up to five cards of a hand, by pointer into the hand they came from.
struct CardSet {
  std::array<const Model::Cards*, 5> cards{};
  int size = 0;

  void Add(const Model::Cards& card) { cards[size++] = &card; }
  // Orders the cards by rank, highest first; cards of equal rank keep their order.
  void SortDescending();
};

class HandView {
 public:
  static constexpr int kCards = 5;

  // `hand` must hold exactly five cards and outlive the view.
  explicit HandView(Hand hand);

  // The card at a position of the descending order, taken modulo 5.
  const Model::Cards& At(int position) const { return *sorted_[position % kCards]; }
  int Count(std::int32_t rank) const { return counts_[rank]; }
  // The highest rank held exactly `times` times, 0 when none is.
  std::int32_t RankHeld(int times) const;
  int DistinctRanks() const;

  // The first four-card window (leaving out c4, c0, c1, c2, c3 in turn) that is a straight, or
  // with `suited` a straight flush; sorted highest first.
  std::optional<CardSet> FirstStraight(bool suited) const;
  // The position of the first of the three highest cards followed by at least three later cards
  // of its suit, -1 when there is none (no four cards of one suit).
  int FlushLead() const;

  // The point value of the hand's class; with `queensPair` a pair counts only from queens up.
  std::int32_t Points(bool queensPair) const;
  // The cards that make class `point`; empty when the hand does not hold it.
  CardSet ClassCards(std::int32_t point) const;
  // All five cards, highest first.
  CardSet AllCards() const;

 private:
  CardSet CardsOfRanksHeld(int times) const;

  std::array<const Model::Cards*, kCards> sorted_{};
  std::array<std::uint8_t, 15> counts_{};  // by rank 2 to 14
};

}  // namespace crazy4
