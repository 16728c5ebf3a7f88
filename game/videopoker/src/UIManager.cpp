// The machine screen's texts, pages and controls, kept current through the session's events.
#include "videopoker/UIManager.h"

#include "core/Coins.h"
#include "core/CommonExtensions.h"
#include "core/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/GeneralFX.h"
#include "videopoker/CardUI.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/DeuceWildGame.h"
#include "videopoker/DoubleDoubleBonusGame.h"
#include "videopoker/JacksOrBetterGame.h"
#include "videopoker/MachineNames.h"
#include "platform/PlatformLinks.h"
#include "videopoker/ThemeManager.h"
#include "videopoker/ThreeWayActionGame.h"
#include "videopoker/TournamentMachineRound.h"
#include "videopoker/VP_GameModeLoader.h"
#include "videopoker/WinCelebration.h"
#include "videopoker/WinningHandMessages.h"

namespace videopoker {

using core::CommonExtensions;
using core::LocalPlayer;

namespace {
constexpr int kControlClip = 2;
constexpr int kChoiceClip = 5;
constexpr float kLevelUpSeconds = 2.f;

// Gives null when either the object or its Text is missing; SetLabel accepts that, so callers need
// no check of their own.
engine::Text* TextNamed(const std::string& name) {
  auto* object = engine::GameObject::Require(name);
  return object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }

void SetLabel(engine::Text* label, const std::string& text) {
  if (label != nullptr) label->text = text;
}

// The clips belong to the loader, so without a loader instance the controls work silently.
void PlayLoaderClip(int clip) {
  if (VP_GameModeLoader::instance != nullptr) VP_GameModeLoader::instance->PlayClip(clip);
}

// The debug name of each game in the deal and draw lines.
const char* DispatchName(GameType game) {
  switch (game) {
    case GameType::DeuceWild:
      return "deuceWildGame";
    case GameType::JacksOrBetter:
      return "JacksOrBetterGame";
    case GameType::ThreeWaysAction:
      return "ThreeWayActionGame";
    default:
      return "DoubleDoubleBonus";
  }
}
}  // namespace

void UIManager::Click() { PlayLoaderClip(kControlClip); }

// Collects the objects and components the other methods use. Lookups that find nothing leave null
// pointers, which Show and SetLabel skip.
void UIManager::Awake() {
  gameManager = engine::GameObject::Require(names::kGameManager);
  if (gameManager != nullptr) {
    currentGameSetup = gameManager->GetComponent<CurrentGameSetup>();
    cardUI = gameManager->GetComponent<CardUI>();
    TakeControllersFrom(*gameManager);
  }
  if (auto* object = engine::GameObject::Require(names::kThemeManager)) themeManager = object->GetComponent<ThemeManager>();
  winResultText = TextNamed(names::kWinningHandText);
  titleText = TextNamed(names::kTitle);
  balanceText = TextNamed(names::kBalanceText);
  LevelText = TextNamed(names::kLevelText);
  betValueText = TextNamed(names::kBetValueText);
  totalBetText = TextNamed(names::kTotalBetText);
  totalWinText = TextNamed(names::kTotalWinText);
  // The labels follow the order of the stages, matching iterations 1, 2 and 3 in SetPayoutNames.
  fiveDealPayoutNameText = TextNamed(names::kStageLabels[0]);
  fiveDrawPayoutNameText = TextNamed(names::kStageLabels[1]);
  sevenBlueDrawPayoutNameText = TextNamed(names::kStageLabels[2]);
  payoutDeuceWildGameTable = engine::GameObject::Require(names::kPayTables[0]);
  payoutJacksOrBetterGameTable = engine::GameObject::Require(names::kPayTables[1]);
  payoutThreewayActionGameTable = engine::GameObject::Require(names::kPayTables[2]);
  payoutDoubleDoubleBonusGameTable = engine::GameObject::Require(names::kPayTables[3]);
  threeWayActionParentUI = engine::GameObject::Require(names::kThreeWayArea);
  rulesPages = engine::GameObject::Require(names::kRulesPages);
  rulesPagesThreewayParent = engine::GameObject::Require(names::kRulesPagesThreeWay);
  for (std::size_t i = 0; i < 3; ++i) {
    rulesSprite[i] = engine::GameObject::Require(names::kRulesPageNames[i]);
    // Scene names count from 1 and the arrays from 0, so index 0 holds the page whose name ends in
    // 1.
    rulesPagesThreeway[i] = engine::GameObject::Require(std::string(names::kThreeWayRulesPage) + " " + std::to_string(i + 1));
    payoutPages[i] = engine::GameObject::Require(std::string(names::kPayoutPage) + " " + std::to_string(i + 1));
  }
  // Three games have multiplier columns. The third entry takes pay table 3, as table 2 belongs to
  // Three Way Action, and MarkMultiplierColumn relies on this order.
  levelSelector[0] = engine::GameObject::Require(std::string(names::kPayTables[0]) + "/" + names::kColumns);
  levelSelector[1] = engine::GameObject::Require(std::string(names::kPayTables[1]) + "/" + names::kColumns);
  levelSelector[2] = engine::GameObject::Require(std::string(names::kPayTables[3]) + "/" + names::kColumns);
  // Emptied first so that a repeated call does not append the same backgrounds again. The loop
  // includes kShownBackground itself, which Start shows.
  tableBackGround.clear();
  for (int i = 0; i <= static_cast<int>(kShownBackground); ++i) {
    tableBackGround.push_back(engine::GameObject::Require(names::kTableBackground + std::to_string(i) + ")"));
  }
  twinpopup = engine::GameObject::Require(names::kTotalWinBox);
  tbetpopup = engine::GameObject::Require(names::kTotalBetBox);
  cards = engine::GameObject::Require(names::kCards);
  betXButton = engine::GameObject::Require(names::kBetX);
  payoutButton = engine::GameObject::Require(names::kPayTableButton);
  levelUp = engine::GameObject::Require(names::kLevelUp);
  tournamentStack = engine::GameObject::Require(names::kTournamentStack);
  tournamentNotice = engine::GameObject::Require(names::kTournamentNotice);
  if (TournamentMachineRound::Playing() && tournamentStack != nullptr) {
    tournamentStack->SetActive(true);  // over the coin and the balance, which it hides
    // From here on SetBalanceText writes to the tournament stack, so the balance event needs no
    // separate case for tournaments.
    if (auto* amount = tournamentStack->FindChild("Amount")) balanceText = amount->GetComponent<engine::Text>();
  }
  if (auto* object = engine::GameObject::Require(names::kWinCelebration)) {
    celebration = object->GetComponent<WinCelebration>();
    // Must come after totalWinText has been looked up, or the celebration would be given an empty
    // pointer.
    if (celebration != nullptr) celebration->totalWinText = totalWinText;
  }
}

void UIManager::Start() {
  if (currentGameSetup == nullptr) return;
  const GameType game = currentGameSetup->game;
  const bool threeWay = game == GameType::ThreeWaysAction;
  if (threeWay && winResultText != nullptr) winResultText->gameObject().SetActive(false);
  // The flag keeps the listeners from being registered twice, which would run each handler twice
  // per change. The returned handles are kept because OnDisable needs them to unregister.
  if (!subscribed) {
    winListener = currentGameSetup->TotalWinAmountChanged.Add([this] { SetTotalWinText(); });
    balanceListener = currentGameSetup->BalanceAmountChanged.Add([this] { SetBalanceText(); });
    betListener = currentGameSetup->TotalBetAmountChanged.Add([this] { SetTotalBetText(); });
    subscribed = true;
  }
  // The evaluators of three games report their result through this function. Three Way Action is
  // left out: its result line is switched off above, and its stages have their own labels.
  const auto showResult = [this](const std::string& message) { SetLabel(winResultText, message); };
  for (VideoPokerGame* controller : {static_cast<VideoPokerGame*>(deuceWildGame),
                                     static_cast<VideoPokerGame*>(jacksOrBetterGame),
                                     static_cast<VideoPokerGame*>(doubleDoubleBonusGame)}) {
    if (controller != nullptr) controller->FinalEvaluator().result = showResult;
  }

  SetLabel(titleText, std::string(ToString(game)));
  SetBalanceText();
  SetLabel(betValueText, "BET:" + CommonExtensions::ToKMBT(currentGameSetup->betAmount));
  // The totals and the multiplier start from fixed texts; the event handlers and
  // SetBetMultiplierLevelText replace them later.
  SetLabel(totalBetText, "Total Bet: 0");
  SetLabel(totalWinText, "Total Win: 0");
  SetLabel(LevelText, " x1");

  // Everything is hidden first, so whatever the scene had switched on, just the current game's
  // parts are shown afterwards.
  for (engine::GameObject* table : {payoutDeuceWildGameTable, payoutJacksOrBetterGameTable,
                                    payoutDoubleDoubleBonusGameTable, payoutThreewayActionGameTable}) {
    Show(table, false);
  }
  Show(threeWayActionParentUI, false);
  Show(payoutButton, false);
  Show(betXButton, true);
  // Three Way Action swaps the multiplier button for the pay table button. Its pay table stays
  // hidden until the player asks for it, and the stage area takes its place.
  if (threeWay) {
    Show(betXButton, false);
    Show(payoutButton, true);
    Show(threeWayActionParentUI, true);
  } else {
    Show(CurrentPayTable(), true);
  }
  for (engine::GameObject* background : tableBackGround) Show(background, false);
  if (tableBackGround.size() > kShownBackground) Show(tableBackGround[kShownBackground], true);
}

// Clearing the flag makes a second call harmless and lets Start register the listeners again.
void UIManager::OnDisable() {
  if (!subscribed || currentGameSetup == nullptr) return;
  currentGameSetup->TotalWinAmountChanged.Remove(winListener);
  currentGameSetup->BalanceAmountChanged.Remove(balanceListener);
  currentGameSetup->TotalBetAmountChanged.Remove(betListener);
  subscribed = false;
}

// Gives null without a setup, so a caller that gets a controller also knows that currentGameSetup
// is set.
VideoPokerGame* UIManager::CurrentController() const {
  return currentGameSetup != nullptr ? ControllerOf(currentGameSetup->game) : nullptr;
}

// For Three Way Action this is the stage area and not the pay table, which is a page laid over the
// screen. The setup must exist before this is called.
engine::GameObject* UIManager::CurrentPayTable() const {
  switch (currentGameSetup->game) {
    case GameType::DeuceWild:
      return payoutDeuceWildGameTable;
    case GameType::JacksOrBetter:
      return payoutJacksOrBetterGameTable;
    case GameType::DoubleDoubleBonus:
      return payoutDoubleDoubleBonusGameTable;
    default:
      return threeWayActionParentUI;
  }
}

// Checks run from cheap to final: the step, then the balance, then level progress and the total
// bet, and the deal at the end. A press while CanDeal refuses does nothing, not even a click
// sound.
void UIManager::OnDealButtonClick() {
  VideoPokerGame* controller = CurrentController();
  if (controller == nullptr || !controller->CanDeal()) return;
  Click();
  if (celebration != nullptr) celebration->Stop();
  CloseCoveringPages();
  // A bet of 200 at multiplier 3 needs 600. A balance of exactly 600 is enough, since only a
  // smaller one is refused.
  const std::int64_t stake = core::coins::Multiply(currentGameSetup->betAmount, currentGameSetup->betMultiplier);
  const bool tournament = TournamentMachineRound::Playing();
  // In a tournament the player stays at the machine and sees a notice; outside one, the dialog
  // below leads to the home scene.
  if (tournament && currentGameSetup->BalanceAmount() < stake) {
    ShowTournamentNotice(kStackTooSmall);
    return;
  }
  if (currentGameSetup->BalanceAmount() < stake) {
    if (VP_GameModeLoader::instance != nullptr) {
      VP_GameModeLoader::instance->ShowDialogOkay(kNotEnoughBalance, [] {
        engine::Engine::Get().scenes().LoadScene(VP_GameModeLoader::kHomeScene);
      });
    }
    return;
  }
  if (!tournament) {  // tournament rounds count toward no level
    const std::int32_t progress = currentGameSetup->CalculateLevelPercentage();
    // Reached only once the balance has passed, so a refused deal earns no progress. The level
    // animation is handed over as a callback and not started here.
    LocalPlayer::Get().AppendProgress(progress, [this] { StartCoroutine(LevelUp()); });
  }
  // Has to precede DealCards, so that the total bet is worked out before the controller starts the
  // round.
  currentGameSetup->TotalBetCalculation();
  engine::Log::Debug(std::string(DispatchName(currentGameSetup->game)) + " Deal Button Pressed");
  controller->DealCards();
  // Switches off the wild card texts of the five slots, so that none from the last hand stays over
  // the new cards.
  if (currentGameSetup->game == GameType::DeuceWild) {
    for (int slot = 0; slot < 5; ++slot) cardUI->WildCardUIText(slot, false);
  }
}

// Covering pages are closed before the draw, because they hide the cards the player is about to
// see change.
void UIManager::OnDrawButtonClick() {
  VideoPokerGame* controller = CurrentController();
  if (controller == nullptr || !controller->CanDraw()) return;
  Click();
  CloseCoveringPages();
  controller->DrawCards();
  engine::Log::Debug(std::string(DispatchName(currentGameSetup->game)) + " Draw Button Pressed");
}

// Draw Blue exists in one game, so this goes to threeWayActionGame directly instead of through
// CurrentController.
void UIManager::OnDrawBlueButtonClick() {
  if (currentGameSetup == nullptr || currentGameSetup->game != GameType::ThreeWaysAction) return;
  if (threeWayActionGame == nullptr || !threeWayActionGame->CanDrawBlue()) return;
  Click();
  CloseCoveringPages();
  threeWayActionGame->DrawBlueCards();
  engine::Log::Debug("ThreeWayActionGame Draw blue Button Pressed");
}

// The stake may change only between rounds: the payout of a round reads the stake, so a change
// after the deal would pay a stake that was never taken.
bool UIManager::StakeControlsUsable() const {
  const VideoPokerGame* controller = CurrentController();
  // A missing controller counts as not usable. This also covers a missing setup, so the stake
  // handlers can use currentGameSetup without checking it again.
  return controller != nullptr && controller->CanDeal();
}

void UIManager::OnIncreaseBetButtonClick() {
  if (!StakeControlsUsable()) return;
  Click();
  currentGameSetup->IncreaseBetValueCalculation();
}

void UIManager::OnDecreaseBetButtonClick() {
  if (!StakeControlsUsable()) return;
  Click();
  currentGameSetup->DecreaseBetValueCalculation();
}

void UIManager::OnMaxBetButtonClick() {
  if (!StakeControlsUsable()) return;
  Click();
  currentGameSetup->MaxBetCalculation();
}

void UIManager::SetBetValueText() {
  if (currentGameSetup == nullptr) return;
  SetLabel(betValueText, "BET: " + CommonExtensions::ToKMBT(currentGameSetup->betAmount));
  engine::Log::Debug("BET :" + std::to_string(currentGameSetup->betAmount));
}

// The multiplier changes first, because both the column mark and the label read it. The click
// sound comes from OnLevelSelection; another one here would play it twice.
void UIManager::OnBetMultiplierButtonClick() {
  if (!StakeControlsUsable()) return;
  currentGameSetup->BetMultiplierLevelCalculation();
  OnLevelSelection();
  SetBetMultiplierLevelText();
}

void UIManager::OnLevelSelection() {
  Click();
  MarkMultiplierColumn();
}

// Lights the pay table column of the current multiplier. Three Way Action has no such columns and
// returns early.
void UIManager::MarkMultiplierColumn() {
  int group = -1;
  switch (currentGameSetup->game) {
    case GameType::DeuceWild:
      group = 0;
      break;
    case GameType::JacksOrBetter:
      group = 1;
      break;
    case GameType::DoubleDoubleBonus:
      group = 2;
      break;
    default:
      return;
  }
  engine::GameObject* columns = levelSelector[static_cast<std::size_t>(group)];
  if (columns == nullptr) return;
  // All columns go dark before one is lit, so the old mark cannot remain. Multipliers count from 1
  // and children from 0: multiplier 3 lights child 2.
  for (std::size_t i = 0; i < columns->childCount(); ++i) columns->GetChild(i)->SetActive(false);
  if (auto* marked = columns->GetChild(static_cast<std::size_t>(currentGameSetup->betMultiplier - 1))) {
    marked->SetActive(true);
  }
}

void UIManager::SetBetMultiplierLevelText() {
  SetLabel(LevelText, " x" + std::to_string(currentGameSetup->betMultiplier));
}

// Works as a toggle: a press while the rules are open closes them and brings the table back. Three
// Way Action has its own set of pages, handled in the second half.
void UIManager::OnRulesButtonClick() {
  Click();
  if (currentGameSetup->game != GameType::ThreeWaysAction) {
    if (Shown(rulesPages)) {
      Show(rulesPages, false);
      ButtonHelper(true);
      return;
    }
    const int page = currentGameSetup->game == GameType::DeuceWild ? 0
                     : currentGameSetup->game == GameType::JacksOrBetter ? 1
                                                                          : 2;
    // Exactly one sheet may show, so the other two are hidden in the same pass.
    for (std::size_t i = 0; i < rulesSprite.size(); ++i) Show(rulesSprite[i], static_cast<int>(i) == page);
    Show(rulesPages, true);
    ButtonHelper(false);
    return;
  }
  if (Shown(rulesPagesThreewayParent)) {
    Show(rulesPagesThreewayParent, false);
    ButtonHelper(true);
    return;
  }
  // Rules and pay table cover the same screen, so the open pay table is closed before the rules
  // appear. OnPayoutButtonClick does the reverse.
  if (Shown(payoutThreewayActionGameTable)) Show(payoutThreewayActionGameTable, false);
  Show(rulesPagesThreewayParent, true);
  ButtonHelper(false);
}

// Pages count from 0 here. A number outside the range hides every page.
void UIManager::OnRulesPagesThreeWayClick(int pageNo) {
  Click();
  for (std::size_t i = 0; i < rulesPagesThreeway.size(); ++i) Show(rulesPagesThreeway[i], static_cast<int>(i) == pageNo);
}

void UIManager::OnPayoutButtonClick() {
  Click();
  // Read before anything changes, since it decides both the page's new state and that of the table
  // behind it: if the page was open it closes and ButtonHelper(true) restores the table.
  const bool wasShown = Shown(payoutThreewayActionGameTable);
  if (!wasShown) Show(rulesPagesThreewayParent, false);
  Show(payoutThreewayActionGameTable, !wasShown);
  ButtonHelper(wasShown);
}

void UIManager::OnPayoutPagesClick(int pageNo) {
  for (std::size_t i = 0; i < payoutPages.size(); ++i) Show(payoutPages[i], static_cast<int>(i) == pageNo);
}

// Returns early when no page is open, so a normal deal or draw does not switch the table's parts
// again.
void UIManager::CloseCoveringPages() {
  if (!Shown(rulesPages) && !Shown(rulesPagesThreewayParent) && !Shown(payoutThreewayActionGameTable)) return;
  for (engine::GameObject* page : {rulesPages, rulesPagesThreewayParent, payoutThreewayActionGameTable}) Show(page, false);
  ButtonHelper(true);
}

// Hides or restores what lies under a covering page. Whoever opens a page passes false and whoever
// closes it passes true; a missed call would leave the cards hidden or showing through.
void UIManager::ButtonHelper(bool setActive) {
  Show(CurrentPayTable(), setActive);
  if (totalBetText != nullptr) totalBetText->gameObject().SetActive(setActive);
  if (totalWinText != nullptr) totalWinText->gameObject().SetActive(setActive);
  Show(twinpopup, setActive);
  Show(tbetpopup, setActive);
  Show(cards, setActive);
}

void UIManager::OnBackButtonClicked() {
  Click();
  // The platform's dialog is preferred and the loader's is the fallback. With neither, the player
  // stays at the machine.
  if (platform::GeneralFX::instance != nullptr) {
    platform::GeneralFX::instance->ShowDialog(kBackQuestion, false, [this] { ConfirmAction(); },
                                              [this] { CancelAction(); });
  } else if (VP_GameModeLoader::instance != nullptr) {
    VP_GameModeLoader::instance->ShowDialog(kBackQuestion, [this] { ConfirmAction(); }, [this] { CancelAction(); });
  }
}

// LeaveMachine runs before the balance is copied, so the loader receives the amount as it stands
// after leaving. The home scene is loaded last, once the loader and the platform have been told.
void UIManager::ConfirmAction() {
  currentGameSetup->LeaveMachine();
  if (VP_GameModeLoader* loader = VP_GameModeLoader::instance) {
    loader->balance = currentGameSetup->BalanceAmount();
    loader->PlayClip(kChoiceClip);
    loader->DestoryGameController();
  }
  platform::PlatformLinks::Get().UpdateUserSeesion();
  platform::PlatformLinks::Get().DisableBGSound();
  engine::Engine::Get().scenes().LoadScene(VP_GameModeLoader::kHomeScene);
}

void UIManager::CancelAction() { PlayLoaderClip(kChoiceClip); }

// The screen shows the worded message, while the log uses the name of the enum value.
void UIManager::SetWiningResultText(WinningHand winningHand) {
  if (winningHand == WinningHand::None) {
    SetLabel(winResultText, "Game Over!!");
    engine::Log::Debug("Game Over!!");
    return;
  }
  SetLabel(winResultText, "Congratulations! You have a " + WinningHandMessages::GetWinningHandMessage(winningHand) + " !");
  engine::Log::Debug("Congratulations! You have a " + std::string(ToString(winningHand)) + "!");
}

void UIManager::ResetWiningResultText() { SetLabel(winResultText, ""); }

// An empty text hides the notice and any other text shows it, so one call serves for both.
void UIManager::ShowTournamentNotice(const std::string& text) {
  if (tournamentNotice == nullptr) return;
  tournamentNotice->SetActive(!text.empty());
  if (auto* line = tournamentNotice->FindChild("Text")) SetLabel(line->GetComponent<engine::Text>(), text);
}

// Iterations 1, 2 and 3 pick the deal, draw and Draw Blue labels; any other number is ignored.
void UIManager::SetPayoutNames(engine::Color color, const std::string& payoutName, int iteration) {
  engine::Text* label = iteration == 1   ? fiveDealPayoutNameText
                        : iteration == 2 ? fiveDrawPayoutNameText
                        : iteration == 3 ? sevenBlueDrawPayoutNameText
                                         : nullptr;
  if (label == nullptr) return;
  label->text = payoutName;
  label->color = color;
}

// Runs as a coroutine, so play goes on while the banner is up. The level is read when the routine
// runs, not when the deal was pressed.
engine::Routine UIManager::LevelUp() {
  if (levelUp == nullptr) co_return;
  levelUp->SetActive(true);
  if (auto* holder = levelUp->GetChild(1)) {
    if (auto* label = holder->GetComponentInChildren<engine::Text>(true)) {
      label->text = "NEW LEVEL : " + std::to_string(LocalPlayer::Get().level.get());
    }
  }
  co_await engine::WaitForSeconds{kLevelUpSeconds};
  levelUp->SetActive(false);
}

void UIManager::SetTotalWinText() {
  SetLabel(totalWinText, "Total Win: " + CommonExtensions::ToKMBT(currentGameSetup->TotalWinAmount()));
}

// The amount is read from the setup at this moment, so the round's win must be in the total before
// this is called.
void UIManager::CelebrateWin(bool bigHand) {
  if (celebration != nullptr) celebration->Play(currentGameSetup->TotalWinAmount(), bigHand);
}

void UIManager::SetBalanceText() { SetLabel(balanceText, CommonExtensions::ToKMBT(currentGameSetup->BalanceAmount())); }

void UIManager::SetTotalBetText() {
  SetLabel(totalBetText, "Total Bet: " + CommonExtensions::ToKMBT(currentGameSetup->TotalBetAmount()));
}

}  // namespace videopoker
