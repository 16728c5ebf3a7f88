// The machine's 52-card deck: owns the card objects for the life of the scene, shuffles them before
// every deal, hands them out in order for the deal and supplies random replacements for the draw.
// Every random integer of a round comes from that round's stream (rules/MachineDeal.h), so the
// round replays from its key alone.
//
// A round: Shuffle(); five GetCard() calls (elements 0..4 of arrCards); SetAvailableCards(GetCards());
// then every replacement and Draw Blue card comes from GetRandomCard(5), so it is never one of the
// dealt cards nor a card already drawn this round.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/DealStream.h"
#include "videopoker/Card.h"

namespace videopoker {

// Raised when the deck is asked for a card it cannot hand out.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Deck {
 public:
  static constexpr int kCardCount = 52;

  // Face sprite ids, suit-major: (rank r, suit s) is element s * 13 + r - 1.
  std::array<std::string, kCardCount> sprites;
  // The deck order; always each of the 52 card objects exactly once.
  std::array<Card*, kCardCount> arrCards{};
  int currentIndex = 0;
  std::vector<Card*> availableCards;
  // The game name under which tests and automation stack cards ("jacks", "deuces", "ddb", "twa");
  // empty: never stacked.
  std::string stackedGame;

  // Sets the deck up at once, so it never hands out a missing card.
  Deck();
  // Cards are referred to by address: a deck is never copied or moved.
  Deck(const Deck&) = delete;
  Deck& operator=(const Deck&) = delete;

  // Puts the cards in fresh order (element s * 13 + j is rank j + 1 of suit s, with its sprite) and
  // sets currentIndex to 0. The card objects keep their identity across calls, so references held
  // from an earlier call stay valid.
  void SetupCards();
  // Takes the next round's key (core::DealSource), puts the cards in fresh order and shuffles them
  // Fisher-Yates, last position first, on the round's stream; currentIndex := 0. Cards stacked for
  // stackedGame (card codes such as "TS") then come first: the first five are dealt in that order
  // and the rest are the next GetRandomCard results, in order.
  void Shuffle();
  // Shuffles again as the round of `key` was, with the cards that were stacked for it: the same
  // order and the same draws to come (a kept round taken up).
  void Replay(const rules::RoundKey& key, const std::vector<std::string>& stackedCodes);
  // A round dealt elsewhere (the tournament's server): the cards in fresh order with these card
  // codes first, to be dealt in that order (any beyond five are the first draws); no shuffle, no
  // stream, nothing stacked taken.
  void Arrange(const std::vector<std::string>& dealtCodes);
  // These card codes become the next GetRandomCard results, in order (the server's draw).
  void QueueDraws(const std::vector<std::string>& drawnCodes);
  // The stacked card codes the last shuffle took, in order.
  const std::vector<std::string>& stackedCodes() const { return stackedCodes_; }
  // The key of the round last shuffled, and whether stacked cards changed it.
  const rules::RoundKey& roundKey() const { return stream_.key(); }
  bool stacked() const { return stacked_; }
  // The next card of the deal. Throws InvalidOperationError "No cards left in the deck." after 52.
  Card* GetCard();
  // The card at a position, currentIndex untouched. Throws InvalidOperationError "invalid index.".
  Card* GetCard(int index) const;
  // suit * 13 + rank - 1, the card's position before the first shuffle. Throws std::invalid_argument
  // "Invalid card rank or suit." unless 1 <= rank <= 13 and 0 <= suit <= 3.
  static int GetCardIndex(int rank, int suit);
  std::array<Card*, kCardCount>& GetCards() { return arrCards; }
  // Replaces the draw pool by these cards, in their order.
  void SetAvailableCards(std::span<Card* const> cards);
  // Removes and returns a uniform pick among pool entries startingIndex..end (or the next stacked
  // card, when it is among them). Throws
  // InvalidOperationError "No cards left to draw." when the pool has no entry from startingIndex on.
  Card* GetRandomCard(int startingIndex);
  // One debug log line per card in deck order, such as "ACE of CLUBS".
  void PrintAllCrads() const;

 private:
  void ShuffleFrom(const rules::RoundKey& key);
  void TakeStackedCards();
  // Puts the first five codes' cards at the front of the deck and queues the rest as draws; true
  // when any code was a card.
  bool Place(const std::vector<std::string>& codes);
  Card* FindCard(std::string_view code);

  std::array<Card, kCardCount> cards;  // the physical cards; arrCards orders them
  std::vector<Card*> stackedDraws;     // stacked replacements still to hand out, in order
  rules::DealStream stream_{rules::RoundKey{}};
  bool stacked_ = false;
  std::vector<std::string> stackedCodes_;
};

}  // namespace videopoker
