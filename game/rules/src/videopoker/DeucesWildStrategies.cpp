// The Deuces Wild hand tests, each the machine's own way of counting the wild deuces.
#include "videopoker/DeucesWildStrategies.h"

namespace videopoker {

// Walks the hand in order and looks only at the first card of each rank in kAceHighSet; those
// cards must all share one suit. Later cards of a rank already seen are skipped, so card order
// matters: spade, heart of the same rank, then a spade of another royal rank passes, but with the
// heart first it fails. A hand with no such rank gives true, so this does not show that a royal
// flush is present.
bool RoyalFlushDeuceStrategy::FirstRoyalCardsShareSuit(Hand cards) {
  std::uint32_t seen = 0;
  bool haveSuit = false;
  Suits suit = Suits::CLUBS;
  for (const Card* card : cards) {
    // The mask keeps the rank within 0 to 15 before it selects a bit.
    const std::uint32_t bit = rankmask::Of(static_cast<int>(card->rank) & 15);
    if ((bit & rankmask::kAceHighSet) == 0 || (seen & bit) != 0) continue;
    seen |= bit;
    if (!haveSuit) {
      suit = card->suit;
      haveSuit = true;
    } else if (card->suit != suit) {
      return false;
    }
  }
  return true;
}

std::string FourDeucesStrategy::GetHandName() const { return "Four Deuces"; }
std::string RoyalFlushDeuceStrategy::GetHandName() const { return "Royal Flush (Deuce)"; }
std::string FiveOfAKindStrategy::GetHandName() const { return "Five Of A Kind"; }
std::string FourOfAKindDeuceStrategy::GetHandName() const { return "Four Of A Kind (Deuce)"; }
std::string FullHouseDeuceStrategy::GetHandName() const { return "Full House (Deuce)"; }
std::string StraightFlushDeuceStrategy::GetHandName() const { return "Straight Flush (Deuce)"; }
std::string StraightDeuceStrategy::GetHandName() const { return "Straight (Deuce)"; }
std::string ThreeOfAKindDeuceStrategy::GetHandName() const { return "Three Of A Kind (Deuce)"; }
std::string FlushDeuceStrategy::GetHandName() const { return "Flush (Deuce)"; }

}  // namespace videopoker
