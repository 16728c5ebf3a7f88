// The deck the four controllers share, with the face sprite of every card.
#include "videopoker/DeckComponent.h"

#include <string>

namespace videopoker {

DeckComponent::DeckComponent() {
  static constexpr std::string_view kRanks = "A23456789TJQK";
  static constexpr std::string_view kSuits = "CDHS";  // the deck's suit order
  for (std::size_t suit = 0; suit < kSuits.size(); ++suit) {
    for (std::size_t rank = 0; rank < kRanks.size(); ++rank) {
      deck.sprites[suit * 13 + rank] = std::string("card/") + kRanks[rank] + kSuits[suit];
    }
  }
  deck.SetupCards();
}

std::unique_ptr<engine::Component> DeckComponent::Clone() const {
  auto copy = std::make_unique<DeckComponent>();
  copy->deck.stackedGame = deck.stackedGame;
  return copy;
}

}  // namespace videopoker
