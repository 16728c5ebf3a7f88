// Shuffling, dealing in order and drawing replacements from the 52 card objects of the machine.
#include "videopoker/Deck.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/DealSource.h"
#include "core/StackedCards.h"
#include "engine/Log.h"
#include "rules/MachineDeal.h"

namespace videopoker {

// Keeps 52 card objects in fixed suit and rank order and deals through an array of pointers to
// them, so shuffling moves pointers and not cards. Shuffle and Replay restart the random stream
// from a round key and reset the dealing position, after which GetCard() hands the pointers out in
// order. Replacements come from a separate pool: SetAvailableCards fills it, and GetRandomCard
// removes each card it returns. Stacked codes, when present, fix the first five cards and then the
// draws.
Deck::Deck() { SetupCards(); }

void Deck::SetupCards() {
  for (int suit = 0; suit < 4; ++suit) {
    for (int j = 0; j < 13; ++j) {
      // Each suit takes 13 places in a row: suit 2 with j = 10 is index 36 and gets rank 11.
      // FindCard and GetCardIndex rely on the same layout.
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

void Deck::Shuffle() { ShuffleFrom(core::DealSource::Next()); }

void Deck::Replay(const rules::RoundKey& key, const std::vector<std::string>& stackedCodes) {
  // The codes must be set before the shuffle, because ShuffleFrom takes them at its end.
  if (!stackedGame.empty()) core::StackedCards::Set(stackedGame, stackedCodes);
  ShuffleFrom(key);
}

void Deck::ShuffleFrom(const rules::RoundKey& key) {
  stream_ = rules::DealStream(key);
  // The shuffle starts from the ordered deck each time, so a key gives the same order whatever was
  // dealt before. Without this a replay would depend on the previous round.
  for (int index = 0; index < kCardCount; ++index) arrCards[index] = &cards[index];
  currentIndex = 0;
  rules::MachineShuffle(stream_, std::span<Card*, kCardCount>(arrCards));
  // Stacked cards are placed after the shuffle, which would otherwise move them away from the
  // front.
  TakeStackedCards();
}

void Deck::TakeStackedCards() {
  stackedDraws.clear();
  stacked_ = false;
  stackedCodes_.clear();
  if (stackedGame.empty()) return;
  stackedCodes_ = core::StackedCards::Take(stackedGame);
  stacked_ = Place(stackedCodes_);
}

void Deck::Arrange(const std::vector<std::string>& dealtCodes) {
  SetupCards();
  stream_ = rules::DealStream(rules::RoundKey{});
  stackedDraws.clear();
  stacked_ = false;
  stackedCodes_.clear();
  Place(dealtCodes);
}

void Deck::QueueDraws(const std::vector<std::string>& drawnCodes) {
  // Codes are appended behind draws already queued, so the order of the calls is the order of the
  // draws.
  for (const std::string& code : drawnCodes) {
    if (Card* card = FindCard(code)) stackedDraws.push_back(card);
    else engine::Log::Warn("Drawn card \"" + code + "\" is not a card code; a random card is drawn in its place.");
  }
}

bool Deck::Place(const std::vector<std::string>& codes) {
  bool placed = false;
  int dealt = 0;
  for (const std::string& code : codes) {
    Card* card = FindCard(code);
    if (card == nullptr) {
      engine::Log::Warn("Stacked card \"" + code + "\" is not a card code (rank A 2-9 T J Q K, suit S H D C); skipped.");
    } else if (dealt < 5) {
      placed = true;
      // Swapping keeps each card in the deck exactly once, where overwriting the front place would
      // duplicate one card and lose another.
      std::swap(*std::find(arrCards.begin(), arrCards.end(), card), arrCards[dealt++]);
    } else {
      // From the sixth valid code on, cards are queued as draws. Skipped codes do not use up one
      // of the five dealt places.
      placed = true;
      stackedDraws.push_back(card);
    }
  }
  return placed;
}

Card* Deck::FindCard(std::string_view code) {
  static constexpr std::string_view kRanks = "A23456789TJQK";
  static constexpr std::string_view kSuits = "CDHS";  // suit order of the deck
  if (code.size() != 2) return nullptr;
  const auto rank = kRanks.find(code[0]);
  const auto suit = kSuits.find(code[1]);
  if (rank == std::string_view::npos || suit == std::string_view::npos) return nullptr;
  // The position in each string is the index: TD has rank position 9 and suit position 1, so it is
  // card 1 x 13 + 9 = 22.
  return &cards[suit * 13 + rank];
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
  // Ranks count from 1 and suits from 0, so rank 1 of suit 0 is index 0 and rank 13 of suit 3 is
  // index 51.
  return suit * 13 + rank - 1;
}

void Deck::SetAvailableCards(std::span<Card* const> cardsToUse) {
  // The pool is a copy of the pointers, so removing drawn cards changes neither the caller's list
  // nor the dealing order.
  availableCards.assign(cardsToUse.begin(), cardsToUse.end());
}

Card* Deck::GetRandomCard(int startingIndex) {
  const int size = static_cast<int>(availableCards.size());
  // Entries before startingIndex are kept out of the draw. A start at or past the end means no
  // card is left, and that throws.
  if (startingIndex < 0 || startingIndex >= size) throw InvalidOperationError("No cards left to draw.");
  int index = -1;
  if (!stackedDraws.empty()) {  // a stacked card already dealt or drawn falls back to a random pick
    const auto stacked = std::find(availableCards.begin() + startingIndex, availableCards.end(), stackedDraws.front());
    // The queued card is used up whether or not it is still in the pool, so each entry affects one
    // draw at most.
    stackedDraws.erase(stackedDraws.begin());
    if (stacked != availableCards.end()) index = static_cast<int>(stacked - availableCards.begin());
  }
  // The stream is asked only when no stacked card was found, so a stacked draw does not advance
  // it.
  if (index < 0) index = rules::MachineDrawIndex(stream_, startingIndex, size);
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
