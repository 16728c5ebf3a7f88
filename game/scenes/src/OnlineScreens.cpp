// Layouts of the leaderboard, rank, statistics and feedback screens. Controllers sit on the
// screen objects the hub shows and hides, and find their parts by the names given here.
#include "scenes/OnlineScreens.h"

#include <array>
#include <string>

#include "core/PictureSprites.h"
#include "engine/Button.h"
#include "engine/Chart.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/ScrollView.h"
#include "engine/VerticalLayout.h"
#include "online/FairPlayPanel.h"
#include "online/HomeSceneController.h"
#include "online/HomeSceneFeedback.h"
#include "online/HomeSceneLeaderboard.h"
#include "online/HomeSceneRank.h"
#include "online/HomeSceneStatistics.h"
#include "online/RankElement.h"
#include "online/SigninSampleScript.h"
#include "online/TournamentEntry.h"
#include "scenes/HomeLayoutKit.h"
#include "scenes/TapOn.h"
#include "scenes/TournamentGames.h"

namespace scenes {
namespace {

using namespace homekit;
using engine::Color;
using engine::GameObject;

// A scrolled list: the rows the controllers add under "Content" stack one under another.
GameObject& AddScroll(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                      const std::string& contentName = "Content", float spacing = 8) {
  // Returns the outer view, not the content, so hiding the result hides the whole list with its
  // background.
  auto& view = AddImage(parent, name, x, y, w, h, "", Color::Rgb(0x000000, 0.25f));
  view.AddComponent<engine::ScrollView>().contentName = contentName;
  // The child is created under the very name given to the ScrollView above; the two have to stay
  // equal. Lists on one screen get different content names so that each can be found by its own.
  auto& layout = Place(view.AddChild(contentName), 0, 0, w, h).AddComponent<engine::VerticalLayout>();
  layout.padding = 8;
  layout.spacing = spacing;
  return view;
}

// A screen over the hub; its board wears the hub's title ribbon (AddRibbon, added last so it
// lies over the board's own parts).
GameObject& Screen(GameObject& parent, const char* name, Color shade = kShade) {
  // The screen comes back still shown. Each builder adds its parts and its controller first and
  // hides the screen at the end.
  return AddImage(parent, name, 0, 0, 1920, 1080, "", shade);
}

// A leaderboard row: child 0 holds 2 name, 4 level, 5 balance, 6 rank.
void LeaderboardCells(GameObject& row, float w) {
  // Cells are counted in the order they are added, so Bg, Icon and Sep hold places 0, 1 and 3.
  // Adding, removing or moving a line here shifts the numbers of those after it.
  auto& cells = Place(row.AddChild("Cells"), 0, 0, w, 80);
  AddImage(cells, "Bg", 0, 0, w, 80, "panel");
  AddImage(cells, "Icon", 10, 5, 70, 70, "coin");
  AddText(cells, "Name", 100, 0, 500, 80, "", 36, kCream);
  AddImage(cells, "Sep", 610, 10, 4, 60, "", kGold);
  AddText(cells, "Level", 630, 0, 200, 80, "", 36, kCream);
  AddText(cells, "Balance", 840, 0, 300, 80, "", 36, kGold);
  AddText(cells, "Rank", 1130, 0, 150, 80, "", 36, kCream);
}

// A tab of a strip whose picture shows the chosen tab: the tab itself draws only its caption.
void Tab(GameObject& strip, const char* name, float x, float w, float h, const char* caption,
         std::function<void()> onTap) {
  auto& tab = AddButton(strip, name, x, 0, w, h, "", caption, std::move(onTap));
  // The image is made transparent, not removed, because AddButton has made it the part that
  // catches the tap.
  tab.GetComponent<engine::Image>()->color = Color::Clear();
}

// One statistic of the rank panel's player card: its caption on the left, the value on the right.
void CardStat(GameObject& card, const char* name, float y, const char* caption, const char* value) {
  // On a card 360 wide the caption spans 36 to 216 and the value 216 to 324, which leaves a margin
  // of 36 on both sides.
  AddText(card, std::string(name) + "Caption", 36, y, 180, 60, caption, 28, kCream).alignment = engine::TextAlign::Left;
  AddText(card, name, 216, y, 108, 60, value, 32, kGold).alignment = engine::TextAlign::Right;
}

// A line of the fair-play panel, read from the left.
engine::Text& FairPlayLine(GameObject& parent, const char* name, float y, float h, std::string text, float size,
                           Color colour) {
  // Lines start at x 0 and are 1400 wide, so the parent has to be a group of that width that
  // brings its own left margin.
  auto& line = AddText(parent, name, 0, y, 1400, h, std::move(text), size, colour);
  line.alignment = engine::TextAlign::Left;
  return line;
}

// The fair-play panel over the rank panel: the server's commitments, the player's seed with
// its field, the rounds dealt and the last revealed seed.
void BuildFairPlay(GameObject& parent) {
  // The name given to On is that of the object carrying the component: here the modal made on the
  // next line, which gets its FairPlayPanel at the end of this function.
  auto fair = [](auto action) { return On<online::FairPlayPanel>("FairPlay", action); };
  auto& modal = AddModal(parent, "FairPlay", 1500, 940, "FAIR PLAY");
  // Dereferenced without a check because AddModal has just made a child of this name.
  auto& board = *modal.FindChild("Board");
  auto& details = Place(board.AddChild("Details"), 50, 160, 1400, 740);
  // The notice has a band of its own between the ribbon, which ends at 64, and the details, which
  // start at 160. The band supplies the left margin of 50.
  FairPlayLine(Place(board.AddChild("NoticeBand"), 50, 80, 1400, 70), "Notice", 0, 70, "", 30, kCream);
  FairPlayLine(details, "Intro", 0, 90,
               "Tournament rounds are dealt by the server from its seed and yours. It shows each seed's SHA-256 "
               "before dealing with it, so it cannot change the seed afterwards. Changing your seed reveals the "
               "old one: every round dealt with it can then be checked.",
               26, kCream);
  FairPlayLine(details, "ActiveCaption", 100, 40, "The server is committed to this seed:", 28, kGold);
  // The lines built with empty text are places for values; their captions are separate objects, so
  // a value can be replaced without touching its caption.
  FairPlayLine(details, "ActiveCommitment", 140, 44, "", 28, kCream);
  FairPlayLine(details, "NextCaption", 195, 40, "Its next seed, committed before you choose your next one:", 28, kGold);
  FairPlayLine(details, "NextCommitment", 235, 44, "", 28, kCream);
  FairPlayLine(details, "ClientCaption", 295, 40, "Your seed, mixed into every deal:", 28, kGold);
  auto& field = AddImage(details, "ClientSeed", 0, 340, 1000, 70, "panel/light");
  // The hint below promises the player 1 to 64 characters, so the limit and that text have to
  // change together.
  field.AddComponent<engine::InputField>().characterLimit = 64;
  AddButton(details, "change", 1030, 335, 370, 80, "button/green", "CHANGE SEED",
            fair([](auto& f) { f.OnChangeSeedClick(); }));
  FairPlayLine(details, "ClientHint", 420, 36,
               "Type a new seed (1 to 64 characters), or leave it empty for a random one, and change it.", 24,
               kCream);
  FairPlayLine(details, "Nonce", 465, 40, "", 28, kCream);
  FairPlayLine(details, "RevealedCaption", 525, 40, "Revealed after you changed your seed:", 28, kGold);
  // The four lines of a revealed seed sit in one group so that they can be shown or hidden
  // together. NothingRevealed below starts at the same y of 565 and is the alternative to them.
  auto& revealed = Place(details.AddChild("Revealed"), 0, 565, 1400, 176);
  FairPlayLine(revealed, "RevealedSeed", 0, 44, "", 28, kCream);
  FairPlayLine(revealed, "RevealedCommitment", 48, 40, "", 26, kCream);
  FairPlayLine(revealed, "RevealedUse", 92, 40, "", 26, kCream);
  FairPlayLine(revealed, "RevealedCheck", 136, 40, "", 26, kCream);
  FairPlayLine(details, "NothingRevealed", 565, 80, online::FairPlayPanel::kNothingRevealed, 26, kCream);
  AddButton(board, "back", 1430, -30, 100, 100, "icon/close", "", fair([](auto& f) { f.Hide(); }));
  // Added once the whole modal is built, so the parts the panel looks up by name exist whenever it
  // looks. AddModal has already hidden the modal.
  modal.AddComponent<online::FairPlayPanel>();
}

// The tournament mode's choice of games over the rank panel; closing it ends the mode.
GameObject& BuildTournamentChoice(GameObject& parent) {
  // The handlers go to "RankPanel" and not to this modal, because BuildOnlineRank puts the
  // TournamentEntry component on that holder.
  auto entry = [](auto action) { return On<online::TournamentEntry>("RankPanel", action); };
  auto& modal = AddModal(parent, "TournamentChoice", 1300, 760, "TOURNAMENT");
  auto& board = *modal.FindChild("Board");
  AddText(board, "Heading", 50, 80, 1200, 60, "Play your tournament rounds at a machine or at the table", 34, kCream);
  AddText(board, "Stack", 50, 140, 1200, 60, "", 38, kGold);
  // The caption is passed empty so that AddButton makes no centred label; the button's pictures
  // and its own Caption text are added as children instead.
  auto& machines = AddButton(board, "Machines", 80, 230, 540, 440, "machine/body/Normal", "", [] { OpenTournamentMachines(); });
  // The five cards, 72 wide at steps of 76, run from x 85 to 461 and so stay inside this screen,
  // which spans 70 to 470.
  AddImage(machines, "Screen", 70, 60, 400, 220, "machine/bg/Normal");
  for (int i = 0; i < 5; ++i)
    AddImage(machines, "Card" + std::to_string(i), 85 + i * 76, 105, 72, 104,
             std::string("card/") + std::array<const char*, 5>{"AS", "KS", "QS", "JS", "TS"}[i]);
  AddText(machines, "Caption", 20, 320, 500, 90, "VIDEO POKER", 56, kGold);
  // Built like the machine button beside it, with the same size and caption place. Its four cards
  // are 90 wide at steps of 80, so each covers 10 of the one before.
  auto& table = AddButton(board, "Table", 680, 230, 540, 440, "felt/0", "", [] { OpenTournamentTables(); });
  table.GetComponent<engine::Image>()->cornerRadius = 50;
  for (int i = 0; i < 4; ++i)
    AddImage(table, "Card" + std::to_string(i), 110 + i * 80, 90, 90, 130,
             std::string("card/") + std::array<const char*, 4>{"QH", "QD", "AC", "AH"}[i]);
  AddText(table, "Caption", 20, 320, 500, 90, "CRAZY 4 POKER", 56, kGold);
  AddButton(board, "back", 1230, -30, 100, 100, "icon/close", "", entry([](auto& e) { e.CloseChoice(); }));
  // The modal is returned because BuildOnlineRank hands it to TournamentEntry as its choice.
  return modal;
}

// The player's own weekly row, the own tournament row and the rankingElement row share these
// parts, and each gets a RankElement afterwards. Keeping the names the same here lets that one
// component serve all three.
void RankRowParts(GameObject& row) {
  auto& frame = Place(row.AddChild("Frame"), 0, 0, 1100, 90);
  // The frame is the first child, so the highlight lies behind the picture and the texts. It
  // starts hidden.
  AddImage(frame, "Selfselect", 0, 0, 1100, 90, "card/highlight").SetActive(false);
  // Behind the player's picture, which is transparent for a player without one.
  AddImage(frame, "NoPicture", 10, 5, 80, 80, core::kNoPictureSprite);
  AddImage(row, "playerimg", 10, 5, 80, 80, core::kNoPictureSprite);
  AddText(row, "playername", 110, 0, 400, 90, "", 34, kCream);
  AddText(row, "playerlevel", 520, 0, 200, 90, "", 30, kCream);
  AddText(row, "playerbalance", 730, 0, 220, 90, "", 34, kGold);
  AddText(row, "playerrank", 960, 0, 130, 90, "", 34, kCream);
}

}  // namespace

// From top to bottom the frame holds the column heads, the scrolled list, the "YOU" caption and
// the player's own row, which stays outside the list and so does not scroll away. The list runs
// from 46 to 606 and the own row from 662 to 752.
void BuildOnlineLeaderboard(GameObject& parent) {
  auto& screen = Screen(parent, "leaderBoardPanel");
  auto& board = AddImage(screen, "Board", 260, 150, 1400, 880, "panel");
  // Below the title ribbon, which reaches 64 into the board.
  auto& frame = Place(board.AddChild("Frame"), 50, 76, 1300, 770);
  AddScroll(frame, "ScrollView", 0, 46, 1300, 560);
  AddText(frame, "Caption", 0, 614, 1300, 40, "YOU", 30, kGold);
  auto& ownHolder = Place(frame.AddChild("OwnRowHolder"), 0, 662, 1300, 90);
  // Column heads over the rows' cells (the rows sit 10 in from the list's edge).
  auto& heads = Place(frame.AddChild("Heads"), 10, 0, 1280, 40);
  // The x values and widths repeat those in LeaderboardCells; a column moved there has to move
  // here too.
  AddText(heads, "Name", 100, 0, 500, 40, "PLAYER", 26, kGold);
  AddText(heads, "Level", 630, 0, 200, 40, "LEVEL", 26, kGold);
  AddText(heads, "Balance", 840, 0, 300, 40, "BALANCE", 26, kGold);
  AddText(heads, "Rank", 1130, 0, 150, 40, "RANK", 26, kGold);
  // Over the list while it has no row (offline, or before anyone has played this week).
  AddText(frame, "EmptyLine", 0, 276, 1300, 100, online::HomeSceneLeaderboard::kEmptyLine, 40, kCream);
  auto& own = Place(ownHolder.AddChild("OwnRow"), 0, 0, 1300, 90);  // 1 name, 2 level, 3 balance, 4 rank
  // The background takes index 0. This row has no icon, no separator and no "Cells" child, so its
  // numbers differ from those of a list row.
  AddImage(own, "Bg", 0, 0, 1300, 90, "panel/header");
  AddText(own, "Name", 100, 0, 500, 90, "", 36, kCream);
  AddText(own, "Level", 630, 0, 200, 90, "", 36, kCream);
  AddText(own, "Balance", 840, 0, 300, 90, "", 36, kGold);
  AddText(own, "Rank", 1150, 0, 150, 90, "", 36, kCream);
  // The template hangs from the screen and not from the list's content, so the layout does not
  // stack it as a row. It is hidden as well.
  auto& row = Place(screen.AddChild("RowTemplate"), 10, 0, 1280, 80);
  LeaderboardCells(row, 1280);
  row.SetActive(false);
  // Left of the ribbon, clear of it and of the close control on the right.
  AddButton(board, "more", 40, -40, 260, 80, "button/purple", "MORE",
            On<online::HomeSceneRank>("RankPanel", [](auto& rank) { rank.Display(); }));
  // The handler captures nothing and finds the screen by name at the moment of the tap, so the
  // name has to match the one given to Screen above.
  AddButton(board, "back", 1330, -30, 100, 100, "icon/close", "", [] {
    if (auto* object = GameObject::Require("leaderBoardPanel")) object->SetActive(false);
  });
  AddRibbon(board, "LEADERBOARD");
  // The controller comes after the list, the own row and the row template, so all of them are
  // there for it to find; only then is the screen hidden.
  screen.AddComponent<online::HomeSceneLeaderboard>();
  screen.SetActive(false);
}

// There are two levels: the holder "RankPanel" carries the controllers, and "Panel" inside it is
// the visible page. Tap handlers address the holder by name, while the fair-play and tournament
// modals hang from the page and vanish with it. Both levels start hidden, so both have to be
// active for the page to appear.
void BuildOnlineRank(GameObject& parent) {
  auto& holder = Place(parent.AddChild("RankPanel"), 0, 0, 1920, 1080);
  auto rank = [](auto action) { return On<online::HomeSceneRank>("RankPanel", action); };
  // A page of its own over the leaderboard, whose title would show through a shade.
  auto& panel = Screen(holder, "Panel", Color::Rgb(0x05070f));
  AddText(panel, "Title", 560, 40, 800, 100, "RANKING", 60, kGold);
  auto& board = AddImage(panel, "Board", 160, 140, 1600, 900, "panel");
  // One picture lies behind both tabs, which are transparent and split its width of 700 into two
  // halves.
  auto& tabs = AddImage(board, "Tabs", 40, 20, 700, 90, "button/blue");
  // The number passed on is the tab's place in its strip, counted from 0; the inner strips below
  // follow the same rule.
  Tab(tabs, "WeeklyTab", 0, 350, 90, "WEEKLY", rank([](auto& r) { r.onTabClick(0); }));
  Tab(tabs, "TournamentTab", 350, 350, 90, "TOURNAMENT", rank([](auto& r) { r.onTabClick(1); }));
  AddText(board, "timeLeftCaption", 800, 18, 510, 28, "WEEK ENDS IN", 24, kCream);
  AddText(board, "timeLeftText", 800, 42, 300, 76, "--:--:--", 40, kGold);
  AddText(board, "dayLeftText", 1110, 42, 200, 76, "-- Days", 40, kGold);
  AddText(board, "balanceCaption", 1320, 18, 240, 28, "BALANCE", 24, kCream);
  AddText(board, "balance", 1320, 42, 240, 76, "", 40, kGold);

  // Weekly and Tournament fill the same rectangle. Tournament is hidden further down, so the page
  // starts on the weekly side.
  auto& weekly = Place(board.AddChild("Weekly"), 40, 130, 1140, 740);
  auto& inner = AddImage(weekly, "InnerTabs", 0, 0, 600, 80, "button/blue");
  Tab(inner, "FriendsTab", 0, 300, 80, "FRIENDS", rank([](auto& r) { r.onIneerTabClickWeekly(0); }));
  Tab(inner, "GlobalTab", 300, 300, 80, "GLOBAL", rank([](auto& r) { r.onIneerTabClickWeekly(1); }));
  // The global page starts shown and the friends' page hidden, although the friends' tab comes
  // first and has index 0.
  auto& global = Place(weekly.AddChild("WGLobalTab"), 0, 90, 1140, 540);
  AddScroll(global, "Scroll", 0, 0, 1140, 540, "WGlobalContainer");
  // AddText returns the text component, so gameObject() is needed to hide the whole object. The
  // list starts without the empty line over it.
  AddText(global, "EmptyLine", 0, 220, 1140, 100, online::HomeSceneLeaderboard::kEmptyLine, 40, kCream)
      .gameObject()
      .SetActive(false);
  auto& social = Place(weekly.AddChild("WSocialTab"), 0, 90, 1140, 540);
  AddScroll(social, "Scroll", 0, 0, 1140, 540, "WSocialContainer");
  social.SetActive(false);
  // The own row is a child of Weekly and not of either page. The pages end at 630 and it starts at
  // 640, so it stays in view when the inner tab changes.
  auto& local = AddImage(weekly, "localRank", 0, 640, 1100, 90, "panel/header");
  RankRowParts(local);
  local.AddComponent<online::RankElement>();

  auto& tournament = Place(board.AddChild("Tournament"), 40, 130, 1140, 740);
  auto& weeks = AddImage(tournament, "TInnerTabs", 0, 0, 600, 80, "button/blue");
  Tab(weeks, "ThisWeekTab", 0, 300, 80, "THIS WEEK", rank([](auto& r) { r.onIneerTabClickTournment(0); }));
  Tab(weeks, "LastWeekTab", 300, 300, 80, "LAST WEEK", rank([](auto& r) { r.onIneerTabClickTournment(1); }));
  // Each week's list, with a line over it while it has no row (or no server).
  struct Week {
    // The name of the group that holds one week's list and its empty line.
    const char* page;
    // The name of the list's content, to which rows are added. It differs between the weeks
    // because the scroll view itself is called "Scroll" on both pages.
    const char* container;
  };
  // One loop keeps the two pages at the same place and size, so switching weeks does not move the
  // list.
  for (const Week& week : {Week{"TThisWeek", "TGlobalContainer"}, Week{"TLastWeek", "TLastWeekContainer"}}) {
    auto& page = Place(tournament.AddChild(week.page), 0, 90, 1140, 540);
    AddScroll(page, "Scroll", 0, 0, 1140, 540, week.container);
    AddText(page, "EmptyLine", 40, 200, 1060, 140, "", 36, kCream).gameObject().SetActive(false);
  }
  // The friends' tournament list has no source yet: it stays hidden.
  AddScroll(tournament, "TSocial", 0, 90, 1140, 540, "TSocialContainer").SetActive(false);
  // The same place and size as the weekly own row, so the row stays put when the outer tab
  // changes.
  auto& tournamentOwn = AddImage(tournament, "Tournmentrank", 0, 640, 1100, 90, "panel/header");
  RankRowParts(tournamentOwn);
  tournamentOwn.AddComponent<online::RankElement>();
  AddButton(tournament, "play", 620, 0, 200, 80, "button/green", "PLAY",
            On<online::TournamentEntry>("RankPanel", [](auto& e) { e.Play(); }));
  // The fair-play modal does not exist yet at this point; BuildFairPlay makes it further down. The
  // button therefore refers to it by name.
  AddButton(tournament, "fairPlay", 840, 0, 300, 80, "button/purple", "FAIR PLAY",
            On<online::FairPlayPanel>("FairPlay", [](auto& f) { f.Display(); }));
  // Over the list: why PLAY did not enter the tournament.
  auto& playNotice = AddImage(tournament, "PlayNotice", 70, 250, 1000, 170, "panel/header");
  AddText(playNotice, "Text", 30, 15, 940, 140, "", 38, kCream);
  // Hidden through its own switch, apart from the Tournament group, so showing the group does not
  // bring the notice up.
  playNotice.SetActive(false);
  tournament.SetActive(false);

  // The pages to the left end at x 1180, so the card at 1200 stands clear of them and is shared by
  // the weekly and tournament sides.
  auto& card = AddImage(board, "Card", 1200, 130, 360, 740, "panel");
  // The picture starts transparent and the texts below start as dashes, so the card names no
  // player until one is filled in.
  AddImage(card, "OtherPlayerImage", 100, 30, 160, 160, "", Color::Clear());
  AddText(card, "otherplayerRank", 20, 200, 320, 60, "#--", 40, kGold);
  AddText(card, "otherPlayerName", 20, 270, 320, 60, "----", 36, kCream);
  AddText(card, "otherPlayerLevel", 20, 340, 320, 60, "LEVEL : --", 32, kCream);
  AddText(card, "otherPlayerBalance", 20, 410, 320, 60, "$----", 36, kGold);
  CardStat(card, "otherRoundsPlayedNo", 480, "ROUNDS", "--");
  CardStat(card, "otherHandsWonNO", 550, "HANDS WON", "$--");
  CardStat(card, "otherRewardsCompleteNo", 620, "REWARDS", "--");
  // Added to the panel after the board, so it lies over the board's contents. It is not hidden
  // here.
  AddText(panel, "loadingtext", 760, 520, 400, 80, "loading", 48, kGold);
  AddButton(board, "back", 1530, -30, 100, 100, "icon/close", "",
            rank([](auto& r) { r.OnRankingBtnClick("back"); }));
  BuildFairPlay(panel);  // over the rank panel, and hidden with it
  auto& choice = BuildTournamentChoice(panel);

  // It has the same parts as the own rows but hangs from the holder, outside the page and its
  // lists, and is hidden separately.
  auto& element = AddImage(holder, "rankingElement", 20, 0, 1100, 90, "panel");
  RankRowParts(element);
  element.AddComponent<online::RankElement>();
  element.SetActive(false);
  panel.SetActive(false);
  // HomeSceneRank and TournamentEntry both sit on the holder because the buttons above address
  // them there as "RankPanel".
  holder.AddComponent<online::HomeSceneRank>();
  auto& entry = holder.AddComponent<online::TournamentEntry>();
  // A plain pointer to an object that belongs to the panel; the component does not own it.
  entry.choice = &choice;
  // The path is read from the board down and repeats two names given above. Renaming "Tournament"
  // or "PlayNotice" means changing it here as well.
  entry.notice = board.FindChild("Tournament/PlayNotice");
  // The online component reaches the scene code through this callback. It captures nothing, so it
  // can safely be kept after this function has returned.
  entry.openRound = [](const online::TournamentRoundAnswer& open) { OpenTournamentRoundGame(open); };
  holder.SetActive(false);
}

void BuildOnlineStatistics(GameObject& parent) {
  // All the screen's buttons, those of the edit box included, go to the one controller on
  // "StatisticsPanel".
  auto stats = [](auto action) { return On<online::HomeSceneStatistics>("StatisticsPanel", action); };
  auto& screen = Screen(parent, "StatisticsPanel");
  auto& board = AddImage(screen, "Board", 260, 150, 1400, 860, "panel");
  // Behind the player's picture, which is transparent while the player has chosen none.
  AddImage(board, "NoPicture", 60, 60, 240, 240, core::kNoPictureSprite);
  AddImage(board, "playerimage", 60, 60, 240, 240, "avatar/0");
  AddText(board, "Playername", 340, 60, 600, 80, "", 48, kCream);
  AddText(board, "PlayerLevelCaption", 340, 150, 110, 70, "LEVEL", 30, kCream);
  AddText(board, "PlayerLevel", 450, 150, 100, 70, "", 40, kGold);
  auto& bar = AddImage(board, "LevelBar", 560, 165, 500, 40, "bar/track");
  auto& fill = AddImage(bar, "playerlevelprogress", 0, 0, 500, 40, "bar/fill");
  // The fill is as wide as its track, 500. Progress is meant to show by how much of the picture is
  // drawn from the side, not by resizing it.
  fill.GetComponent<engine::Image>()->fillMethod = engine::FillMethod::Horizontal;
  AddText(board, "PlayerBalanceCaption", 340, 230, 160, 70, "BALANCE", 30, kCream);
  AddText(board, "PlayerBalance", 500, 230, 400, 70, "", 44, kGold);
  AddText(board, "playerrankCaption", 1100, 30, 240, 40, "WEEKLY RANK", 26, kCream);
  AddText(board, "playerrank", 1100, 70, 240, 80, "--", 48, kGold);
  struct Stat {
    // Names the value's object; with "Caption" added it also names the caption's, so "TableSP"
    // gives "TableSPCaption".
    const char* name;
    const char* caption;
  };
  const Stat kStats[] = {{"TableSP", "TABLES UNLOCKED"},   {"HandsPlayed", "HANDS PLAYED"},
                         {"Playerwins", "HANDS WON"},      {"Playerlose", "HANDS LOST"},
                         {"TaskCompleteText", "TASKS DONE"}, {"RewardCompleteText", "REWARDS COLLECTED"}};
  // Six rows at steps of 70 start at 360 and end at 770, within the board's 860. They reach x 660,
  // just short of the chart at 680.
  float y = 360;
  for (const Stat& s : kStats) {
    AddText(board, std::string(s.name) + "Caption", 60, y, 420, 60, s.caption, 32, kCream).alignment =
        engine::TextAlign::Left;
    AddText(board, s.name, 480, y, 180, 60, "0", 34, kGold).alignment = engine::TextAlign::Left;
    y += 70;
  }
  // The balance over time, beside the statistics.
  AddText(board, "BalanceCaption", 680, 300, 660, 50, "BALANCE OVER TIME", 30, kGold);
  auto& chartFrame = AddImage(board, "BalanceChartFrame", 680, 350, 660, 390, "", Color::Rgb(0x0b1830));
  chartFrame.GetComponent<engine::Image>()->cornerRadius = 14;
  // The chart is a sibling of its frame, added after it so that it draws on top, and set 10 in on
  // each side.
  auto& balanceChart = Place(board.AddChild("BalanceChart"), 690, 360, 640, 370).AddComponent<engine::Chart>();
  balanceChart.fontSize = 22;
  // Ten rounds give twenty points, so without this the axis captioned "ROUNDS" would count each
  // round twice.
  balanceChart.pointsPerIndex = 2;  // the balance before and after each round
  balanceChart.indexCaption = "ROUNDS";
  balanceChart.emptyText = "Play a round to start the chart.";
  AddButton(board, "edit", 1100, 180, 240, 90, "button/blue", "EDIT", stats([](auto& s) { s.onEditBoxDIsplay(); }));
  AddButton(board, "reset", 1100, 760, 240, 80, "button/red", "RESET", stats([](auto& s) { s.OnButtonclick("reset"); }));
  AddButton(board, "back", 1330, -30, 100, 100, "icon/close", "", stats([](auto& s) { s.OnButtonclick("back"); }));
  AddRibbon(board, "STATISTICS");

  // Added to the screen after the board, so it covers the statistics, and hidden whenever the
  // screen is. AddModal leaves it closed at first.
  auto& edit = AddModal(screen, "EditBox", 1100, 760, "EDIT PROFILE");
  auto& editBoard = *edit.FindChild("Board");
  AddImage(editBoard, "NoPicture", 60, 100, 200, 200, core::kNoPictureSprite);
  AddImage(editBoard, "previewImage", 60, 100, 200, 200, "avatar/0");
  AddText(editBoard, "PlayernameEditbox", 300, 120, 500, 80, "", 44, kCream);
  // The input field lies exactly over the name text and starts hidden, so the two can trade places
  // when the name is edited.
  auto& input = AddImage(editBoard, "NameInput", 300, 120, 500, 80, "panel/light");
  input.AddComponent<engine::InputField>().characterLimit = 20;
  input.SetActive(false);
  AddButton(editBoard, "NameEditBtn", 820, 120, 200, 80, "button/blue", "CHANGE",
            stats([](auto& s) { s.OnNameEditClick(); }));
  auto& grid = Place(editBoard.AddChild("ImageGridParent"), 60, 340, 980, 160);
  // Seven cells of 130 at steps of 140 take 970 of the grid's 980. The first five show avatar/0 to
  // avatar/4, the sixth the sprite for no picture, and the seventh starts with avatar/0.
  for (int i = 0; i < 7; ++i) {
    auto& cell = Place(grid.AddChild("Cell" + std::to_string(i)), static_cast<float>(i) * 140, 0, 130, 130);
    AddImage(cell, "Frame", 0, 0, 130, 130, "panel");
    AddImage(cell, "Picture", 10, 10, 110, 110,
             i < 5    ? "avatar/" + std::to_string(i)
             : i == 5 ? core::kNoPictureSprite
                      : "avatar/0");
    // A transparent layer over the frame and the picture makes the whole cell one button. It gets
    // no listener here, unlike the buttons made with AddButton.
    AddImage(cell, "Tap", 0, 0, 130, 130, "", Color::Clear()).AddComponent<engine::Button>();
  }
  // It is the size of a cell but a child of the board, so it needs board coordinates: cell i lies
  // at 60 + 140 * i, 340, which puts cell 2 at 340, 340.
  AddImage(editBoard, "ImageSelector", 0, 0, 130, 130, "card/highlight").SetActive(false);
  AddButton(editBoard, "save", 300, 560, 240, 100, "button/green", "SAVE", stats([](auto& s) { s.SaveEditChanges(); }));
  AddButton(editBoard, "close", 1030, -30, 100, 100, "icon/close", "", stats([](auto& s) { s.HideEditBox(); }));
  screen.AddComponent<online::HomeSceneStatistics>();
  screen.SetActive(false);
}

void BuildOnlineFeedback(GameObject& parent) {
  // Every button on this screen goes through OnUIButtonClick and is told apart by the name passed.
  // The lambda keeps the bare pointer, so the name has to be a string literal or something that
  // lives as long as the button.
  auto feedback = [](const char* name) {
    return On<online::HomeSceneFeedback>("Feedbackpanel", [name](auto& f) { f.OnUIButtonClick(name); });
  };
  auto& screen = Screen(parent, "Feedbackpanel");
  auto& board = AddImage(screen, "Board", 360, 150, 1200, 860, "panel");
  // The list ends at 640 and the field starts at 670. The attached round's strip, from 590 to 650,
  // covers the last 50 of the list when shown.
  AddScroll(board, "scrollView", 40, 40, 1120, 600, "Content", 6);
  auto& field = AddImage(board, "feedbackText", 40, 670, 860, 140, "panel/light");
  auto& input = field.AddComponent<engine::InputField>();
  input.placeholder = online::HomeSceneFeedback::kWritePrompt;
  input.multiLine = true;
  AddButton(board, "feedback", 920, 690, 240, 100, "button/green", "SEND", feedback("feedback"));
  // The round attached by "Report this hand", over the foot of the conversation.
  auto& attached = AddImage(board, "Attached", 40, 590, 1120, 60, "", Color::Rgb(0x0b1830, 0.92f));
  AddText(attached, "Text", 20, 0, 1000, 60, "", 30, kGold).alignment = engine::TextAlign::Left;
  // The cross fills the right end of the strip, 1060 to 1120, and the text stops at 1020, so a
  // long line does not run under it.
  AddButton(attached, "detach", 1060, 0, 60, 60, "icon/close", "", feedback("detach"));
  attached.SetActive(false);
  AddButton(board, "back", 1130, -30, 100, 100, "icon/close", "", feedback("back"));
  AddRibbon(board, "FEEDBACK");
  // The group has no size and serves to hide both templates with a single SetActive; neither
  // template is switched off itself.
  auto& templates = Place(screen.AddChild("Templates"), 0, 0, 0, 0);
  auto& bubble = AddImage(templates, "TableObject", 20, 0, 1080, 80, "panel");
  AddText(bubble, "Text", 20, 0, 1040, 80, "", 32, kCream).alignment = engine::TextAlign::Left;
  // An object with a size and nothing to draw: put between bubbles in the stacked list, it is 12
  // of empty space.
  Place(templates.AddChild("emptyblock"), 0, 0, 1080, 12);
  templates.SetActive(false);
  screen.AddComponent<online::HomeSceneFeedback>();
  screen.SetActive(false);
}

// These two objects have no place, size or picture; they exist to carry their components. Neither
// is hidden here, so they are active whenever the parent is.
void BuildOnlineHubObjects(GameObject& parent) {
  parent.AddChild("SigninSampleScript").AddComponent<online::SigninSampleScript>();
  parent.AddChild("HomeSceneController").AddComponent<online::HomeSceneController>();
}

void BuildOnlineScreens(GameObject& parent) {
  // The order matters for what lies on top: the rank panel opens from the leaderboard's MORE
  // button and covers it, so it has to be added after it.
  BuildOnlineLeaderboard(parent);
  BuildOnlineRank(parent);
  BuildOnlineStatistics(parent);
  BuildOnlineFeedback(parent);
  // Comes last, so the four screens already exist when the hub's own controllers are added.
  BuildOnlineHubObjects(parent);
}

}  // namespace scenes
