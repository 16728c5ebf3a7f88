#include "videopoker/Deck.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"

namespace videopoker {

Deck::Deck() { SetupCards(); }

void Deck::SetupCards() {
  for (int suit = 0; suit < 4; ++suit) {
    for (int j = 0; j < 13; ++j) {
      const int index = suit * 13 + j;
      Card& card = cards[index];
      card.rank = static_cast<CardRanks>(j + 1);
      card.suit = static_cast<Suits>(suit);
      card.cardImage = sprites[index];
      arrCards[index] = &card;
    }
  }
  currentIndex = 0;
}

void Deck::Shuffle() {
  currentIndex = 0;
  for (int n = kCardCount - 1; n >= 1; --n) {
    const int k = engine::Random::Range(0, n + 1);
    std::swap(arrCards[n], arrCards[k]);
  }
}

Card* Deck::GetCard() {
  if (currentIndex >= kCardCount) throw InvalidOperationError("No cards left in the deck.");
  return arrCards[currentIndex++];
}

Card* Deck::GetCard(int index) const {
  if (index < 0 || index >= kCardCount) throw InvalidOperationError("invalid index.");
  return arrCards[index];
}

int Deck::GetCardIndex(int rank, int suit) {
  if (rank < 1 || rank > 13 || suit < 0 || suit > 3) throw std::invalid_argument("Invalid card rank or suit.");
  return suit * 13 + rank - 1;
}

void Deck::SetAvailableCards(std::span<Card* const> cardsToUse) {
  availableCards.assign(cardsToUse.begin(), cardsToUse.end());
}

Card* Deck::GetRandomCard(int startingIndex) {
  const int size = static_cast<int>(availableCards.size());
  if (startingIndex < 0 || startingIndex >= size) throw InvalidOperationError("No cards left to draw.");
  const int index = engine::Random::Range(startingIndex, size);
  Card* card = availableCards[index];
  availableCards.erase(availableCards.begin() + index);
  return card;
}

void Deck::PrintAllCrads() const {
  for (const Card* card : arrCards) {
    engine::Log::Debug(std::string(ToString(card->rank)) + " of " + std::string(ToString(card->suit)));
  }
}

}  // namespace videopoker
