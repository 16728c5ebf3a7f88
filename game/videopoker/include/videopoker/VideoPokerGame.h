// The base of the four machines' controllers: it deals five cards one by one with a flip, lets
// the player hold cards, replaces the others from the rest of the deck, has the hand named and
// paid, and hands the balance back to the profile. The five-card machines differ only in small
// hooks; Three Way Action overrides the ends of the deal and the draw and adds a third stage.
//
// A machine is always in one step, and each control acts only in its own step (the screen asks
// CanDeal/CanDraw/CanDrawBlue), whatever the layout shows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Behaviour.h"
#include "rules/RoundRecord.h"
#include "videopoker/AllEvaluatorBase.h"
#include "videopoker/Card.h"
#include "videopoker/Deck.h"
#include "videopoker/GameType.h"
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

  // How the round in progress would end if the player left now: its stake stays taken and its
  // finished stages are credited, a stage being finished once its cards are drawn (a five-card
  // hand left before its draw is lost). Nothing between rounds.
  virtual std::optional<RoundResult> ResultIfLeft();
  // Ends the round in progress that way: its routine stops and its result is counted and
  // credited to the session.
  void Leave();

 protected:
  VideoPokerGame() = default;
  // The name of a hand, without showing anything; None for a hand the deck could never deal.
  static WinningHand HandName(AllEvaluatorBase& evaluator, Hand cards);
  VideoPokerGame(const VideoPokerGame&) = default;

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

  void SetClickable(engine::GameObject* control, bool clickable) const;
  void SetShown(engine::GameObject* control, bool shown) const;
  // Start of a deal shared by every machine: controls, shuffle, backs.
  void BeginDeal();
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

  // What the round record needs beyond the cards on the screen.
  std::array<Card*, 5> dealtHand{};
  std::uint8_t heldAtDraw = 0;
  std::array<WinningHand, 3> stageHands{};  // five-card machines: the final hand first
  std::int64_t balanceBefore = 0;

 private:
  MachineStep step_ = MachineStep::Idle;
  engine::RoutineId stepRoutine_;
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
