// The controller of the Crazy 4 Poker table scene: the chip rack, the four bet spots, the
// control buttons, the deal, the player's decision and the settlement of each round. Every
// stake is debited when it is placed; settlement only credits. It finds its scene objects by
// name when it wakes; the layout gives it its pictures. Its files: OfflineTable.cpp (round and
// bets), OfflineTableView.cpp (texts, buttons, highlights, player strip),
// OfflineTableSettlement.cpp and OfflineTableAnimations.cpp (the outcomes).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crazy4/Model.h"
#include "crazy4/OfflinePokerBetStruct.h"
#include "crazy4/Settlement.h"
#include "crazy4/TableMotion.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "rules/RoundKey.h"
#include "rules/RoundRecord.h"

namespace crazy4 {

class OfflineTable : public engine::BehaviourOf<OfflineTable> {
 public:
  static inline OfflineTable* instance = nullptr;

  // What the layout gives the table to draw with.
  struct Pictures {
    std::vector<std::string> felts;    // at least six
    std::vector<std::string> avatars;  // built-in avatars
    std::array<std::string, 4> chips;  // one per rack chip
    std::vector<std::string> cards;    // the 52 faces, then the back
  };
  // Looks at a decision ("Fold", "bet1", "bet3") before it is made and runs `make` at once or
  // once the player confirms it.
  using DecisionReview = std::function<void(const std::string& decision, std::function<void()> make)>;

  // The coach's verdict on a decision (0 fold, 1 or 3 times the Ante) as the round record keeps it.
  using RoundJudge = std::function<std::optional<rules::CoachVerdict>(int decision)>;

  void SetPictures(Pictures pictures);
  // Set by the table's coach; without one, decisions go at once.
  void SetDecisionReview(DecisionReview review) { reviewDecision = std::move(review); }
  // Set by the table's coach; without one, rounds are recorded without a verdict.
  void SetRoundJudge(RoundJudge judge) { judgeRound = std::move(judge); }
  // The betting phase: bets may be placed, "Deal" and "Undo" act.
  bool BettingPhase() const { return ante; }
  bool Folded() const { return isFold; }
  // The player's five, then the dealer's five; empty before the first deal.
  const std::vector<Model::Cards>& Cards() const { return AllCards; }
  const TableBets& Bets() const { return tableBets; }
  const engine::GameObject* Controls() const { return ControlButtons; }

  const char* TypeName() const override { return "OfflineTable"; }
  void Awake() override;
  void OnDestroy() override;
  // Quitting settles the round as leaving by Back does, and saves.
  void OnApplicationQuit() override;

  // --- taps ---
  void OnChipClicked(const std::string& btnName);
  void OnButtonClicked(const std::string& btnName);
  void ControlButtonClicked(const std::string& btnName);
  // End of a settled round.
  void gameends();
  // Settles what the round still owes before the table goes: bets not yet dealt come back, a
  // round left before the decision counts as a fold, a decided round is credited in full.
  // The round's routines stop; the profile is saved and the session sync starts.
  void SettleBeforeLeaving();

  // --- bets and balance ---
  void placeBet(const std::string& name, std::int64_t betvalue);
  void addbet(const std::string& name, std::int64_t betvalue);
  // Debits `bet` when the balance covers it; answers whether it did.
  bool CollectBet(std::int64_t bet);
  void AddBet(std::int64_t bet);
  void updateBets();
  void updateUI();
  void RevealButton(int number);
  void ShowHighlighter(int index, bool canHighlight);
  // An amount as the table prints it: "$" and the game's short form ("$1.5T").
  static std::string Dollars(std::int64_t amount);
  // "bet3" is offered on two pair or better, or on a pair of aces.
  static bool AllowsTripleBet(Hand player);

  // --- routines of a round ---
  engine::Routine DealCards();
  engine::Routine PLacePlayChips(std::int32_t factor);
  engine::Routine foldFunction();
  engine::Routine ClearChipsAndCards();
  engine::Routine RebetFuntion();
  engine::Routine CalculateResult();

  // --- outcome animations ---
  engine::Routine SHowWinAntePlay();
  engine::Routine SHowLoseAntePlay();
  engine::Routine SHowPushAnimation(float factor);
  engine::Routine SHowWinSuperBonus(float factor);
  engine::Routine SHowPushSuperBonus();
  engine::Routine SHowLoseSuperBonus();
  engine::Routine SHowWinQueensUp(std::int32_t factor);
  engine::Routine SHowLoseQueensUp();

  // The level-up bonus paid when a round's chips fill the level bar.
  void OnLevelUp();

 private:
  // --- round state ---
  TableBets tableBets;
  TableBets lasttablebets;
  std::int32_t selectedChip = 0;
  bool ante = true;  // betting phase: bets may be placed, "Deal" and "Undo" act
  bool isFold = false;
  std::array<std::int64_t, 4> offlineChipsValues{};
  std::int64_t TABLEMAX = 0;
  std::vector<Model::Cards> AllCards;  // player's five, then the dealer's five
  rules::RoundKey dealKey;             // the key the deal was arranged from
  bool dealStacked = false;            // the cards were stacked, not arranged
  DecisionReview reviewDecision;
  RoundJudge judgeRound;
  // What the round record needs beyond the settlement plan.
  std::int64_t balanceBefore_ = 0;
  std::int32_t dealerWins_ = 0;
  rules::TableBets roundBets_;
  int decision_ = 0;
  std::optional<rules::CoachVerdict> verdict_;

  // --- pictures, from the layout ---
  std::vector<std::string> TableSprites;  // felts, at least six
  std::vector<std::string> AvtarSprite;   // built-in avatars
  TableMotion motion;                     // its chip and card picture lists too

  // --- scene references, found by name on waking ---
  engine::GameObject* BetsRootParent = nullptr;
  engine::GameObject* TableBetPositions = nullptr;
  engine::GameObject* ControlButtons = nullptr;
  engine::GameObject* AnimatedAnteChipParent = nullptr;
  engine::GameObject* AnimatedSuperChipParent = nullptr;
  engine::GameObject* AnimatedPlayChipParent = nullptr;
  engine::GameObject* AnimatedQueensChipParent = nullptr;
  engine::GameObject* BetTxtParent = nullptr;
  engine::GameObject* WinTxtParent = nullptr;
  engine::GameObject* ResultTxtParent = nullptr;
  engine::GameObject* tableHighlighters = nullptr;
  engine::GameObject* PlayerCards = nullptr;
  engine::GameObject* DealerCards = nullptr;
  engine::Image* tableImage = nullptr;
  engine::Image* table = nullptr;
  engine::Text* PlayerBalance = nullptr;
  engine::Text* Playerlevel = nullptr;
  engine::Text* PlayerName = nullptr;
  engine::Image* PlayerImage = nullptr;
  engine::Image* PlayerLevelProgress = nullptr;
  engine::Text* TotalBets = nullptr;
  engine::Text* TotalWins = nullptr;

  // Text indexes under BetTxtParent and WinTxtParent, and highlight indexes.
  enum Spot { kAnte = 0, kSuper = 1, kPlay = 2, kQueens = 3 };

  void FindSceneObjects();
  void BindButtons();
  void Deal();
  void Play(std::int32_t factor);
  // Makes a decision at once, or after the coach's review.
  void Decide(const std::string& decision, std::function<void()> make);
  void Fold();
  void Undo();
  void Clear();
  void Rebet();
  void FlipDealerCards();
  void HighlightHand(engine::GameObject* cards, Hand hand, std::int32_t score);
  void ShowResultMessage(const std::string& message);
  void SetBetText(Spot spot, const std::string& text);
  void SetWinText(Spot spot, const std::string& text);
  void SetRackHighlight(std::int32_t chip);
  void RefreshBalance();
  void LoadProfilePicture();
  engine::Routine DownloadProfilePicture();
  void AppendRoundProgress();
  engine::GameObject* SpotChip(engine::GameObject* parent, std::int32_t chip) const;
  const OfflinePokerBetStruct::ChipList& ChipsOf(std::string_view spot) const;
  // Starts a flight for every chip of `spot` from the pictures of `chipParent`.
  void ChipsToRack(std::string_view spot, engine::GameObject* chipParent);
  void ChipsToStack(std::string_view spot, engine::GameObject* chipParent);
  void ChipsFromStack(std::string_view spot, engine::GameObject* chipParent);
  void ChipsToSpot(std::string_view spot, engine::GameObject* chipParent);
  Hand PlayerHand() const;
  Hand DealerHand() const;

  // Settlement in steps, each booked once, whether the routine or leaving books it.
  void CountFold();
  void PlanRound();
  void BookMain();
  void BookSuper();
  void BookQueens();
  void BookRoundEnd();
  // The settled round as the round history keeps it.
  rules::RoundRecord RoundRecordOf() const;
  void RefundBets();
  void LeaveTable();

  // Where the round stands: cards dealt, the player decided, and which settlement steps have
  // credited and counted.
  struct RoundBooking {
    bool dealt = false;
    bool decided = false;
    bool planned = false;
    bool main = false;
    bool super = false;
    bool queens = false;
  };
  RoundBooking booking_;
  bool leaving_ = false;  // the round is settled for leaving; taps do nothing any more
  std::int64_t totalwins_ = 0;
  SettlementPlan plan_;
};

}  // namespace crazy4
