// The statistics panel: the player's own card (name, level and bar, balance, weekly rank from
// the server, picture, lifetime statistics) with the edit box for the display name and the
// picture, and a chart of the balance over time (the balance around each recorded round, the
// credits between rounds showing as steps). Shown by the hub; showing it fills it (OnEnable
// runs Display).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/RoundHistory.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace engine {
class Chart;
}  // namespace engine

namespace online {

class HomeSceneStatistics : public engine::BehaviourOf<HomeSceneStatistics> {
 public:
  static inline HomeSceneStatistics* instance = nullptr;
  static constexpr const char* kNameToast = "Name must be between 1-10 characters and no spaces";
  static constexpr std::size_t kMaxNameLength = 10;

  bool isActive = false;
  engine::Text *Playername = nullptr, *PlayerLevel = nullptr, *PlayerBalance = nullptr, *playerrank = nullptr;
  engine::Image* playerlevelprogress = nullptr;
  engine::Image *playerimage = nullptr, *previewImage = nullptr;
  engine::Text *TableSP = nullptr, *HandsPlayed = nullptr, *Playerwins = nullptr, *Playerlose = nullptr,
               *TaskCompleteText = nullptr, *RewardCompleteText = nullptr;
  engine::Chart* balanceChart = nullptr;  // "Board/BalanceChart"
  engine::GameObject* EditBox = nullptr;
  engine::InputField* NameInput = nullptr;
  engine::Text* PlayernameEditbox = nullptr;
  engine::GameObject* NameEditBtn = nullptr;
  engine::GameObject* ImageGridParent = nullptr;
  engine::GameObject* ImageSelector = nullptr;
  std::vector<std::string> AvtarSprite{"avatar/0", "avatar/1", "avatar/2", "avatar/3", "avatar/4"};
  std::int32_t AvatarIndex = 0;

  const char* TypeName() const override { return "HomeSceneStatistics"; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void DisplayStatistics();
  // The balance before and after each kept round, oldest first, then `current`: a credit between
  // two rounds (a bonus, the wheel, a video) shows as the step from one round's balance after to
  // the next one's before.
  static std::vector<double> BalanceOverTime(const core::RoundHistory& history, std::int64_t current);
  void Display();
  void Hide();
  void rank();
  void onTaskbuttonClick();
  std::int32_t GetUnlockTablesNo();
  // Tasks done: the rewards collected and the tasks complete and waiting to be collected.
  static std::int64_t TasksDone();
  void onEditBoxDIsplay();
  void HideEditBox();
  void OnNameEditClick();
  void SaveEditChanges();
  void OnButtonclick(const std::string& btnname);
  void onAvatarClick(int Sibligindex);
  engine::Routine FacbookLoginInStats(int index);
  engine::Routine LoadProfilePicture();
  engine::Routine LoadProfilePicture(std::string fbID);

 private:
  int CellCount() const;
  engine::GameObject* Cell(int index) const;
  void ShowAvatar(engine::Image* image, std::int32_t avatar) const;
  bool gridWired_ = false;
};

}  // namespace online
