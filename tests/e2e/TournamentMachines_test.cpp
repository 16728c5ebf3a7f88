// Tournament rounds at the four machines against the real server, as a player plays them: PLAY
// on the tournament tab opens the choice, a machine deals the server's five and draws the
// server's cards (the round read back through the server equals what the machine showed), the
// header's plate shows the server's stack, and the device's balance stays as it was. A round
// whose draw finds the server gone waits and finishes once it is back; a round left open comes
// back after the game restarts; offline, PLAY says the tournament needs the server. Pictures go
// to the screenshot folder.
#include "LiveHubFlow.h"
#include "PngWriter.h"
#include "ScreenshotFolder.h"
#include "core/CommonExtensions.h"
#include "core/TournamentAsk.h"
#include "core/TournamentDesk.h"
#include "engine/Button.h"
#include "engine/sdl/Backend.h"
#include "online/CoreWebAPI.h"
#include "online/DeviceCredentials.h"

namespace {

using engine::json::Json;

// The tab and the choice both lie under RankPanel/Panel but not within each other, so the choice
// can close while the panel stays.
const std::string kTab = "RankPanel/Panel/Board/Tournament";
const std::string kChoice = "RankPanel/Panel/TournamentChoice";
const std::string kPlate = "money slot/Tournament Stack";

// Plays through the game's own controls and asks the server separately over HTTP as the same
// player, so what is on screen can be compared with what the server recorded. Tests boot to the
// hub first; the helpers then go from tab to choice to machine.
class TournamentMachines : public LiveHubFlow {
 protected:
  // Replaces the driver with one that has a PNG writer, which the screenshot command of Shoot
  // uses.
  TournamentMachines() { driver = app::HeadlessDriver(PngWriter()); }
  void Shoot(const std::string& name) { Do("screenshot " + (ScreenshotFolder() / name).string()); }
  // Built anew for each call, so the direct requests carry the credentials the device holds at
  // that moment.
  servertest::Headers Mine() { return {{"Authorization", online::DeviceCredentials::Authorization()}}; }
  static std::string Scene() { return engine::Engine::Get().scenes().ActiveSceneName(); }

  // Starts from the hub with no board open. A failed ASSERT leaves only this helper, not the test
  // that called it, and the same goes for the helpers below.
  void OpenTournamentTab() {
    Do("tap HomeCanvas/ButtonRow/rank");
    Do("tap leaderBoardPanel/Board/more");
    Do("tap RankPanel/Panel/Board/Tabs/TournamentTab");
    ASSERT_TRUE(Shown(kTab + "/play"));
  }
  // PLAY on the tab, from the hub; the choice of games opens.
  void EnterTheMode() {
    OpenTournamentTab();
    Do("tap " + kTab + "/play");
    ASSERT_TRUE(WaitFor([] { return Shown(kChoice); })) << "the choice did not open";
    EXPECT_TRUE(core::TournamentDesk::Playing());
  }
  // The choice's machines, then `mode` at the table of 1,000 a hand.
  void OpenMachine(const std::string& mode) {
    Do("tap " + kChoice + "/Board/Machines");
    ASSERT_EQ(Scene(), "VP_GameModeScene");
    Do("wait 0.1");
    EXPECT_TRUE(Shown("Balance Box/Tournament Stack")) << "the choice shows the stack, not the balance";
    // The choice writes the stack with a dollar sign and ToBT, while the plate at the machine uses
    // ToKMBT without one.
    EXPECT_EQ(TextAt("Balance Box/Tournament Stack/Amount"), "$" + core::CommonExtensions::ToBT(core::TournamentDesk::Stack()));
    if (mode == "JacksOrBetter") Shoot("tournament-machine-choice.png");
    Do("tap " + mode);
    Do("tap 1000");
    Do("wait 0.6");
    ASSERT_EQ(Scene(), "VP_GameScene1");
  }
  // Gives false while the control is missing or hidden, so it can be polled across a scene change.
  // The named object must carry a Button, as the component is not checked.
  static bool Ready(const std::string& control) {
    auto* object = engine::GameObject::Find(control);
    return object && object->activeInHierarchy() && object->GetComponent<engine::Button>()->interactable;
  }
  void Deal() {
    Do("tap Deal");
    ASSERT_TRUE(WaitFor([] { return Ready("Draw"); })) << "the deal did not end";
  }
  // Holds are slot digits: "14" taps Card1 and Card4, and an empty string holds nothing. The draw
  // counts as ended when the button named by until can be pressed, which is Draw Blue rather than
  // Deal at the three-way machine.
  void Draw(const std::string& holds, const std::string& until = "Deal") {
    for (char slot : holds) Do(std::string("tap Card") + slot);
    Do("tap Draw");
    ASSERT_TRUE(WaitFor([&] { return Ready(until); })) << "the draw did not end";
  }
  // The cards shown in slots 1..count, as card codes.
  static std::vector<std::string> ShownCards(int from, int count) {
    // Counting starts at from: ShownCards(6, 2) reads slots 6 and 7.
    std::vector<std::string> cards;
    for (int slot = from; slot < from + count; ++slot) {
      const std::string sprite = SpriteAt("Card" + std::to_string(slot));
      // A sprite without the card prefix is kept whole, so a slot showing no card code gives a
      // readable mismatch in the comparison.
      cards.push_back(sprite.rfind("card/", 0) == 0 ? sprite.substr(5) : sprite);
    }
    return cards;
  }
  // The end is held to the size of the list, but from must not lie beyond it. For seven cards,
  // Slice(cards, 5, 2) gives the last two.
  static std::vector<std::string> Slice(const Json& cards, std::size_t from, std::size_t count) {
    const auto all = cards.get<std::vector<std::string>>();
    return {all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(std::min(all.size(), from + count))};
  }
  // Asks the server directly, past the game. It has a round to return only between the deal and
  // the draw, so tests read it there and keep its id for RoundOf.
  Json OpenRound() {
    auto open = server.Call("GET", "/tournament/rounds/open", "", Mine());
    EXPECT_EQ(open.status, 200) << open.body;
    return open.json;
  }
  Json RoundOf(std::int64_t id) {
    auto round = server.Call("GET", "/tournament/rounds/" + std::to_string(id), "", Mine());
    EXPECT_EQ(round.status, 200) << round.body;
    return round.json;
  }
  // The stack the server keeps; before the first round of the week, the one it enters with.
  std::int64_t ServerStack() {
    // A rank of zero or less means the player has no place in the ranking yet, so its stack is not
    // used.
    const Json ranking = server.Call("GET", "/tournament/ranking", "", Mine()).json;
    return ranking["rank"].get<std::int64_t>() > 0 ? ranking["stack"].get<std::int64_t>() : 50'000;
  }
  // Besides the amount this checks the colours, which sit on different components: the plate's
  // Image and the amount's Text.
  void ExpectPlateShows(std::int64_t stack) {
    EXPECT_TRUE(Shown(kPlate));
    EXPECT_EQ(TextAt(kPlate + "/Caption"), "TOURNAMENT STACK");
    EXPECT_EQ(TextAt(kPlate + "/Amount"), core::CommonExtensions::ToKMBT(stack));
    EXPECT_EQ(engine::GameObject::Find(kPlate)->GetComponent<engine::Image>()->color, engine::Color::Rgb(0x5b2a86));
    EXPECT_EQ(engine::GameObject::Find(kPlate + "/Amount")->GetComponent<engine::Text>()->color, engine::Color::Rgb(0xffd54a));
  }
  // Leaving ends the mode, so a test that goes on to another machine has to call EnterTheMode
  // again.
  void BackToTheHub() {
    Do("tap Back");
    Do("tap YES Button");
    Do("wait 0.1");
    ASSERT_EQ(Scene(), "HomeScene");
    EXPECT_FALSE(core::TournamentDesk::Playing()) << "back at the hub, the mode ends";
  }
  // The server's base address changes when it restarts: the game follows it.
  void FollowTheServer() {
    // To be called after the restart, when BaseUrl gives the new address; until then the game's
    // round and ranking requests go to the old one.
    online::CoreWebAPI::Get().urlTournamentRounds = server.BaseUrl() + "/tournament/rounds";
    online::CoreWebAPI::Get().urlTournamentRanking = server.BaseUrl() + "/tournament/ranking";
  }
};

TEST_F(TournamentMachines, EachMachinePlaysTheServersRoundAndTheDevicesBalanceStays) {
  BootToHub();
  // The balance is watched in two places, the stored preference and the player in memory, since
  // either could change without the other. The default makes a key that is absent before and after
  // compare equal.
  const std::string storedBalance = engine::PlayerPrefs::GetString("_balance", "<none>");
  const std::int64_t balance = core::LocalPlayer::Get().balance;
  const std::int64_t level = core::LocalPlayer::Get().level;
  const std::int64_t history = core::RoundHistory::Shared().Count();
  const struct {
    const char* mode;
    const char* holds;  // slots 1..5
  } machines[] = {{"JacksOrBetter", "14"}, {"DeuceWild", ""}, {"DoubleDoubleBonus", "235"}, {"ThreeWayAction", "12345"}};
  // Each pass starts and ends at the hub, and the server's stack carries over from one machine to
  // the next.
  for (const auto& machine : machines) {
    SCOPED_TRACE(machine.mode);
    EnterTheMode();
    // The mode is a plain character pointer; making one side a std::string compares the text and
    // not the addresses.
    if (machine.mode == std::string("JacksOrBetter")) Shoot("tournament-choice.png");
    OpenMachine(machine.mode);
    ExpectPlateShows(ServerStack());
    Deal();
    // Must be read before the draw, which closes the round. Its id is then the way to find the
    // closed round again.
    const Json open = OpenRound();
    EXPECT_EQ(ShownCards(1, 5), open["dealt"].get<std::vector<std::string>>()) << "the server's five are dealt";
    ExpectPlateShows(open["stack"]);
    const bool threeWay = machine.mode == std::string("ThreeWayAction");
    Draw(machine.holds, threeWay ? "Draw Blue" : "Deal");
    const Json round = RoundOf(open["id"]);
    EXPECT_EQ(round["state"], "closed") << "the draw closes the round, Draw Blue's cards with it";
    std::vector<int> holds;
    // Turns slot digits into the server's zero-based holds: "235" becomes 1, 2, 4, and the empty
    // string of DeuceWild an empty list.
    for (char slot : std::string(machine.holds)) holds.push_back(slot - '1');
    EXPECT_EQ(round["hold"].get<std::vector<int>>(), holds);
    EXPECT_EQ(ShownCards(1, 5), round["final"].get<std::vector<std::string>>()) << "the server's draw is shown";
    if (threeWay) {
      // The closed round already names the two blue cards at indexes 5 and 6, so the test knows
      // them before the machine shows them.
      EXPECT_NE(ShownCards(6, 2), Slice(round["blue"], 5, 2)) << "Draw Blue's cards wait for its tap";
      Shoot("tournament-three-way-before-blue.png");
      Do("tap Draw Blue");
      ASSERT_TRUE(WaitFor([] { return Ready("Deal"); }));
      EXPECT_EQ(ShownCards(6, 2), Slice(round["blue"], 5, 2));
    }
    ExpectPlateShows(round["stack"]);
    // The round and the ranking are separate answers of the server; the next line adds the stack
    // the game itself keeps.
    EXPECT_EQ(round["stack"], ServerStack());
    EXPECT_EQ(core::TournamentDesk::Stack(), round["stack"]);
    Do("wait 3");  // the win counts up
    EXPECT_EQ(TextAt("Total Win Text"), "Total Win: " + core::CommonExtensions::ToKMBT(round["win"].get<std::int64_t>()));
    Shoot(std::string("tournament-") + machine.mode + ".png");
    BackToTheHub();
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString("_balance", "<none>"), storedBalance);
  EXPECT_EQ(core::LocalPlayer::Get().balance, balance);
  EXPECT_EQ(core::LocalPlayer::Get().level, level) << "tournament rounds count toward no level";
  // One history entry for each of the four machines in the table above.
  EXPECT_EQ(core::RoundHistory::Shared().Count(), history + 4) << "the desk records each closed round once";
}

TEST_F(TournamentMachines, ADrawWithoutTheServerWaitsAndFinishesOnceItIsBack) {
  BootToHub();
  EnterTheMode();
  OpenMachine("JacksOrBetter");
  Deal();
  // Read while the server still runs, as the dealt cards and the id are needed after it has
  // stopped.
  const Json open = OpenRound();
  // Stopped after the deal and before the draw, so it is the draw's request that finds no server.
  server.Process().Stop();
  Do("tap Card1");
  Do("tap Card2");
  Do("tap Draw");
  ASSERT_TRUE(WaitFor([] { return Shown("Tournament Notice"); }));
  EXPECT_EQ(TextAt("Tournament Notice/Text"), core::kTournamentWaiting);
  // With neither button ready the player can't start a second round or send the draw twice while
  // the first one waits.
  EXPECT_FALSE(Ready("Deal"));
  EXPECT_FALSE(Ready("Draw"));
  // The held and the unheld cards alike stay as dealt: the machine makes up no draw of its own.
  EXPECT_EQ(ShownCards(1, 5), open["dealt"].get<std::vector<std::string>>());
  Shoot("tournament-waiting.png");

  // The restarted server must still know the round, as RoundOf asks for the same id below.
  ASSERT_TRUE(server.Restart(kServerNow));
  FollowTheServer();
  // Draw is not tapped again: the machine has to send the waiting action by itself, and the wait
  // is given a longer limit for that.
  ASSERT_TRUE(WaitFor([] { return Ready("Deal"); }, 30)) << "the round did not finish";
  EXPECT_FALSE(Shown("Tournament Notice"));
  const Json round = RoundOf(open["id"]);
  EXPECT_EQ(round["state"], "closed");
  // The taps on Card1 and Card2 were made with the server gone, so this shows that the choice of
  // holds survived the wait.
  EXPECT_EQ(round["hold"], (std::vector<int>{0, 1}));
  EXPECT_EQ(ShownCards(1, 5), round["final"].get<std::vector<std::string>>());
  ExpectPlateShows(ServerStack());
}

TEST_F(TournamentMachines, ARoundLeftOpenComesBackAfterTheGameRestarts) {
  BootToHub();
  EnterTheMode();
  OpenMachine("DoubleDoubleBonus");
  // One step down takes the stake from 1,000 to 900 and BetX takes the multiplier from 1 to 2.
  // Values other than the starting ones show later that the machine was restored and not merely
  // opened afresh.
  Do("tap Bet Down");
  Do("tap BetX");
  Deal();
  const Json open = OpenRound();
  EXPECT_EQ(open["stake"], 900);
  EXPECT_EQ(open["multiplier"], 2);

  // The game quits and starts again: the boot, the hub, the tab.
  Do("quit");
  // The restart happens within one process, so static mode and stack would survive it. They are
  // cleared by hand to stand as in a new process.
  core::TournamentDesk::SetPlaying(false);
  core::TournamentDesk::SetStack(-1);
  // The open round belongs to the player, so the second boot must come up as the same one for the
  // round to be found.
  const std::string player = core::LocalPlayer::Get().serverID;
  BootToHub();
  ASSERT_EQ(core::LocalPlayer::Get().serverID, player);
  EXPECT_EQ(OpenRound()["id"], open["id"]);
  OpenTournamentTab();
  // EnterTheMode can't be used here: it waits for the choice of games, which an open round skips
  // on its way to the machine.
  Do("tap " + kTab + "/play");
  // Both conditions are needed, since the scene can be active before the cards are down and Draw
  // takes a press.
  ASSERT_TRUE(WaitFor([] { return Scene() == "VP_GameScene1" && Ready("Draw"); }))
      << "the open round did not come back: " << Scene() << (Shown(kChoice) ? " with the choice" : "");
  EXPECT_EQ(ShownCards(1, 5), open["dealt"].get<std::vector<std::string>>());
  EXPECT_EQ(TextAt("Title"), "DoubleDoubleBonus");
  EXPECT_EQ(TextAt("Bet Text"), "BET: 900");
  EXPECT_EQ(TextAt("BetX Text"), " x2");
  auto* columns = engine::GameObject::Find("Double Double Bonus Table/Columns");
  ASSERT_NE(columns, nullptr);
  // The columns count from zero, so multiplier 2 lights child 1 and leaves child 0 off.
  EXPECT_FALSE(columns->GetChild(0)->activeSelf());
  EXPECT_TRUE(columns->GetChild(1)->activeSelf()) << "the pay table marks the round's multiplier";
  ExpectPlateShows(open["stack"]);
  Shoot("tournament-resumed.png");
  // Holding nothing, the restored round is played to its end, which shows that it can still be
  // acted on and not only displayed.
  Draw("");
  const Json round = RoundOf(open["id"]);
  EXPECT_EQ(round["state"], "closed");
  EXPECT_EQ(ShownCards(1, 5), round["final"].get<std::vector<std::string>>());
  ExpectPlateShows(round["stack"]);
}

TEST_F(TournamentMachines, TheModeEndsWithTheChoiceOrAtTheHubsOwnEntries) {
  BootToHub();
  EnterTheMode();
  Do("key back");
  EXPECT_FALSE(Shown(kChoice));
  EXPECT_TRUE(Shown("RankPanel/Panel")) << "the back key closes the choice alone";
  EXPECT_FALSE(core::TournamentDesk::Playing());

  // The tab stayed open behind the choice, so PLAY is tapped again without going through the hub.
  Do("tap " + kTab + "/play");
  ASSERT_TRUE(WaitFor([] { return Shown(kChoice); }));
  Do("tap " + kChoice + "/Board/Table");
  EXPECT_FALSE(Shown("RankPanel/Panel"));
  EXPECT_TRUE(Shown("HomeSceneSingleplayerLobby/LobbyPanel")) << "the table lobby opens for the tournament";
  // Choosing the table closes the rank panel but keeps the mode, unlike the back key above.
  EXPECT_TRUE(core::TournamentDesk::Playing());
  Do("tap HomeSceneSingleplayerLobby/LobbyPanel/Close");
  Do("tap VideoPoker");
  EXPECT_FALSE(core::TournamentDesk::Playing()) << "the hub's own entry plays for the balance";
  Do("wait 0.1");
  ASSERT_EQ(Scene(), "VP_GameModeScene");
  EXPECT_FALSE(Shown("Balance Box/Tournament Stack"));
  // The same box now carries the player's balance in place of the stack.
  EXPECT_EQ(TextAt("Balance Box/Balance"), "$" + core::CommonExtensions::ToBT(core::LocalPlayer::Get().balance));
}

TEST_F(TournamentMachines, OfflinePlaySaysTheTournamentNeedsTheServer) {
  BootToHub();
  OpenTournamentTab();
  // Switched off only once the tab is open, so PLAY is the first step here to meet it. The server
  // itself keeps running.
  reachability->reachable = false;
  Do("tap " + kTab + "/play");
  // Read right after the tap without WaitFor: the refusal has to come at once, not after a request
  // has failed.
  EXPECT_EQ(TextAt(kTab + "/PlayNotice/Text"), core::kTournamentNeedsServer);
  EXPECT_TRUE(Shown(kTab + "/PlayNotice"));
  EXPECT_FALSE(Shown(kChoice));
  EXPECT_FALSE(core::TournamentDesk::Playing());
  Shoot("tournament-offline.png");
}

TEST_F(TournamentMachines, ARefusedDealShowsTheServersWordsAndGivesTheStakeBack) {
  BootToHub();
  EnterTheMode();
  OpenMachine("JacksOrBetter");
  // Another device of the player's has a round open: the server refuses this deal.
  auto elsewhere = server.Call("POST", "/tournament/rounds", R"({"game":"deuces","stake":100,"multiplier":1})", Mine());
  ASSERT_EQ(elsewhere.status, 200) << elsewhere.body;
  // Read before the tap, so finding the same amount afterwards means the stake of 1,000 is no
  // longer taken off.
  const std::string before = TextAt(kPlate + "/Amount");
  Do("tap Deal");
  ASSERT_TRUE(WaitFor([] { return Shown("Tournament Notice"); }));
  // The same request is sent directly to get the server's own wording. It is refused too, because
  // the round opened elsewhere is still open, and the test need not repeat the message text.
  auto refusal = server.Call("POST", "/tournament/rounds", R"({"game":"jacks","stake":1000,"multiplier":1})", Mine());
  EXPECT_EQ(TextAt("Tournament Notice/Text"), refusal.json["message"]);
  EXPECT_EQ(TextAt(kPlate + "/Amount"), before);
  // A refusal ends the deal, unlike a lost server during a draw: the player may press Deal again.
  EXPECT_TRUE(Ready("Deal"));
  Shoot("tournament-refused.png");
}

}  // namespace
