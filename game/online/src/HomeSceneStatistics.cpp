// The statistics panel. References are found under the panel by name when it is first shown.
#include "online/HomeSceneStatistics.h"

#include <algorithm>
#include <cctype>

#include "core/Coins.h"
#include "core/CommonExtensions.h"
#include "core/DailyTasks.h"
#include "engine/Chart.h"
#include "core/GameRewards.h"
#include "core/GameVar.h"
#include "core/HubEvents.h"
#include "core/LocalPlayer.h"
#include "engine/Button.h"
#include "online/CoreWebAPI.h"
#include "online/SigninSampleScript.h"
#include "records/OtherPlayerHeader.h"
#include "platform/HubFx.h"
#include "SceneRefs.h"

namespace online {
namespace {

using core::LocalPlayer;
using engine::ComponentAt;
using detail::SetText;

// Shows the player's statistics and lets the player change name and picture in an edit box.
// Display, run on enabling and after a save, fills the texts from LocalPlayer and playerStats,
// redraws the balance chart, and starts requests for the rank and the picture. In the edit box a
// picked picture is held in AvatarIndex and a typed name in NameInput until SaveEditChanges checks
// the name and writes both to LocalPlayer. AvatarIndex is a place in the picture grid, or
// kPhotoCell for the account's photo, or kNoPicture for none.
constexpr int kPhotoCell = -2, kNoPicture = -1;

void Transparent(engine::Image* image) {
  if (!image) return;
  image->sprite.clear();
  image->color = engine::Color::Clear();
}

void Opaque(engine::Image* image, const std::string& sprite) {
  if (!image) return;
  image->sprite = sprite;
  image->color = engine::Color::White();
}

}  // namespace

void HomeSceneStatistics::Awake() {
  if (!instance) instance = this;
  auto& root = gameObject();
  Playername = ComponentAt<engine::Text>(root, "Board/Playername");
  PlayerLevel = ComponentAt<engine::Text>(root, "Board/PlayerLevel");
  PlayerBalance = ComponentAt<engine::Text>(root, "Board/PlayerBalance");
  playerrank = ComponentAt<engine::Text>(root, "Board/playerrank");
  playerlevelprogress = ComponentAt<engine::Image>(root, "Board/LevelBar/playerlevelprogress");
  playerimage = ComponentAt<engine::Image>(root, "Board/playerimage");
  TableSP = ComponentAt<engine::Text>(root, "Board/TableSP");
  HandsPlayed = ComponentAt<engine::Text>(root, "Board/HandsPlayed");
  Playerwins = ComponentAt<engine::Text>(root, "Board/Playerwins");
  Playerlose = ComponentAt<engine::Text>(root, "Board/Playerlose");
  TaskCompleteText = ComponentAt<engine::Text>(root, "Board/TaskCompleteText");
  RewardCompleteText = ComponentAt<engine::Text>(root, "Board/RewardCompleteText");
  balanceChart = ComponentAt<engine::Chart>(root, "Board/BalanceChart");
  EditBox = root.FindChild("EditBox");
  previewImage = ComponentAt<engine::Image>(root, "EditBox/Board/previewImage");
  NameInput = ComponentAt<engine::InputField>(root, "EditBox/Board/NameInput");
  PlayernameEditbox = ComponentAt<engine::Text>(root, "EditBox/Board/PlayernameEditbox");
  NameEditBtn = root.FindChild("EditBox/Board/NameEditBtn");
  ImageGridParent = root.FindChild("EditBox/Board/ImageGridParent");
  ImageSelector = root.FindChild("EditBox/Board/ImageSelector");
  DisplayStatistics();
}

void HomeSceneStatistics::OnEnable() { Display(); }

void HomeSceneStatistics::OnDisable() { isActive = false; }

void HomeSceneStatistics::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Also stores the count in playerStats.uMultiplayer, so calling it changes state and is not a
// plain read.
std::int32_t HomeSceneStatistics::GetUnlockTablesNo() {
  auto count = core::GameVar::UnlockedTableCount(LocalPlayer::Get().level);
  core::GameRewards::playerStats.uMultiplayer = count;
  return count;
}

// Adds collected rewards to those waiting in the daily tasks and in GameRewards: 4 collected, 1
// daily and 2 others give 7. An empty reward list is set up before it is counted, and with no
// GameRewards instance only the daily ones are added.
std::int64_t HomeSceneStatistics::TasksDone() {
  // The tasks whose reward was collected, and those complete and waiting to be.
  std::int64_t waiting = core::DailyTasks::CollectableCount();
  if (auto* rewards = core::GameRewards::instance) {
    if (rewards->RewardsTask.empty()) rewards->SetRewards();
    waiting += rewards->CollectableCount();
  }
  return core::GameRewards::playerStats.RewardNo + waiting;
}

void HomeSceneStatistics::DisplayStatistics() {
  const auto& stats = core::GameRewards::playerStats;
  SetText(TableSP, std::to_string(GetUnlockTablesNo()));
  SetText(PlayerBalance, "$" + core::CommonExtensions::ToMBT(LocalPlayer::Get().balance));
  // Every hand at the machines and the table is won or lost (a table push is neither and is
  // not counted), so the hands played are the two together.
  SetText(HandsPlayed, std::to_string(core::coins::Add(stats.MaxWinNo, stats.MpPlayedNo)));
  SetText(Playerwins, std::to_string(stats.MaxWinNo));
  // MpPlayedNo is shown as the losses, whatever its name suggests: 30 in MaxWinNo and 12 in
  // MpPlayedNo read as 42 hands, 30 won and 12 lost.
  SetText(Playerlose, std::to_string(stats.MpPlayedNo));
}

// Gives two points for each kept round and one for the balance now. Rounds 100 to 150 and 150 to
// 120, with 120 now, give 100, 150, 150, 120, 120. Without any rounds the line still has its one
// point.
std::vector<double> HomeSceneStatistics::BalanceOverTime(const core::RoundHistory& history, std::int64_t current) {
  std::vector<double> line;
  history.ForEachBalance([&line](std::int64_t before, std::int64_t after) {
    line.push_back(static_cast<double>(before));
    line.push_back(static_cast<double>(after));
  });
  line.push_back(static_cast<double>(current));
  return line;
}

void HomeSceneStatistics::Display() {
  isActive = true;
  gameObject().SetActive(true);
  DisplayStatistics();
  // Read only when the panel shows: two numbers of every kept round.
  if (balanceChart)
    balanceChart->series = {{"", engine::Color::Rgb(0xffd54a),
                             BalanceOverTime(core::RoundHistory::Shared(), LocalPlayer::Get().balance)}};
  StartCoroutine(CoreWebAPI::Get().OtherUserData(LocalPlayer::Get().serverID, [this] { rank(); }));
  SetText(TaskCompleteText, std::to_string(TasksDone()));
  SetText(RewardCompleteText, std::to_string(core::GameRewards::playerStats.RewardNo));
  SetText(PlayerLevel, std::to_string(LocalPlayer::Get().level.get()));
  SetText(Playername, LocalPlayer::Get().name);
  // Takes the saved picture again, which drops a pick that was not saved. SaveEditChanges
  // therefore writes AvatarIndex to LocalPlayer before it calls Display.
  AvatarIndex = LocalPlayer::Get().AvatarIndex;
  StartCoroutine(LoadProfilePicture());
}

// Runs when the OtherUserData request reports back. Without PlayerData the text keeps what it had;
// a message of 0 means no rank.
void HomeSceneStatistics::rank() {
  if (!core::GameVar::PlayerData) return;
  const auto& message = core::GameVar::PlayerData->message;
  SetText(playerrank, message == "0" ? "--" : message);
}

void HomeSceneStatistics::Hide() {
  isActive = false;
  platform::HubFx::Click();
  gameObject().SetActive(false);
}

void HomeSceneStatistics::OnButtonclick(const std::string& btnname) {
  platform::HubFx::Click();
  std::string name = btnname;
  // Lower case makes Back and BACK the same button. The unsigned char matters because std::tolower
  // is undefined for most negative values, which a plain char can hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // A statistics reset asks, and neither answer clears anything.
  if (name == "reset") platform::HubFx::Dialog("Are you sure you want to RESET STATS?", true, [] {}, [] {});
  else if (name == "back") Hide();
}

void HomeSceneStatistics::onTaskbuttonClick() {
  if (CoreWebAPI::CheckInternet()) platform::HubFx::Click();
  else platform::HubFx::Toast(platform::HubFx::kOfflineToast, 2);
}

int HomeSceneStatistics::CellCount() const {
  return ImageGridParent ? static_cast<int>(ImageGridParent->childCount()) : 0;
}

// Callers count on null for a bad index: with an empty grid, CellCount() - 1 is -1 and ends here.
engine::GameObject* HomeSceneStatistics::Cell(int index) const {
  if (index < 0 || index >= CellCount()) return nullptr;
  return ImageGridParent->GetChild(static_cast<std::size_t>(index));
}

void HomeSceneStatistics::onEditBoxDIsplay() {
  platform::HubFx::Click();
  if (EditBox) EditBox->SetActive(true);
  // Listeners are added at the first opening only; adding them each time would run onAvatarClick
  // several times for one click.
  if (!gridWired_) {
    gridWired_ = true;
    for (int i = 0; i < CellCount(); ++i) {
      auto* face = Cell(i)->GetChild(2);
      if (auto* button = face ? face->GetComponent<engine::Button>() : nullptr)
        button->AddListener([this, i] { onAvatarClick(i); });
    }
  }
  const int avatar = LocalPlayer::Get().AvatarIndex;
  // The last cell is the account's photo and the one before it is no picture. In a grid of 10, -2
  // gives cell 9, -1 gives cell 8, and 3 stays 3.
  const int cell = avatar == kPhotoCell ? CellCount() - 1 : avatar == kNoPicture ? CellCount() - 2 : avatar;
  if (auto* target = Cell(cell); target && ImageSelector) ImageSelector->SetParent(target);
  SetText(PlayernameEditbox, LocalPlayer::Get().name);
  if (NameInput) NameInput->SetTextWithoutNotify(LocalPlayer::Get().name);
}

// Reads the grid in the same way as onEditBoxDIsplay, so the two must change together. The pick
// goes to AvatarIndex and the preview, not to LocalPlayer. Signed out, a click on the photo cell
// leaves AvatarIndex alone and starts the sign-in.
void HomeSceneStatistics::onAvatarClick(int Sibligindex) {
  platform::HubFx::Click();
  if (ImageSelector) ImageSelector->SetActive(true);
  const int last = CellCount() - 1;
  if (Sibligindex == last) {
    if (LocalPlayer::Get().isLoggedIn) {
      StartCoroutine(LoadProfilePicture(LocalPlayer::Get().GmailID));
      AvatarIndex = kPhotoCell;
    } else {
      StartCoroutine(FacbookLoginInStats(last));
    }
  } else if (Sibligindex == last - 1) {
    AvatarIndex = kNoPicture;
    Transparent(previewImage);
  } else {
    AvatarIndex = Sibligindex;
    ShowAvatar(previewImage, Sibligindex);
  }
  if (auto* target = Cell(Sibligindex); target && ImageSelector) ImageSelector->SetParent(target);
}

engine::Routine HomeSceneStatistics::FacbookLoginInStats(int index) {
  platform::HubFx::SignInDialog("To use this feature you need to login with GOOGLE",
                                [] { SigninSampleScript::Get().OnSignInnew(); }, [] {});
  co_await engine::WaitForSeconds{2};
  // Without this test onAvatarClick would find the player still signed out and start this routine
  // again, opening the dialog once more.
  if (!LocalPlayer::Get().isLoggedIn) co_return;
  onAvatarClick(index);
  // Written to LocalPlayer at once, unlike the other picks, which wait for SaveEditChanges.
  LocalPlayer::Get().AvatarIndex = kPhotoCell;
}

void HomeSceneStatistics::OnNameEditClick() {
  platform::HubFx::Click();
  if (!NameInput || NameInput->gameObject().activeSelf()) return;
  if (PlayernameEditbox) PlayernameEditbox->gameObject().SetActive(false);
  if (NameEditBtn) NameEditBtn->SetActive(false);
  NameInput->gameObject().SetActive(true);
}

void HomeSceneStatistics::HideEditBox() {
  platform::HubFx::Click();
  if (EditBox) EditBox->SetActive(false);
}

void HomeSceneStatistics::SaveEditChanges() {
  platform::HubFx::Click();
  // A signed-in player keeps the account's name.
  if (LocalPlayer::Get().isLoggedIn && NameInput) NameInput->SetTextWithoutNotify(LocalPlayer::Get().name);
  const std::string input = NameInput ? NameInput->text() : std::string();
  const bool guest = !LocalPlayer::Get().isLoggedIn;
  // The name rules bind guests only, since a signed-in player's field was just reset to the
  // account's name. A refused name changes nothing in LocalPlayer and leaves the box open.
  if (guest && (input.empty() || detail::Utf8Length(input) > kMaxNameLength)) {
    platform::HubFx::Toast(kNameToast, 1.5f);
    StartCoroutine(CoreWebAPI::Get().UpdateUserSeesion());
    return;
  }
  // A guest name with a space or a line break, such as Lucky Seven, is refused as a whole and not
  // trimmed.
  if (guest && input.find_first_of(" \n\r") != std::string::npos) {
    platform::HubFx::Toast(kNameToast, 1.5f);
  } else {
    SetText(PlayernameEditbox, input);
    if (NameInput) NameInput->gameObject().SetActive(false);
    if (PlayernameEditbox) PlayernameEditbox->gameObject().SetActive(true);
    LocalPlayer::Get().name = input;
    LocalPlayer::Get().AvatarIndex = AvatarIndex;
    Display();
    core::HubEvents::Post(core::HubEvent::ProfileChanged);
    if (EditBox) EditBox->SetActive(false);
    if (NameEditBtn) NameEditBtn->SetActive(true);
    LocalPlayer::Get().SaveLocalPlayer();
  }
  StartCoroutine(CoreWebAPI::Get().UpdateUserSeesion());
}

// An index outside AvtarSprite makes the image opaque but keeps its present sprite. The photo
// value -2 ends up here when the player is signed out.
void HomeSceneStatistics::ShowAvatar(engine::Image* image, std::int32_t avatar) const {
  if (!image) return;
  image->color = engine::Color::White();
  if (avatar >= 0 && avatar < static_cast<std::int32_t>(AvtarSprite.size()))
    image->sprite = AvtarSprite[static_cast<std::size_t>(avatar)];
}

engine::Routine HomeSceneStatistics::LoadProfilePicture() {
  // levelProgress is a percentage: 45 fills 0.45 of the bar, and above 100 it stays full.
  if (playerlevelprogress) playerlevelprogress->fillAmount = std::min(1.f, LocalPlayer::Get().levelProgress / 100.f);
  const std::int32_t avatar = LocalPlayer::Get().AvatarIndex;
  if (LocalPlayer::Get().isLoggedIn && avatar == kPhotoCell) {
    std::string sprite;
    co_await CoreWebAPI::Get().DownloadPicture(LocalPlayer::Get().ProfileUrl, &sprite);
    if (sprite.empty()) co_return;
    Opaque(playerimage, sprite);
    Opaque(previewImage, sprite);
  } else if (avatar == kNoPicture) {
    Transparent(playerimage);
    Transparent(previewImage);
  } else {
    ShowAvatar(playerimage, avatar);
    ShowAvatar(previewImage, avatar);
  }
}

// Fills the preview only, for a pick not yet saved. fbID just decides whether a photo is tried at
// all; the address comes from ProfileUrl.
engine::Routine HomeSceneStatistics::LoadProfilePicture(std::string fbID) {
  if (fbID.empty() || fbID == "0") {
    Transparent(previewImage);
    co_return;
  }
  std::string sprite;
  co_await CoreWebAPI::Get().DownloadPicture(LocalPlayer::Get().ProfileUrl, &sprite);
  if (!sprite.empty()) Opaque(previewImage, sprite);
}

}  // namespace online
