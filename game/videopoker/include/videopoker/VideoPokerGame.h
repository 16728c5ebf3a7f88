// The base of the four machines' controllers: it deals five cards one by one with a flip, lets
// the player hold cards, replaces the others from the rest of the deck, has the hand named and
// paid, and hands the balance back to the profile. The five-card machines differ only in small
// hooks; Three Way Action overrides the ends of the deal and the draw and adds a third stage.
//
// A machine is always in one step, and each control acts only in its own step (the screen asks
// CanDeal/CanDraw/CanDrawBlue), whatever the layout shows. A round from its deal to its end is
// kept beside the profile (`KeptMachineRound`): left before its end, it is played again to where
// it stood when the machine is next opened, and finished there.
//
// In the tournament mode the game server deals instead (core::TournamentDesk): Deal asks it for
// the round and shows the five it dealt, Draw sends the holds and shows the cards it drew (Three
// Way Action's Draw Blue cards too, at Draw Blue's tap), and the server's win and stack end the
// round. The machine still names and pays the hands itself; where the server's differ, the
// server's are shown and the difference logged. Nothing of the device's profile changes, and a
// round left open is resumed from the server, not kept on the device.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Behaviour.h"
#include "records/TournamentRound.h"
#include "rules/RoundRecord.h"
#include "videopoker/AllEvaluatorBase.h"
#include "videopoker/Card.h"
#include "videopoker/Deck.h"
#include "videopoker/GameType.h"
#include "videopoker/KeptMachineRound.h"
#include "videopoker/Payout.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

class AnimationManager;
class CardUI;
class CurrentGameSetup;
class UIManager;

enum class MachineStep { Idle, Dealing, Holding, Drawing, BlueReady, BlueDrawing };

class VideoPokerGame : public engine::Behaviour {
 public:
  static constexpr float kPauseAfterFlip = 0.1f;
  static constexpr float kAdDelay = 1.5f;

  Deck* deck = nullptr;
  std::array<Card*, 5> hand{};
  std::array<Card*, 7> handseven{};
  std::array<bool, 5> holdStatus{};
  std::array<Card*, 5> holdCards{};
  std::int32_t numberOfCardInHand = 5;
  bool holdtoggle = false;
  AnimationManager* animationManager = nullptr;
  CardUI* cardUI = nullptr;
  UIManager* uiManager = nullptr;
  CurrentGameSetup* currentGameSetup = nullptr;
  Payout* payout = nullptr;
  engine::GameObject* dealButton = nullptr;
  engine::GameObject* drawButton = nullptr;
  engine::GameObject* drawBlueButton = nullptr;
  WinningHand winningHand = WinningHand::None;  // the result of the last evaluation
  bool bigWin = false;                          // the round made a four of a kind or better
  // The coach's verdict on a round's hold (the dealt five in slot order; bit i: slot i held), set
  // by the screen's coach; without it rounds are recorded without a verdict.
  std::function<std::optional<rules::CoachVerdict>(const std::array<Card*, 5>& dealt, std::uint8_t held)> judge;

  MachineStep step() const { return step_; }
  bool CanDeal() const { return step_ == MachineStep::Idle; }
  bool CanDraw() const { return step_ == MachineStep::Holding; }

  void Awake() override;
  void Start() override;

  virtual GameType Game() const = 0;
  // The evaluator that names the final hand (Three Way Action: the draw's).
  virtual AllEvaluatorBase& FinalEvaluator() = 0;

  virtual void DealCards();
  // Toggles the hold of slot index while holds are accepted.
  void HoldCard(int index);
  virtual void DrawCards();
  void ClearHoldingCards();
  void InitHoldingCards();

  // The round in progress as it is kept; nullopt between rounds.
  std::optional<KeptMachineRound> Kept() const;
  // Plays a kept round again to where it stood: the same deal, the holds and draws already made;
  // the player finishes it. Its stake and its deal were counted when it was first dealt.
  void TakeUp(const KeptMachineRound& kept);
  // Shows the tournament round the server left open (its dealt five) for the player to finish.
  void ResumeTournamentRound(const online::TournamentRoundAnswer& open);

 protected:
  VideoPokerGame() = default;
  // The name of a hand, without showing anything; None for a hand the deck could never deal.
  static WinningHand HandName(AllEvaluatorBase& evaluator, Hand cards);
  VideoPokerGame(const VideoPokerGame&) = default;

  // The screen at the start of a deal: results of the last round cleared.
  virtual void PrepareDealView();
  // Draws Draw Blue's cards for a kept round that had drawn them (Three Way Action).
  virtual void ReplayBlue() {}
  // Five-card hooks.
  virtual void ResetTableHighlight() {}
  virtual void SetTableHighlight(WinningHand /*hand*/) {}
  virtual void OnDealStarted() {}
  virtual void AfterFlip(int /*slot*/) {}
  virtual void OnReplacing(int /*slot*/) {}
  virtual void OnDrawStarted() {}
  // The ends of the deal and of the draw; Three Way Action replaces them.
  virtual void FinishDeal();
  virtual void FinishDraw();
  // Shows the server's hand names where the machine's differ (`local` is the machine's record).
  virtual void ShowServerHands(const rules::RoundRecord& local, const online::TournamentRoundAnswer& closed);

  void SetClickable(engine::GameObject* control, bool clickable) const;
  void SetShown(engine::GameObject* control, bool shown) const;
  // Start of a deal shared by every machine: controls, the shuffle (or the kept round's again),
  // backs; the machine stored with the stake taken.
  void BeginDeal(const KeptMachineRound* kept = nullptr);
  // A round that comes back (kept on the device, or left open on the server): its stake shown,
  // then the start of its deal.
  void BeginResumedRound(const KeptMachineRound* kept);
  // Start of a draw shared by every machine: picks the replacements.
  void BeginDraw();
  // The round is over: it is recorded in the round history, the machine is stored in the
  // profile; then the ad offer.
  void EndRound();
  // The finished round as the history keeps it.
  rules::RoundRecord RoundRecordOf() const;
  void SetStep(MachineStep step) { step_ = step; }
  // Runs the routine of the round's current step; leaving stops it.
  void RunStep(engine::Routine routine);
  engine::Routine Flip(int slot, float pauseAfter);
  // Deals slots 0..4 with a flip each, then FinishDeal.
  engine::Routine DealRoutine();
  // Flips the replaced slots, then FinishDraw.
  engine::Routine DrawRoutine();
  // A kept round: the deal, then the draw and Draw Blue it had made.
  engine::Routine TakeUpRoutine(KeptMachineRound kept);
  // A tournament deal: the server's round (asked for unless `open` is one it left open), then
  // the deal of its five.
  engine::Routine TournamentDealRoutine(std::optional<online::TournamentRoundAnswer> open);
  // A tournament draw: the holds sent, then the draw of the server's cards.
  engine::Routine TournamentDrawRoutine();
  // A deal the server did not make: the stake back on the shown stack, `why` on the screen.
  void CancelTournamentDeal(const std::string& why);
  // The closed round's win and stack from the server, its hands where the machine's differ.
  void SettleTournamentRound();
  // Shows and clears the waiting line while a request has no answer.
  std::function<void(bool)> WaitingLine();

  // What the round record needs beyond the cards on the screen.
  std::array<Card*, 5> dealtHand{};
  std::uint8_t heldAtDraw = 0;
  std::array<WinningHand, 3> stageHands{};  // five-card machines: the final hand first
  std::int64_t balanceBefore = 0;

 private:
  MachineStep step_ = MachineStep::Idle;
  engine::RoutineId stepRoutine_;
  std::int64_t dealtTable_ = 0;  // the table, the stake per hand and its multiplier when dealt
  std::int64_t dealtBet_ = 0;
  std::int32_t dealtMultiplier_ = 1;
  std::array<std::int32_t, 5> drawnHolds_{};  // the holds of the round's draw, once drawn
  std::optional<online::TournamentRoundAnswer> tournamentRound_;  // the server's answer on the round in play
};

// A concrete controller type: its Clone() comes from its copy constructor.
template <class Derived>
class VideoPokerGameOf : public VideoPokerGame {
 public:
  std::unique_ptr<engine::Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace videopoker
