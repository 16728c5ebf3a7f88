// The coach on the machine screen: the hint marks and words, and the warning before a costly draw.
#include "coachscreen/MachineCoach.h"

#include <cmath>

#include "coach/CardCodes.h"
#include "coach/HoldWords.h"
#include "coachscreen/CoachNames.h"
#include "coachscreen/CoachSettings.h"
#include "core/Coins.h"
#include "core/CommonExtensions.h"
#include "core/LocalPlayer.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/GameControllers.h"
#include "videopoker/MachineNames.h"
#include "videopoker/ThemeManager.h"
#include "videopoker/UIManager.h"
#include "videopoker/VP_GameModeLoader.h"
#include "videopoker/VideoPokerGame.h"

namespace coach {

using videopoker::GameType;

namespace {

// The panel sits on the result line: across it on the five-card machines, over the draw and Draw
// Blue labels on Three Way Action (the deal's result stays in view).
constexpr float kPanelXFiveCard = 190, kPanelWFiveCard = 1540;
// The right edge stays at 1730 in both layouts if x is the left edge: 190 + 1540 and 710 + 1020.
constexpr float kPanelXThreeWay = 710, kPanelWThreeWay = 1020;

// The machine's control click (clip 2 of the mode loader's sounds).
void Click() {
  constexpr int kControlClip = 2;
  if (videopoker::VP_GameModeLoader::instance != nullptr) videopoker::VP_GameModeLoader::instance->PlayClip(kControlClip);
}

// Hint dresses like the machine's other right-hand buttons in the player's theme, the advice
// panel like its money boxes.
void WearTheme(engine::GameObject* hint, engine::GameObject* panel) {
  engine::GameObject* object = engine::GameObject::Find(videopoker::names::kThemeManager);
  const auto* themes = object != nullptr ? object->GetComponent<videopoker::ThemeManager>() : nullptr;
  if (themes == nullptr) return;
  // The cast makes a negative selection a huge index, so the single "theme < size" tests below
  // reject values off either end of the lists and the old sprite stays.
  const auto theme = static_cast<std::size_t>(core::LocalPlayer::Get().SelectedTheme.get());
  auto dress = [theme](engine::GameObject* target, const std::vector<std::string>& sprites) {
    auto* image = target != nullptr ? target->GetComponent<engine::Image>() : nullptr;
    if (image != nullptr && theme < sprites.size()) image->sprite = sprites[theme];
  };
  dress(hint, themes->rightButtonSprites);
  dress(panel, themes->moneySlotsImages);
  auto* button = hint != nullptr ? hint->GetComponent<engine::Button>() : nullptr;
  if (button != nullptr && theme < themes->rightPressedButtonSprites.size()) {
    button->pressedSprite = themes->rightPressedButtonSprites[theme];
  }
}

void SetText(engine::GameObject* parent, const char* child, const std::string& text) {
  if (parent == nullptr) return;
  if (auto* object = parent->FindChild(child)) {
    if (auto* label = object->GetComponent<engine::Text>()) label->text = text;
  }
}

}  // namespace

// Finds every scene object by name once and keeps the pointers; a failed find leaves a null, which
// the methods below test for. HideHint comes last because it works on the marks and panel found
// here.
void MachineCoach::Start() {
  gameManager = engine::GameObject::Find(videopoker::names::kGameManager);
  if (gameManager != nullptr) setup = gameManager->GetComponent<videopoker::CurrentGameSetup>();
  if (auto* object = engine::GameObject::Find(videopoker::names::kUIManager)) {
    screen = object->GetComponent<videopoker::UIManager>();
  }
  engine::GameObject* hint = engine::GameObject::Find(names::kHint);
  if (hint != nullptr) hintButton = hint->GetComponent<engine::Button>();
  panel = engine::GameObject::Find(names::kHintPanel);
  WearTheme(hint, panel);
  warning = engine::GameObject::Find(names::kWarning);
  cards = engine::GameObject::Find(videopoker::names::kCards);
  for (int slot = 0; slot < 5; ++slot) {
    // Scene cards are numbered from 1 and slots from 0, so slot 0 looks under card 1 and slot 4
    // under card 5.
    marks[slot] = engine::GameObject::Find(std::string(videopoker::names::kCardPrefix) + std::to_string(slot + 1) + "/" +
                                           names::kHintMark);
  }
  HideHint();
}

// Looked up afresh on each call, so the result follows setup->game when the player changes
// machine. A non-null result also proves that setup is non-null, which CurrentCoach and TotalBet
// rely on without testing it.
videopoker::VideoPokerGame* MachineCoach::Controller() const {
  if (gameManager == nullptr || setup == nullptr) return nullptr;
  videopoker::GameControllers controllers;
  controllers.TakeControllersFrom(*gameManager);
  return controllers.ControllerOf(setup->game);
}

void MachineCoach::Update() {
  videopoker::VideoPokerGame* controller = Controller();
  // An open warning counts as not holding, which also disables the Hint button and delays a
  // pending hint request until the warning closes.
  const bool holding = controller != nullptr && controller->CanDraw() && (warning == nullptr || !warning->activeSelf());
  const bool dealing = controller != nullptr && controller->step() == videopoker::MachineStep::Dealing;
  // The returned pointer is dropped: the call makes sure the coach for this game and bet is built
  // before the cards can be held.
  if (dealing) CurrentCoach();
  // A key press during the deal is remembered through dealing and holding, and forgotten in any
  // other state. The key itself is read only while dealing.
  hintAsked = (hintAsked && (dealing || holding)) || (dealing && engine::Input::GetKeyDown("h"));
  if (hintButton != nullptr) hintButton->interactable = holding && CardsInView();
  if (holding && hintAsked) {
    // Cleared before the call, so one key press gives at most one hint, even if OnHintClick
    // declines because the cards are covered.
    hintAsked = false;
    OnHintClick();
  }
  // Acts on the frame where holding ends, by comparing with the previous frame. If it ended
  // because the warning opened, the hint stays, since the player may return to the same hold.
  if (wasHolding && !holding && hintShown && (warning == nullptr || !warning->activeSelf())) HideHint();
  // A page opened over the cards hides the advice with them (the marks go with their cards).
  if (hintShown && panel != nullptr) panel->SetActive(CardsInView());
  wasHolding = holding;
}

// Returns a pointer owned by the coach member, or null for an unsupported game and multiplier. A
// later call may replace the coach after a game or bet change, so don't keep the pointer across
// frames. Call it only once Controller() has returned non-null.
const VideoPokerCoach* MachineCoach::CurrentCoach() {
  const GameType game = setup->game;
  // Three Way Action is always valued at multiplier 1; TotalBet makes the same exception, and the
  // two must agree for the cost in the warning to fit the values.
  const int multiplier = game == GameType::ThreeWaysAction ? 1 : setup->betMultiplier;
  if (!VideoPokerCoach::Supports(game, multiplier)) return nullptr;
  if (coach == nullptr || coach->Game() != game || coach->Multiplier() != multiplier) {
    coach = std::make_shared<const VideoPokerCoach>(game, multiplier);
  }
  return coach.get();
}

bool MachineCoach::CardsInView() const { return cards == nullptr || cards->activeInHierarchy(); }

// Dereferences the controller and all five cards unchecked, so callers first make sure that
// CanDraw() holds. Codes stay in slot order, which lets bit n of a hold mask refer to codes[n].
std::array<int, 5> MachineCoach::DealtCodes() const {
  std::array<int, 5> codes{};
  const videopoker::VideoPokerGame* controller = Controller();
  for (int slot = 0; slot < 5; ++slot) codes[slot] = CodeOf(*controller->hand[static_cast<std::size_t>(slot)]);
  return codes;
}

// Bit n stands for slot n: holding the first and third cards gives 1 + 4 = 5. OnDrawClick uses the
// mask directly as an index.
std::uint8_t MachineCoach::HeldMask() const {
  std::uint8_t held = 0;
  const videopoker::VideoPokerGame* controller = Controller();
  for (int slot = 0; slot < 5; ++slot) {
    if (controller->holdStatus[static_cast<std::size_t>(slot)]) held |= static_cast<std::uint8_t>(1 << slot);
  }
  return held;
}

std::int64_t MachineCoach::TotalBet() const {
  const std::int64_t multiplier = setup->game == GameType::ThreeWaysAction ? 1 : setup->betMultiplier;
  return core::coins::Multiply(setup->betAmount, multiplier);
}

void MachineCoach::OnHintClick() {
  videopoker::VideoPokerGame* controller = Controller();
  // Tested again here because Update calls this method for the key as well, without going through
  // the button's interactable state.
  const bool usable = controller != nullptr && controller->CanDraw() && CardsInView();
  const VideoPokerCoach* current = usable ? CurrentCoach() : nullptr;
  if (current == nullptr) return;
  Click();
  ShowHint(current->RankedHolds(DealtCodes()));
}

// Expects the holds sorted best first: entry 0 supplies the marks and advice, entry 1 the
// comparison.
void MachineCoach::ShowHint(const HoldValues& ranked) {
  const std::array<int, 5> dealt = DealtCodes();
  for (int slot = 0; slot < 5; ++slot) {
    // The shift binds tighter than the &, so this tests one bit: a mask of 18 (binary 10010)
    // lights slots 1 and 4 and turns the others off.
    if (marks[slot] != nullptr) marks[slot]->SetActive((ranked[0].held >> slot & 1) != 0);
  }
  if (panel != nullptr) {
    const bool threeWay = setup->game == GameType::ThreeWaysAction;
    panel->transform.position.x = threeWay ? kPanelXThreeWay : kPanelXFiveCard;
    panel->transform.size.x = threeWay ? kPanelWThreeWay : kPanelWFiveCard;
    // The text follows the panel's width less 32: 1508 on five-card machines, 988 on Three Way
    // Action.
    if (auto* advice = panel->FindChild(names::kAdvice)) advice->transform.size.x = panel->transform.size.x - 32;
    SetText(panel, names::kAdvice,
            HoldAdvice(setup->game, dealt, ranked[0].held) + ": " + BeatsRunnerUp(setup->game, dealt, ranked[0], ranked[1]));
    panel->SetActive(true);
  }
  // Set even without a panel, because the marks alone still need hiding later.
  hintShown = true;
}

void MachineCoach::HideHint() {
  for (engine::GameObject* mark : marks) {
    if (mark != nullptr) mark->SetActive(false);
  }
  if (panel != nullptr) panel->SetActive(false);
  hintShown = false;
}

// Either draws at once or opens the warning and leaves the draw to OnDrawAnywayClick.
void MachineCoach::OnDrawClick() {
  videopoker::VideoPokerGame* controller = Controller();
  if (controller == nullptr || !controller->CanDraw()) return;
  // A warning speaks of the cards: they come into view first, as for the draw itself.
  if (screen != nullptr) screen->CloseCoveringPages();
  const VideoPokerCoach* current = CoachSettings::WarningsOn() ? CurrentCoach() : nullptr;
  if (current == nullptr) return Draw();
  // This list is indexed by hold mask, so the player's hold is looked up before any sorting.
  const HoldValues byHold = current->ValuesByHold(DealtCodes());
  const HoldValue& held = byHold[HeldMask()];
  // A copy is sorted because held refers into byHold, and sorting that in place would put another
  // hold behind the reference.
  HoldValues ranked = byHold;
  SortBestFirst(ranked);
  // A loss exactly equal to kNoticeableLoss already warns, as only smaller ones draw straight
  // away.
  if (ranked[0].value.ToDouble() - held.value.ToDouble() < kNoticeableLoss) return Draw();
  Click();
  ShowWarning(held, ranked[0]);
}

void MachineCoach::ShowWarning(const HoldValue& held, const HoldValue& best) {
  if (warning == nullptr) return Draw();
  const std::array<int, 5> dealt = DealtCodes();
  const GameType game = setup->game;
  auto describe = [&](const HoldValue& hold) {
    // The empty hold is worded here because HoldPhrase would call it "no card".
    const std::string phrase = hold.held == 0 ? "drawing five new cards" : HoldPhrase(game, dealt, hold.held);
    return phrase + ", returns " + ValueText(hold.value);
  };
  // Values are per coin bet, so the gap is scaled by the whole bet: 0.80 against 0.75 at a bet of
  // 1000 costs 50 coins.
  const double lost = (best.value.ToDouble() - held.value.ToDouble()) * static_cast<double>(TotalBet());
  const auto coins = static_cast<std::int64_t>(std::llround(lost));
  SetText(warning, "Board/Your Hold", "Your hold, " + describe(held));
  SetText(warning, "Board/Best Hold", "The best hold, " + describe(best));
  SetText(warning, "Board/Cost",
          "The difference costs " + core::CommonExtensions::ToKMBT(coins) + " coins a round on average at your " +
              core::CommonExtensions::ToKMBT(TotalBet()) + " bet");
  warning->SetActive(true);
}

void MachineCoach::OnDrawAnywayClick() {
  // Closed before drawing, and the hold is not compared again, so the warning can't reopen for the
  // same click.
  if (warning != nullptr) warning->SetActive(false);
  Draw();
}

void MachineCoach::OnChangeHoldClick() {
  Click();
  // The hold and any hint are left as they were; the next Update sees the hand as holding again.
  if (warning != nullptr) warning->SetActive(false);
}

// Every draw the coach lets through ends here, so the hint is cleared before the screen handles
// the draw.
void MachineCoach::Draw() {
  HideHint();
  if (screen != nullptr) screen->OnDrawButtonClick();
}

}  // namespace coach
