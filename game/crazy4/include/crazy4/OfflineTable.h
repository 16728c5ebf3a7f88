// The controller of the Crazy 4 Poker table scene: the chip rack, the four bet spots, the
// control buttons, and each round's deal, decision and settlement played out on screen. The
// round itself (bets, balance, bookings) is a `TableRound`; this shows it. It finds its scene
// objects by name when it wakes; the layout gives it its pictures. Its files: OfflineTable.cpp
// (taps and the round's phases), OfflineTableView.cpp (texts, buttons, highlights, player
// strip), OfflineTableSettlement.cpp and OfflineTableAnimations.cpp (the outcomes),
// OfflineTableTournament.cpp (rounds dealt by the game server while the tournament mode is on).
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
#include "core/TournamentDesk.h"
#include "crazy4/TableRound.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace crazy4 {

class OfflineTable : public engine::BehaviourOf<OfflineTable> {
 public:
  static constexpr const char* kUnreadable = "The game server's round could not be read. Try again later.";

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
  bool BettingPhase() const { return round_.BettingPhase(); }
  bool Folded() const { return round_.Folded(); }
  // The player's five, then the dealer's five; empty before the first deal.
  const std::vector<Model::Cards>& Cards() const { return round_.Cards(); }
  const TableBets& Bets() const { return round_.Bets(); }
  const engine::GameObject* Controls() const { return ControlButtons; }
  // The balance (in the tournament, the stack) covers a Play bet of `factor` times the Ante.
  bool CoversPlay(std::int32_t factor) const { return round_.CoversPlay(factor); }

  const char* TypeName() const override { return "OfflineTable"; }
  void Awake() override;
  // Quitting leaves as Back does.
  void OnApplicationQuit() override;
  // A pause stores the round as leaving would, for the system may end the game without another
  // word; in memory the round plays on, for the player may come back.
  void OnApplicationPause(bool paused) override;

  // --- taps ---
  void OnChipClicked(const std::string& btnName);
  void OnButtonClicked(const std::string& btnName);
  void ControlButtonClicked(const std::string& btnName);
  // End of a settled round.
  void gameends();
  // Before the table goes: bets not yet dealt come back, a dealt round is kept to be finished
  // here later (`TableRound::Leave`). The round's routines stop; the profile is saved, and the
  // session sync starts when a round is kept.
  void SettleBeforeLeaving();

  // --- bets and balance on screen ---
  void placeBet(const std::string& name);
  void updateBets();
  void updateUI();
  void RevealButton(int number);
  void ShowHighlighter(int index, bool canHighlight);

  // --- routines of a round ---
  engine::Routine DealCards();
  // The cards dealt onto the table, face up for the player and down for the dealer.
  engine::Routine ShowCards();
  // A kept round taken up after its decision: the cards, then the settlement goes on.
  engine::Routine FinishKeptRound();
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

  // Shows the level-up bonus that a round's end paid.
  void OnLevelUp(std::int64_t bonus);

  // --- the tournament: each round dealt and ended by the game server ---
  // The round left open at this table is taken up; else betting opens.
  engine::Routine ResumeTournamentRound();
  engine::Routine TournamentDeal();
  // Sends the decision (0 fold, 1 or 3) until the server answers, then plays the round out.
  engine::Routine TournamentDecision(std::int32_t play);

 private:
  TableRound round_{0};
  std::int32_t selectedChip = 0;  // the rack chip that taps on a spot place
  DecisionReview reviewDecision;
  RoundJudge judgeRound;
  bool tournament = false;        // the tournament mode was on when the table opened
  bool askingServer = false;      // a tournament request is out: the round's taps wait
  std::int64_t tournamentRound = 0;  // the server's id of the round dealt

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
  engine::GameObject* BalancePanel = nullptr;
  engine::GameObject* BalanceCoin = nullptr;
  engine::GameObject* TournamentPlate = nullptr;
  engine::GameObject* TournamentNotice = nullptr;

  // Text indexes under BetTxtParent and WinTxtParent, and highlight indexes.
  enum Spot { kAnte = 0, kSuper = 1, kPlay = 2, kQueens = 3 };

  void FindSceneObjects();
  void BindButtons();
  void Deal();
  // The dealt cards go on the table and the decision waits.
  void ShowDeal();
  void Play(std::int32_t factor);
  // The decision made: the Play bet placed and the round settled, or the fold played out.
  void PlayOut(std::int32_t factor);
  void FoldOut();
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
  // A bet the balance (or the tournament stack) does not cover.
  void SayNotCovered();
  // The header's balance, or the tournament plate in its place.
  void ShowTournamentLook();
  // The tournament's notice where the decision's buttons stand; empty hides it.
  void ShowNotice(const std::string& text);
  // What a request the server has not answered yet shows, and hides once answered.
  std::function<void(bool)> WaitingNotice();
  // A reply with a round; else the player is told why none came (and false).
  bool Answered(const core::TournamentReply& reply);
  void LoadProfilePicture();
  engine::Routine DownloadProfilePicture();
  engine::GameObject* SpotChip(engine::GameObject* parent, std::int32_t chip) const;
  const OfflinePokerBetStruct::ChipList& ChipsOf(std::string_view spot) const;
  // Starts a flight for every chip of `spot` from the pictures of `chipParent`.
  void ChipsToRack(std::string_view spot, engine::GameObject* chipParent);
  void ChipsToStack(std::string_view spot, engine::GameObject* chipParent);
  void ChipsFromStack(std::string_view spot, engine::GameObject* chipParent);
  void ChipsToSpot(std::string_view spot, engine::GameObject* chipParent);

  // Books the round's end: the level-up shown, the session sync started.
  void EndRound(TableRound::RoundEnd end);
  // Stores the profile as leaving would, and puts the round and the profile back as they were.
  void StoreAsIfLeft();
  // Puts a kept round back on the table: its bets, its cards, and the decision or the rest of
  // its settlement.
  void ShowKeptRound();
  void LeaveTable();
};

}  // namespace crazy4
