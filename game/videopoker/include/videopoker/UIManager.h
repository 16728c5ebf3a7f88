// The machine screen's controller: title, balance, stake and totals texts kept current through
// the session's change events; the pay table and rules pages of the current game; the deal,
// draw, Draw Blue, stake and multiplier controls routed to the session and the controller of the
// current game; the result texts, the level-up banner and the way back to the hub.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Text.h"
#include "videopoker/GameControllers.h"
#include "videopoker/GameType.h"
#include "videopoker/WinningHand.h"

namespace videopoker {

class CardUI;
class CurrentGameSetup;
class ThemeManager;
class VideoPokerGame;
class WinCelebration;

class UIManager : public engine::BehaviourOf<UIManager>, public GameControllers {
 public:
  static constexpr const char* kNotEnoughBalance = "Sorry, you dont have enough balance to play";
  static constexpr const char* kBackQuestion = "Are you sure you want to go back?";
  static constexpr std::size_t kShownBackground = 5;
  static constexpr const char* kStackTooSmall = "Your tournament stack is too small for this stake.";

  const char* TypeName() const override { return "UIManager"; }

  engine::GameObject* gameManager = nullptr;
  CurrentGameSetup* currentGameSetup = nullptr;
  CardUI* cardUI = nullptr;
  ThemeManager* themeManager = nullptr;
  engine::Text* winResultText = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* balanceText = nullptr;
  engine::Text* LevelText = nullptr;
  engine::Text* betValueText = nullptr;
  engine::Text* totalBetText = nullptr;
  engine::Text* totalWinText = nullptr;
  engine::Text* fiveDealPayoutNameText = nullptr;
  engine::Text* fiveDrawPayoutNameText = nullptr;
  engine::Text* sevenBlueDrawPayoutNameText = nullptr;
  engine::GameObject* payoutDeuceWildGameTable = nullptr;
  engine::GameObject* payoutJacksOrBetterGameTable = nullptr;
  engine::GameObject* payoutDoubleDoubleBonusGameTable = nullptr;
  engine::GameObject* payoutThreewayActionGameTable = nullptr;
  engine::GameObject* threeWayActionParentUI = nullptr;
  // The rules page of each five-card game (0 Deuces Wild, 1 Jacks or Better, 2 Double Double
  // Bonus), shown inside rulesPages.
  std::array<engine::GameObject*, 3> rulesSprite{};
  engine::GameObject* rulesPages = nullptr;
  engine::GameObject* rulesPagesThreewayParent = nullptr;
  std::array<engine::GameObject*, 3> rulesPagesThreeway{};
  std::array<engine::GameObject*, 3> payoutPages{};
  std::array<engine::GameObject*, 3> levelSelector{};  // 0 DW, 1 JOB, 2 DDB: children mark x1..x5
  std::vector<engine::GameObject*> tableBackGround;
  engine::GameObject* twinpopup = nullptr;
  engine::GameObject* tbetpopup = nullptr;
  engine::GameObject* cards = nullptr;
  engine::GameObject* betXButton = nullptr;
  engine::GameObject* payoutButton = nullptr;
  engine::GameObject* levelUp = nullptr;
  engine::GameObject* tournamentStack = nullptr;   // the stack's plate, shown in the tournament mode
  engine::GameObject* tournamentNotice = nullptr;  // the tournament's waiting or refusal line

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  // The controller of the current game.
  VideoPokerGame* CurrentController() const;

  void OnDealButtonClick();
  void OnDrawButtonClick();
  void OnDrawBlueButtonClick();
  void OnIncreaseBetButtonClick();
  void OnDecreaseBetButtonClick();
  void OnMaxBetButtonClick();
  void SetBetValueText();
  void OnBetMultiplierButtonClick();
  void OnLevelSelection();
  // Marks the pay table's column of the session's multiplier.
  void MarkMultiplierColumn();
  void SetBetMultiplierLevelText();
  void OnRulesButtonClick();
  void OnRulesPagesThreeWayClick(int pageNo);
  void OnPayoutButtonClick();
  void OnPayoutPagesClick(int pageNo);
  void ButtonHelper(bool setActive);
  void OnBackButtonClicked();
  void ConfirmAction();
  void CancelAction();
  void SetWiningResultText(WinningHand winningHand);
  void ResetWiningResultText();
  void SetPayoutNames(engine::Color color, const std::string& payoutName, int iteration);
  // The tournament's line across the cards; "" hides it.
  void ShowTournamentNotice(const std::string& text);
  engine::Routine LevelUp();

  void SetTotalWinText();
  // The round's credit counted up, with the banner for a four of a kind or better.
  void CelebrateWin(bool bigHand);
  void SetBalanceText();
  void SetTotalBetText();

  // The rules and pay pages cover the cards: the controls that play the round close them first,
  // so no card is dealt or drawn unseen.
  void CloseCoveringPages();

 private:
  bool StakeControlsUsable() const;
  engine::GameObject* CurrentPayTable() const;
  static void Click();
  WinCelebration* celebration = nullptr;
  int winListener = 0, balanceListener = 0, betListener = 0;
  bool subscribed = false;
};

}  // namespace videopoker
