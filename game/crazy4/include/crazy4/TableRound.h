// One Crazy 4 Poker round as plain logic: the bets and the balance they move, the deal, the
// player's decision and the settlement booked in steps, each step once. It knows no scene:
// `OfflineTable` shows what it holds and plays each step out with its animations. Every stake
// is debited when it is placed; settlement only credits. It works on the live profile
// (`core::LocalPlayer::Get()`) and the reward records.
//
// A dealt round is kept in the store beside the profile (key `core::KeptRounds::TableKey`,
// JSON) from its deal to its end, updated with every step, so whatever the profile's store
// holds, the kept round matches it: a round left before its end (Back, quit, a pause ended by
// the system) is taken up again when the player next opens that table.
//
// A tournament round (`PlayTournament`) is the same round on the tournament stack: the server
// deals its cards (`DealServerCards`, then `TakeServerEnd` with the dealer's five and the
// server's credits) and keeps it; the profile, the tasks, the statistics and the kept rounds
// stay as they are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crazy4/Model.h"
#include "crazy4/OfflinePokerBetStruct.h"
#include "crazy4/Settlement.h"
#include "rules/RoundKey.h"
#include "rules/RoundRecord.h"

namespace crazy4 {

class TableRound {
 public:
  // Why a bet was not placed.
  enum class Refusal { None, Balance, TableMax };
  // What booking the end of a round did.
  struct RoundEnd {
    bool ended = false;          // the round was dealt and is over now
    std::int64_t levelBonus = 0;  // above 0 when the round completed a full level bar
    std::optional<rules::RoundRecord> record;  // the ended round, for the caller to keep
  };

  // Table `room`'s rack and limit (a room outside the 38 takes the last table's limit).
  explicit TableRound(int room);

  // Takes up the round kept for this table, if any: its cards, bets and steps as they were;
  // false when none is kept (an unreadable one is reported and dropped).
  bool TakeUpKeptRound();
  // A round of table `room` is kept, waiting to be finished.
  static bool HasKeptRound(int room);

  // --- the tournament ---
  // From now on the bets move the tournament stack `stack` (below 0: not known yet, so no bet
  // is refused for it) instead of the balance, and nothing is counted, kept or saved.
  void PlayTournament(std::int64_t stack);
  bool Tournament() const { return tournament_; }
  // The tournament stack as the server last answered it, less the bets placed since.
  void SetStack(std::int64_t stack) { stack_ = stack; }
  std::int64_t Stack() const { return stack_; }
  // Deals the player's five the server dealt (the dealer's come with the decision's answer);
  // false without an Ante or without five cards.
  bool DealServerCards(std::vector<Model::Cards> player);
  // Takes up the server's open round: its Ante (and the equal Super Bonus) and Queens Up, laid
  // out in rack chips, and the player's five; false when the cards are not five.
  bool TakeUpServerRound(std::int64_t ante, std::int64_t queensUp, std::vector<Model::Cards> player);
  // The decision's answer: the dealer's five, the server's credits and the stack after the
  // round. The plan's credits give way to the server's (a difference is logged); false when
  // the dealer's cards are not five.
  bool TakeServerEnd(std::vector<Model::Cards> dealer, rules::TableCredits credits, std::int64_t stack);
  // Up to `count` card codes ("AS", "TD", ...) as the table's cards; empty unless each reads.
  static std::vector<Model::Cards> CardsFromCodes(const std::vector<std::string>& codes, std::size_t count);

  // --- where the round stands ---
  // Bets may be placed, "Deal" and "Undo" act.
  bool BettingPhase() const { return betting_; }
  bool Folded() const { return folded_; }
  // The player has played or folded.
  bool Decided() const { return booking_.decided; }
  // Dealt and not yet over.
  bool InProgress() const { return booking_.dealt && !booking_.ended; }
  // Settled for leaving: nothing acts any more.
  bool Left() const { return left_; }
  const TableBets& Bets() const { return bets_; }
  // The player's five, then the dealer's five; empty before the first deal.
  const std::vector<Model::Cards>& Cards() const { return cards_; }
  // The key the deal was arranged from, and whether its cards were stacked instead.
  const rules::RoundKey& DealKey() const { return dealKey_; }
  bool DealStacked() const { return dealStacked_; }
  Hand PlayerHand() const;
  Hand DealerHand() const;
  const std::array<std::int64_t, 4>& ChipValues() const { return chipValues_; }
  // The four spots together.
  std::int64_t TotalBet() const;
  // "bet3" is offered on two pair or better, or on a pair of aces.
  static bool AllowsTripleBet(Hand player);

  // --- bets ---
  // Places rack chip `chip` on "AnteBox" (with an equal Super Bonus) or "QueensUp" and debits
  // it. The limit looks at the bets already down, so the last accepted chip may pass it.
  Refusal PlaceBet(std::string_view spot, std::int32_t chip);
  // Every bet down comes back and betting opens; false when there was none.
  bool Undo();
  // The settled round's bets go (Clear, and the table cleared for a rebet).
  void ClearBets();
  // The last round's Ante, Super Bonus and Queens Up are covered by the balance.
  bool CoversRebet() const;
  // Places the last round's bets again and debits them.
  void Rebet();
  void OpenBetting() { betting_ = true; }

  // --- deal and decision ---
  // Deals ten cards (a stacked deal first, else the arrangement with its bias, on the next
  // round key of core::DealSource) when an Ante is down; false when none is. The deal counts
  // toward the profile either way and saves.
  bool Deal();
  // The coach's verdict on the decision being made, for the round record.
  void SetVerdict(std::optional<rules::CoachVerdict> verdict) { verdict_ = std::move(verdict); }
  // The dealt cards are shown: the player decides.
  void OpenDecision() { betting_ = false; }
  // The balance covers a Play bet of `factor` times the Ante.
  bool CoversPlay(std::int32_t factor) const;
  // Places and debits the Play bet.
  void Play(std::int32_t factor);
  // Counts the fold and saves.
  void Fold();
  // Keeps the bets as they stand for the next Rebet.
  void KeepForRebet();

  // --- settlement, each step booked once ---
  // Names both hands and decides every bet; the first call counts the round's daily tasks.
  const SettlementPlan& Plan();
  void BookMain();
  void BookSuper();
  void BookQueens();
  // The level, the save, and the bets gone (a played round's kept for Rebet): the round is over
  // once this ran. When it ended, the caller records it and starts the session sync.
  RoundEnd BookRoundEnd();
  // The settled round as the round history keeps it.
  rules::RoundRecord RoundRecordOf() const;
  // Everything credited this round.
  std::int64_t TotalWins() const { return totalWins_; }
  // What the plan credits the Ante and Play, the Super Bonus and the Queens Up.
  rules::TableCredits PlannedCredits() const;

  // Before the table goes: bets not yet dealt come back; a dealt round is kept as it stands,
  // to be finished when the table is next opened. Saves; only the first call acts.
  void Leave();

 private:
  void EndRound();
  // Opens a round on the bets down: false without an Ante.
  bool StartDealing();
  // The balance, or in a tournament the stack, and the moves on it.
  std::int64_t Purse() const;
  bool Covers(std::int64_t amount) const;
  // The counters a device round raises; a tournament round raises none.
  void CountBet(std::int64_t amount);
  void CountMain();
  void CountQueens();
  // Puts the server's credits in the plan, logging where they differ from it.
  void UseServerCredits(const rules::TableCredits& credits);
  // Lays `amount` on `spot` in rack chips, the largest first.
  void LayOut(std::string_view spot, std::int64_t amount);
  RoundStakes Stakes() const;
  // Writes the round into its store key while it is in progress, and removes the key once not.
  void Keep() const;
  // Keeps the round and saves the profile with it.
  void Save() const;
  bool CollectBet(std::int64_t bet);
  void Credit(std::int64_t amount);
  void AddChip(std::string_view spot, std::int64_t value, std::int32_t chip);
  void RefundBets();

  // Where the round stands: cards dealt, the player decided, which settlement steps have
  // credited and counted, and its end booked. A deal starts it afresh.
  struct Booking {
    bool dealt = false;
    bool ended = false;
    bool decided = false;
    bool planned = false;
    bool main = false;
    bool super = false;
    bool queens = false;
  };

  int room_ = 0;
  std::array<std::int64_t, 4> chipValues_{};
  std::int64_t tableMax_ = 0;
  TableBets bets_;
  TableBets lastBets_;
  std::vector<Model::Cards> cards_;
  bool betting_ = true;
  bool folded_ = false;
  bool left_ = false;
  Booking booking_;
  SettlementPlan plan_;
  std::int64_t totalWins_ = 0;
  // What the round record needs beyond the plan.
  rules::RoundKey dealKey_;
  bool dealStacked_ = false;
  std::int32_t dealerWins_ = 0;      // the run the deal was biased by
  std::int64_t balanceBefore_ = 0;  // before the round's bets were taken
  rules::TableBets roundBets_;      // as they stood at settlement, before a fold takes them
  int decision_ = 0;
  std::optional<rules::CoachVerdict> verdict_;
  bool tournament_ = false;
  std::int64_t stack_ = -1;
  std::optional<rules::TableCredits> serverCredits_;  // a tournament round's, once answered
  std::int64_t stackAfter_ = 0;                        // the server's stack after that round
};

}  // namespace crazy4
