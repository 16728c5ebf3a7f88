// The coach on the machine screen. "Hint" marks the best hold on the cards and says it in words
// with its value beside the runner-up's; Draw, while the warnings are on, first checks the hold
// and, when it is worth noticeably less than the best, asks "Draw anyway" or "Change hold",
// showing both holds and what the mistake costs in coins at the current stake.
//
// The tables for the machine and multiplier in play are built when a deal starts (a fraction
// of a second, once per machine and multiplier), so no tap waits for them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "coach/VideoPokerCoach.h"
#include "engine/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace videopoker {
class CurrentGameSetup;
class UIManager;
class VideoPokerGame;
}  // namespace videopoker

namespace coach {

class MachineCoach : public engine::BehaviourOf<MachineCoach> {
 public:
  // A hold that gives away at least this share of the total bet on average is a mistake.
  static constexpr double kNoticeableLoss = 0.01;

  const char* TypeName() const override { return "MachineCoach"; }

  void Start() override;
  void Update() override;

  void OnHintClick();
  // In place of the machine's own Draw: warns first when the hold is costly.
  void OnDrawClick();
  void OnDrawAnywayClick();
  void OnChangeHoldClick();

  bool HintShown() const { return hintShown; }

 private:
  videopoker::VideoPokerGame* Controller() const;
  // The coach of the machine and multiplier in play, built on first use; nullptr for a
  // multiplier the machine does not play.
  const VideoPokerCoach* CurrentCoach();
  // False while a rules or pay page hides the cards: a hint then would be written over the page.
  bool CardsInView() const;
  std::array<int, 5> DealtCodes() const;
  std::uint8_t HeldMask() const;
  std::int64_t TotalBet() const;
  void ShowHint(const HoldValues& ranked);
  void HideHint();
  void ShowWarning(const HoldValue& held, const HoldValue& best);
  void Draw();

  videopoker::CurrentGameSetup* setup = nullptr;
  videopoker::UIManager* screen = nullptr;
  engine::GameObject* gameManager = nullptr;
  engine::Button* hintButton = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* warning = nullptr;
  engine::GameObject* cards = nullptr;
  std::array<engine::GameObject*, 5> marks{};
  std::shared_ptr<const VideoPokerCoach> coach;  // immutable, so copies of the controller share it
  bool hintShown = false;
  bool wasHolding = false;
  bool hintAsked = false;  // H pressed while the cards were dealt: the hint shows when they land
};

}  // namespace coach
