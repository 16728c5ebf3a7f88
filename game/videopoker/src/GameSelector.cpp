// The game and table selectors: they store the choice and load the machine.
#include "videopoker/GameSelector.h"

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/VP_GameModeLoader.h"

namespace videopoker {

// The choice travels to the machine through the preference store. A game button writes its number
// and opens the table screen; picking a table writes the stake and loads the machine scene after a
// short delay. CurrentGameSetup turns the number back into a game in its Awake, so the numbers
// passed to SelectGame must agree with GameTypeFromNumber.
void GameSelector::DeuceWildSelection() {
  selectGame = GameType::DeuceWild;
  SelectGame(0);
}
void GameSelector::JacksOrBetterSelection() {
  selectGame = GameType::JacksOrBetter;
  SelectGame(1);
}
void GameSelector::ThreeWaysActionSelection() {
  selectGame = GameType::ThreeWaysAction;
  SelectGame(2);
}
void GameSelector::DoubleDoubleBonusSelection() {
  selectGame = GameType::DoubleDoubleBonus;
  SelectGame(3);
}

void GameSelector::SelectGame(std::int32_t gameTypeIndex) {
  engine::PlayerPrefs::SetInt(CurrentGameSetup::kSelectedGameKey, gameTypeIndex);
  engine::PlayerPrefs::Save();
  if (tableSelectionScreen != nullptr) tableSelectionScreen->SetActive(true);
}

void TableSelector::Awake() {
  tableSelectionScreen = engine::GameObject::Require(kScreenName);
  // The screen stays hidden until SelectGame shows it, so a game is chosen before a table.
  if (tableSelectionScreen != nullptr) tableSelectionScreen->SetActive(false);
}

void TableSelector::SetMinBetAmount(std::int32_t amount) {
  // The stake is stored before the delayed load starts, so it is in place when the machine scene
  // comes up.
  engine::PlayerPrefs::SetInt(VP_GameModeLoader::kBetAmountKey, amount);
  engine::PlayerPrefs::Save();
  StartCoroutine(LoadMachine());
}

engine::Routine TableSelector::LoadMachine() {
  co_await engine::WaitForSeconds{kLoadDelay};
  engine::Engine::Get().scenes().LoadScene(VP_GameModeLoader::kMachineScene);
}

}  // namespace videopoker
