// A round recomputed from its key, stakes and choices with the deal, rule list, pay and
// settlement code the game plays with.
#include "rules/RoundRules.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "crazy4/ArrangeCards.h"
#include "crazy4/Rules.h"
#include "crazy4/Scoring.h"
#include "crazy4/Settlement.h"
#include "rules/MachineDeal.h"
#include "videopoker/RuleLists.h"
#include "videopoker/RoundPays.h"

namespace rules {
namespace {

using videopoker::GameType;
using videopoker::WinningHand;

// One card object per card, so a hand holding a card twice is seen as the game sees it.
const videopoker::Card* MachineCard(const rules::Card& card) {
  // The array is built on the first call and lives until the program ends, so the pointers handed
  // out stay valid and equal cards give the same pointer.
  static const auto cards = [] {
    std::array<videopoker::Card, 52> all{};
    for (int i = 0; i < 52; ++i) all[i] = videopoker::Card(static_cast<videopoker::CardRanks>(i % 13 + 1),
                                                           static_cast<videopoker::Suits>(i / 13));
    return all;
  }();
  // In this array the ace comes first in its suit, while the record counts it as rank 14. With
  // suit 2, the ace is at 26, rank 2 at 27 and rank 13 at 38.
  return &cards[card.suit * 13 + (card.rank == 14 ? 0 : card.rank - 1)];
}

// The rvalue reference lets callers pass a temporary rule list. A hand with a repeated card is
// named None before the list is asked.
WinningHand NameHand(videopoker::AllGamesRuleBase&& list, const std::vector<rules::Card>& cards) {
  std::vector<const videopoker::Card*> hand;
  for (const rules::Card& card : cards) hand.push_back(MachineCard(card));
  return videopoker::HoldsACardTwice(hand) ? WinningHand::None : list.HasWinningHand(hand);
}

std::string HandText(WinningHand hand) { return hand == WinningHand::None ? "" : std::string(ToString(hand)); }

std::string Number(std::int64_t value) { return std::to_string(value); }

// Returns an empty string when the record can be recomputed, else the reason it cannot. The
// recomputation relies on these checks and does not repeat them.
std::string Shape(const rules::RoundRecord& record) {
  if (record.IsTable()) {
    if (record.stacked && record.dealt.size() != 10) return "the table needs ten dealt cards";
    if (record.bets.superBonus != record.bets.ante) return "the Super Bonus differs from the Ante";
    if (record.decision != 0 && record.decision != 1 && record.decision != 3)
      return "decision " + Number(record.decision) + " is none of the table's";
    // With an Ante of 5, decision 3 needs a Play bet of 15 and a fold needs 0.
    if (record.bets.play != record.bets.ante * record.decision) return "the Play bet is not the decision times the Ante";
    return {};
  }
  const auto game = MachineNamed(record.game);
  if (!game) return "the game '" + record.game + "' is none of jacks, deuces, ddb, twa, crazy4";
  if (record.multiplier < 1 || record.multiplier > 5) return "multiplier " + Number(record.multiplier) + " is none of the machine's";
  // Cards dealt from the key are recomputed; only stacked cards are taken as recorded.
  if (record.stacked && (record.dealt.size() != 5 || record.final.size() != 5))
    return "the machine needs five dealt and five final cards";
  if (record.stacked && *game == GameType::ThreeWaysAction && record.blue.size() != 7)
    return "Three Way Action needs seven Draw Blue cards";
  // Slots from 0 to 4 keep the shift in RecomputeMachine within the low five bits. A slot listed
  // twice does no harm there, as the bits are joined with OR.
  for (int slot : record.holds) {
    if (slot < 0 || slot > 4) return "hold " + Number(slot) + " is no slot";
  }
  return {};
}

void RecomputeMachine(rules::RoundRecord& round, GameType game) {
  // Stacked cards stay as recorded, so only the names, pays and balance are worked out anew for
  // them.
  if (!round.stacked) {
    std::uint8_t holds = 0;
    // Each held slot sets one bit, so holds 0, 2 and 4 give 1 + 4 + 16 = 21.
    for (int slot : round.holds) holds |= static_cast<std::uint8_t>(1 << slot);
    const rules::MachineRound replay = rules::ReplayMachineRound(round.key, holds);
    round.dealt.assign(replay.dealt.begin(), replay.dealt.end());
    round.final.assign(replay.final.begin(), replay.final.end());
    if (game == GameType::ThreeWaysAction) {
      // The Draw Blue hand is the final hand followed by the extra cards, so the final cards must
      // be in place first.
      round.blue = round.final;
      round.blue.insert(round.blue.end(), replay.blueExtra.begin(), replay.blueExtra.end());
    }
  }
  std::vector<WinningHand> hands;
  round.pays.clear();
  // The three stages judge different cards, the dealt, final and Draw Blue hands, each by its own
  // rule list. Hands and pays are kept in that order.
  if (game == GameType::ThreeWaysAction) {
    hands = {NameHand(videopoker::ThreewayActionDealRulesStrategies{}, round.dealt),
             NameHand(videopoker::ThreeWayActionRulesDrawStrategies{}, round.final),
             NameHand(videopoker::ThreeWayActionDrawBlueRulesStrategies{}, round.blue)};
    for (int stage = 1; stage <= 3; ++stage)
      round.pays.push_back(videopoker::ThreeWayStageCredit(hands[stage - 1], round.stake, stage));
  } else {
    hands = {game == GameType::JacksOrBetter ? NameHand(videopoker::JacksOrBetterStrategies{}, round.final)
             : game == GameType::DeuceWild   ? NameHand(videopoker::DeueceWildStrategies{}, round.final)
                                             : NameHand(videopoker::DoubleDoubleBonusStrategies{}, round.final)};
    round.pays = {videopoker::FiveCardCredit(game, hands[0], round.stake, round.multiplier)};
  }
  round.hands.clear();
  for (WinningHand hand : hands) round.hands.push_back(HandText(hand));
  round.win = 0;
  for (std::int64_t pay : round.pays) round.win += pay;
  // The cost is the stake times the multiplier, so a balance of 100 with stake 5, multiplier 2 and
  // a win of 20 ends at 110.
  round.balanceAfter = round.balanceBefore - round.stake * round.multiplier + round.win;
}

std::vector<crazy4::Model::Cards> TableCards(const std::vector<rules::Card>& cards) {
  static const std::vector<crazy4::Model::Cards> deck = crazy4::ArrangeCards::initCards();
  std::vector<crazy4::Model::Cards> table;
  // The table's deck runs through the suits in the opposite order and starts each at rank 2. Suit
  // 3 rank 2 is at 0, and suit 0 rank 14 is at 39 + 12 = 51.
  for (const rules::Card& card : cards) table.push_back(deck[(3 - card.suit) * 13 + card.rank - 2]);
  return table;
}

void RecomputeTable(rules::RoundRecord& round) {
  if (!round.stacked) {
    // The deal depends on the recorded dealerWins as well as on the key, so both are needed to
    // repeat it.
    rules::DealStream stream(round.key);
    round.dealt.clear();
    for (const auto& card : crazy4::ArrangeCards::getBiasedValue(round.dealerWins, stream))
      round.dealt.push_back(crazy4::TableCard(card));
  }
  const auto cards = TableCards(round.dealt);
  const crazy4::Hand all(cards);
  const rules::TableBets& bets = round.bets;
  // A fold hands the settlement an Ante and Super Bonus of 0, which makes it report a fold and
  // credit neither. Queens Up is passed on unchanged and can still win.
  const bool folded = round.decision == 0;
  const crazy4::RoundStakes stakes{folded ? 0 : bets.ante, bets.play, folded ? 0 : bets.superBonus, bets.queensUp > 0,
                                   bets.queensUp};
  // The first five dealt cards are the player's and the last five the dealer's.
  const crazy4::SettlementPlan plan = crazy4::Settlement::Decide(stakes, all.first(5), all.last(5));
  const bool superPaid = plan.super == crazy4::SideOutcome::Win || plan.super == crazy4::SideOutcome::Push;
  round.hands = {plan.playerName, plan.dealerName};
  round.credits = {plan.mainCredit, superPaid ? plan.superCredit : 0,
                   plan.queens == crazy4::SideOutcome::Win ? plan.queensCredit : 0};
  round.win = round.credits.main + round.credits.superBonus + round.credits.queensUp;
  // The full bets are taken off here, not the zeroed stakes, so a fold still costs them. With 100
  // before, Ante 5, Super Bonus 5 and no Queens Up, a fold without a win leaves 90.
  round.balanceAfter = round.balanceBefore - bets.ante - bets.superBonus - bets.queensUp - bets.play + round.win;
}

// Calls `visit` with every set of `count` cards of `pool`, each as a list of pool positions.
template <typename Visit>
void EachCombination(int poolSize, int count, Visit&& visit) {
  std::vector<int> picked(static_cast<size_t>(count));
  // The first set is 0, 1, 2 and so on, which needs count to be no larger than poolSize. A count
  // of 0 visits one empty set and ends.
  for (int i = 0; i < count; ++i) picked[i] = i;
  while (true) {
    visit(picked);
    // Finds the rightmost position that can still move up, raises it and restarts those after it
    // just above. From a pool of 5, the set 0, 1, 4 is followed by 0, 2, 3, because 4 is already
    // at its limit.
    int i = count - 1;
    while (i >= 0 && picked[i] == poolSize - count + i) --i;
    if (i < 0) return;
    ++picked[i];
    for (int j = i + 1; j < count; ++j) picked[j] = picked[j - 1] + 1;
  }
}

std::vector<rules::Card> UnseenCards(const std::vector<rules::Card>& seen) {
  std::vector<rules::Card> unseen;
  for (int position = 0; position < kMachineDeckSize; ++position) {
    const rules::Card card = MachineFreshCard(position);
    if (std::find(seen.begin(), seen.end(), card) == seen.end()) unseen.push_back(card);
  }
  return unseen;
}

// Sums over every dealer hand outgrow 64 bits at large stakes.
__extension__ using Wide = __int128;

// A hold's total return over every draw, and how many draws there are.
struct Return {
  std::int64_t total = 0;
  std::int64_t draws = 0;
  bool Beats(const Return& other) const {
    // Cross-multiplying compares the two averages without rounding, and needs both draw counts to
    // be positive. A total of 3 over 2 draws beats 4 over 3, as 9 > 8. Equal averages do not beat
    // each other.
    return static_cast<Wide>(total) * other.draws > static_cast<Wide>(other.total) * draws;
  }
};

// Tries every set of held slots, and for each one every way to fill the hand from the unseen
// cards, then keeps the highest average pay. The caller must ensure at least five dealt cards.
BestChoice BestMachineHold(const RoundRecord& round, GameType game) {
  const std::vector<Card> unseen = UnseenCards(std::vector<Card>(round.dealt.begin(), round.dealt.begin() + 5));
  // Pays are taken at a stake of 1. For Three Way Action only the second stage, the draw, counts
  // in the choice.
  auto pay = [&](const std::vector<Card>& hand) -> std::int64_t {
    if (game == GameType::ThreeWaysAction)
      return videopoker::ThreeWayStageCredit(NameHand(videopoker::ThreeWayActionRulesDrawStrategies{}, hand), 1, 2);
    const WinningHand named = game == GameType::JacksOrBetter ? NameHand(videopoker::JacksOrBetterStrategies{}, hand)
                              : game == GameType::DeuceWild   ? NameHand(videopoker::DeueceWildStrategies{}, hand)
                                                              : NameHand(videopoker::DoubleDoubleBonusStrategies{}, hand);
    return videopoker::FiveCardCredit(game, named, 1, round.multiplier);
  };
  BestChoice best;
  // An average of -1 is below any pay of zero or more, so the first hold tried, which keeps
  // nothing, replaces it.
  Return bestReturn{-1, 1};
  // Fewer held cards first, so a tie keeps the smaller hold.
  for (int held = 0; held <= 5; ++held) {
    EachCombination(5, held, [&](const std::vector<int>& holds) {
      std::vector<Card> hand;
      for (int slot : holds) hand.push_back(round.dealt[slot]);
      Return sum;
      EachCombination(static_cast<int>(unseen.size()), 5 - held, [&](const std::vector<int>& drawn) {
        std::vector<Card> final = hand;
        for (int index : drawn) final.push_back(unseen[index]);
        sum.total += pay(final);
        ++sum.draws;
      });
      if (sum.Beats(bestReturn)) {
        bestReturn = sum;
        // EachCombination reuses its list for the next set, so the winning hold has to be copied
        // here.
        best.holds = holds;
      }
    });
  }
  return best;
}

// Each play's exact expected result over every dealer hand of the unseen cards: the main bets
// win or lose (1 + play) Antes, the Super Bonus pays on the player's hand alone or is lost to a
// qualifying dealer who wins; folding loses the Ante and the Super Bonus.
BestChoice BestTablePlay(const RoundRecord& round) {
  const std::vector<Card> shown(round.dealt.begin(), round.dealt.begin() + 5);
  const std::vector<crazy4::Model::Cards> player = TableCards(shown);
  const std::vector<crazy4::Model::Cards> unseen = TableCards(UnseenCards(shown));
  std::int64_t wins = 0;
  std::int64_t losses = 0;
  std::int64_t hands = 0;
  std::vector<crazy4::Model::Cards> dealer;
  EachCombination(static_cast<int>(unseen.size()), 5, [&](const std::vector<int>& picked) {
    dealer.clear();
    for (int index : picked) dealer.push_back(unseen[index]);
    ++hands;
    // A dealer who does not qualify returns the main bets, so the hand counts in hands but in
    // neither wins nor losses. Ties below are treated the same way.
    if (!crazy4::Rules::DealerQualify(dealer)) return;
    const std::int32_t result = crazy4::Rules::CalculateScoreBankervsPlayer(dealer, player);
    if (result == crazy4::Rules::PLAYERWINS) ++wins;
    if (result == crazy4::Rules::DEALERWINS) ++losses;
  });
  const std::int64_t ante = round.bets.ante;
  const std::int64_t super = round.bets.superBonus;
  const float factor = crazy4::Scoring::CalculateSuperPoints(player);
  // In units of 1/hands: each play's total over all dealer hands.
  const Wide superTotal = factor > 0 ? static_cast<Wide>(crazy4::Settlement::SuperPay(super, factor) - super) * hands
                                         : -static_cast<Wide>(super) * losses;
  BestChoice best;
  // Folding is the mark to beat, and a play must be strictly better to replace it. Queens Up is
  // left out because it pays the same whichever play is chosen.
  Wide bestTotal = -static_cast<Wide>(ante + super) * hands;
  for (int play : {1, 3}) {
    // With Ante 5, 600000 wins and 500000 losses, the main part is 10 * 100000 for play 1 and 20 *
    // 100000 for play 3. The larger play therefore comes out ahead only when wins exceed losses.
    const Wide total = static_cast<Wide>(ante) * (1 + play) * (wins - losses) + superTotal;
    if (total > bestTotal) {
      bestTotal = total;
      best.play = play;
    }
  }
  return best;
}

}  // namespace

// The match is exact and case-sensitive, and other names, the table game's included, give an empty
// result.
std::optional<GameType> MachineNamed(const std::string& game) {
  if (game == "jacks") return GameType::JacksOrBetter;
  if (game == "deuces") return GameType::DeuceWild;
  if (game == "ddb") return GameType::DoubleDoubleBonus;
  if (game == "twa") return GameType::ThreeWaysAction;
  return std::nullopt;
}

std::optional<rules::RoundRecord> Recomputed(const rules::RoundRecord& record, std::string* fault) {
  if (std::string shape = Shape(record); !shape.empty()) {
    if (fault != nullptr) *fault = shape;
    return std::nullopt;
  }
  // The work is done on a copy, so the key, bets, choices and starting balance carry over and the
  // caller's record stays unchanged for comparison.
  rules::RoundRecord round = record;
  if (round.IsTable()) {
    RecomputeTable(round);
  } else {
    // Shape has already refused names that MachineNamed does not know, so the result holds a value
    // here.
    RecomputeMachine(round, *MachineNamed(round.game));
  }
  return round;
}

BestChoice BestChoiceOf(const RoundRecord& round) {
  // Both searches read the first five dealt cards without checking, so shorter deals are turned
  // away here with an empty choice.
  if (round.dealt.size() < 5) return {};
  if (round.IsTable()) return BestTablePlay(round);
  const auto game = MachineNamed(round.game);
  return game ? BestMachineHold(round, *game) : BestChoice{};
}

}  // namespace rules
