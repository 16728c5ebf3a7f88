// Builds the table's deck and arranges one deal of ten cards, favouring the player after a run
// of dealer wins. Every random integer comes from the round's stream, so a deal replays from its
// seed and nonce.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "crazy4/Model.h"
#include "rules/Card.h"
#include "rules/DealStream.h"

namespace crazy4 {

class ArrangeCards {
 public:
  ArrangeCards() = delete;

  // Rank text of the card images: entry i is the text of rank i + 2 (the ace is "1").
  static constexpr std::array<std::string_view, 13> imageaArray{
      "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "1"};

  // A biased deal is retried until the player wins with two pair to three of a kind, at most
  // this many times; the attempt after the last retry is kept whatever it holds.
  static constexpr std::int32_t MAXBIASEDATTEMPTS = 200;

  // One arranged deal and how it came about.
  struct Deal {
    std::vector<Model::Cards> cards;  // the player's five (0-4), then the dealer's five (5-9)
    bool biased = false;              // chosen to favour the player (even if the retries ran out)
    std::int32_t attempts = 1;        // shuffles it took, 1 to MAXBIASEDATTEMPTS + 1
  };

  // A new ordered deck of 52 cards: spades 2 to ace, then hearts, diamonds, clubs.
  static std::vector<Model::Cards> initCards();

  // The ten cards of one deal, player's five then dealer's five. `smDealerwin` is the number of
  // rounds the dealer has won in a row at this table: after fewer than two the deal is fair;
  // after two, three, four it is biased with a chance of 1/4, 1/2, 3/4; after five or more
  // always.
  // The deck is always a fresh one, so the deal depends on `stream` alone.
  static std::vector<Model::Cards> getBiasedValue(std::int32_t smDealerwin, rules::DealStream& stream);
  // The same deal, with whether it was biased and how many shuffles it took.
  static Deal ArrangeDeal(std::int32_t smDealerwin, rules::DealStream& stream);
};

// The table's card as rounds are recorded.
rules::Card TableCard(const Model::Cards& card);

}  // namespace crazy4
