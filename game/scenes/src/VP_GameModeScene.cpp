// The game-choice scene of the video poker machines: the four machines, the table panel with
// its lock marks, "back" with its dialog, and the persistent mode loader "Controller" with its
// dialog and toast templates and the machine's sound list.
#include <array>
#include <string>

#include "core/CommonExtensions.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "scenes/GameKeys.h"
#include "scenes/LayoutKit.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SharedUi.h"
#include "videopoker/VP_GameModeLoader.h"

namespace scenes::vp {
namespace {

using engine::Color;
using engine::GameObject;

// Builds the scene where a player picks a video poker machine and then a table stake. The
// VP_GameModeLoader on "Controller" is created first, because the buttons on the canvas capture a
// reference to it and pass it each choice. A machine button calls OnModeSelect, a stake button
// SelectLimitPanel, and a lock BalaceChecker. As the canvas is built, Build hands the loader the
// objects it works on: balance, table panel, stake list and loading screen. The scene is
// registered by a static object at the end.
constexpr LayoutKit kit{kMachineStyle};
using videopoker::VP_GameModeLoader;

struct MachineChoice {
  const char* modeName;  // the choice's object name and the loader's mode name
  const char* caption;
  const char* picture;
  const char* blurb;
};
constexpr std::array<MachineChoice, 4> kMachines{{
    {"JacksOrBetter", "JACKS OR BETTER", "theme/Normal", "The classic: a pair of jacks pays"},
    {"DeuceWild", "DEUCES WILD", "theme/Aqua", "Every 2 is wild"},
    {"DoubleDoubleBonus", "DOUBLE DOUBLE BONUS", "theme/Jungle", "Big bonuses for four of a kind"},
    {"ThreeWayAction", "THREE WAY ACTION", "theme/Dragon", "Three paid hands and Draw Blue"},
}};
// The machine's clips by number: win, loss, control, card flip, card tap, choice.
const std::vector<std::string> kMachineSounds{"vp_win", "vp_lose", "vp_button", "vp_flip", "vp_hold", "vp_select"};

// A hidden template whose buttons have no handlers yet. OK spans x 350 to 650 and overlaps both
// YES (160 to 460) and NO (540 to 840), so a dialog shows either the pair or OK alone.
GameObject& DialogTemplate(GameObject& parent) {
  auto& dialog = PlaceCentred(parent.AddChild("PopDialog"), 0, 0, 1000, 520);
  dialog.transform.anchor = {0.5f, 0.5f};
  dialog.AddComponent<engine::Image>("panel");
  kit.AddText(dialog, "Text", 60, 60, 880, 260, "", 46, kCream);
  kit.AddButton(dialog, "YES Button", 160, 380, 300, 100, "button/green", "YES", {});
  kit.AddButton(dialog, "NO Button", 540, 380, 300, 100, "button/red", "NO", {});
  kit.AddButton(dialog, "OK Button", 350, 380, 300, 100, "button/green", "OK", {});
  dialog.SetActive(false);
  return dialog;
}

// A hidden message strip, anchored to the middle of its parent like the dialog.
GameObject& ToastTemplate(GameObject& parent) {
  auto& toast = PlaceCentred(parent.AddChild("Toast"), 0, 0, 1000, 110);
  toast.transform.anchor = {0.5f, 0.5f};
  toast.AddComponent<engine::Image>("toast");
  kit.AddText(toast, "Text", 30, 10, 940, 90, "", 38, Color::White());
  toast.SetActive(false);
  return toast;
}

void Machines(GameObject& canvas, VP_GameModeLoader& loader) {
  constexpr float kW = 400, kH = 560, kGap = 40;
  // Centres the row: four cards of 400 and three gaps of 40 take 1720, leaving 100 on each side.
  // The cards start at x 100, 540, 980 and 1420. The 4 and the 3 are written out, so adding a
  // machine to kMachines also means changing this sum.
  const float left = (1920 - 4 * kW - 3 * kGap) / 2;
  for (std::size_t i = 0; i < kMachines.size(); ++i) {
    const MachineChoice& machine = kMachines[i];
    const float x = left + (kW + kGap) * static_cast<float>(i);
    auto& choice = kit.AddButton(canvas, machine.modeName, x, 250, kW, kH, "panel", "",
                           [&loader, name = std::string(machine.modeName)] { loader.OnModeSelect(name); });
    kit.AddImage(choice, "Picture", 30, 30, kW - 60, 340, machine.picture);
    // One line each: the longer names shrink instead of wrapping, so their outlines stay on one line too.
    kit.AddText(choice, "Caption", 20, 390, kW - 40, 70, machine.caption, 34, kMachineGold).wrap = false;
    kit.AddText(choice, "Blurb", 20, 460, kW - 40, 70, machine.blurb, 28, kCream);
    kit.AddRoundToFinishMark(choice);  // shown by the loader while this machine keeps a round
  }
}

// Builds the dimmed stake chooser and returns it hidden. Build later finds "Box/Selected Game
// Mode" and "Box/Table List" by path, so renaming those objects here breaks that lookup.
GameObject& TablePanel(GameObject& canvas, VP_GameModeLoader& loader) {
  auto& panel = kit.AddImage(canvas, "Table Panel", 0, 0, 1920, 1080, "", Color::Rgb(0x000000, 0.7f));
  panel.GetComponent<engine::Image>()->raycastTarget = true;
  auto& box = kit.AddImage(panel, "Box", 360, 90, 1200, 900, "panel");
  kit.AddText(box, "Selected Game Mode", 100, 30, 1000, 90, "", 60, kMachineGold);
  // Closing goes through the same method as choosing a stake, with -1 in place of one.
  kit.AddButton(box, "Close", 1100, 20, 80, 80, "icon/close", "", [&loader] { loader.SelectLimitPanel(-1); });
  auto& list = AddGroup(box, "Table List", 100, 130, 1000, 740);
  kit.AddText(list, "Heading", 0, 0, 1000, 60, "CHOOSE YOUR TABLE", 44, kCream);
  kit.AddText(list, "Hint", 0, 60, 1000, 50, "The stake of a table is its bet per hand; your balance opens the tables", 28,
        kCream);
  for (std::size_t i = 0; i < VP_GameModeLoader::kTableStakes.size(); ++i) {
    const std::int32_t stake = VP_GameModeLoader::kTableStakes[i];
    const std::string stakeText = std::to_string(stake);
    // Entries are 88 high at a pitch of 100. Six fit into the list's height of 740: the sixth
    // starts at 630 and ends at 718.
    const float y = 130 + 100 * static_cast<float>(i);
    // Each stake gets its own group, named for example "Table 5" for a stake of 5, holding the
    // choice button and its lock.
    auto& entry = AddGroup(list, "Table " + stakeText, 150, y, 700, 88);
    auto& choice = kit.AddButton(entry, stakeText, 0, 0, 700, 88, "button/green",
                           "TABLE $" + core::CommonExtensions::ToKMBT(stake), [&loader, stake] {
                             loader.SelectLimitPanel(stake);
                           });
    choice.GetComponent<engine::Button>()->disabledSprite = "button/grey";
    // The lock has the same bounds as the choice button and is added after it, so an active lock
    // lies on top and takes the tap. The handler copies stakeText, which ends with this loop pass.
    auto& lock = kit.AddButton(entry, "Lock", 0, 0, 700, 88, "", "", [&loader, stakeText] { loader.BalaceChecker(stakeText); });
    lock.GetComponent<engine::Image>()->color = Color::Rgb(0x000000, 0.45f);
    kit.AddImage(lock, "Mark", 610, 8, 72, 72, "mark/lock");
  }
  panel.SetActive(false);
  return panel;
}

// The order matters twice: the loader must exist before the buttons that refer to it, and objects
// added later to the canvas lie over earlier ones.
void Build(engine::Scene& scene) {
  AddSharedUi(scene);
  auto& controller = scene.AddRoot("Controller");
  auto& loader = controller.AddComponent<VP_GameModeLoader>();
  // The templates are children of the controller, not of the canvas, so they stay with the loader.
  loader.PopDialog = &DialogTemplate(controller);
  loader.Toast = &ToastTemplate(controller);
  loader.Sounds = kMachineSounds;

  auto& canvas = CanvasRoot(scene);
  kit.AddImage(canvas, "Background", 0, 0, 1920, 1080, "bg/lobby");
  kit.AddText(canvas, "Heading", 460, 60, 1000, 110, "VIDEO POKER", 90, kMachineGold);
  kit.AddButton(canvas, "back", 40, 40, 110, 110, "icon/back", "", [&loader] { loader.OnModeSelect("back"); });
  auto& balanceBox = kit.AddImage(canvas, "Balance Box", 1440, 50, 440, 100, "machine/slot/Normal");
  kit.AddImage(balanceBox, "Coin", 20, 20, 60, 60, "icon/coins");
  loader.Balance = &kit.AddText(balanceBox, "Balance", 90, 10, 330, 80, "", 52, kMachineGold).gameObject();
  // Has the same 440 by 100 bounds as the balance box and is added last, so it covers the coin and
  // the balance when shown.
  loader.tournamentStack = &kit.AddTournamentPlate(balanceBox, "Tournament Stack", 0, 0, 440, 100);
  Machines(canvas, loader);
  kit.AddText(canvas, "Footer", 460, 880, 1000, 60, "Choose a machine, then a table", 34, kCream);
  GameChoiceKeys(scene);

  auto& panel = TablePanel(canvas, loader);
  loader.SelectPanel = &panel;
  loader.SelectedGameMode = panel.FindChild("Box/Selected Game Mode");
  loader.tableList = panel.FindChild("Box/Table List");
  // Added last so that it covers the whole canvas, the table panel included. Build leaves it
  // active.
  auto& loading = kit.AddImage(canvas, "Loading Screen", 0, 0, 1920, 1080, "bg/splash");
  kit.AddText(loading, "Text", 460, 800, 1000, 100, "Loading...", 60, kCream);
  loader.loadingScreen = &loading;
}

}  // namespace

// Its constructor runs during static initialisation and registers Build. The name has to equal the
// one passed to LoadScene, as in OpenTournamentRoundGame.
static SceneRegistrar registrar{2, "VP_GameModeScene", &Build};

}  // namespace scenes::vp
