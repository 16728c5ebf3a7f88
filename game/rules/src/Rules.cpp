// Dealer qualification, the comparison with its tie-breaks, and hand names.
#include "crazy4/Rules.h"

#include <algorithm>

#include "HandView.h"
#include "crazy4/HandClasses.h"

namespace crazy4 {

namespace {

constexpr int kComparedCards = 4;

// DEALERWINS, PLAYERWINS or TIE by the higher of two numbers.
std::int32_t Higher(std::int32_t dealer, std::int32_t player) {
  if (player < dealer) return Rules::DEALERWINS;
  if (dealer < player) return Rules::PLAYERWINS;
  return Rules::TIE;
}

// The cards a side brings to a tie of its class: the class cards, or the whole hand where the
// class is settled by rank first (pair, three of a kind) or has no cards (high card).
CardSet TieBreakCards(const HandView& hand, std::int32_t point) {
  switch (point) {
    case HandPoints::FOUROFAKIND:
    case HandPoints::STRAIGHTFLUSH:
    case HandPoints::FLUSH:
    case HandPoints::STRAIGHT:
    case HandPoints::TWOPAIR:
      return hand.ClassCards(point);
    default:
      return hand.AllCards();
  }
}

std::string RankName(std::int32_t rank) {
  switch (rank) {
    case 11:
      return "JACK";
    case 12:
      return "QUEEN";
    case 13:
      return "KING";
    case 14:
      return "ACE";
    default:
      return std::to_string(rank);
  }
}

}  // namespace

bool Rules::DealerQualify(Hand dealerList) {
  const HandView hand(dealerList);
  return hand.Points(false) > 0 || hand.At(0).index >= 13;
}

std::int32_t Rules::CalculateScoreBankervsPlayer(Hand dealerLsit1, Hand playerList1) {
  const HandView dealer(dealerLsit1);
  const HandView player(playerList1);
  const std::int32_t point = dealer.Points(false);
  const std::int32_t byClass = Higher(point, player.Points(false));
  if (byClass != TIE) return byClass;

  const int heldTimes = point == HandPoints::THREEOFAKIND ? 3 : point == HandPoints::PAIR ? 2 : 0;
  if (heldTimes != 0) {
    const std::int32_t byRank = Higher(dealer.RankHeld(heldTimes), player.RankHeld(heldTimes));
    if (byRank != TIE) return byRank;
  }

  CardSet dealerCards = TieBreakCards(dealer, point);
  CardSet playerCards = TieBreakCards(player, point);
  dealerCards.SortDescending();
  playerCards.SortDescending();
  const int compared = std::min({kComparedCards, dealerCards.size, playerCards.size});
  for (int i = 0; i < compared; ++i) {
    const std::int32_t byCard = Higher(dealerCards.cards[i]->index, playerCards.cards[i]->index);
    if (byCard != TIE) return byCard;
  }
  return TIE;
}

std::string Rules::CalculateNamePlus(std::int32_t score, Hand playerList) {
  switch (score) {
    case HandPoints::FOUROFAKIND:
      return "FOUR OF A KIND";
    case HandPoints::STRAIGHTFLUSH:
      return "STRAIGHT FLUSH";
    case HandPoints::THREEOFAKIND:
      return "THREE OF A KIND  - " + RankName(HandView(playerList).RankHeld(3));
    case HandPoints::STRAIGHT:
      return "STRAIGHT ";
    case HandPoints::FLUSH:
      return "FLUSH";
    case HandPoints::TWOPAIR:
      return "DOUBLE PAIR";
    case HandPoints::PAIR:
      return RankName(HandView(playerList).RankHeld(2)) + "'s PAIR ";
    default:
      return "HIGH CARD";
  }
}

}  // namespace crazy4
