// The hub's panels as a player works them: the back key, the mystery gift button, the rating
// prompt, the bonus reel, the level in the header and the rules screen.
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/Button.h"
#include "engine/Time.h"
#include "home/RatingPop.h"
#include "videopoker/MachineNames.h"
#include "videopoker/PayFunctions.h"
#include "videopoker/PayTableRows.h"

namespace {

using core::LocalPlayer;
using namespace std::chrono;

// Works the hub's panels by tapping and by the back key, then checks which panels are open, which
// prompts exist and what the labels read. The back key tests run one shared script over a table of
// panels; the others each follow a single panel or prompt. Profile values are set before OpenHub,
// because the hub's start already decides on prompts. The pay tables and the header's level are
// checked against the pay functions and the drawn boxes instead of fixed numbers.
class HubPanels : public HubFixture {
 public:
  using HubFixture::Do;
  // The path must name an existing object with a Button, since neither lookup is checked for null.
  static bool Interactable(const std::string& path) {
    return engine::GameObject::Find(path)->GetComponent<engine::Button>()->interactable;
  }
  static std::size_t RatingPrompts() {
    return engine::GameObject::Find("HomeCanvas")->GetComponentsInChildren<home::RatingPop>().size();
  }
};

// One row of the back key table. The taps run in the order given, so a panel that is reached from
// another one lists both.
struct BackCase {
  const char* name;
  std::vector<const char*> open;  // taps that open the panels
  const char* closed;             // the panel back closes
  const char* stays;              // a panel under it that stays open, or ""
};

// GoogleTest finds this function by its argument type and prints the case name in messages instead
// of the raw bytes of the struct.
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

// The fixture already brings in the test base class, so just the parameter interface is added.
// TestWithParam would bring in that base a second time.
class BackKey : public HubPanels, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, ClosesTheTopPanelAndAsksToExitOnlyOnTheBareHub) {
  const BackCase& c = GetParam();
  OpenHub();
  for (const char* tap : c.open) Do(std::string("tap ") + tap);
  ASSERT_TRUE(Shown(c.closed));
  Do("key back");
  Do("wait 0.5");
  EXPECT_FALSE(Shown(c.closed));
  EXPECT_FALSE(OnScreen("Are you sure you want to exit?"));
  // Runs for RulesOverSettings: the first back closes the rules, the second the settings, and the
  // third asks to exit. The other rows skip this, so their second back already asks.
  if (*c.stays) {
    EXPECT_TRUE(Shown(c.stays));
    Do("key back");
    Do("wait 0.5");
    EXPECT_FALSE(Shown(c.stays));
    EXPECT_FALSE(OnScreen("Are you sure you want to exit?"));
  }
  Do("key back");
  Do("wait 0.1");
  EXPECT_TRUE(OnScreen("Are you sure you want to exit?"));
  // The dialog counts as the top layer, so back dismisses it and the game goes on running.
  Do("key back");
  Do("wait 0.1");
  EXPECT_FALSE(OnScreen("Are you sure you want to exit?")) << "back over the dialog answers no";
  EXPECT_FALSE(engine::Engine::Get().QuitRequested());
}

// The name of each row becomes part of the test's name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    HubPanels, BackKey,
    ::testing::Values(BackCase{"Rewards", {"HomeCanvas/ButtonRow/rewards"}, "RewardsPanel", ""},
                      BackCase{"Daily", {"HomeCanvas/ButtonRow/dailytask"}, "DailyTask", ""},
                      BackCase{"Wheel", {"HomeCanvas/ButtonRow/spinwheel"}, "SpinwheelPanel", ""},
                      BackCase{"ThemeShop", {"HomeCanvas/Header/ThemeShopButton"}, "ThemeShopPanel", ""},
                      BackCase{"Bonus", {"HomeCanvas/ButtonRow/bouns"}, "BounsPanel", ""},
                      BackCase{"TableLobby", {"Crazy4Poker"}, "LobbyPanel", ""},
                      BackCase{"RulesOverSettings", {"HomeCanvas/Header/settings", "SettingsPanel/Board/rules"},
                               "RulesPanel", "SettingsPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubPanels, BackOverTheRatingPromptAnswersLater) {
  // Level 6 reaches the start threshold, so the hub opens with the prompt already up.
  LocalPlayer::Get().level = 6;
  OpenHub();
  ASSERT_EQ(RatingPrompts(), 1u);
  Do("key back");
  Do("wait 0.1");
  EXPECT_EQ(RatingPrompts(), 0u);
  // Back must not count as a refusal for good; the player can still be asked another time.
  EXPECT_FALSE(LocalPlayer::Get().WillNotRateApp);
  EXPECT_FALSE(OnScreen("Are you sure you want to exit?"));
}

TEST_F(HubPanels, BackDuringASpinLeavesTheWheelTurning) {
  OpenHub();
  Do("tap HomeCanvas/ButtonRow/spinwheel");
  Do("tap SpinWheelButtonEnable");
  // A second into the spin the wheel is still turning, which is when back has to be ignored.
  Do("wait 1");
  Do("key back");
  Do("wait 0.1");
  EXPECT_TRUE(Shown("SpinwheelPanel"));
  EXPECT_FALSE(OnScreen("Are you sure you want to exit?"));
}

TEST_F(HubPanels, TheMysteryGiftStaysAvailableOnceShownUntilClaimed) {
  // The wait for the gift is drawn at random, so the test begins early and moves on in steps.
  // Forty steps of 15 minutes take the gift's age from 4 to 14 hours, past the longest wait.
  LocalPlayer::Get().MystryTime = engine::Time::Now() - 4h;
  OpenHub();
  bool seen = false;
  // Panels open and close, the hub starts again, and the day goes on: the button never flips back.
  for (int step = 0; step < 40; ++step) {
    Do(step % 2 ? "tap HomeCanvas/ButtonRow/rewards" : "tap HomeCanvas/Header/settings");
    Do("key back");
    // Steps 9, 19, 29 and 39 load the hub again, so a new start may not take back a gift already
    // offered either.
    if (step % 10 == 9) OpenHub();
    engine::Engine::Get().clock().SetNow(engine::Time::Now() + 15min);
    Hub().updateUI();
    const bool available = Interactable("HomeCanvas/ButtonRow/mystrygift");
    // Once the button has been enabled, each later step must find it enabled. A wait drawn afresh
    // at each check could switch it off again.
    if (seen) {
      ASSERT_TRUE(available) << "step " << step;
    }
    seen = seen || available;
  }
  ASSERT_TRUE(seen) << "13 hours after its base time the gift is due";
  Do("tap HomeCanvas/ButtonRow/mystrygift");
  Hub().updateUI();
  EXPECT_FALSE(Interactable("HomeCanvas/ButtonRow/mystrygift")) << "claimed: the timer starts over";
}

TEST_F(HubPanels, OneRatingPromptAtATimeWhenTheStartAndLevelChecksBothFire) {
  LocalPlayer::Get().level = 10;  // at the start threshold (6) and the level prompt's first level (10)
  OpenHub();
  EXPECT_EQ(RatingPrompts(), 1u);
  // Both checks are used up although one prompt appears: the start threshold goes from 6 to 9 and
  // the next prompt level from 10 to 15. Otherwise the second prompt would follow on a later
  // refresh.
  EXPECT_EQ(LocalPlayer::Get().ReviewValue, 9);
  EXPECT_EQ(engine::PlayerPrefs::GetString("Ratinglvl"), "15");
  Hub().updateUI();
  EXPECT_EQ(RatingPrompts(), 1u);
  Do("tap RatingPop/Board/No");
  Do("wait 0.1");
  EXPECT_EQ(RatingPrompts(), 0u);
}

TEST_F(HubPanels, TheBonusReelShowsOnlyPrizesOfThePlayersLevel) {
  const std::set<std::string> level15{"$12000", "$20000", "$30000", "$36000", "$40000",
                                      "$50000", "$60000", "$80000", "$100000"};
  // Sets the level in the store and in the profile, so both agree on 15 whichever is read.
  engine::PlayerPrefs::SetString("_level", "15");
  LocalPlayer::Get().level = 15;
  OpenHub();
  Do("tap HomeCanvas/ButtonRow/bouns");
  Do("wait 0.1");
  auto* reel = engine::GameObject::Find("BounsPanel/Board/Reel/Content");
  // Fatal, because an empty reel would pass the loop below without checking anything.
  ASSERT_EQ(reel->childCount(), 101u);
  for (std::size_t i = 0; i < reel->childCount(); ++i) {
    const std::string shown = reel->GetChild(i)->GetComponentInChildren<engine::Text>(true)->text;
    EXPECT_TRUE(level15.contains(shown)) << "entry " << i << " reads " << shown;
  }
}

}  // namespace

namespace {

TEST_F(HubPanels, TheRulesShowTheHandRankingsAndEachMachinesPayTableFromItsPayData) {
  OpenHub();
  Do("tap HomeCanvas/Header/rules");
  ASSERT_TRUE(Shown("RulesPanel/Board/Pages/Page0"));
  EXPECT_EQ(TextAt("Page0/Hand 1/Name"), "1. Royal Flush");
  EXPECT_EQ(TextAt("Page0/Hand 10/Name"), "10. High Card");
  // Ties a tab of the rules to its game and to the function that computes that game's payout.
  struct Machine {
    int tab;
    videopoker::GameType game;
    std::int64_t (*pays)(videopoker::WinningHand, std::int64_t, std::int32_t);
  };
  // The expected numbers come from the payout functions themselves, so a change in the pay data
  // that the rules do not follow fails here.
  for (const Machine& m : {Machine{1, videopoker::GameType::JacksOrBetter, &videopoker::JacksOrBetterPayout::Payout},
                           Machine{2, videopoker::GameType::DeuceWild, &videopoker::DeuceWildPayout::Payout},
                           Machine{3, videopoker::GameType::DoubleDoubleBonus,
                                   &videopoker::DoubleDoubleBonusPayout::Payout}}) {
    SCOPED_TRACE(m.tab);
    Do("tap Tab" + std::to_string(m.tab));
    EXPECT_FALSE(Shown("RulesPanel/Board/Pages/Page0"));
    // Builds the common start of the label paths: page, pay table name and row prefix. The row's
    // label and the bet column are added in the loop.
    const std::string table = std::string("Page") + std::to_string(m.tab) + "/" +
                              videopoker::names::kPayTables[static_cast<int>(m.game)] + "/Pays ";
    const auto rows = videopoker::paytablerows::FiveCardRows(m.game);
    // Deuce Wild is compared from its second row on, the other two from the first. Each row is
    // read for bets 1 to 5, at an amount of 1.
    for (std::size_t r = m.game == videopoker::GameType::DeuceWild ? 1 : 0; r < rows.size(); ++r)
      for (int bet = 1; bet <= 5; ++bet)
        EXPECT_EQ(TextAt(table + std::string(rows[r].label) + "/x" + std::to_string(bet)),
                  std::to_string(m.pays(rows[r].paidAs, 1, bet)))
            << rows[r].label << " x" << bet;
  }
  Do("tap Tab4");
  EXPECT_TRUE(Shown("Page4/DRAW BLUE"));
}

}  // namespace

namespace {

struct CanvasBox {
  engine::Vec2 min, max;
};

// Moves two opposite corners to canvas space. They stay the smallest and largest corner as long as
// the object is not rotated or mirrored.
CanvasBox BoxOf(const std::string& path) {
  auto* object = engine::GameObject::Find(path);
  const auto world = object->WorldMatrix();
  return {world.Apply(object->transform.RectMin()), world.Apply(object->transform.RectMax())};
}

TEST_F(HubPanels, TheLevelSitsBesideItsStarWithRoomForItsDigitsAtFullSize) {
  // Several of these levels are high enough for a rating prompt, which would get in the way.
  LocalPlayer::Get().WillNotRateApp = true;
  // The levels run from one digit to five, so the box is tested with short and long numbers.
  for (std::int64_t level : {3, 15, 3000, 99999}) {
    SCOPED_TRACE(level);
    LocalPlayer::Get().level = level;
    OpenHub();
    const std::string shown = TextAt("Playerlevel");
    EXPECT_EQ(shown, std::to_string(level));
    const CanvasBox text = BoxOf("Playerlevel"), star = BoxOf("LevelStar");
    // Two boxes are apart if they are separated along one axis; touching edges count as apart.
    EXPECT_TRUE(text.min.x >= star.max.x || text.max.x <= star.min.x || text.min.y >= star.max.y ||
                text.max.y <= star.min.y)
        << "the number does not run over the star";
    // The needed width grows with the font: five digits at size 30 need 0.7 * 30 * 5 = 105 units.
    const float fontSize = engine::GameObject::Find("Playerlevel")->GetComponent<engine::Text>()->fontSize;
    EXPECT_GE(fontSize, 30);
    // Bold digits are about 0.7 em wide: the box holds the number without shrinking it.
    EXPECT_GE(text.max.x - text.min.x, 0.7f * fontSize * static_cast<float>(shown.size()));
    EXPECT_GE(text.max.y - text.min.y, fontSize);
  }
}

}  // namespace
