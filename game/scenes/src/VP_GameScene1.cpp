// The video poker machine scene: the cabinet of the chosen machine with its pay table, card
// slots, controls and totals, the Three Way Action area, rules pages, result pop-up, coin
// effects and level-up banner, and the objects "GameManager", "UIManager" and "ThemeManager"
// that run it.
#include <array>
#include <string>

#include "engine/Animation.h"
#include "engine/Particles.h"
#include "engine/Scene.h"
#include "scenes/GameKeys.h"
#include "scenes/LayoutKit.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SharedUi.h"
#include "scenes/VP_CoachLayout.h"
#include "scenes/VP_PayTableLayout.h"
#include "scenes/VP_RulesPages.h"
#include "videopoker/AnimationManager.h"
#include "videopoker/CardButtonManager.h"
#include "videopoker/CardUI.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/DeckComponent.h"
#include "videopoker/DeuceWildGame.h"
#include "videopoker/DoubleDoubleBonusGame.h"
#include "videopoker/JacksOrBetterGame.h"
#include "videopoker/LevelUpSystem.h"
#include "videopoker/MachineNames.h"
#include "videopoker/PayTableRows.h"
#include "videopoker/Payout.h"
#include "videopoker/PlayerLevelUI.h"
#include "videopoker/RoundPace.h"
#include "videopoker/ThemeManager.h"
#include "videopoker/ThreeWayActionGame.h"
#include "videopoker/UIManager.h"
#include "videopoker/WinCelebration.h"

namespace scenes::vp {
namespace {

namespace names = videopoker::names;
using engine::Color;
using engine::GameObject;

constexpr LayoutKit kit{kMachineStyle};

// A name's position here is its theme's index in each list FillThemeLists builds: Aqua is 0 and
// Normal is 3. Reordering the names renumbers the themes.
constexpr std::array<const char*, 4> kThemes{"Aqua", "Dragon", "Jungle", "Normal"};
constexpr const char* kSceneTheme = "Normal";  // what the layout shows before the theme is applied

// The screen's bands, top to bottom.
constexpr float kTableX = 190, kTableY = 160, kTableW = 1540, kTableH = 400;
constexpr float kResultY = 572, kResultH = 48;
// The step leaves 200 - 184 = 16 pixels between neighbouring cards, and seven slots span 1400.
constexpr float kCardW = 184, kCardH = 258, kCardStep = 200;
// Five-card machines shift the slots by 143 and Three Way Action shows all seven: this centre
// keeps both hands within 30 pixels of the screen's middle.
constexpr float kCardAreaCentreX = 988, kCardAreaY = 650;
constexpr float kControlsY = 930, kControlsH = 100;
constexpr float kControlInset = kMachineStyle.captionInset;  // texts keep off the control's frame

std::string ThemeSprite(const char* prefix, const char* theme, const char* suffix = "") {
  return std::string(prefix) + theme + suffix;
}

// Appends one entry per theme to each list in the same pass, so index i means the same theme in
// all of them. A second run on the same ThemeManager would double the entries.
void FillThemeLists(videopoker::ThemeManager& themes) {
  for (const char* theme : kThemes) {
    themes.machineBackgroundImages.push_back(ThemeSprite("machine/bg/", theme));
    themes.machineSprites.push_back(ThemeSprite("machine/body/", theme));
    themes.backButtonImages.push_back(ThemeSprite("button/", theme, "/back"));
    themes.moneySlotsImages.push_back(ThemeSprite("machine/slot/", theme));
    themes.cardBackgroundImages.push_back(ThemeSprite("card/back/", theme));
    themes.middleButtonSprites.push_back(ThemeSprite("machine/middle/", theme));
    themes.rightButtonSprites.push_back(ThemeSprite("button/", theme, "/right"));
    themes.rightPressedButtonSprites.push_back(ThemeSprite("button/", theme, "/right/pressed"));
    themes.leftButtonSprites.push_back(ThemeSprite("button/", theme, "/left"));
    themes.leftPressedButtonSprites.push_back(ThemeSprite("button/", theme, "/left/pressed"));
  }
}

std::string RightButton() { return ThemeSprite("button/", kSceneTheme, "/right"); }
std::string LeftButton() { return ThemeSprite("button/", kSceneTheme, "/left"); }

void Cabinet(GameObject& canvas) {
  kit.AddImage(canvas, names::kPanel, 0, 0, 1920, 1080, ThemeSprite("machine/bg/", kSceneTheme));
  auto& backgrounds = AddGroup(canvas, "Backgrounds", 0, 0, 1920, 1080);
  // The five felts share one rectangle and start hidden. The machine body is added after them and
  // so lies in front. The number and the closing bracket complete the object name begun by the
  // constant.
  for (int i = 0; i < 5; ++i) {
    kit.AddImage(backgrounds, names::kTableBackground + std::to_string(i) + ")", 40, 14, 1840, 1052, "felt/" + std::to_string(i))
        .SetActive(false);
  }
  kit.AddImage(backgrounds, names::kMachineBody, 40, 14, 1840, 1052, ThemeSprite("machine/body/", kSceneTheme));
}

void TopBar(GameObject& canvas, videopoker::UIManager& screen) {
  // The theme places Back and the money slot at y 445 or 480 from this holder's centre, which
  // puts them in the top band of the cabinet.
  auto& holder = PlaceCentred(canvas.AddChild("Top Bar"), 960, -375, 1920, 0);
  auto& back = kit.AddButton(holder, names::kBack, 0, 0, 110, 110, ThemeSprite("button/", kSceneTheme, "/back"), "",
                       [&screen] { screen.OnBackButtonClicked(); });
  // The theme's offsets run from the holder's centre to the button's own centre, so anchor and
  // pivot both go to the middle. With the holder at y -375, an offset of 445 puts that centre at
  // 70 and one of 480 at 105. The money slot needs the same setting.
  back.transform.anchor = back.transform.pivot = {0.5f, 0.5f};
  auto& slot = kit.AddImage(holder, names::kMoneySlot, 0, 0, 400, 96, ThemeSprite("machine/slot/", kSceneTheme));
  slot.transform.anchor = slot.transform.pivot = {0.5f, 0.5f};
  kit.AddImage(slot, "Coin", 18, 18, 60, 60, "icon/coins");
  kit.AddText(slot, names::kBalanceText, 90, 8, 290, 80, "0", 54, kMachineGold);
  kit.AddTournamentPlate(slot, names::kTournamentStack, 0, 0, 400, 96);

  auto& marquee = PlaceCentred(canvas.AddChild("Marquee"), 960, 150, 520, 0);
  auto& title = kit.AddText(marquee, names::kTitle, 0, 0, 520, 76, "", 64, kMachineGold).gameObject();
  title.transform.anchor = title.transform.pivot = {0.5f, 0.5f};

  auto& level = kit.AddImage(canvas, "Level Badge", 560, 30, 90, 90, "star");
  auto& levelText = kit.AddText(level, names::kPlayerLevel, 0, 8, 90, 80, "1", 34, Color::Black());
  levelText.outline = Color::Clear();
  levelText.gameObject().AddComponent<videopoker::PlayerLevelUI>();
}

// Lays the three five-card tables over one another in the same rectangle, so one at a time should
// show; that choice is not made here. The frame is added first to stay behind them.
void PayTables(GameObject& canvas) {
  kit.AddImage(canvas, names::kMiddle, kTableX - 30, kTableY - 18, kTableW + 60, kTableH + 36,
          ThemeSprite("machine/middle/", kSceneTheme));
  for (auto game : {videopoker::GameType::DeuceWild, videopoker::GameType::JacksOrBetter,
                    videopoker::GameType::DoubleDoubleBonus}) {
    FiveCardPayTable(canvas, game, kTableX, kTableY, kTableW, kTableH);
  }
}

void ThreeWayArea(GameObject& canvas) {
  auto& area = AddGroup(canvas, names::kThreeWayArea, 0, 0, 1920, 1080);
  // Three columns with two gaps of 20: (1540 - 40) / 3 = 500. The tables start at x 190, 710 and
  // 1230, and the last ends at 1730, level with the five-card table.
  const float w = (kTableW - 40) / 3;
  for (int stage = 0; stage < 3; ++stage) {
    const float x = kTableX + (w + 20) * static_cast<float>(stage);
    StagePayTable(area, names::kStageTables[stage], stage, x, kTableY, w, kTableH, 21);
    kit.AddText(area, names::kStageLabels[stage], x, kResultY, w, kResultH, "", 34, Color{0, 1, 0, 1});
    // Centred on its table and named by stage number, because AnimationManager finds its effects
    // by name. Later stages throw more coins: 30, 45, then 60.
    auto& coins = PlaceCentred(area.AddChild(names::kStageCoins + std::to_string(stage)), x + w / 2, kTableY + kTableH / 2, 10, 10);
    coins.AddComponent<engine::Particles>().burstCount = 30 + 15 * stage;
  }
}

// The panel covers y 160 to 900, which leaves the control row at 930 free while it is open. Its
// three pages share one place with the first showing. Object names count from 1, but
// OnPayoutPagesClick receives the stage counted from 0.
void ThreeWayPayPanel(GameObject& canvas, videopoker::UIManager& screen) {
  auto& panel = kit.AddImage(canvas, names::kPayTables[2], kTableX, kTableY, kTableW, 740, "panel");
  for (int stage = 0; stage < 3; ++stage) {
    auto& page = AddGroup(panel, std::string(names::kPayoutPage) + " " + std::to_string(stage + 1), 0, 0, kTableW, 640);
    StagePayTable(page, "Stage Table", stage, 360, 30, kTableW - 720, 600, 28);
    page.SetActive(stage == 0);
    // Three buttons 200 wide and 230 apart make a row of 660, so starting 330 left of the middle
    // centres it: x 440, 670 and 900.
    kit.AddButton(panel, "Pay Page Button " + std::to_string(stage + 1), kTableW / 2 - 330 + 230 * static_cast<float>(stage),
            652, 200, 76, "button/blue", std::string(videopoker::paytablerows::StageName(stage)),
            [&screen, stage] { screen.OnPayoutPagesClick(stage); });
  }
  CloseControl(panel, kTableW, [&screen] { screen.OnPayoutButtonClick(); });
  panel.SetActive(false);
}

void ResultLine(GameObject& canvas) {
  // The plate and the text are siblings, so hiding the plate leaves the text in place. The plate
  // is added first to lie behind it.
  kit.AddImage(canvas, names::kPopup, 460, kResultY - 6, 1000, kResultH + 12, "panel/header").SetActive(false);
  kit.AddText(canvas, names::kWinningHandText, 470, kResultY, 980, kResultH, "", 36, kMachineGold);
}

void TournamentNotice(GameObject& canvas) {
  auto& notice = kit.AddImage(canvas, names::kTournamentNotice, 410, kCardAreaY + kCardH / 2 - 70, 1100, 140, "panel/header");
  kit.AddText(notice, "Text", 30, 10, 1040, 120, "", 42, kCream);
  notice.SetActive(false);
}

// Builds one slot with its markers as hidden children, which move and turn with the card. The hold
// handler gets the index counted from 0, while the object name counts from 1.
void CardSlot(GameObject& cards, int index, videopoker::CardButtonManager& buttons) {
  const std::string name = names::kCardPrefix + std::to_string(index + 1);
  auto& slot = kit.AddButton(cards, name, kCardStep * static_cast<float>(index) + (kCardStep - kCardW) / 2, 0, kCardW, kCardH,
                       ThemeSprite("card/back/", kSceneTheme), "", [&buttons, index] { buttons.OnHoldButtonClicked(index); });
  // The flip turns the slot about its pivot, which therefore has to be the card's middle. Moving
  // the pivot alone would shift the card by half its size, and the next two lines make up for
  // that: slot 0 goes from x 8, y 0 to 100, 129 and covers the same area.
  slot.transform.pivot = {0.5f, 0.5f};
  slot.transform.position.x += kCardW / 2;
  slot.transform.position.y += kCardH / 2;
  auto& held = kit.AddImage(slot, "Held", 20, kCardH - 58, kCardW - 40, 48, "button/gold");
  kit.AddText(held, "Text", 0, 0, kCardW - 40, 48, "HELD", 34, Color::Black()).outline = Color::Clear();
  held.SetActive(false);
  // The glow reaches 8 pixels past each side, half of the 16 between cards, so the glows of
  // neighbouring slots meet without overlapping.
  kit.AddImage(slot, "Wild Glow", -8, -8, kCardW + 16, kCardH + 16, "card/highlight", Color::Rgb(0xC77DFF)).SetActive(false);
  // Across the card's middle, which a deuce leaves bare: above the card it would cover the result line.
  constexpr float kWildY = (kCardH - 44) / 2;
  // The badge and its text are siblings, so switching one leaves the other unchanged; both have to
  // be shown or hidden together.
  kit.AddImage(slot, "Wild Badge", 30, kWildY, kCardW - 60, 44, "button/purple").SetActive(false);
  kit.AddText(slot, "Wild Text", 30, kWildY, kCardW - 60, 44, "WILD", 32, kCream).gameObject().SetActive(false);
}

// Describes one slot's flip under the state name "C1" to "C7" that AnimationManager::CardFlip
// plays, so the two must agree. The card starts edge-on at 90 degrees and ends facing the player.
engine::AnimationState FlipState(int index) {
  engine::AnimationState state;
  state.name = "C" + std::to_string(index + 1);
  engine::Tween turn;
  turn.property = engine::Tween::Property::RotationY;
  turn.target = names::kCardPrefix + std::to_string(index + 1);
  // 0.5 s times 0.8 gives a turn of 0.4 s, so the card lies still for the last 0.1 s that CardFlip
  // makes its callers wait.
  turn.duration = videopoker::AnimationManager::kFlipSeconds * 0.8f;
  turn.from = {90, 0};
  turn.to = {0, 0};
  turn.ease = engine::Ease::OutQuad;
  state.tweens.push_back(turn);
  return state;
}

void CardArea(GameObject& canvas, videopoker::CardButtonManager& buttons) {
  auto& area = AddGroup(canvas, "Card Area", kCardAreaCentreX - 960, kCardAreaY, 1920, kCardH);
  auto& cards = area.AddChild(names::kCards);
  cards.transform.size = {kCardStep * 7, kCardH};
  cards.transform.position = videopoker::CardUI::kFiveCardPosition;
  auto& flips = cards.AddComponent<engine::Animation>();
  for (int i = 0; i < videopoker::CardUI::kSlotCount; ++i) {
    CardSlot(cards, i, buttons);
    flips.AddState(FlipState(i));
  }
  // One burst size for each of the six entries in AnimationManager::coinParticles. The order
  // matters because CoinEffectFor picks an effect by number. The effects hang on the canvas, so
  // moving the row of cards does not move them.
  static constexpr std::array<int, 6> kBursts{24, 36, 44, 56, 70, 90};
  for (std::size_t i = 0; i < kBursts.size(); ++i) {
    auto& coins = PlaceCentred(canvas.AddChild(names::kCoins + std::to_string(i)), 960, kCardAreaY + kCardH / 2, 10, 10);
    coins.AddComponent<engine::Particles>().burstCount = kBursts[i];
  }
}

// The label argument is the text object's name, not its wording, and the text starts empty.
// Wrapping is off to keep an amount on one line.
GameObject& MoneyBox(GameObject& parent, const char* name, const char* label, float x, float w) {
  auto& box = kit.AddImage(parent, name, x, kControlsY + 6, w, kControlsH - 12, ThemeSprite("machine/slot/", kSceneTheme));
  kit.AddText(box, label, 12, 8, w - 24, kControlsH - 28, "", 34, kMachineGold).wrap = false;
  return box;
}

// A long caption on two lines reads nearly as large as the one-word captions beside it; the
// lines keep off the button's top and bottom frame.
GameObject& TwoLineCaption(GameObject& button) {
  auto* label = button.FindChild("Label");
  label->GetComponent<engine::Text>()->wrap = true;
  label->transform.position.y += kControlInset;
  label->transform.size.y -= 2 * kControlInset;
  return button;
}

// Places the row by fixed x positions, so widening one control means moving those after it. Two
// places are shared: BET and PAYS at x 284, and Deal, Draw and Draw Blue at 1648. PAYS and both
// draw buttons start hidden, and later code has to keep one showing per place.
void Controls(GameObject& canvas, videopoker::UIManager& screen) {
  auto& row = AddGroup(canvas, "Controls", 0, 0, 1920, 1080);
  kit.AddButton(row, names::kRules, 100, kControlsY, 170, kControlsH, LeftButton(), "RULES", [&screen] { screen.OnRulesButtonClick(); });
  auto& betX = kit.AddButton(row, names::kBetX, 284, kControlsY, 170, kControlsH, LeftButton(), "",
                       [&screen] { screen.OnBetMultiplierButtonClick(); });
  kit.AddText(betX, "Caption", kControlInset, 6, 170 - 2 * kControlInset, 40, "BET", 30, kCream);
  kit.AddText(betX, names::kLevelText, kControlInset, 40, 170 - 2 * kControlInset, 54, " x1", 46, kMachineGold);
  kit.AddButton(row, names::kPayTableButton, 284, kControlsY, 170, kControlsH, LeftButton(), "PAYS",
          [&screen] { screen.OnPayoutButtonClick(); })
      .SetActive(false);

  // The handler runs first and the label is written after it, so the label shows the new bet. Plus
  // and MAX BET keep the same order.
  kit.AddButton(row, names::kDecreaseBet, 470, kControlsY + 10, 80, 80, "icon/minus", "", [&screen] {
    screen.OnDecreaseBetButtonClick();
    screen.SetBetValueText();
  });
  auto& bet = kit.AddImage(row, names::kBetBox, 556, kControlsY + 6, 230, kControlsH - 12, ThemeSprite("machine/slot/", kSceneTheme));
  kit.AddText(bet, names::kBetValueText, 10, 8, 210, kControlsH - 28, "BET:", 36, kMachineGold).wrap = false;
  kit.AddButton(row, names::kIncreaseBet, 792, kControlsY + 10, 80, 80, "icon/plus", "", [&screen] {
    screen.OnIncreaseBetButtonClick();
    screen.SetBetValueText();
  });

  MoneyBox(row, names::kTotalBetBox, names::kTotalBetText, 888, 275);
  MoneyBox(row, names::kTotalWinBox, names::kTotalWinText, 1173, 275);

  // The row ends inside the cabinet's frame (x 1824).
  kit.AddButton(row, names::kMaxBet, 1464, kControlsY, 170, kControlsH, RightButton(), "MAX BET", [&screen] {
    screen.OnMaxBetButtonClick();
    screen.SetBetValueText();
  });
  // Deal last: it sits in front of Draw and Draw Blue.
  TwoLineCaption(kit.AddButton(row, names::kDrawBlue, 1648, kControlsY, 170, kControlsH, RightButton(), "DRAW BLUE",
                               [&screen] { screen.OnDrawBlueButtonClick(); }))
      .SetActive(false);
  kit.AddButton(row, names::kDraw, 1648, kControlsY, 170, kControlsH, RightButton(), "DRAW", [&screen] { screen.OnDrawButtonClick(); })
      .SetActive(false);
  kit.AddButton(row, names::kDeal, 1648, kControlsY, 170, kControlsH, RightButton(), "DEAL", [&screen] { screen.OnDealButtonClick(); });
}

void LevelUpBanner(GameObject& canvas) {
  auto& banner = kit.AddImage(canvas, names::kLevelUp, 560, 400, 800, 240, "panel/header");
  kit.AddImage(banner, "Star", 40, 50, 140, 140, "star");
  auto& holder = AddGroup(banner, "Message", 190, 40, 580, 160);
  kit.AddText(holder, "Text", 0, 0, 580, 160, "", 64, kMachineGold);
  banner.SetActive(false);
}

// The big win's banner over the cards' middle, and the count-up that runs it and the total win.
void WinCelebration(engine::Scene& scene, GameObject& canvas) {
  auto& banner = kit.AddImage(canvas, names::kBigWin, 0, 0, 760, 210, "panel/header");
  PlaceCentred(banner, 960, kCardAreaY + kCardH / 2, 760, 210);
  kit.AddText(banner, "Title", 30, 14, 700, 100, "BIG WIN!", 80, kMachineGold);
  auto& amount = kit.AddText(banner, "Amount", 30, 112, 700, 80, "", 64, kCream);
  banner.SetActive(false);
  // The component sits on a root of its own, so hiding the banner does not deactivate the object
  // that drives it. The namespace prefix is needed because the plain name means this function
  // here.
  auto& celebration = scene.AddRoot(names::kWinCelebration).AddComponent<videopoker::WinCelebration>();
  celebration.banner = &banner;
  celebration.bannerAmount = &amount;
}

// Gets the canvas, then creates the manager objects, then the widgets. The managers come first
// because the buttons capture references to UIManager and CardButtonManager, through which taps
// later run; those components must therefore keep their address while others are added. Among
// widgets a later sibling lies in front, so the rules and pay panels follow the tables and cards
// they cover, and the banners follow the panels.
void Build(engine::Scene& scene) {
  AddSharedUi(scene);
  auto& canvas = CanvasRoot(scene);

  auto& screenObject = scene.AddRoot(names::kUIManager);
  auto& screen = screenObject.AddComponent<videopoker::UIManager>();
  auto& themeObject = scene.AddRoot(names::kThemeManager);
  FillThemeLists(themeObject.AddComponent<videopoker::ThemeManager>());

  auto& manager = scene.AddRoot(names::kGameManager);
  manager.AddComponent<videopoker::DeckComponent>();
  auto& setup = manager.AddComponent<videopoker::CurrentGameSetup>();
  setup.canvas = &canvas;
  manager.AddComponent<videopoker::LevelUpSystem>();
  manager.AddComponent<videopoker::Payout>();
  manager.AddComponent<videopoker::CardUI>().emptyCardImg = ThemeSprite("card/back/", kSceneTheme);
  manager.AddComponent<videopoker::AnimationManager>();
  manager.AddComponent<videopoker::DeuceWildGame>();
  manager.AddComponent<videopoker::JacksOrBetterGame>();
  manager.AddComponent<videopoker::ThreeWayActionGame>();
  manager.AddComponent<videopoker::DoubleDoubleBonusGame>();
  auto& buttons = manager.AddComponent<videopoker::CardButtonManager>();

  Cabinet(canvas);
  TopBar(canvas, screen);
  PayTables(canvas);
  ThreeWayArea(canvas);
  ResultLine(canvas);
  CardArea(canvas, buttons);
  TournamentNotice(canvas);
  Controls(canvas, screen);
  RulesPages(canvas, screen, kTableX, kTableY, kTableW, 740);
  ThreeWayPayPanel(canvas, screen);
  WinCelebration(scene, canvas);
  LevelUpBanner(canvas);
  CoachLayout(scene, canvas);
  MachineKeys(scene);
  scene.AddRoot("Round Pace").AddComponent<videopoker::RoundPace>();
}

}  // namespace

// The registrar's constructor runs during static initialisation and receives the scene's name and
// the address of Build; nothing is built until that function is called.
static SceneRegistrar registrar{3, "VP_GameScene1", &Build};

}  // namespace scenes::vp
