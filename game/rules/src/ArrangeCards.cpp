// The deck and the arrangement of one deal.
#include "crazy4/ArrangeCards.h"

#include <numeric>
#include <span>
#include <string>
#include <utility>

#include "crazy4/Rules.h"
#include "crazy4/Scoring.h"

namespace crazy4 {

namespace {

constexpr int kDeckSize = 52;
constexpr int kHandSize = 5;
constexpr std::array<char, 4> kSuitLetters{'s', 'h', 'd', 'c'};

// Where a hand's cards are taken from the shuffled deck: each slot is one position drawn from
// [first, last], so a fixed slot has first == last. The player's cards lie in 4-15, the
// dealer's in 32-48, so the two hands never share a card.
struct Slot {
  int first;
  int last;
};
constexpr std::array<Slot, kHandSize> kPlayerSlots{{{4, 4}, {5, 5}, {6, 7}, {9, 11}, {13, 15}}};
constexpr std::array<Slot, kHandSize> kDealerSlots{{{32, 32}, {33, 33}, {34, 36}, {39, 41}, {45, 48}}};

// Shuffles in place: for each i but the last, swap with a position drawn from i to n - 1. This
// is the walk of the game's list shuffle.
template <typename T>
void ShuffleMe(rules::DealStream& stream, std::span<T> list) {
  const int n = static_cast<int>(list.size());
  for (int i = 0; i + 1 < n; ++i) std::swap(list[i], list[stream.Between(i, n - 1)]);
}

// Takes one hand from the shuffled deck order into `hand`, drawing each slot's position anew.
void TakeHand(rules::DealStream& stream, const std::vector<Model::Cards>& deck,
              const std::array<std::uint8_t, kDeckSize>& order, const std::array<Slot, kHandSize>& slots,
              std::vector<Model::Cards>& hand) {
  hand.clear();
  for (const Slot& slot : slots) hand.push_back(deck[order[stream.Between(slot.first, slot.last)]]);
}

// What a biased deal must give: the player ahead with two pair to three of a kind.
bool FavoursPlayer(const std::vector<Model::Cards>& player, const std::vector<Model::Cards>& dealer) {
  if (Rules::CalculateScoreBankervsPlayer(dealer, player) != Rules::PLAYERWINS) return false;
  const std::int32_t points = Scoring::CalculatePoints(player);
  return points >= Scoring::TWOPAIR && points <= Scoring::THREEOFAKIND;
}

}  // namespace

std::vector<Model::Cards> ArrangeCards::initCards() {
  std::vector<Model::Cards> deck;
  deck.reserve(kDeckSize);
  for (std::int32_t suit = 0; suit < 4; ++suit) {
    for (std::int32_t i = 0; i < 13; ++i) {
      deck.emplace_back(i + 2, kSuitLetters[suit] + std::string(imageaArray[i]), suit);
    }
  }
  return deck;
}

rules::Card TableCard(const Model::Cards& card) {
  return rules::Card{static_cast<std::uint8_t>(card.index), static_cast<std::uint8_t>(3 - card.suit)};
}

std::vector<Model::Cards> ArrangeCards::getBiasedValue(std::int32_t smDealerwin, rules::DealStream& stream) {
  return ArrangeDeal(smDealerwin, stream).cards;
}

ArrangeCards::Deal ArrangeCards::ArrangeDeal(std::int32_t smDealerwin, rules::DealStream& stream) {
  // Every deal starts from a fresh ordered deck, shuffled as an order of positions into it: the
  // same arrangement as shuffling the cards themselves, without copying their names around on
  // every retry. The ordered deck never changes, so it is built once.
  static const std::vector<Model::Cards> deck = initCards();
  std::array<std::uint8_t, kDeckSize> order{};
  std::iota(order.begin(), order.end(), std::uint8_t{0});

  Deal deal;
  deal.biased = smDealerwin + stream.Between(0, 3) > 4;
  std::vector<Model::Cards> player;
  std::vector<Model::Cards> dealer;
  player.reserve(2 * kHandSize);
  dealer.reserve(kHandSize);
  for (deal.attempts = 1;; ++deal.attempts) {
    ShuffleMe(stream, std::span<std::uint8_t>(order));
    TakeHand(stream, deck, order, kPlayerSlots, player);
    TakeHand(stream, deck, order, kDealerSlots, dealer);
    const bool stillBiased = deal.biased && deal.attempts <= MAXBIASEDATTEMPTS;
    if (!stillBiased || FavoursPlayer(player, dealer)) break;
  }

  ShuffleMe(stream, std::span<Model::Cards>(dealer));
  ShuffleMe(stream, std::span<Model::Cards>(player));
  deal.cards = std::move(player);
  deal.cards.insert(deal.cards.end(), dealer.begin(), dealer.end());
  return deal;
}

}  // namespace crazy4
