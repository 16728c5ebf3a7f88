// The scenes the tournament mode opens, named here where the layouts know every game.
#include "scenes/TournamentGames.h"

#include "core/GameVar.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "online/HomeSceneRank.h"
#include "rules/RoundRules.h"
#include "scenes/TableLobbyLayout.h"
#include "videopoker/TournamentMachineRound.h"
#include "videopoker/VP_GameModeLoader.h"

namespace scenes {

namespace {
// Routes the tournament mode to its games: a round goes straight to a machine or table scene,
// while the two other functions open the machine choice or the table lobby.
constexpr const char* kMachineChoiceScene = "VP_GameModeScene";
constexpr const char* kTableScene = "VP_GameScene";
}  // namespace

// A name MachineNamed does not know is taken as the table game. In both branches the choice is
// stored before LoadScene, so it is in place when the new scene starts.
void OpenTournamentRoundGame(const online::TournamentRoundAnswer& open) {
  if (const auto game = rules::MachineNamed(open.game)) {
    const auto table = videopoker::TournamentMachineRound::TableFor(open.stake);
    videopoker::VP_GameModeLoader::ChooseOnStart(*game, static_cast<std::int32_t>(table));
    engine::Engine::Get().scenes().LoadScene(kMachineChoiceScene);
    return;
  }
  core::GameVar::joinedRoomIndex = open.table;
  engine::Engine::Get().scenes().LoadScene(kTableScene);
}

void OpenTournamentMachines() { engine::Engine::Get().scenes().LoadScene(kMachineChoiceScene); }

// Each panel is closed only if found; the lobby is asked to open either way.
void OpenTournamentTables() {
  if (auto* holder = engine::GameObject::Require("RankPanel"))
    if (auto* rank = holder->GetComponent<online::HomeSceneRank>()) rank->Hide();
  if (auto* leaderboard = engine::GameObject::Require("leaderBoardPanel")) leaderboard->SetActive(false);
  ShowTableLobby();
}

}  // namespace scenes
