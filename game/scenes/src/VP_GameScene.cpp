// Layout of the Crazy 4 Poker table: felt, dealer's cards with the deck and the chip stack,
// the four bet spots with their chip pictures, highlights and texts, the player's cards, the
// chip rack, the control buttons, the player strip and the layer the flying pieces use.
#include <array>
#include <string>
#include <utility>

#include "crazy4/CanvasScaleMode.h"
#include "crazy4/OfflineTable.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "scenes/GameKeys.h"
#include "scenes/LayoutKit.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SharedUi.h"
#include "scenes/TableCoachLayout.h"
#include "scenes/TableLobbyLayout.h"

namespace scenes {
namespace {

// Assembles the Crazy 4 Poker scene from many small functions that each add one area to the canvas
// root. Positions are units on a 1920 by 1080 canvas, and the order of the calls in Build decides
// what lies over what. Most objects are created empty or hidden and carry fixed names and child
// orders, so names and order need the same care as positions. Only after the canvas pieces does
// Build create the OfflineTable component on its own root, give it its picture lists and link the
// coach to it. Shared dialogs and key bindings come last.
constexpr LayoutKit kit{kTableStyle};

constexpr float kCardW = 124;
constexpr float kCardH = 172;
// The distance between the left edges of neighbouring cards; with a width of 124 it leaves 22
// between them.
constexpr float kCardGap = 146;
constexpr float kSpotSize = 156;
constexpr float kSpotY = 492;  // centre line of the bet spots

// key is the button's object name and the suffix of the spot's other objects, as in
// "HighlightAnteBox"; cx is the spot's horizontal centre, not its left edge.
struct SpotLayout {
  const char* key;
  const char* caption;
  float cx;
};
// Left to right as they lie on the felt; the lists under the spots keep the order Ante, Super
// Bonus, Play, Queens Up.
constexpr std::array<SpotLayout, 4> kSpots{{
    {"AnteBox", "ANTE", 830},
    {"SuperBox", "SUPER BONUS", 580},
    {"PlayBox", "PLAY", 1080},
    {"QueensUp", "QUEENS UP", 1340},
}};

// Turns a picture number from 0 to 51 into rank and suit, thirteen ranks per suit: 0 is "2S", 12
// is "AS", 13 is "2H" and 51 is "AC". A number outside that range would index past the strings.
std::string CardCode(int picture) {
  static constexpr std::string_view kRanks = "23456789TJQKA";
  static constexpr std::string_view kSuits = "SHDC";
  return std::string{kRanks[static_cast<std::size_t>(picture % 13)], kSuits[static_cast<std::size_t>(picture / 13)]};
}

// Adds five visible slots directly to the parent and five hidden cards, in the same places, to a
// group of their own.
void AddCardRow(engine::GameObject& parent, const char* name, float y) {
  // Centres the row on x 960: the first card starts at 960 - 292 - 62 = 606 and the fifth ends at
  // 1314, equally far from the centre.
  const float x0 = 960 - 2 * kCardGap - kCardW / 2;
  for (int i = 0; i < 5; ++i)
    kit.AddImage(parent, std::string(name) + "Slot" + std::to_string(i), x0 + static_cast<float>(i) * kCardGap, y, kCardW,
             kCardH, "card/slot");
  // Since the slots stay outside this group, its children 0 to 4 are exactly the cards.
  auto& row = AddGroup(parent, name);
  for (int i = 0; i < 5; ++i)
    kit.AddImage(row, "Card" + std::to_string(i), x0 + static_cast<float>(i) * kCardGap, y, kCardW, kCardH,
             "card/back/Normal")
        .SetActive(false);
}

void AddPlayerStrip(engine::GameObject& root) {
  auto& strip = kit.AddImage(root, "PlayerStrip", 0, 0, 1920, 104, "panel/header");
  kit.AddImage(strip, "PlayerImage", 130, 8, 88, 88, "avatar/0");
  kit.AddText(strip, "PlayerName", 232, 8, 320, 44, "Player", 32).alignment = engine::TextAlign::Left;
  kit.AddText(strip, "Playerlevel", 232, 52, 200, 40, "Level: 0", 28, kGold).alignment = engine::TextAlign::Left;
  kit.AddImage(strip, "LevelTrack", 440, 62, 200, 22, "bar/track");
  auto& fill = kit.AddImage(strip, "PlayerLevelProgress", 440, 62, 200, 22, "bar/fill");
  // Horizontal filling lets progress be shown by the filled share of the bar, without resizing the
  // image.
  fill.GetComponent<engine::Image>()->fillMethod = engine::FillMethod::Horizontal;
  kit.AddImage(strip, "BalancePanel", 760, 14, 400, 76, "machine/slot/Normal");
  kit.AddImage(strip, "BalanceCoin", 772, 24, 56, 56, "coin");
  kit.AddText(strip, "PlayerBalance", 830, 14, 320, 76, "$0", 44, kGold);
  // Covers the balance panel when shown: same x and width, but running from y 8 to 96 around the
  // panel's 14 to 90. It must follow the coin and the balance text to lie over them.
  kit.AddTournamentPlate(strip, "TournamentPlate", 760, 8, 400, 88);
}

void AddDealerArea(engine::GameObject& root) {
  kit.AddText(root, "DealerLabel", 760, 112, 400, 36, "DEALER", 28, engine::Color::Rgb(0xe8f5e9, 0.8f));
  kit.AddImage(root, "CardImage", 300, 150, kCardW, kCardH, "card/back/Normal");
  // A second card back, shifted 6 right and 6 up and drawn over the first, gives the deck some
  // thickness.
  kit.AddImage(root, "CardImageShadow", 306, 144, kCardW, kCardH, "card/back/Normal");
  auto& stack = kit.AddImage(root, "stackImage", 1560, 180, 120, 120, "chip/black");
  // Each chip sits 8 higher than the one before, from -8 to -32 relative to the base chip, and
  // covers part of it; black and red alternate.
  for (int i = 0; i < 4; ++i)
    kit.AddImage(stack, "StackChip" + std::to_string(i), 0, -8.f * static_cast<float>(i + 1), 120, 120,
             i % 2 ? "chip/red" : "chip/black");
  kit.AddText(root, "StackLabel", 1500, 310, 240, 34, "DEALER'S CHIPS", 22, engine::Color::Rgb(0xe8f5e9, 0.7f));
  AddCardRow(root, "DealerCards", 150);
}

// Creates one group per kind of object before the loop, which sets the layers: glows lowest, then
// spot buttons with captions, then chips, then the texts. The loop adds each spot's pieces to
// these groups in kSpots order.
void AddSpots(engine::GameObject& root) {
  auto& highlighters = AddGroup(root, "tableHighlighters");
  auto& positions = AddGroup(root, "TableBetPositions");
  // In the order of kSpots, because the loop uses the same index for the spot and its chip group.
  // Swapping entries in one array only would put chips on the wrong spot.
  std::array<engine::GameObject*, 4> chipParents{
      &AddGroup(root, "AnimatedAnteChipParent"), &AddGroup(root, "AnimatedSuperChipParent"),
      &AddGroup(root, "AnimatedPlayChipParent"), &AddGroup(root, "AnimatedQueensChipParent")};
  auto& betTexts = AddGroup(root, "BetTxtParent");
  auto& winTexts = AddGroup(root, "WinTxtParent");
  static constexpr std::array<const char*, 4> kChipSprites{"chip/red", "chip/green", "chip/blue", "chip/black"};
  for (std::size_t s = 0; s < kSpots.size(); ++s) {
    const SpotLayout& spot = kSpots[s];
    auto& glow = kit.AddImage(highlighters, std::string("Highlight") + spot.key, 0, 0, kSpotSize + 36, kSpotSize + 36,
                          "table/spot", kGold);
    // The glow is created at 0, 0 and gets its real place here, measured from its centre. Being 36
    // larger than the button, it shows 18 around the ring.
    PlaceCentred(glow, spot.cx, kSpotY, kSpotSize + 36, kSpotSize + 36).SetActive(false);
    auto& button = kit.AddButton(positions, spot.key, 0, 0, kSpotSize, kSpotSize, "table/spot");
    PlaceCentred(button, spot.cx, kSpotY, kSpotSize, kSpotSize);
    // The caption sits above the ring, so the chips on the spot never cover it.
    kit.AddText(positions, std::string("Caption") + spot.key, spot.cx - 110, kSpotY - kSpotSize / 2 - 40, 220, 36,
            spot.caption, 24, engine::Color::Rgb(0xffffff, 0.85f));
    for (std::size_t c = 0; c < 4; ++c) {
      auto& chip = kit.AddImage(*chipParents[s], "Chip" + std::to_string(c), 0, 0, 96, 96, kChipSprites[c]);
      // Fans the four chips diagonally around the centre, with offsets of -9, -3, 3 and 9. On the
      // ante spot, chip 0 is centred at (821, 501) and chip 3 at (839, 483), so the pile rises to
      // the right.
      PlaceCentred(chip, spot.cx + static_cast<float>(c) * 6 - 9, kSpotY - static_cast<float>(c) * 6 + 9, 96, 96)
          .SetActive(false);
    }
    // The ring ends at y 570; the bet text starts at 576 and the win text directly below it at
    // 616.
    kit.AddText(betTexts, std::string("BetTxt") + spot.key, spot.cx - 110, kSpotY + 84, 220, 40, "", 32);
    kit.AddText(winTexts, std::string("WinTxt") + spot.key, spot.cx - 110, kSpotY + 124, 220, 38, "", 30, kGold);
  }
}

// Two levels of hiding apply: the group and the message inside it both start inactive, so the
// message appears only when both are switched on. The hand names lie just under the card rows,
// which end at y 322 and 838.
void AddResultPanel(engine::GameObject& root) {
  auto& panel = AddGroup(root, "ResultTxtParent");
  auto& dealer = AddGroup(panel, "DealerHand", 660, 326, 600, 40);
  kit.AddText(dealer, "Text", 0, 0, 600, 40, "", 30, engine::Color::Rgb(0xfff3c4));
  auto& player = AddGroup(panel, "PlayerHand", 660, 842, 600, 40);
  kit.AddText(player, "Text", 0, 0, 600, 40, "", 30, engine::Color::Rgb(0xfff3c4));
  auto& message = kit.AddImage(panel, "Message", 1480, 400, 400, 80, "panel");
  kit.AddText(message, "Text", 10, 6, 380, 68, "", 36, kGold);
  message.SetActive(false);
  panel.SetActive(false);
}

void AddTotals(engine::GameObject& root) {
  auto& box = kit.AddImage(root, "TotalsPanel", 40, 400, 330, 190, "panel");
  kit.AddText(box, "TotalBetsLabel", 20, 14, 290, 36, "TOTAL BET", 26, engine::Color::Rgb(0xe0e0e0));
  kit.AddText(box, "TotalBets", 20, 48, 290, 44, "$0", 36, kGold);
  kit.AddText(box, "TotalWinsLabel", 20, 98, 290, 36, "TOTAL WIN", 26, engine::Color::Rgb(0xe0e0e0));
  kit.AddText(box, "TotalWins", 20, 132, 290, 44, "$0", 36, kGold);
}

void AddRack(engine::GameObject& root) {
  kit.AddImage(root, "RackTray", 30, 896, 640, 170, "panel");
  auto& rack = AddGroup(root, "BetsRootParent");
  static constexpr std::array<const char*, 4> kNames{"chipLow", "chipMid", "chipHigh", "chip777"};
  static constexpr std::array<const char*, 4> kSprites{"chip/red", "chip/green", "chip/blue", "chip/black"};
  for (std::size_t i = 0; i < 4; ++i) {
    // Chips of 132 at a pitch of 152 leave gaps of 20; the fourth runs from x 516 to 648, inside
    // the tray that ends at 670.
    auto& chip = kit.AddButton(rack, kNames[i], 60 + static_cast<float>(i) * 152, 914, 132, 132, kSprites[i]);
    // Starts transparent rather than inactive, so it is shown by changing its colour. It reaches
    // 10 beyond the chip on each side.
    kit.AddImage(chip, "Highlight", -10, -10, 152, 152, "table/spot", engine::Color::Clear());
    auto& label = kit.AddText(chip, "Label", 22, 44, 88, 44, "", 30);
    label.outline = engine::Color::Rgb(0x000000, 0.9f);
  }
}

// Several buttons share a place: Undo, Clear and bet1 at x 1360, Deal, Rebet and bet3 at 1630.
// Only bet3 is hidden here, so the rest must be switched to match the state of the round. A new
// button goes after Deal, or Deal loses its child index.
void AddControls(engine::GameObject& root) {
  auto& controls = AddGroup(root, "ControlButtons");
  // Deal sits at child index 2: it is locked while a placed chip is in the air.
  kit.AddButton(controls, "Undo", 1360, 950, 240, 96, "button/blue", "UNDO");
  kit.AddButton(controls, "Clear", 1360, 950, 240, 96, "button/blue", "CLEAR");
  kit.AddButton(controls, "Deal", 1630, 950, 240, 96, "button/green", "DEAL");
  kit.AddButton(controls, "Rebet", 1630, 950, 240, 96, "button/green", "REBET");
  kit.AddButton(controls, "bet1", 1360, 950, 240, 96, "button/green", "PLAY 1X");
  kit.AddButton(controls, "bet3", 1630, 950, 240, 96, "button/gold", "PLAY 3X").SetActive(false);
  kit.AddButton(controls, "Fold", 1090, 950, 240, 96, "button/red", "FOLD");
  kit.AddButton(controls, "Store", 1800, 12, 80, 80, "icon/shop");
  kit.AddButton(controls, "Back", 24, 12, 80, 80, "icon/back");
}

// Where the decision's buttons stand: what a tournament round waits for while they are gone.
void AddTournamentNotice(engine::GameObject& root) {
  // Spans x 1090 to 1870, exactly from Fold's left edge to the right edge of Deal and bet3.
  auto& notice = kit.AddImage(root, "TournamentNotice", 1090, 950, 780, 96, "", engine::Color::Rgb(0x000000, 0.6f));
  notice.GetComponent<engine::Image>()->cornerRadius = 20;
  kit.AddText(notice, "Text", 20, 8, 740, 80, "", 34, kGold);
  notice.SetActive(false);
}

// Called after the table's controls, so the layer for moving pieces lies over them. The templates
// stay active themselves and are hidden through their inactive parent, so a copy placed under an
// active parent needs no activation of its own.
void AddMotionLayer(engine::GameObject& root) {
  auto& layer = AddGroup(root, "chipsAnimationLayer");
  auto& templates = AddGroup(root, "Templates");
  auto& chip = kit.AddImage(templates, "movingChipTemplate", 0, 0, 96, 96, "chip/red");
  chip.transform.pivot = {0.5f, 0.5f};
  auto& card = kit.AddImage(templates, "movingCardTemplate", 0, 0, kCardW, kCardH, "card/back/Normal");
  // The card is positioned by its corner, as the cards in the rows are, while the chip above is
  // positioned by its centre.
  card.transform.pivot = {0, 0};
  templates.SetActive(false);
  (void)layer;
}

// Builds the sprite names the table refers to by number; the position in each list is the number.
void ConfigureTable(crazy4::OfflineTable& table) {
  crazy4::OfflineTable::Pictures pictures;
  for (int i = 0; i < 6; ++i) pictures.felts.push_back("felt/" + std::to_string(i));
  for (int i = 0; i < 5; ++i) pictures.avatars.push_back("avatar/" + std::to_string(i));
  // The same colour order as the rack and the chips on the spots, so one chip number means one
  // colour everywhere in this scene.
  pictures.chips = {"chip/red", "chip/green", "chip/blue", "chip/black"};
  // Entries 0 to 51 follow CardCode's numbering; the back is added after them and so becomes entry
  // 52.
  for (int picture = 0; picture < 52; ++picture) pictures.cards.push_back("card/" + CardCode(picture));
  pictures.cards.push_back("card/back/Normal");
  table.SetPictures(std::move(pictures));
}

// The canvas is filled from back to front: felt, cards and spots, controls, moving pieces, then
// the coach and the statistics panel. Moving a call changes what covers what.
void Build(engine::Scene& scene) {
  auto& root = CanvasRoot(scene);
  root.AddComponent<crazy4::CanvasScaleMode>();

  kit.AddImage(root, "Background", 0, 0, 1920, 1080, "bg/table");
  kit.AddImage(root, "tableImage", 40, 110, 1840, 960, "felt/0").GetComponent<engine::Image>()->cornerRadius = 80;
  // A second, slightly smaller felt at 35 percent opacity lies over the first.
  kit.AddImage(root, "table", 90, 140, 1740, 900, "felt/0", engine::Color::Rgb(0xffffff, 0.35f));
  kit.AddText(root, "TableTitle", 40, 610, 330, 44, "CRAZY 4 POKER", 30, engine::Color::Rgb(0xffffff, 0.25f));
  kit.AddText(root, "TableRule", 40, 656, 330, 60, "DEALER QUALIFIES WITH\nKING HIGH OR BETTER", 20,
          engine::Color::Rgb(0xffffff, 0.25f));

  AddDealerArea(root);
  AddSpots(root);
  AddCardRow(root, "PlayerCards", 666);
  AddResultPanel(root);
  AddTotals(root);
  AddRack(root);
  AddPlayerStrip(root);
  AddControls(root);
  AddTournamentNotice(root);
  AddMotionLayer(root);
  // The panel is built further down; this works because ShowTableStats looks it up only when the
  // button is pressed.
  kit.AddButton(root, "TableStats", 1700, 12, 80, 80, "icon/stats", "", [] { ShowTableStats(); });
  auto& coach = BuildTableCoach(root);
  // Above the table, its buttons and its flying pieces, below the shared dialogs.
  BuildTableStats(root);

  auto& table = scene.AddRoot("OfflineTable").AddComponent<crazy4::OfflineTable>();
  ConfigureTable(table);
  // Completes the coach, which was built with the canvas before the table component existed.
  coach.table = &table;
  AddSharedUi(scene);
  TableKeys(scene);
}

// Registers Build during static initialisation, under the same name that OpenTournamentRoundGame
// loads for the table game.
const SceneRegistrar reg{4, "VP_GameScene", &Build};

}  // namespace
}  // namespace scenes
