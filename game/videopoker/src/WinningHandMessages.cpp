// The text the machine shows for each named hand.
#include "videopoker/WinningHandMessages.h"

#include <map>

namespace videopoker {

namespace {
// Supplies display text for a hand from one constant map, which is built on the first call and
// shared by later ones. GetWinningHandMessage looks the hand up there and has its own fallback for
// a value without an entry.
const std::map<WinningHand, std::string>& Messages() {
  using WH = WinningHand;
  // Entries are found by key, so their order here does not matter. The language guarantees that a
  // local static is initialised once, even when threads make the first call together.
  static const std::map<WinningHand, std::string> messages{
      {WH::FourDeuces, "Four Deuces"},
      {WH::WildRoyalFlush, "Wild Royal Flush"},
      {WH::StraightFlushDeuce, "Straight Flush with Deuce"},
      {WH::FlushDeuce, "Flush with Deuce"},
      {WH::StraightDeuce, "Straight with Deuce"},
      {WH::FiveOfAKind, "Five of a Kind"},
      {WH::FourOfAKindDeuce, "Four of a Kind with Deuce"},
      {WH::ThreeOfAKindDeuce, "Three of a Kind with Deuce"},
      {WH::FullHouseDeuce, "Full House with Deuce"},
      {WH::RoyalFlush, "Royal Flush"},
      {WH::StraightFlush, "Straight Flush"},
      {WH::FourAcesWithAny234, "Four Aces with Any 2, 3, or 4"},
      {WH::Four2s3s4swithAce234, "Four 2s, 3s, 4s with Ace 2, 3, or 4"},
      {WH::FourAces, "Four Aces"},
      {WH::Four2s3s4s, "Four 2s, 3s, 4s"},
      {WH::Four5sThroughKs, "Four 5s Through Ks"},
      {WH::FullHouse, "Full House"},
      {WH::Flush, "Flush"},
      {WH::Straight, "Straight"},
      {WH::FourOfAKind, "Four of a Kind"},
      {WH::ThreeOfAKind, "Three of a Kind"},
      {WH::DoublePair, "Double Pair"},
      {WH::JacksOrBetter, "Jacks or Better"},
      {WH::PairThreeToTen, "Pair Three to Ten"},
      {WH::FourAcesThree234, "Four Aces with Three 2, 3, or 4"},
      {WH::Four234ThreeA234, "Four 2, 3, or 4 with Three Aces"},
      {WH::SevenCardStraightFlush, "Seven Card Straight Flush"},
      {WH::FourOfAKindThreeOfAKind, "Four of a Kind and Three of a Kind"},
      {WH::StraightFlushwithSevenCards, "Straight Flush with Seven Cards"},
      {WH::FlushwithSevenCards, "Flush with Seven Cards"},
      {WH::StraightwithSevenCards, "Straight with Seven Cards"},
      {WH::DoublePairJAUp, "Double Pair with J-A Up"},
      {WH::None, "Game Over"},
  };
  return messages;
}
}  // namespace

// Returns a copy, so callers can change the text without touching the shared map.
std::string WinningHandMessages::GetWinningHandMessage(WinningHand winningHand) {
  const auto& messages = Messages();
  const auto found = messages.find(winningHand);
  // The fallback is not the text for a losing hand: WinningHand::None has an entry and reads "Game
  // Over", while "None" appears only for a value the map lacks.
  return found != messages.end() ? found->second : "None";
}

}  // namespace videopoker
