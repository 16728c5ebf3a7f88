// Tournament rounds at the Crazy 4 Poker table against the real server: a round played through
// the screen shows the cards, the credits and the stack of the round the server reads back,
// and leaves the device's stored balance as it was; a fold and a rebet after it; a deal the
// server refuses, and one offline, leave the bets down and say why; a bet the stack does not
// cover is refused; a deal or a decision sent while the server is down waits and goes through
// once it is back; a round left open is taken up after the game restarts; the lobby shows the stack and
// leaves the device's kept rounds unmarked. Pictures go to the screenshot folder.
#include "LiveHubFlow.h"
#include "PngWriter.h"
#include "ScreenshotFolder.h"
#include "core/CommonExtensions.h"
#include "core/GameVar.h"
#include "core/TournamentAsk.h"
#include "core/TournamentDesk.h"
#include "crazy4/OfflineTable.h"
#include "crazy4/Settlement.h"
#include "engine/sdl/Backend.h"
#include "online/CoreWebAPI.h"
#include "online/DeviceCredentials.h"
#include "platform/PlatformLinks.h"

namespace {

using crazy4::OfflineTable;

constexpr int kRoom = 0;
constexpr std::int64_t kEntryStack = 50000;

class TournamentTable : public LiveHubFlow {
 protected:
  TournamentTable() { driver = app::HeadlessDriver(PngWriter()); }
  void TearDown() override {
    LiveHubFlow::TearDown();
    platform::PlatformLinks::Reset();
  }
  void Shoot(const std::string& name) { Do("screenshot " + (ScreenshotFolder() / name).string()); }
  servertest::Headers Mine() { return {{"Authorization", online::DeviceCredentials::Authorization()}}; }

  void SetUp() override {
    LiveHubFlow::SetUp();
    // The game's server links (its network check among them) over the offline ones.
    platform::PlatformLinks links = platform::PlatformLinks::Offline();
    online::ConnectLinks(links);
    platform::PlatformLinks::Install(std::move(links));
  }
  // PLAY on the rank panel's tournament tab, from the hub.
  void TapPlay() {
    Do("tap HomeCanvas/ButtonRow/rank");
    Do("tap leaderBoardPanel/Board/more");
    Do("tap RankPanel/Panel/Board/Tabs/TournamentTab");
    Do("tap RankPanel/Panel/Board/Tournament/play");
  }
  // The mode entered, the choice's table lobby opened.
  void OpenTournamentLobby() {
    TapPlay();
    ASSERT_TRUE(WaitFor([] { return Shown("RankPanel/Panel/TournamentChoice"); })) << "the choice did not open";
    Do("tap RankPanel/Panel/TournamentChoice/Board/Table");
    ASSERT_TRUE(Shown("LobbyPanel"));
  }
  // The mode entered, and the first table opened from its lobby; the table asks for a round
  // left open first.
  void OpenTournamentTable() {
    OpenTournamentLobby();
    core::GameVar::canShowAd = false;
    Do("tap RoomContainer/Table" + std::to_string(kRoom));
    ASSERT_TRUE(WaitFor([] { return Shown("ControlButtons/Deal") || Shown("ControlButtons/bet1"); }))
        << "the table did not open for play";
    ASSERT_TRUE(core::TournamentDesk::Playing());
  }
  // Ante and Queens Up of the smallest chip, then Deal, until the decision is offered.
  void BetAndDeal() {
    Do("tap AnteBox");
    Do("tap QueensUp");
    Do("wait 1");  // the last chip lands and Deal unlocks
    Do("tap Deal");
    ASSERT_TRUE(WaitFor([] { return Shown("ControlButtons/bet1"); })) << "no decision was offered";
    Do("wait 3");  // the cards land
  }
  // The decision, until the table is handed back.
  void Decide(const std::string& button) {
    Do("tap " + button);
    ASSERT_TRUE(WaitFor([] { return Shown("ControlButtons/Rebet"); }, 30)) << "the round did not end";
    Do("wait 1");  // the last cards and chips land
  }
  // The round as the server reads it back to its player.
  engine::json::Json ServerRound(std::int64_t id) {
    auto read = server.Call("GET", "/tournament/rounds/" + std::to_string(id), "", Mine());
    EXPECT_EQ(read.status, 200) << read.body;
    return read.json;
  }
  std::int64_t OpenRoundId() {
    auto open = server.Call("GET", "/tournament/rounds/open", "", Mine());
    EXPECT_EQ(open.status, 200) << open.body;
    return open.status == 200 ? open.json["id"].get<std::int64_t>() : 0;
  }
  static std::vector<std::string> ShownCards(const std::string& row) {
    std::vector<std::string> cards;
    for (int i = 0; i < 5; ++i) cards.push_back(SpriteAt(row + "/Card" + std::to_string(i)));
    return cards;
  }
  static std::vector<std::string> Sprites(const engine::json::Json& codes) {
    std::vector<std::string> sprites;
    for (const auto& code : codes) sprites.push_back("card/" + code.get<std::string>());
    return sprites;
  }
  static std::string StackText(std::int64_t stack) { return "$" + core::CommonExtensions::ToMBT(stack); }
  static std::int64_t StoredBalance() {
    core::LocalPlayer stored;
    stored.LoadLocalPlayer();
    return stored.balance;
  }
  // The screen shows the closed round `round` as the server paid it.
  void ExpectShown(const engine::json::Json& round) {
    EXPECT_EQ(round["state"], "closed");
    EXPECT_EQ(ShownCards("PlayerCards"), Sprites(round["dealt"]));
    EXPECT_EQ(ShownCards("DealerCards"), Sprites(round["dealer"]));
    std::int64_t paid = 0;
    for (const auto& pay : round["pays"]) paid += pay.get<std::int64_t>();
    EXPECT_EQ(TextAt("TotalWins"), crazy4::Settlement::Dollars(paid));
    EXPECT_EQ(TextAt("TournamentPlate/Amount"), StackText(round["stack"].get<std::int64_t>()));
    EXPECT_EQ(core::TournamentDesk::Stack(), round["stack"].get<std::int64_t>());
  }
};

TEST_F(TournamentTable, ARoundPlayedThroughTheScreenIsTheServersAndLeavesTheBalance) {
  BootToHub();
  const std::int64_t balance = core::LocalPlayer::Get().balance;
  const std::int64_t played = core::LocalPlayer::Get().GamePlayedOfflineLocal;
  const std::int64_t recorded = core::RoundHistory::Shared().Count();
  OpenTournamentTable();
  EXPECT_TRUE(Shown("TournamentPlate"));
  EXPECT_EQ(TextAt("TournamentPlate/Caption"), "TOURNAMENT STACK");
  EXPECT_FALSE(Shown("PlayerBalance"));
  EXPECT_FALSE(Shown("BalanceCoin"));

  BetAndDeal();
  const std::int64_t id = OpenRoundId();
  const auto open = ServerRound(id);
  EXPECT_EQ(ShownCards("PlayerCards"), Sprites(open["dealt"]));
  const std::int64_t staked = 2 * open["stake"].get<std::int64_t>() + open["queensUp"].get<std::int64_t>();
  EXPECT_EQ(open["stack"], kEntryStack - staked) << "the week's entry, less the bets";
  EXPECT_EQ(TextAt("TournamentPlate/Amount"), StackText(kEntryStack - staked));
  Shoot("tournament-table-decision.png");

  Decide("bet1");
  const auto closed = ServerRound(id);
  EXPECT_EQ(closed["play"], 1);
  ExpectShown(closed);
  EXPECT_EQ(TextAt("BetTxtParent/BetTxtPlayBox"), crazy4::Settlement::Dollars(open["stake"].get<std::int64_t>()));
  Shoot("tournament-table-settled.png");

  EXPECT_EQ(core::LocalPlayer::Get().balance, balance);
  EXPECT_EQ(StoredBalance(), balance);
  EXPECT_EQ(core::LocalPlayer::Get().GamePlayedOfflineLocal, played) << "the table's statistics stay";
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("UnfinishedTableRound" + std::to_string(kRoom)));
  ASSERT_EQ(core::RoundHistory::Shared().Count(), recorded + 1) << "the desk records the closed round once";
  EXPECT_EQ(core::RoundHistory::Shared().Page(0, 1).at(0).game, "crazy4");
}

TEST_F(TournamentTable, AFoldLosesTheAnteAndSuperBonusOnTheServer) {
  BootToHub();
  OpenTournamentTable();
  BetAndDeal();
  const std::int64_t id = OpenRoundId();
  Decide("Fold");
  const auto closed = ServerRound(id);
  EXPECT_EQ(closed["play"], 0);
  EXPECT_EQ(closed["pays"][0], 0);
  EXPECT_EQ(closed["pays"][1], 0);
  ExpectShown(closed);
  EXPECT_EQ(TextAt("WinTxtParent/WinTxtAnteBox"), "$0");
  EXPECT_EQ(StoredBalance(), core::LocalPlayer::Get().balance);

  // REBET puts the same bets down from the stack, and the next round is the server's too.
  Do("tap Rebet");
  ASSERT_TRUE(WaitFor([] { return Shown("ControlButtons/Deal"); }));
  Do("wait 1");
  Do("tap Deal");
  ASSERT_TRUE(WaitFor([] { return Shown("ControlButtons/bet1"); }));
  Do("wait 3");
  const std::int64_t next = OpenRoundId();
  EXPECT_NE(next, id);
  EXPECT_EQ(ServerRound(next)["queensUp"], closed["queensUp"]);
  Decide("bet1");
  ExpectShown(ServerRound(next));
}

// Offline, the deal says the tournament needs the server and the bets stay down; with a network
// but the server down, the deal waits and goes through once the server is back.
TEST_F(TournamentTable, ADealWithoutTheServerSaysItIsNeededOrWaitsForIt) {
  BootToHub();
  OpenTournamentTable();
  Do("tap AnteBox");
  Do("wait 1");
  const std::string ante = TextAt("BetTxtParent/BetTxtAnteBox");
  reachability->reachable = false;
  Do("tap Deal");
  EXPECT_TRUE(OnScreen(core::kTournamentNeedsServer));
  Shoot("tournament-table-offline.png");
  Do("tap popDialog/OK Button");
  EXPECT_EQ(TextAt("BetTxtParent/BetTxtAnteBox"), ante);
  EXPECT_TRUE(Shown("ControlButtons/Deal")) << "the deal can be asked again";
  EXPECT_FALSE(Shown("PlayerCards/Card0"));
  EXPECT_FALSE(server.Call("GET", "/tournament/rounds/open", "", Mine()).status == 200) << "nothing was dealt";

  reachability->reachable = true;
  server.Process().Stop();
  Do("tap Deal");
  Do("wait 4");  // sent and sent again
  EXPECT_EQ(TextAt("TournamentNotice/Text"), core::kTournamentWaiting);
  EXPECT_FALSE(Shown("ControlButtons/Deal"));
  EXPECT_FALSE(Shown("ControlButtons/Undo"));
  ASSERT_TRUE(server.Restart(kServerNow));
  online::CoreWebAPI::Get().urlTournamentRounds = server.BaseUrl() + "/tournament/rounds";
  ASSERT_TRUE(WaitFor([] { return Shown("ControlButtons/bet1"); }, 30)) << "the deal did not go on";
  Do("wait 3");
  EXPECT_FALSE(Shown("TournamentNotice"));
  EXPECT_EQ(TextAt("BetTxtParent/BetTxtAnteBox"), ante);
  EXPECT_EQ(ShownCards("PlayerCards"), Sprites(ServerRound(OpenRoundId())["dealt"]));
}

// A round opened at a machine meanwhile (on another device): the table's deal is refused, in
// the server's words.
TEST_F(TournamentTable, ARefusedDealShowsTheServersMessageAndLeavesTheBets) {
  BootToHub();
  OpenTournamentTable();
  auto machine = server.Call("POST", "/tournament/rounds", R"({"game":"jacks","stake":100,"multiplier":1})", Mine());
  ASSERT_EQ(machine.status, 200) << machine.body;
  Do("tap AnteBox");
  Do("wait 1");
  Do("tap Deal");
  const auto refused = server.Call("POST", "/tournament/rounds", R"({"game":"crazy4","table":0,"ante":10,"queensUp":0})", Mine());
  ASSERT_EQ(refused.status, 409);
  const std::string message = refused.json["message"];
  ASSERT_TRUE(WaitFor([&] { return OnScreen(message); })) << message;
  Do("tap popDialog/OK Button");
  EXPECT_EQ(TextAt("BetTxtParent/BetTxtAnteBox"), "$10");
  EXPECT_TRUE(Shown("ControlButtons/Deal"));
  EXPECT_FALSE(Shown("PlayerCards/Card0"));
}

TEST_F(TournamentTable, ABetTheStackDoesNotCoverIsRefusedInTheStacksWords) {
  BootToHub();
  OpenTournamentTable();
  core::TournamentDesk::SetStack(15);  // as the server last answered it, the table opened again
  Do("tap Back");
  Do("tap popDialog/YES Button");
  Do("wait 1");
  core::TournamentDesk::SetPlaying(true);
  core::GameVar::joinedRoomIndex = kRoom;
  engine::Engine::Get().scenes().LoadScene("VP_GameScene");
  ASSERT_TRUE(WaitFor([] { return Shown("ControlButtons/Deal"); }));
  Do("tap AnteBox");  // 10 on the Ante and 10 on the Super Bonus
  EXPECT_TRUE(OnScreen("Your tournament stack is too small for this bet."));
  Do("tap popDialog/OK Button");
  EXPECT_EQ(TextAt("BetTxtParent/BetTxtAnteBox"), "");
  EXPECT_EQ(TextAt("TournamentPlate/Amount"), StackText(15));
  EXPECT_GE(core::LocalPlayer::Get().balance, 20) << "the balance would have covered it";
}

TEST_F(TournamentTable, ADecisionWhileTheServerIsDownWaitsAndGoesThroughOnceItIsBack) {
  BootToHub();
  OpenTournamentTable();
  BetAndDeal();
  const std::int64_t id = OpenRoundId();
  server.Process().Stop();
  Do("tap bet1");
  Do("wait 7");  // sent and sent again
  EXPECT_TRUE(Shown("TournamentNotice"));
  EXPECT_EQ(TextAt("TournamentNotice/Text"), core::kTournamentWaiting);
  EXPECT_FALSE(Shown("ControlButtons/bet1")) << "the round's controls wait";
  EXPECT_FALSE(Shown("ControlButtons/Fold"));
  // A second decision (a key, say) while the first is out sends nothing.
  engine::GameObject::Find("OfflineTable")->GetComponent<OfflineTable>()->ControlButtonClicked("Fold");
  Shoot("tournament-table-waiting.png");

  ASSERT_TRUE(server.Restart(kServerNow));
  online::CoreWebAPI::Get().urlTournamentRounds = server.BaseUrl() + "/tournament/rounds";
  ASSERT_TRUE(WaitFor([] { return Shown("ControlButtons/Rebet"); }, 30)) << "the round did not go on";
  Do("wait 1");
  EXPECT_FALSE(Shown("TournamentNotice"));
  const auto closed = ServerRound(id);
  EXPECT_EQ(closed["play"], 1);
  ExpectShown(closed);
}

TEST_F(TournamentTable, ARoundLeftOpenIsTakenUpAfterTheGameRestarts) {
  BootToHub();
  const std::int64_t balance = core::LocalPlayer::Get().balance;
  OpenTournamentTable();
  BetAndDeal();
  const std::int64_t id = OpenRoundId();
  const auto open = ServerRound(id);
  Do("quit");

  // A new start of the game on what it stored, and PLAY takes the player back to the table.
  core::TournamentDesk::SetPlaying(false);
  core::TournamentDesk::SetStack(-1);
  core::LocalPlayer::ResetToUnloaded();
  BootToHub();
  TapPlay();
  ASSERT_TRUE(WaitFor([] { return Shown("ControlButtons/bet1"); })) << "the open round was not taken up";
  EXPECT_TRUE(core::TournamentDesk::Playing());
  Do("wait 3");
  EXPECT_EQ(ShownCards("PlayerCards"), Sprites(open["dealt"]));
  EXPECT_EQ(TextAt("BetTxtParent/BetTxtAnteBox"), crazy4::Settlement::Dollars(open["stake"].get<std::int64_t>()));
  EXPECT_EQ(TextAt("BetTxtParent/BetTxtQueensUp"), crazy4::Settlement::Dollars(open["queensUp"].get<std::int64_t>()));
  EXPECT_EQ(TextAt("TournamentPlate/Amount"), StackText(open["stack"].get<std::int64_t>()));
  Shoot("tournament-table-resumed.png");

  Decide("bet1");
  ExpectShown(ServerRound(id));
  EXPECT_EQ(StoredBalance(), balance);
}

TEST_F(TournamentTable, TheLobbyShowsTheStackAndTheTablesTheLevelUnlocks) {
  BootToHub();
  core::LocalPlayer::Get().level = 5;
  engine::PlayerPrefs::SetString("UnfinishedTableRound0", "{}");  // a device round kept at table 0
  OpenTournamentLobby();
  const std::string rooms = "RoomContainer/";
  EXPECT_TRUE(Shown("LobbyStackPlate"));
  EXPECT_EQ(TextAt("LobbyStackPlate/Amount"), StackText(kEntryStack)) << "not entered yet: the entry's stack";
  EXPECT_EQ(TextAt(rooms + "Table0/LockText"), "") << "the device's kept round waits for the mode's end";
  EXPECT_EQ(TextAt(rooms + "Table37/LockText"), "UNLOCK AT LEVEL " + std::to_string(core::GameVar::TableLockArray[37]));
  Shoot("tournament-table-lobby.png");

  // Closed, the lobby leaves the player at the hub and the mode ends: the balance's lobby again.
  Do("tap LobbyPanel/Close");
  EXPECT_FALSE(core::TournamentDesk::Playing());
  Do("tap HomeCanvas/Crazy4Poker");
  EXPECT_FALSE(Shown("LobbyStackPlate"));
  EXPECT_EQ(TextAt(rooms + "Table0/LockText"), "ROUND TO FINISH");
}

}  // namespace
