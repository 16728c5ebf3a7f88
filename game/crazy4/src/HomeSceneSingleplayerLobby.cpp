// Table lock states and joining a table.
#include "crazy4/HomeSceneSingleplayerLobby.h"

#include "StackPlate.h"
#include "TableFx.h"
#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "core/TournamentDesk.h"
#include "crazy4/TableRound.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace crazy4 {
namespace {

// Lists the tables of the lobby, gives each a locked or open look by the player's level, and
// starts the game scene for the one chosen. Display() shows the panel and then works out the looks
// anew, so a level gained in between counts. JoinRoom() tests the level again for itself and
// passes the choice to the game scene through joinedRoomIndex. A room's position in the container
// is also its index in unlockLevels and in both sprite lists.
void SetSprite(engine::GameObject* object, const std::string& sprite) {
  if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

const std::string& Entry(const std::vector<std::string>& list, std::size_t index) {
  static const std::string none;
  return index < list.size() ? list[index] : none;
}

}  // namespace

void HomeSceneSingleplayerLobby::Display() {
  isActive = true;
  if (panel) panel->SetActive(true);
  ShowStackPlate(stackPlate, core::TournamentDesk::Playing(), core::TournamentDesk::Stack());
  checkAndSetTAblelock();
}

void HomeSceneSingleplayerLobby::Hide() {
  isActive = false;
  core::TournamentDesk::SetPlaying(false);  // closed, it leaves the player at the hub
  if (panel) panel->SetActive(false);
}

void HomeSceneSingleplayerLobby::checkAndSetTAblelock() {
  const std::int64_t level = core::LocalPlayer::Get().level;
  // Stops at the shorter of the two lists, so a room without a level, or a level without a room,
  // is passed over.
  for (std::size_t i = 0; RoomContainer && i < RoomContainer->childCount() && i < unlockLevels.size(); ++i) {
    engine::GameObject* room = RoomContainer->GetChild(i);
    auto* label = room->childCount() > 0 ? room->GetChild(0)->GetComponent<engine::Text>() : nullptr;
    engine::GameObject* button = room->childCount() > 1 ? room->GetChild(1) : nullptr;
    if (level < unlockLevels[i]) {
      SetSprite(room, Entry(TableLockSprites, i));
      SetSprite(button, PlayBtn[1]);
      if (label) label->text = "UNLOCK AT LEVEL " + std::to_string(unlockLevels[i]);
    } else {
      SetSprite(room, Entry(TableUnlockSprites, i));
      // A tournament table does not take up the device's kept round, so none is announced while
      // one is on.
      const bool kept = !core::TournamentDesk::Playing() && TableRound::HasKeptRound(static_cast<int>(i));
      if (label) label->text = kept ? "ROUND TO FINISH" : "";
      SetSprite(button, PlayBtn[0]);
      // Each open room overwrites this: with levels 1, 5 and 10, a player at level 6 ends with 2.
      // If no room is open, the earlier value stays.
      core::LocalPlayer::Get().TableSPUnlockNO = static_cast<std::int64_t>(i) + 1;
    }
  }
}

void HomeSceneSingleplayerLobby::JoinRoom(int roomIndex) {
  fx::PlayClip("popup");
  if (roomIndex < 0 || static_cast<std::size_t>(roomIndex) >= unlockLevels.size()) return;
  const std::int32_t unlockAt = unlockLevels[static_cast<std::size_t>(roomIndex)];
  if (core::LocalPlayer::Get().level < unlockAt) {
    fx::ShowToast("This table unlocks at level " + std::to_string(unlockAt), 2);
    return;
  }
  core::GameVar::joinedRoomIndex = roomIndex;
  core::GameRewards::Rewardprevious.Roomindex.insert(roomIndex);
  fx::StopClip("lobby_sound");
  engine::Engine::Get().scenes().LoadScene("VP_GameScene");
}

}  // namespace crazy4
