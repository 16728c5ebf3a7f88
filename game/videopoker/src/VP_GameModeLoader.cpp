// Choosing a machine and a table, loading the machine scene, and its clips, dialogs and toasts.
#include "videopoker/VP_GameModeLoader.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/CommonExtensions.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "core/TournamentDesk.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "platform/GeneralFX.h"
#include "platform/ModalBackdrop.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/KeptMachineRound.h"
#include "videopoker/TournamentMachineRound.h"

namespace videopoker {

using core::LocalPlayer;

namespace {
// Takes the player from the list of machines to a loaded machine scene. OnModeSelect turns a mode
// name into a number kept in the preferences, SelectLimitPanel stores the table beside it, and a
// short coroutine then loads the scene. A kept round skips the table panel, and a choice set
// before Start follows the same path without a click. PlayableAmount decides whether the balance
// or the tournament stack is displayed and measured against the table stakes. Clips need the audio
// sources that Start builds, so nothing sounds before it has run.
constexpr int kChoiceClip = 5;
// The position in this array is the game number written to the preferences, so "JacksOrBetter" is
// stored as 1 and reordering would change what a stored number means. The names also serve as
// scene paths: Start looks up "JacksOrBetter/KeptRound".
constexpr std::array<const char*, 4> kModeNames{"DeuceWild", "JacksOrBetter", "ThreeWayAction", "DoubleDoubleBonus"};

// Accepts a null object or one without a Text, so callers can pass the result of a child lookup
// straight in.
void SetText(engine::GameObject* object, const std::string& text) {
  if (object == nullptr) return;
  if (auto* label = object->GetComponent<engine::Text>()) label->text = text;
}

// The canvas that dialogs go on: the shared effects' active canvas, else the active scene's root
// named "Canvas".
engine::GameObject* ActiveCanvas() {
  if (platform::GeneralFX::instance != nullptr) return &platform::GeneralFX::instance->ActiveCanvasTransform();
  auto* scene = engine::Engine::Get().scenes().ActiveScene();
  if (scene == nullptr) return nullptr;
  for (const auto& root : scene->roots()) {
    if (root->name() == "Canvas") return root.get();
  }
  // With no root of that name the first root serves, and an empty scene gives null, which callers
  // must handle.
  return scene->roots().empty() ? nullptr : scene->roots().front().get();
}
}  // namespace

// The match is exact and case-sensitive; a name outside the list gives -1.
std::int32_t VP_GameModeLoader::GameNumberOf(const std::string& modename) {
  for (std::size_t i = 0; i < kModeNames.size(); ++i) {
    if (modename == kModeNames[i]) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void VP_GameModeLoader::Awake() {
  instance = this;
  Controller = &gameObject();
  // The object outlives the scene loads it starts, so it can still show dialogs and play clips in
  // the next scene.
  engine::GameObject::DontDestroyOnLoad(Controller);
  balance = LocalPlayer::Get().balance;
}

void VP_GameModeLoader::Start() {
  engine::Engine::Get().application().keepScreenAwake = true;
  // Emptied first so that an index into sourceList stays the same as the index into Sounds, which
  // PlayClip depends on.
  sourceList.clear();
  for (const std::string& clip : Sounds) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.clip = clip;
    sourceList.push_back(&source);
  }
  if (loadingScreen) loadingScreen->SetActive(false);
  ShowBalance();
  ApplyTableLocks();
  // Each game's mark shows whether a round waits on the device; in a tournament all marks are
  // hidden, as those rounds cannot be taken up then.
  const bool tournament = TournamentMachineRound::Playing();
  for (std::size_t i = 0; i < kModeNames.size(); ++i)
    if (auto* mark = engine::GameObject::Require(std::string(kModeNames[i]) + "/KeptRound"))
      mark->SetActive(!tournament && KeptMachineRound::Has(GameTypeFromNumber(static_cast<std::int32_t>(i))));
  // The exchange empties the choice, so it is acted on once. This comes after the sources are
  // built because SelectLimitPanel plays a clip.
  if (const auto choice = std::exchange(choiceOnStart, std::nullopt)) {
    // SelectLimitPanel stores just the table, so the game has to be set before it; the save inside
    // that call covers both values.
    engine::PlayerPrefs::SetInt(CurrentGameSetup::kSelectedGameKey, static_cast<std::int32_t>(choice->game));
    SelectLimitPanel(choice->table);
  }
}

void VP_GameModeLoader::ChooseOnStart(GameType game, std::int32_t table) { choiceOnStart = Choice{game, table}; }

// The one source for what the player can stake. A negative tournament stack counts as 0.
std::int64_t VP_GameModeLoader::PlayableAmount() {
  if (TournamentMachineRound::Playing()) return std::max<std::int64_t>(0, core::TournamentDesk::Stack());
  return LocalPlayer::Get().balance;
}

void VP_GameModeLoader::Update() {
  balance = LocalPlayer::Get().balance;
  ShowBalance();
}

void VP_GameModeLoader::OnDestroy() {
  // Cleared only while it still points here, so destroying an older loader does not wipe out a
  // newer one that has taken its place.
  if (instance == this) instance = nullptr;
}

// In a tournament the stack goes on its own plate and the Balance label is left untouched;
// otherwise the plate is hidden and the label gets the amount.
void VP_GameModeLoader::ShowBalance() {
  const bool tournament = TournamentMachineRound::Playing();
  const std::string amount = "$" + core::CommonExtensions::ToBT(PlayableAmount());
  if (engine::GameObject* plate = tournamentStack.get()) {
    plate->SetActive(tournament);
    if (tournament) SetText(plate->FindChild("Amount"), amount);
  }
  if (!tournament) SetText(Balance.get(), amount);
}

void VP_GameModeLoader::ApplyTableLocks() {
  engine::GameObject* list = tableList.get();
  if (list == nullptr) return;
  for (std::size_t i = 0; i < kTableStakes.size(); ++i) {
    // Table entries follow kFirstTablePosition other children. In each, child 0 carries the button
    // and child 1 is shown while the table is locked.
    engine::GameObject* entry = list->GetChild(kFirstTablePosition + i);
    if (entry == nullptr || entry->childCount() < 2) continue;
    // An amount equal to the stake opens the table.
    const bool locked = PlayableAmount() < kTableStakes[i];
    if (locked) {
      if (auto* choice = entry->GetChild(0)->GetComponent<engine::Button>()) choice->interactable = false;
    }
    entry->GetChild(1)->SetActive(locked);
  }
}

void VP_GameModeLoader::OnModeSelect(const std::string& modename) {
  PlayClip(kChoiceClip);
  // "back" is no game name, so it is caught before the lookup.
  if (modename == "back") {
    ShowDialog(
        "Go to Main Menu?",
        [this] {
          // The profile is saved before the home scene starts to load.
          LocalPlayer::Get().SaveLocalPlayer();
          if (loadingScreen) loadingScreen->SetActive(true);
          engine::Engine::Get().scenes().LoadSceneAsync(kHomeScene);
        },
        [] {});
    return;
  }
  const std::int32_t number = GameNumberOf(modename);
  if (number >= 0) {
    core::GameVar::LogAnalyticsEvent(modename);
    core::GameVar::LogAnalyticsEvent("VP_" + modename);
    engine::PlayerPrefs::SetInt(CurrentGameSetup::kSelectedGameKey, number);
    engine::PlayerPrefs::Save();
    engine::Log::Debug("modeofgame" + modename);
    // A kept round is finished at its own table and stake: no table to choose. A tournament
    // round is never kept on the device, whose kept rounds wait for the end of the mode.
    const auto kept = TournamentMachineRound::Playing() ? std::nullopt : KeptMachineRound::Read(GameTypeFromNumber(number));
    if (kept) {
      // Goes through the same call as a click on a table, so the kept table is stored and the
      // scene loads without the panel.
      SelectLimitPanel(static_cast<std::int32_t>(kept->table));
      return;
    }
  }
  SetText(SelectedGameMode.get(), modename);
  if (SelectPanel) SelectPanel->SetActive(true);
}

void VP_GameModeLoader::SelectLimitPanel(std::int32_t limit) {
  engine::PlayerPrefs::SetInt(kBetAmountKey, limit);
  engine::PlayerPrefs::Save();
  table = limit;
  PlayClip(kChoiceClip);
  // -1 means the panel was closed without a table: no scene is loaded and maxlimit keeps its
  // earlier value.
  if (limit == -1) {
    if (SelectPanel) SelectPanel->SetActive(false);
    return;
  }
  maxlimit = limit;
  StartCoroutine(LoadMachineAfterDelay());
}

// The game and table are already saved when the wait begins, so the machine scene can read them
// however it comes to be loaded.
engine::Routine VP_GameModeLoader::LoadMachineAfterDelay() {
  co_await engine::WaitForSeconds{0.5f};
  if (SelectPanel) SelectPanel->SetActive(false);
  engine::Engine::Get().scenes().LoadScene(kMachineScene);
}

void VP_GameModeLoader::BalaceChecker(const std::string& tableAmount) {
  std::int64_t stake = 0;
  const auto [end, error] = std::from_chars(tableAmount.data(), tableAmount.data() + tableAmount.size(), stake);
  // The whole text has to be a number: "500" passes, while "1,000" stops at the comma and is
  // ignored, as is empty text.
  if (error != std::errc{} || end != tableAmount.data() + tableAmount.size()) return;
  const std::int64_t playable = PlayableAmount();
  if (playable >= stake) return;
  // The toast names the shortfall: 300 playable against a stake of 500 gives 200.
  ShowToast("this  " + std::to_string(stake - playable) + "  much " +
                (TournamentMachineRound::Playing() ? "tournament stack" : "balance") + " you need to unlock this table",
            SelectPanel.get(), 3.f);
}

void VP_GameModeLoader::PlayClip(int clipIndex) {
  engine::Log::Debug(std::string(" sound test ") + (LocalPlayer::Get().isSoundEnabled ? "True" : "False"));
  if (!LocalPlayer::Get().isSoundEnabled) return;
  // Also covers calls made before Start, when the list is still empty.
  if (clipIndex < 0 || static_cast<std::size_t>(clipIndex) >= sourceList.size()) return;
  sourceList[static_cast<std::size_t>(clipIndex)]->Play();
}

// Returns null when the message is empty or when the dialog to copy or a canvas is lacking;
// callers then stop without wiring anything.
engine::GameObject* VP_GameModeLoader::MakeDialog(const std::string& message) {
  engine::GameObject* canvas = ActiveCanvas();
  if (message.empty() || PopDialog == nullptr || canvas == nullptr) return nullptr;
  engine::GameObject& dialog = platform::ModalBackdrop::ShowCopy(*PopDialog, canvas);
  dialog.transform.anchor = {0.5f, 0.5f};
  dialog.transform.position = {0, 0};
  SetText(dialog.FindChild("Text"), message);
  return &dialog;
}

void VP_GameModeLoader::WireAnswer(engine::GameObject& dialog, const char* name, std::function<void()> action) {
  engine::GameObject* object = dialog.FindChild(name);
  auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
  if (button == nullptr) return;
  object->SetActive(true);
  // Drops listeners the copied button may already carry, so one click gives one answer.
  button->RemoveAllListeners();
  engine::GameObject* self = &dialog;
  button->AddListener([this, self, action = std::move(action)] {
    // The dialog is told to go before the action runs, so an action may open another dialog. An
    // empty action just closes this one, without a clip.
    engine::GameObject::Destroy(self);
    if (action) {
      PlayClip(kChoiceClip);
      action();
    }
  });
}

void VP_GameModeLoader::ShowDialog(const std::string& message, std::function<void()> onYesClicked,
                                   std::function<void()> onNoClicked) {
  engine::GameObject* dialog = MakeDialog(message);
  if (dialog == nullptr) return;
  // The same dialog object carries all three buttons; the one that does not belong to this
  // question is hidden.
  if (auto* ok = dialog->FindChild("OK Button")) ok->SetActive(false);
  WireAnswer(*dialog, "YES Button", std::move(onYesClicked));
  WireAnswer(*dialog, "NO Button", std::move(onNoClicked));
}

void VP_GameModeLoader::ShowDialogOkay(const std::string& message, std::function<void()> onOkClicked) {
  engine::GameObject* dialog = MakeDialog(message);
  if (dialog == nullptr) return;
  if (auto* yes = dialog->FindChild("YES Button")) yes->SetActive(false);
  if (auto* no = dialog->FindChild("NO Button")) no->SetActive(false);
  WireAnswer(*dialog, "OK Button", std::move(onOkClicked));
}

void VP_GameModeLoader::ShowToast(const std::string& message, engine::GameObject* transform, float duration) {
  if (message.empty() || Toast == nullptr) return;
  // Without a parent from the caller the toast goes on the active canvas.
  if (transform == nullptr) transform = ActiveCanvas();
  if (transform == nullptr) return;
  engine::GameObject& toast = engine::GameObject::Instantiate(*Toast, transform);
  toast.transform.position = {0, 0};
  toast.transform.scale = {1, 1};
  toast.SetActive(true);
  SetText(toast.GetChild(0), message);
  // Destruction is scheduled for when the duration has passed, so the caller has nothing to clean
  // up.
  engine::GameObject::Destroy(&toast, duration);
}

// The loader survives scene changes, so it has to be removed explicitly.
void VP_GameModeLoader::DestoryGameController() { engine::GameObject::Destroy(&gameObject()); }

}  // namespace videopoker
