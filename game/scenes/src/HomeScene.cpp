// Layout of the hub: the header, the two ways to play, the row of feature buttons, and every
// panel the hub opens (hidden until then). Controllers find these objects by name.
#include <array>
#include <cmath>
#include <string>

#include "coachscreen/CoachSwitch.h"
#include "core/PictureSprites.h"
#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "home/HomeSceneBouns.h"
#include "home/HomeSceneDailyTasks.h"
#include "home/HomeSceneRewards.h"
#include "home/HomeSceneRules.h"
#include "home/HomeSceneSettings.h"
#include "home/HomeSceneUIHandler.h"
#include "home/HubBadges.h"
#include "home/HubBalance.h"
#include "home/RatingPop.h"
#include "home/RewardBar.h"
#include "home/SpinWheelAnimation.h"
#include "home/ThemeShopManager.h"
#include "home/UprightWheelLabels.h"
#include "home/UsableWhile.h"
#include "platform/GeneralFX.h"
#include "scenes/HistoryLayout.h"
#include "scenes/LayoutKit.h"
#include "scenes/OnlineScreens.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SharedUi.h"
#include "scenes/TableLobbyLayout.h"
#include "scenes/TapOn.h"
#include "scenes/VP_PayTableLayout.h"
#include "videopoker/MachineNames.h"
#include "videopoker/PayTableRows.h"
#include "videopoker/RoundSpeedSwitch.h"

namespace scenes {
namespace {

// BuildHomeScene runs the builders below in turn. Most make a full-screen holder that carries the
// controller, a modal inside it and the named children. Buttons keep names, not pointers, and look
// their controller up when tapped, which is why they can be created before it. A changed object
// name therefore breaks a tap or a lookup without any compile error.
constexpr LayoutKit kit{kHubStyle};
using engine::Color;
using engine::GameObject;

// Sends the button's name to the hub. Instance is read at the tap, because BuildHomeScene adds the
// hub's handler after all the buttons; with no hub the tap does nothing.
std::function<void()> Hub(const char* buttonName) {
  return [buttonName] {
    if (auto* hub = home::HomeSceneUIHandler::Instance) hub->OnUIButtonClick(buttonName);
  };
}

// For a pop-up that needs no controller to close: it plays the hub's sound and switches the named
// object off.
std::function<void()> CloseObject(const char* name) {
  return [name] {
    if (auto* hub = home::HomeSceneUIHandler::Instance) hub->PlaySound();
    if (auto* object = GameObject::Require(name)) object->SetActive(false);
  };
}

void CloseIcon(GameObject& board, std::function<void()> onTap, const char* name = "back") {
  // The position follows the board's width, so the icon overhangs the top right corner by 30 on
  // any board. On the 1100 wide bonus board it covers 1030 to 1130.
  kit.AddButton(board, name, board.transform.size.x - 70, -30, 100, 100, "icon/close", "", std::move(onTap));
}

void BuildHeader(GameObject& canvas) {
  auto& bar = kit.AddImage(canvas, "Header", 0, 0, 1920, 150, "panel/header");
  kit.AddImage(bar, "AvatarFrame", 24, 14, 122, 122, "panel/light");
  // Shows through while the player's own picture is transparent (no picture chosen or downloaded).
  kit.AddImage(bar, "DefaultAvatar", 30, 20, 110, 110, core::kNoPictureSprite);
  // Added after DefaultAvatar and in the same rectangle, so any opaque picture covers it. Swapping
  // the two would hide the player's picture.
  kit.AddImage(bar, "PlayerImage", 30, 20, 110, 110, "avatar/0");
  kit.AddText(bar, "PlayerName", 165, 16, 420, 56, "Guest", 40).alignment = engine::TextAlign::Left;
  // The level sits beside its star, on a plate wide enough for five digits at full size.
  auto& badge = kit.AddImage(bar, "LevelBadge", 160, 80, 186, 54, "", Color::Rgb(0x0b1830));
  // Half of the height of 54, which rounds the plate's ends into half circles.
  badge.GetComponent<engine::Image>()->cornerRadius = 27;
  kit.AddImage(badge, "LevelStar", 4, 3, 48, 48, "star");
  kit.AddText(badge, "Playerlevel", 54, 3, 128, 48, "0", 34, kGold);
  kit.AddImage(bar, "LevelBar", 358, 92, 212, 30, "bar/track");
  // A child of the track, inset by 4 on each side: 212 - 8 = 204 and 30 - 8 = 22. With a
  // horizontal fill, progress is the part of the image drawn, so its size never has to change.
  auto& fill = kit.AddImage(*bar.FindChild("LevelBar"), "PlayerLevelProgress", 4, 4, 204, 22, "bar/fill");
  fill.GetComponent<engine::Image>()->fillMethod = engine::FillMethod::Horizontal;

  kit.AddImage(bar, "BalanceBack", 700, 30, 520, 90, "machine/slot/Normal");
  kit.AddImage(bar, "Coin", 712, 38, 74, 74, "icon/coins");
  kit.AddText(bar, "PlayerBalance", 800, 34, 400, 82, "$0", 54, kGold);

  // Fits from 1235 to 1435, between the balance plate, which ends at 1220, and the shop icon at
  // 1460. Moving either neighbour means checking this button, which is placed in
  // HistoryLayout.cpp.
  AddHistoryButton(bar);
  kit.AddButton(bar, "ThemeShopButton", 1460, 25, 100, 100, "icon/shop", "",
            [] { if (auto* hub = home::HomeSceneUIHandler::Instance) hub->ThemeShopButton(); });
  kit.AddButton(bar, "rules", 1575, 25, 100, 100, "icon/rules", "", Hub("rules"));
  kit.AddButton(bar, "settings", 1690, 25, 100, 100, "icon/settings", "", Hub("settings"));
  kit.AddButton(bar, "back", 1805, 25, 100, 100, "icon/back", "", Hub("back"));
}

void BuildPlayEntries(GameObject& canvas) {
  // This entry leaves the hub for another scene, while the table's entry below opens a lobby that
  // is already built in this one.
  auto& vp = kit.AddButton(canvas, "VideoPoker", 250, 200, 660, 540, "machine/body/Normal", "", [] {
    if (auto* hub = home::HomeSceneUIHandler::Instance) hub->PlaySound();
    engine::Engine::Get().scenes().LoadScene("VP_GameModeScene");
  });
  kit.AddImage(vp, "Screen", 90, 70, 480, 300, "machine/bg/Normal");
  // The cards run from 110 to 110 + 4 * 90 + 86 = 556, inside the screen, which covers 90 to 570.
  for (int i = 0; i < 5; ++i)
    kit.AddImage(vp, "Card" + std::to_string(i), 110 + i * 90, 150, 86, 122,
             std::array<const char*, 5>{"card/AS", "card/KS", "card/QS", "card/JS", "card/TS"}[i]);
  kit.AddText(vp, "Caption", 40, 410, 580, 90, "VIDEO POKER", 64, kGold);

  auto& table = kit.AddButton(canvas, "Crazy4Poker", 1010, 200, 660, 540, "felt/0", "", [] {
    // BuildTableLobby must have run for this canvas; it is called after this builder, but well
    // before a tap can arrive.
    if (auto* hub = home::HomeSceneUIHandler::Instance) hub->PlaySound();
    ShowTableLobby();
  });
  table.GetComponent<engine::Image>()->cornerRadius = 60;
  for (int i = 0; i < 4; ++i)
    kit.AddImage(table, "Chip" + std::to_string(i), 130 + i * 110, 90, 100, 100,
             std::string("chip/") + std::array<const char*, 4>{"red", "green", "blue", "black"}[i]);
  for (int i = 0; i < 4; ++i)
    kit.AddImage(table, "Card" + std::to_string(i), 170 + i * 85, 220, 100, 140,
             std::array<const char*, 4>{"card/QH", "card/QD", "card/AC", "card/AH"}[i]);
  kit.AddText(table, "Caption", 40, 410, 580, 90, "CRAZY 4 POKER", 64, kGold);
  // Shown by home::HubBadges while a round of the game is kept.
  kit.AddRoundToFinishMark(vp);
  kit.AddRoundToFinishMark(table);
}

// One button of the bottom row: a face, an icon and a caption.
GameObject& RowButton(GameObject& row, int slot, const char* name, const char* icon, const char* caption,
                      const char* face = "button/blue") {
  // Twelve slots fill the row: slot 0 starts at 18 and slot 11 at 18 + 11 * 158 = 1756, ending at
  // 1902, which leaves 18 on the right as well. The name is also what the hub receives, so it has
  // to be one that OnUIButtonClick knows.
  auto& button = kit.AddButton(row, name, 18 + static_cast<float>(slot) * 158, 20, 146, 170, face, "", Hub(name));
  kit.AddImage(button, "Icon", 23, 12, 100, 100, icon);
  kit.AddText(button, "Caption", 4, 116, 138, 46, caption, 28);
  return button;
}

// The mark on a row button whose feature has something to collect; hidden until then.
void ReadyBadge(GameObject& button) {
  // Overhangs the 146 wide button by 10 at its right and top edges.
  auto& badge = kit.AddImage(button, "Badge", 104, -10, 52, 52, "", Color::Rgb(0xe8202a));
  auto& dot = *badge.GetComponent<engine::Image>();
  dot.cornerRadius = 26;
  // Without this the badge could catch a tap meant for the button beneath it.
  dot.raycastTarget = false;
  kit.AddText(badge, "Mark", 0, 0, 52, 52, "!", 38);
  badge.SetActive(false);
}

void BuildButtonRow(GameObject& canvas) {
  auto& row = kit.AddImage(canvas, "ButtonRow", 0, 850, 1920, 230, "panel/header");
  // The spelling "bouns" is shared by this object, the click sent to the hub and the pull button's
  // click, so it has to be kept everywhere.
  auto& bonus = RowButton(row, 0, "bouns", "icon/bonus", "BONUS", "button/purple");
  kit.AddText(bonus, "bounstext", 4, 116, 138, 46, " ", 30, kCream);
  // The countdown takes the caption's place, so the caption moves inside the top edge and the
  // icon shrinks to make room for it.
  bonus.FindChild("Caption")->transform.position.y = 8;
  bonus.FindChild("Caption")->transform.size.y = 28;
  // The three parts now stack without overlap: caption 8 to 36, icon 36 to 116, countdown from
  // 116. An icon 80 wide at 33 is centred in 146.
  bonus.FindChild("Icon")->transform.position = {33, 36};
  bonus.FindChild("Icon")->transform.size = {80, 80};
  // All four buttons are made, in slot order, before the first badge is added. The list holds
  // their addresses, so it relies on objects staying where they are as siblings are added.
  for (auto* ready : {&RowButton(row, 1, "mystrygift", "icon/gift", "MYSTERY", "button/gold"),
                      &RowButton(row, 2, "spinwheel", "wheel", "SPIN", "button/red"),
                      &RowButton(row, 3, "rewards", "icon/trophy", "TASKS"),
                      &RowButton(row, 4, "dailytask", "icon/check", "DAILY")})
    ReadyBadge(*ready);
  RowButton(row, 5, "rank", "icon/trophy", "RANK");
  RowButton(row, 6, "stats", "icon/stats", "STATS");
  RowButton(row, 7, "feedback", "icon/chat", "CHAT");
  RowButton(row, 8, "gift", "icon/gift", "GIFTS");
  RowButton(row, 9, "invite", "icon/plus", "INVITE");
  RowButton(row, 10, "fblogin", "icon/info", "LOGIN");
  // The caption is left empty because the reward text below takes exactly its place.
  auto& video = RowButton(row, 11, "watchvideo", "icon/video", "", "button/green");
  kit.AddText(video, "watchVideoText", 4, 116, 138, 46, "+$5K", 30, kGold);
}

void BuildBonusPanel(GameObject& canvas) {
  // The holder carries the controller and stays separate from the modal. The taps below look for
  // the holder's name, not for "BounsPanel".
  auto& holder = Place(canvas.AddChild("HomeSceneBouns"), 0, 0, 1920, 1080);
  holder.AddComponent<home::HomeSceneBouns>();
  auto& shade = kit.AddModal(holder, "BounsPanel", 1100, 820, "TIMED BONUS");
  auto& board = *shade.FindChild("Board");
  kit.AddImage(board, "ReelFrame", 110, 110, 560, 620, "machine/slot/Dragon");
  auto& reel = kit.AddImage(board, "Reel", 140, 120, 500, 600, "", Color::Rgb(0x0b1830));
  reel.AddComponent<engine::ScrollView>();
  // Tall enough for 101 entries of 120, which is 12120, although only one entry is made here. The
  // reel's window of 600 shows five of them at a time.
  auto& content = Place(reel.AddChild("Content"), 0, 0, 500, 120 * 101);
  auto& entry = Place(content.AddChild("Entry"), 0, 0, 500, 120);
  kit.AddText(entry, "Text", 10, 10, 480, 100, "$2000", 64, kGold);
  // Frames the third entry in view: the reel's top is at 120, and two entries of 120 below it give
  // 360. This holds when the reel stops on an entry's boundary; changing the entry height or the
  // reel's top means moving the line too.
  kit.AddImage(board, "PrizeLine", 120, 360, 540, 120, "card/highlight");
  auto& lever = kit.AddImage(board, "SlotImage", 760, 190, 180, 380, "button/gold");
  kit.AddImage(lever, "Coin", 30, 130, 120, 120, "icon/coins");
  kit.AddText(board, "BalanceText", 690, 100, 340, 60, "$0", 40, kCream);
  auto& pull =
      kit.AddButton(board, "bouns", 720, 620, 270, 110, "button/gold", "PULL",
                    On<home::HomeSceneBouns>("HomeSceneBouns", [](auto& panel) { panel.OnUIButtonClick("bouns"); }));
  // The controller is looked up afresh on each call, so no pointer is kept. A missing holder or
  // controller counts as not usable.
  pull.AddComponent<home::UsableWhile>().usable = [] {
    auto* holder = GameObject::Find("HomeSceneBouns");
    auto* bonus = holder ? holder->GetComponent<home::HomeSceneBouns>() : nullptr;
    return bonus != nullptr && bonus->canRoll;
  };
  CloseIcon(board, On<home::HomeSceneBouns>("HomeSceneBouns", [](auto& panel) { panel.OnUIButtonClick("back"); }));
}

// Built once on the holder, outside the scrolled content, and left hidden: it is a pattern for the
// reward rows, not a row itself.
void BuildRewardBarTemplate(GameObject& holder) {
  auto& bar = kit.AddImage(holder, "RewardPrefab", 0, 0, 1360, 124, "panel");
  bar.AddComponent<home::RewardBar>();
  kit.AddImage(bar, "Icon", 16, 14, 96, 96, "icon/trophy");
  kit.AddText(bar, "TaskNameText", 130, 8, 640, 60, "", 38).alignment = engine::TextAlign::Left;
  kit.AddText(bar, "RewardAmountText", 780, 8, 260, 60, "", 38, kGold);
  auto& track = kit.AddImage(bar, "ProgressBar", 130, 76, 640, 32, "bar/track");
  // Inset by 4 on each side like the header's bar; the fill fraction shows the progress.
  kit.AddImage(track, "Progressfill", 4, 4, 632, 24, "bar/fill").GetComponent<engine::Image>()->fillMethod =
      engine::FillMethod::Horizontal;
  kit.AddText(bar, "progressFilltext", 780, 70, 260, 46, "", 30, kCream);
  // The handler is empty because no task is known here; whoever fills the bar has to supply the
  // action.
  kit.AddButton(bar, "collectbtn", 1080, 22, 250, 80, "button/grey", "OPEN", {});
  bar.SetActive(false);
}

void BuildRewardsPanel(GameObject& canvas) {
  auto& holder = Place(canvas.AddChild("HomeSceneRewards"), 0, 0, 1920, 1080);
  holder.AddComponent<home::HomeSceneRewards>();
  auto& shade = kit.AddModal(holder, "RewardsPanel", 1480, 920, "REWARDS");
  auto& board = *shade.FindChild("Board");
  kit.AddImage(board, "Coin", 40, 50, 60, 60, "icon/coins");
  kit.AddText(board, "Balance", 110, 50, 400, 60, "$0", 44, kGold).alignment = engine::TextAlign::Left;
  auto& scroll = kit.AddImage(board, "Scroll", 60, 130, 1360, 750, "", Color::Clear());
  scroll.AddComponent<engine::ScrollView>();
  // Empty and exactly as tall as the window, so there is nothing to scroll until rows are added
  // and the height grows with them.
  Place(scroll.AddChild("Content"), 0, 0, 1360, 750);
  CloseIcon(board, On<home::HomeSceneRewards>("HomeSceneRewards", [](auto& panel) { panel.Hide(); }));
  // Goes on the holder rather than into "Content", so the pattern does not count as one of the
  // listed rows.
  BuildRewardBarTemplate(holder);
}

// One daily task: its label, reward, progress bar and count, and the collect button.
void BuildDailyTaskRow(GameObject& board, int slot) {
  // Rows are 145 tall at a pitch of 165, which leaves 20 between them. Slot 3 starts at 645 and
  // ends at 790, inside the board's 860.
  auto& row = kit.AddImage(board, "Task" + std::to_string(slot), 60, 150 + static_cast<float>(slot) * 165, 1280, 145,
                           "panel");
  // The icon is picked by slot from an array of four without a range check, so slot must stay
  // within 0 to 3. A fifth task needs an icon here as well as a higher loop limit.
  kit.AddImage(row, "Icon", 18, 22, 100, 100, std::array<const char*, 4>{"icon/coins", "icon/trophy", "icon/check",
                                                                          "icon/plus"}[static_cast<std::size_t>(slot)]);
  kit.AddText(row, "TaskNameText", 140, 10, 620, 64, "", 40).alignment = engine::TextAlign::Left;
  kit.AddText(row, "RewardAmountText", 770, 10, 230, 64, "", 40, kGold);
  auto& track = kit.AddImage(row, "ProgressBar", 140, 88, 620, 36, "bar/track");
  kit.AddImage(track, "Progressfill", 4, 4, 612, 28, "bar/fill").GetComponent<engine::Image>()->fillMethod =
      engine::FillMethod::Horizontal;
  kit.AddText(row, "progressFilltext", 770, 80, 230, 52, "", 34, kCream);
  kit.AddButton(row, "collectbtn", 1020, 30, 240, 86, "button/grey", "OPEN", {});
}

void BuildDailyTasksPanel(GameObject& canvas) {
  auto& holder = Place(canvas.AddChild("HomeSceneDailyTasks"), 0, 0, 1920, 1080);
  auto& shade = kit.AddModal(holder, "DailyTask", 1400, 860, "DAILY TASKS");
  auto& board = *shade.FindChild("Board");
  kit.AddImage(board, "Coin", 40, 50, 60, 60, "icon/coins");
  kit.AddText(board, "Balance", 110, 50, 400, 60, "$0", 44, kGold).alignment = engine::TextAlign::Left;
  kit.AddText(board, "Countdown", 780, 50, 540, 60, "", 38, kCream).alignment = engine::TextAlign::Right;
  for (int slot = 0; slot < 4; ++slot) BuildDailyTaskRow(board, slot);
  CloseIcon(board, On<home::HomeSceneDailyTasks>("HomeSceneDailyTasks", [](auto& panel) { panel.Hide(); }));
  holder.AddComponent<home::HomeSceneDailyTasks>();
}

void BuildWheelPanel(GameObject& canvas) {
  auto& holder = Place(canvas.AddChild("SpinWheelAnimation"), 0, 0, 1920, 1080);
  auto& panel = kit.AddImage(holder, "SpinwheelPanel", 0, 0, 1920, 1080, "", kShade);
  auto& closing = panel.AddComponent<engine::Animation>();
  // The panel shrinks to a fifth of its size in 0.35 seconds, and the step on Active then switches
  // it off. That step starts exactly when the shrink ends; any earlier and it would cut the
  // movement short.
  closing.AddState({"Close",
                    {{engine::Tween::Property::Scale, "", 0, 0.35f, {1, 1}, {0.2f, 0.2f}, engine::Ease::InQuad},
                     {engine::Tween::Property::Active, "", 0.35f, 0, {0, 0}, {0, 0}}}});
  auto& wheel = kit.AddImage(panel, "Wheel", 960, 570, 820, 820, "wheel");
  // With the pivot in the middle, the position 960, 570 is the wheel's centre and the point it
  // turns about. The hub image, 160 wide from 880, 490, has the same centre, and the pointer's
  // middle is at 905 + 55 = 960.
  wheel.transform.pivot = {0.5f, 0.5f};
  // Label i sits i segments back from the pointer, so a turn of i x 30 degrees brings it under it.
  for (int i = 0; i < 12; ++i) {
    float degrees = -30.f * static_cast<float>(i);
    float radians = degrees * 3.14159265f / 180.f;
    auto& label = wheel.AddChild("Label" + std::to_string(i));
    // Anchored to the wheel's centre, so the position below is an offset from it.
    label.transform.anchor = {0.5f, 0.5f};
    // Radius and width keep the top label clear of the pointer's tip.
    label.transform.size = {190, 60};
    // Label 0 lands at (0, -240), straight up, since y grows downwards. For label 3 the angle is
    // -90 degrees, so sine is -1 and cosine 0, giving (-240, 0) on the left; a quarter turn
    // clockwise takes it to the top.
    label.transform.position = {240 * std::sin(radians), -240 * std::cos(radians)};
    // The starting turn comes from the same class that is added to the wheel below, so the first
    // picture follows that class's own rule.
    label.transform.rotationZ = home::UprightWheelLabels::LabelTurn(i, 0);
    auto& text = label.AddComponent<engine::Text>("", 40, Color::White());
    text.bold = true;
    text.outline = Color::Rgb(0x000000, 0.7f);
  }
  wheel.AddComponent<home::UprightWheelLabels>();
  // Hub and pointer are children of the panel, not of the wheel, so they stand still while it
  // turns. Being added later, they are drawn over it.
  kit.AddImage(panel, "Hub", 880, 490, 160, 160, "wheel/hub");
  kit.AddImage(panel, "Pointer", 905, 90, 110, 140, "wheel/pointer");
  kit.AddText(panel, "Title", 60, 160, 400, 90, "DAILY SPIN", 64, kGold);
  auto& spin = kit.AddButton(panel, "SpinWheelButtonEnable", 1520, 820, 300, 120, "button/gold", "SPIN",
                         On<home::SpinWheelAnimation>("SpinWheelAnimation", [](auto& w) { w.OnSpinButtonClicked(); }));
  auto& pulse = spin.AddComponent<engine::Animation>();
  // Grows by 8% in 0.6 seconds and shrinks back in another 0.6. The state ends at the scale it
  // began with, so repeating it shows no jump.
  pulse.AddState({"Idle",
                  {{engine::Tween::Property::Scale, "", 0, 0.6f, {1, 1}, {1.08f, 1.08f}, engine::Ease::InOutQuad},
                   {engine::Tween::Property::Scale, "", 0.6f, 0.6f, {1.08f, 1.08f}, {1, 1}, engine::Ease::InOutQuad}},
                  true});
  auto& lit = spin.AddComponent<home::UsableWhile>();
  // Has to match the name of the state added to the button above.
  lit.pulseState = "Idle";
  // As on the bonus button, a missing controller means not usable; otherwise the controller's
  // Allow flag decides.
  lit.usable = [] {
    auto* holder = GameObject::Find("SpinWheelAnimation");
    auto* wheel = holder ? holder->GetComponent<home::SpinWheelAnimation>() : nullptr;
    return wheel != nullptr && wheel->Allow;
  };
  kit.AddButton(panel, "SpinWheelCancelButton", 1760, 40, 110, 110, "icon/close", "", {});
  holder.AddComponent<home::SpinWheelAnimation>();
  // Only the panel is hidden. The holder stays active with its controller, so the lookups by
  // holder name do not depend on the panel being open.
  panel.SetActive(false);
}

void BuildThemeShop(GameObject& canvas) {
  auto& shade = kit.AddModal(canvas, "ThemeShopPanel", 1700, 860, "THEME SHOP");
  auto& board = *shade.FindChild("Board");
  // Here the controller sits on the modal itself and not on a separate holder, so the panel's own
  // name is the one to look up.
  auto shop = [](auto action) { return On<home::ThemeShopManager>("ThemeShopPanel", action); };
  // The id is the place in kThemeNames, and the theme's name is used to build the object names and
  // the "theme/" sprite. Reordering the names therefore changes which id each button sends.
  for (int id = 0; id < 4; ++id) {
    const std::string theme = home::kThemeNames[static_cast<std::size_t>(id)];
    float x = 60 + static_cast<float>(id) * 405;
    kit.AddButton(board, theme + "Preview", x, 120, 370, 520, "theme/" + theme, "",
              shop([id](auto& m) { m.OnClickPreview(id); }));
    kit.AddText(board, theme + "Name", x, 650, 370, 60, theme, 44, kGold);
    // Centred under its preview: 35 + 300 + 35 = 370. The last column starts at 60 + 3 * 405 =
    // 1275 and ends at 1645 on the 1700 wide board.
    kit.AddButton(board, theme + "ThemeSelectionButton", x + 35, 720, 300, 100, "button/grey", "SELECT",
              shop([id](auto& m) { m.OnClickSelectThemeButton(id); }));
  }
  CloseIcon(board, shop([](auto& m) { m.OnClickBackButton(); }));
  // A child of the shade added after the board, so it covers the whole shop, close icon included,
  // and needs a close icon of its own.
  auto& preview = kit.AddImage(shade, "ImagePreviewPanel", 0, 0, 1920, 1080, "", kShade);
  kit.AddImage(preview, "Preview", 560, 60, 800, 960, "theme/Normal");
  CloseIcon(*preview.FindChild("Preview"), shop([](auto& m) { m.HidePreviewPanel(); }));
  auto& warning = kit.AddImage(shade, "WarningPanel", 560, 420, 800, 240, "panel");
  kit.AddText(warning, "Message", 40, 40, 720, 160, "", 48, kCream);
  shade.AddComponent<home::ThemeShopManager>();
}

// A sound, music or notification switch with its caption.
void Switch(GameObject& board, const char* name, const char* caption, float y) {
  kit.AddText(board, std::string(name) + "Caption", 80, y, 460, 100, caption, 46).alignment = engine::TextAlign::Left;
  // One name serves as the button's object name, the prefix of its caption and the word sent to
  // OnUIButtonClick. The lambda keeps the bare pointer, so callers must pass string literals.
  kit.AddButton(board, name, 560, y, 100, 100, "icon/check", "",
            On<home::HomeSceneSettings>("HomeSceneSettings", [name](auto& s) { s.OnUIButtonClick(name); }));
}

// Whether Draw warns of a costly hold on the machines.
void CoachSwitch(GameObject& board, float y) {
  kit.AddText(board, "coachCaption", 80, y, 460, 100, "Coach", 46).alignment = engine::TextAlign::Left;
  auto& button = kit.AddButton(board, "coach", 560, y, 100, 100, "icon/check");
  auto& toggle = button.AddComponent<coach::CoachSwitch>();
  // The toggle is captured by reference, which is sound because it and the button holding this
  // listener are components of one object. The switch works without the settings controller; a
  // missing hub costs only the sound.
  button.GetComponent<engine::Button>()->AddListener([&toggle] {
    if (auto* hub = home::HomeSceneUIHandler::Instance) hub->PlaySound();
    toggle.Toggle();
  });
}

// How fast the machines' cards move: normal, fast or instant.
void SpeedSwitch(GameObject& board, float y) {
  kit.AddText(board, "speedCaption", 80, y, 460, 100, "Speed", 46).alignment = engine::TextAlign::Left;
  // 90 tall where the other switches are 100, so y + 5 keeps it centred on its caption. It is
  // wider and starts further left to fit a word instead of a tick.
  auto& button = kit.AddButton(board, "speed", 460, y + 5, 300, 90, "button/blue", "NORMAL");
  auto& toggle = button.AddComponent<videopoker::RoundSpeedSwitch>();
  // Each tap moves one step on instead of switching between two states; otherwise it is wired like
  // the coach's switch.
  button.GetComponent<engine::Button>()->AddListener([&toggle] {
    if (auto* hub = home::HomeSceneUIHandler::Instance) hub->PlaySound();
    toggle.Next();
  });
}

void BuildSettings(GameObject& canvas) {
  auto& holder = Place(canvas.AddChild("HomeSceneSettings"), 0, 0, 1920, 1080);
  auto& shade = kit.AddModal(holder, "SettingsPanel", 1200, 820, "SETTINGS");
  auto& board = *shade.FindChild("Board");
  // For buttons that report only their name. Rating and signing in with Google call methods of
  // their own instead.
  auto settings = [](const char* name) {
    return On<home::HomeSceneSettings>("HomeSceneSettings", [name](auto& s) { s.OnUIButtonClick(name); });
  };
  // The five switches stand 100 apart, from 95 to 495, which is also their height, so a sixth at
  // 595 would run into the rating button at 610.
  Switch(board, "sounds", "Sound", 95);
  Switch(board, "music", "Music", 195);
  Switch(board, "notifications", "Notifications", 295);
  CoachSwitch(board, 395);
  SpeedSwitch(board, 495);
  kit.AddButton(board, "login", 760, 120, 360, 110, "button/blue", "SIGN IN", settings("login"));
  kit.AddButton(board, "rules", 760, 260, 360, 110, "button/purple", "RULES", settings("rules"));
  kit.AddButton(board, "feedback", 760, 400, 360, 110, "button/green", "FEEDBACK", settings("feedback"));
  // On one line: two would crowd the button's frame.
  kit.AddButton(board, "delete", 760, 560, 360, 110, "button/red", "DELETE ACCOUNT", settings("delete"))
      .FindChild("Label")
      ->GetComponent<engine::Text>()
      ->wrap = false;
  kit.AddButton(board, "update", 80, 610, 360, 100, "button/gold", "RATE US",
            On<home::HomeSceneSettings>("HomeSceneSettings", [](auto& s) { s.oNUpdateBtnClick(); }));
  kit.AddText(board, "VersionNo", 80, 735, 400, 60, "V.", 34, kCream).alignment = engine::TextAlign::Left;
  CloseIcon(board, settings("back"));

  // A second modal on the same holder, added after the settings so that it opens over them.
  auto& login = kit.AddModal(holder, "Loginpop", 900, 520, "SIGN IN");
  auto& loginBoard = *login.FindChild("Board");
  kit.AddText(loginBoard, "Text", 60, 110, 780, 140, "Sign in to keep your chips safe on every device.", 40, kCream);
  kit.AddButton(loginBoard, "GoogleLogin", 170, 300, 560, 120, "button/blue", "SIGN IN WITH GOOGLE",
                On<home::HomeSceneSettings>("HomeSceneSettings", [](auto& s) { s.OnGoogleLoginClick(); }));
  // Closes only this pop-up, without going through the controller, so the settings underneath stay
  // as they were.
  CloseIcon(loginBoard, CloseObject("Loginpop"));
  holder.AddComponent<home::HomeSceneSettings>();
}

// The poker hands from best to worst, each with an example.
struct RankedHand {
  const char* name;
  // Sprite names without their "card/" prefix: rank first, then suit.
  std::array<const char*, 5> cards;
};
// The order is the ranking itself: the page prints index + 1 before each name, so a hand out of
// place would also get a wrong number.
constexpr std::array<RankedHand, 10> kHandRankings{{
    {"Royal Flush", {"AS", "KS", "QS", "JS", "TS"}},    {"Straight Flush", {"9H", "8H", "7H", "6H", "5H"}},
    {"Four of a Kind", {"QC", "QD", "QH", "QS", "4D"}}, {"Full House", {"KH", "KC", "KS", "7D", "7C"}},
    {"Flush", {"AD", "JD", "8D", "6D", "3D"}},          {"Straight", {"TC", "9D", "8S", "7H", "6C"}},
    {"Three of a Kind", {"8C", "8H", "8S", "KD", "3C"}}, {"Two Pair", {"JH", "JS", "5C", "5D", "AH"}},
    {"One Pair", {"AC", "AD", "9S", "6H", "2C"}},       {"High Card", {"AH", "QC", "9D", "6S", "3H"}},
}};

void HandRankingsPage(GameObject& page) {
  for (std::size_t i = 0; i < kHandRankings.size(); ++i) {
    // The first five hands fill the left column and the rest the right. Two Pair, at index 7, is
    // printed as number 8 at x 830 and y 20 + 2 * 132 = 284. The lowest row ends at 20 + 4 * 132 +
    // 124 = 672, inside the page's 730.
    const float x = i < 5 ? 30 : 830, y = 20 + static_cast<float>(i % 5) * 132;
    auto& row = AddGroup(page, "Hand " + std::to_string(i + 1), x, y, 760, 124);
    kit.AddText(row, "Name", 0, 0, 330, 124, std::to_string(i + 1) + ". " + kHandRankings[i].name, 36, kGold)
        .alignment = engine::TextAlign::Left;
    for (std::size_t c = 0; c < 5; ++c)
      kit.AddImage(row, "Card" + std::to_string(c), 340 + static_cast<float>(c) * 82, 4, 80, 116,
                   std::string("card/") + kHandRankings[i].cards[c]);
  }
}

void BuildRules(GameObject& canvas) {
  auto& holder = Place(canvas.AddChild("HomeSceneRules"), 0, 0, 1920, 1080);
  auto& shade = kit.AddModal(holder, "RulesPanel", 1700, 960, "RULES");
  auto& board = *shade.FindChild("Board");
  // Tab i opens "Page" + i, so this order must match the filling below: hands on page 0, the
  // machines on 1 to 3, the three stages on 4 and the text on 5.
  static constexpr std::array<const char*, 6> kTabs{"HANDS", "JACKS OR BETTER", "DEUCES WILD", "DOUBLE DOUBLE BONUS",
                                                    "THREE WAY ACTION", "TABLE & CHIPS"};
  auto& tabs = AddGroup(board, "Tabs", 40, 95, 1620, 80);
  auto& pages = AddGroup(board, "Pages", 50, 190, 1600, 730);
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    // Six tabs at a pitch of 270 end at 5 * 270 + 260 = 1610, just inside the group's 1620. A
    // seventh would need narrower tabs.
    kit.AddButton(tabs, "Tab" + std::to_string(i), static_cast<float>(i) * 270, 0, 260, 80, "button/blue", kTabs[i],
                  On<home::HomeSceneRules>("HomeSceneRules", [i](auto& r) { r.ShowPage(static_cast<int>(i)); }));
    AddGroup(pages, "Page" + std::to_string(i), 0, 0, 1600, 730);
  }
  HandRankingsPage(*pages.FindChild("Page0"));
  // The machines' tables come from the same pay data they pay from.
  const std::array<videopoker::GameType, 3> machines{videopoker::GameType::JacksOrBetter, videopoker::GameType::DeuceWild,
                                                     videopoker::GameType::DoubleDoubleBonus};
  for (std::size_t m = 0; m < machines.size(); ++m) {
    // Machine m goes to page m + 1, because page 0 holds the hands. The array above must therefore
    // keep the order of the tabs' captions.
    auto& table = vp::FiveCardPayTable(*pages.FindChild("Page" + std::to_string(m + 1)), machines[m], 100, 10, 1400, 710);
    table.FindChild(videopoker::names::kColumns)->SetActive(false);  // no bet is chosen here
  }
  // Three tables of 500 at a pitch of 530 share one page: they start at 20, 550 and 1080, and the
  // last ends at 1580 of 1600.
  for (int stage = 0; stage < 3; ++stage)
    vp::StagePayTable(*pages.FindChild("Page4"), videopoker::paytablerows::StageName(stage).data(), stage,
                      20 + static_cast<float>(stage) * 530, 10, 500, 710, 30);
  auto& text = kit.AddText(*pages.FindChild("Page5"), "Text", 40, 20, 1520, 690,
                       "CRAZY 4 POKER: place an Ante (a Super Bonus of the same amount goes with it) and an "
                       "optional Queens Up bet. After the deal play 1x or 3x the Ante, or fold. The best four of "
                       "your five cards play against the dealer's; the dealer needs King high to qualify.\n\n"
                       "FREE CHIPS: collect the timed bonus every two hours, open the mystery gift when it is "
                       "ready, spin the wheel once a day, watch a video, and finish tasks and daily tasks for "
                       "rewards.",
                       38, kCream);
  // Keeps the text at its set size of 38 instead of fitting it to the box, so a longer text has to
  // be checked against the height of 690.
  text.bestFit = false;
  text.alignment = engine::TextAlign::TopLeft;
  CloseIcon(board, On<home::HomeSceneRules>("HomeSceneRules", [](auto& r) { r.OnUIButtonClick("back"); }));
  holder.AddComponent<home::HomeSceneRules>();
}

// The shared rating pop-up gets its stars and answers once; its copies answer for themselves.
void DressRatingPopUp(platform::GeneralFX* fx) {
  // A pop-up that already carries RatingPop has been dressed before, so building the hub again
  // adds no second set of stars and buttons.
  if (!fx || !fx->RatingPop || fx->RatingPop->GetComponent<home::RatingPop>()) return;
  auto& popup = *fx->RatingPop;
  popup.transform.size = {1000, 560};
  auto& board = popup.AddChild("Board");
  board.transform.size = {1000, 560};
  // Five stars at a pitch of 110 take 550, and 225 on either side centres them on the 1000 wide
  // board.
  auto& stars = Place(board.AddChild("Stars"), 225, 250, 550, 100);
  for (int i = 0; i < 5; ++i) {
    auto& star = kit.AddImage(stars, "Star" + std::to_string(i), static_cast<float>(i) * 110, 0, 100, 100, "star/empty");
    // An image alone takes no listener, so each star gets a bare button; its action is not set
    // here, nor are those of the three answers below.
    star.AddComponent<engine::Button>();
  }
  kit.AddButton(board, "Yes", 60, 420, 270, 100, "button/green", "RATE NOW", {});
  kit.AddButton(board, "No", 365, 420, 270, 100, "button/grey", "LATER", {});
  kit.AddButton(board, "Never", 670, 420, 270, 100, "button/red", "NEVER", {});
  // Added last, once the children exist. It is also the mark that the check at the top looks for.
  popup.AddComponent<home::RatingPop>();
}

// Order matters here: objects added later are drawn over earlier ones. The hub itself comes first,
// then its panels, then the notice and the layers that must lie above any panel.
void BuildHomeScene(engine::Scene& scene) {
  auto& canvas = scene.AddRoot("HomeCanvas");
  canvas.tag = "Canvas";
  canvas.transform.size = {1920, 1080};
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  canvas.AddComponent<engine::Image>("bg/home", Color::Rgb(0x12324a));

  BuildHeader(canvas);
  BuildPlayEntries(canvas);
  BuildButtonRow(canvas);
  BuildTableLobby(canvas);
  BuildBonusPanel(canvas);
  BuildRewardsPanel(canvas);
  BuildDailyTasksPanel(canvas);
  BuildWheelPanel(canvas);
  BuildThemeShop(canvas);
  BuildSettings(canvas);
  BuildRules(canvas);
  scenes::BuildOnlineScreens(canvas);
  // The history follows the online screens and therefore covers the chat, which is why reporting a
  // hand hides it first. The replay comes last of the three, so it opens over the history and the
  // review.
  BuildHistoryPanel(canvas);
  BuildSessionReview(canvas);
  BuildReplayPanel(canvas);
  auto& notice = kit.AddImage(canvas, "gmailLoginReward", 660, 400, 600, 200, "panel");
  kit.AddText(notice, "Text", 30, 30, 540, 140, "Signed in! Your reward is on its way.", 40, kGold);
  notice.SetActive(false);
  // This layer and the next are empty, full-screen and above the panels, so what is put into them
  // is not hidden by an open panel.
  Place(canvas.AddChild("CoinFlight"), 0, 0, 1920, 1080);
  Place(canvas.AddChild("ToastPanel"), 0, 0, 1920, 1080);
  // The last child of the canvas, so once switched on it covers everything else there, the toasts
  // included.
  auto& cover = kit.AddImage(canvas, "loadingscreen", 0, 0, 1920, 1080, "bg/splash");
  kit.AddText(cover, "Text", 560, 760, 800, 100, "Loading...", 56, kGold);
  cover.SetActive(false);

  // These go on after the whole tree is built, so every object they look up by name already
  // exists. Until then the buttons have no hub to call.
  canvas.AddComponent<home::HomeSceneUIHandler>();
  canvas.AddComponent<home::HubBalance>();
  canvas.AddComponent<home::HubBadges>();
  // The result may be null; DressRatingPopUp checks for that before touching the pop-up.
  DressRatingPopUp(AddSharedUi(scene));
}

// Constructing this object registers the builder, so no other code has to call BuildHomeScene by
// name. The string is the name under which the scene is known.
const SceneRegistrar reg{1, "HomeScene", &BuildHomeScene};

}  // namespace
}  // namespace scenes
