// Card flips, lit pay-table rows, coin bursts and the result pop-up of the machine.
#include "videopoker/AnimationManager.h"

#include <string>

#include "videopoker/CardUI.h"
#include "videopoker/MachineNames.h"
#include "videopoker/PayTableRows.h"
#include "videopoker/VP_GameModeLoader.h"

namespace videopoker {

namespace {
// The number goes to the loader's PlayClip, so it has to match the flip sound's place in the
// loader's numbered clips.
constexpr int kFlipClip = 3;

// Gives null both when the object is missing and when it has no particle component, so callers
// test just the pointer.
engine::Particles* ParticlesNamed(const std::string& name) {
  auto* object = engine::GameObject::Require(name);
  return object != nullptr ? object->GetComponent<engine::Particles>() : nullptr;
}

// The table's name leads the path because the pay tables use the same child name for their
// highlights.
engine::GameObject* HighlightsOf(const char* table) {
  return engine::GameObject::Require(std::string(table) + "/" + names::kHighlights);
}
}  // namespace

// Looks the scene objects up by name once and keeps what it finds, null included; the methods
// below test each pointer before use, so a missing object only drops its own effect.
void AnimationManager::Awake() {
  if (auto* cards = engine::GameObject::Require(names::kCards)) cardAnimator = cards->GetComponent<engine::Animation>();
  cardUI = gameObject().GetComponent<CardUI>();
  // The array position is also the number at the end of the object's name, and CoinEffectFor
  // returns these positions.
  for (std::size_t i = 0; i < coinParticles.size(); ++i) {
    coinParticles[i] = ParticlesNamed(names::kCoins + std::to_string(i));
  }
  for (std::size_t i = 0; i < coinParticlesThreeways.size(); ++i) {
    coinParticlesThreeways[i] = ParticlesNamed(names::kStageCoins + std::to_string(i));
  }
  // Entry 2 of kPayTables is not used here: Three Way Action takes its highlights per stage from
  // kStageTables in the loop below.
  tableHighlight_DeuceWild = HighlightsOf(names::kPayTables[0]);
  tableHighlight_JackOrBetter = HighlightsOf(names::kPayTables[1]);
  tableHighlight_DoubleDoubleBonus = HighlightsOf(names::kPayTables[3]);
  for (std::size_t i = 0; i < tableHighlight_ThreeWayAction.size(); ++i) {
    tableHighlight_ThreeWayAction[i] = engine::GameObject::Require(std::string(names::kStageTables[i]) + "/" + names::kStageLight);
    stageRowHighlights[i] = HighlightsOf(names::kStageTables[i]);
  }
  popup = engine::GameObject::Require(names::kPopup);
}

// Slots run 0 to 6 and the clips are named from one, so slot 0 plays "C1" and slot 6 "C7". A slot
// outside that range ends at once, without sound or pause.
engine::Routine AnimationManager::CardFlip(int cardNo) {
  if (cardNo < 0 || cardNo > 6) co_return;
  if (cardAnimator != nullptr) cardAnimator->Play("C" + std::to_string(cardNo + 1));
  if (VP_GameModeLoader::instance != nullptr) VP_GameModeLoader::instance->PlayClip(kFlipClip);
  // The wait does not depend on the animator or the loader, so a deal keeps its rhythm even when
  // either is absent.
  co_await engine::WaitForSeconds{kFlipSeconds};
}

// Only switches a row on and leaves the others as they are, so an earlier hand's row stays lit
// until Reset runs. A hand without a row lights nothing.
void AnimationManager::Light(engine::GameObject* highlight, std::optional<int> row) {
  if (highlight == nullptr || !row) return;
  if (auto* child = highlight->GetChild(static_cast<std::size_t>(*row))) child->SetActive(true);
}

void AnimationManager::Reset(engine::GameObject* highlight) {
  if (highlight == nullptr) return;
  for (std::size_t i = 0; i < highlight->childCount(); ++i) highlight->GetChild(i)->SetActive(false);
}

void AnimationManager::TableHighlightJackOrBetterSet(WinningHand winningHand) {
  Light(tableHighlight_JackOrBetter, paytablerows::RowOf(GameType::JacksOrBetter, winningHand));
}
void AnimationManager::TableHighlightDeuceWildSet(WinningHand winningHand) {
  Light(tableHighlight_DeuceWild, paytablerows::RowOf(GameType::DeuceWild, winningHand));
}
void AnimationManager::TableHighlightDoubleDoubleBonusSet(WinningHand winningHand) {
  Light(tableHighlight_DoubleDoubleBonus, paytablerows::RowOf(GameType::DoubleDoubleBonus, winningHand));
}
void AnimationManager::TableHighlightJackOrBetterReset() { Reset(tableHighlight_JackOrBetter); }
void AnimationManager::TableHighlightDeuceWildReset() { Reset(tableHighlight_DeuceWild); }
void AnimationManager::TableHighlightDoubleDoubleBonusReset() { Reset(tableHighlight_DoubleDoubleBonus); }

// Lights the one stage whose index equals tableNo and turns the others off; a number matching no
// stage, such as -1, turns them all off.
void AnimationManager::TableHighlightThreeWayActionSet(int tableNo) {
  for (std::size_t i = 0; i < tableHighlight_ThreeWayAction.size(); ++i) {
    if (tableHighlight_ThreeWayAction[i] != nullptr) {
      tableHighlight_ThreeWayAction[i]->SetActive(static_cast<int>(i) == tableNo);
    }
  }
}

void AnimationManager::TableHighlightThreeWayActionRowSet(int tableNo, WinningHand winningHand) {
  // The check must come before the cast, since a negative number would become a huge array index.
  if (tableNo < 0 || tableNo > 2) return;
  Light(stageRowHighlights[static_cast<std::size_t>(tableNo)], paytablerows::StageRowOf(tableNo, winningHand));
}

void AnimationManager::TableHighlightThreeWayActionRowsReset() {
  for (engine::GameObject* rows : stageRowHighlights) Reset(rows);
}

// Returns a position in coinParticles, or -1 for no burst. Several hands share a burst, and a hand
// without a case of its own gets 0.
int AnimationManager::CoinEffectFor(WinningHand winningHand) {
  switch (winningHand) {
    case WinningHand::None:
      return -1;
    case WinningHand::RoyalFlush:
    case WinningHand::FourOfAKind:
    case WinningHand::ThreeOfAKind:
      return 5;
    case WinningHand::StraightFlush:
      return 3;
    case WinningHand::FullHouse:
      return 4;
    case WinningHand::Flush:
      return 1;
    case WinningHand::Straight:
      return 2;
    default:
      return 0;
  }
}

// A straight flush, for example, gives effect 3 and plays coinParticles[3]; None gives -1 and
// stops before the array is indexed.
void AnimationManager::DisplayCoinParticles(WinningHand winningHand) {
  const int effect = CoinEffectFor(winningHand);
  if (effect < 0) return;
  if (auto* particles = coinParticles[static_cast<std::size_t>(effect)]) particles->Play();
}

// Here the number is a Three Way Action stage, 0 to 2, not a hand: the burst depends on the stage
// alone, and the caller decides whether the hand earned it.
void AnimationManager::DisplayCoinParticles(int iteration) {
  if (iteration < 0 || iteration > 2) return;
  if (auto* particles = coinParticlesThreeways[static_cast<std::size_t>(iteration)]) particles->Play();
}

void AnimationManager::setPopup(bool isPopup) {
  if (popup != nullptr) popup->SetActive(isPopup);
}

}  // namespace videopoker
