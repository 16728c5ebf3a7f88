// The leaderboard, rank, statistics and feedback screens against the real server.
#include "OnlineFixture.h"
#include "core/CommonExtensions.h"
#include "core/GameVar.h"
#include "engine/InputField.h"
#include "online/HomeSceneFeedback.h"
#include "online/HomeSceneLeaderboard.h"
#include "online/HomeSceneRank.h"
#include "online/HomeSceneStatistics.h"
#include "records/OtherPlayerHeader.h"
#include "server/Storage.h"

namespace onlinetest {
namespace {

using core::LocalPlayer;

// The expectation names the missing object in the report but does not end the call, and the object
// is used right after it. The hub scene must therefore be loaded first, with an object of this
// name that carries a T.
template <class T>
T& ControllerOn(const char* name) {
  auto* object = engine::GameObject::Find(name);
  EXPECT_NE(object, nullptr) << name;
  return *object->GetComponent<T>();
}

// A null object and an object without a Text component both give "<missing>", so a lookup that
// found nothing cannot pass for an empty label. The own-rank check after hiding the leaderboard
// expects "", and the feedback test expects "<missing>" for rows whose first child carries no
// text.
std::string TextOf(engine::GameObject* object) {
  auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "<missing>";
}

class Leaderboard : public OnlineFixture {
 protected:
  // Seeds players with these balances; this device joins with `own` coins.
  void Seed(std::int64_t own) {
    // The balances lie 200000 apart, so an own balance of 400000 falls between Cy and Di and takes
    // rank 4 without a tie.
    const std::pair<const char*, std::int64_t> players[] = {{"Ada", 900000}, {"Bo", 700000}, {"Cy", 500000},
                                                             {"Di", 300000}, {"Ed", 100000}};
    // Registration hands out ids in sequence. These five players take 1 to 5, and that is why the
    // device's own registration below must return "6".
    for (const auto& [name, coins] : players) {
      auto player = server.Register();
      ASSERT_EQ(server.Sync(player, servertest::Session(name, coins, "7"), "seed", 1).status, 200);
    }
    ASSERT_EQ(Register(), "6");
    // Name and balance are set after registering and before the session is sent, because the sync
    // carries them to the server, which then ranks the device among the seeded players.
    LocalPlayer::Get().name = "Me";
    LocalPlayer::Get().balance = own;
    ASSERT_TRUE(Run(online::CoreWebAPI::Get().UpdateUserSeesion()));
  }
};

TEST_F(Leaderboard, TheScreenListsTheWeekBestFirstWithTheOwnRank) {
  LoadHub();
  Seed(400000);
  auto* screen = engine::GameObject::Find("leaderBoardPanel");
  screen->SetActive(true);
  auto* content = screen->FindChild("Board/Frame/ScrollView/Content");
  // Five seeded players and this device make six rows. The list is filled from a server answer, so
  // the test waits for the count before it indexes into the rows.
  ASSERT_TRUE(RunUntil([&] { return content->childCount() == 6; }));
  const char* order[] = {"Ada", "Bo", "Cy", "Me", "Di", "Ed"};
  for (std::size_t i = 0; i < 6; ++i) {
    // The cells sit under the first child of a row: cell 2 is the name, cell 5 the balance and
    // cell 6 the rank. The own row below the list is laid out differently, with the name in child
    // 1 and the rank in child 4.
    auto* cells = content->GetChild(i)->GetChild(0);
    EXPECT_EQ(TextOf(cells->GetChild(2)), order[i]);
    EXPECT_EQ(TextOf(cells->GetChild(6)), std::to_string(i + 1));
  }
  EXPECT_EQ(TextOf(content->GetChild(0)->GetChild(0)->GetChild(5)), core::CommonExtensions::ToKMBT(900000));
  auto* own = screen->FindChild("Board/Frame/OwnRowHolder/OwnRow");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(TextOf(own->GetChild(4)), "4");
  EXPECT_EQ(TextOf(own->GetChild(1)), "Me");

  // Hiding the panel must empty the list and blank the own rank, so that opening it again starts
  // without old rows. The removal is checked a few frames later, not in the same call.
  screen->SetActive(false);
  RunFor(0.05);
  EXPECT_EQ(content->childCount(), 0u);
  EXPECT_EQ(TextOf(own->GetChild(4)), "");
}

TEST_F(Leaderboard, TheRankPanelHighlightsTheOwnRowAndCountsDownTheWeek) {
  LoadHub();
  Seed(400000);
  auto& rank = ControllerOn<online::HomeSceneRank>("RankPanel");
  rank.Display();
  ASSERT_TRUE(RunUntil([&] { return rank.isDataLoaded; }));
  // Back to just under a second before the fixed now. The countdown steps every 0.5 s, so
  // within the next 31 frames it steps at least once, and every step falls inside that second
  // whatever the phase of its timer: the text shows the whole seconds left at the fixed now.
  engine::Engine::Get().clock().SetNow(*core::DateTimeText::Parse(kNow) - std::chrono::milliseconds(990), 0);
  RunFor(31.0 / 60);
  ASSERT_EQ(rank.WGlobalContainer->childCount(), 6u);
  auto element = [&](std::size_t i) { return rank.WGlobalContainer->GetChild(i)->GetComponent<online::RankElement>(); };
  // The first three places take their background by place number: index 0 is place 1 and uses
  // rankBackground[1], index 2 is place 3 and uses rankBackground[3]. From place 4 on generalrank
  // is used, entry 0 for the own row and entry 1 for others.
  EXPECT_EQ(element(0)->rannkbgobject->sprite, element(0)->rankBackground[1]);
  EXPECT_EQ(element(2)->rannkbgobject->sprite, element(2)->rankBackground[3]);
  EXPECT_FALSE(element(2)->playerrank->gameObject().activeSelf());
  EXPECT_EQ(element(3)->rannkbgobject->sprite, element(3)->generalrank[0]);
  EXPECT_EQ(element(4)->rannkbgobject->sprite, element(4)->generalrank[1]);
  EXPECT_EQ(element(3)->playername->text, "Me");
  // The highlight colour is checked on the own row and also ruled out on a neighbour, since a
  // panel that coloured the whole list would pass the first check alone.
  EXPECT_EQ(element(3)->playername->color, online::RankElement::kHighlight);
  EXPECT_NE(element(2)->playername->color, online::RankElement::kHighlight);
  EXPECT_EQ(rank.localRank->playerrank->text, "#4");
  EXPECT_EQ(rank.timeLeftText->text, "10:29:45 ");
  EXPECT_EQ(rank.dayLeftText->text, "2 Days");
  // The leader's card opens by itself.
  RunFor(2.2);
  EXPECT_EQ(rank.otherPlayerName->text, "Ada");
  EXPECT_EQ(rank.otherplayerRank->text, "#1");
}

// The week that starts at midnight on the 4th ends at midnight on the 11th. From 13:30:15 on the
// 8th that leaves 2 whole days and 10:29:45, returned as two texts. The space after the seconds is
// part of the clock text.
TEST(RankTime, TheCountdownRunsToSevenDaysAfterTheWeekStart) {
  auto start = *core::DateTimeText::Parse("2024-03-04T00:00:00Z");
  auto [clock, days] = online::HomeSceneRank::TimeLeftTexts(start, *core::DateTimeText::Parse("2024-03-08T13:30:15Z"));
  EXPECT_EQ(clock, "10:29:45 ");
  EXPECT_EQ(days, "2 Days");
  // One day past the end the clock stays at zero instead of turning negative.
  auto over = online::HomeSceneRank::TimeLeftTexts(start, *core::DateTimeText::Parse("2024-03-12T00:00:00Z"));
  EXPECT_EQ(over.first, "00:00:00 ");
}

class Statistics : public OnlineFixture {};

TEST_F(Statistics, AGuestNameIsOneToTenCharactersWithoutSpaces) {
  LoadHub();
  ASSERT_EQ(Register(), "1");
  auto* panel = engine::GameObject::Find("StatisticsPanel");
  panel->SetActive(true);
  RunFor(0.2);
  auto& stats = *online::HomeSceneStatistics::instance;
  // The edit box is opened once before the loop; the cases then write into its input and save, as
  // a player would.
  stats.onEditBoxDIsplay();

  struct Case {
    const char* input;
    bool accepted;
  };
  // "ElevenChars" has 11 characters and no space, so it fails on length alone, while "Royal Flush"
  // breaks both rules. The accepted name comes last, because the checks after the loop read what
  // the last save left in the store and on the server.
  for (const Case& c : {Case{"Royal Flush", false}, Case{"", false}, Case{"ElevenChars", false}, Case{"Ace", true}}) {
    // The name is taken anew for each case, so a refused input is compared with the name held just
    // before it.
    const std::string before = LocalPlayer::Get().name;
    stats.NameInput->SetText(c.input);
    stats.SaveEditChanges();
    // The toast has to appear exactly when the name is refused. A toast left over from the
    // previous case would fail the accepted one, hence the two seconds at the end of each round.
    EXPECT_EQ(TextShown(online::HomeSceneStatistics::kNameToast), !c.accepted) << c.input;
    EXPECT_EQ(LocalPlayer::Get().name, c.accepted ? c.input : before) << c.input;
    RunFor(2);  // the toast goes; the sync arrives
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString("_name"), "Ace");
  EXPECT_EQ(PublicRow("1").json["payload"]["username"], "Ace");
}

TEST_F(Statistics, TheRankComesFromTheServerAndZeroShowsDashes) {
  LoadHub();
  ASSERT_EQ(Register(), "1");
  engine::GameObject::Find("StatisticsPanel")->SetActive(true);
  auto& stats = *online::HomeSceneStatistics::instance;
  // The panel's label is read after the server's answer has arrived, with a moment more for the
  // panel to write it. The dashes then stand for the answered rank and not for a label still
  // waiting.
  ASSERT_TRUE(RunUntil([&] { return core::GameVar::PlayerData.has_value(); }));
  RunFor(0.1);
  EXPECT_EQ(stats.playerrank->text, "--");  // not synced this week: unranked
}

class Feedback : public OnlineFixture {
 protected:
  // Asks the server directly with the device's own token, so the test sees what was stored and not
  // what the chat panel believes it sent.
  servertest::HttpReply History() {
    return server.Call("GET", "/feedbackhistory/15/1", "",
                       {{"Authorization", "Bearer " + online::DeviceCredentials::Token()}});
  }
};

TEST_F(Feedback, OnlyMessagesOfTenToFiftyCharactersAreSent) {
  LoadHub();
  ASSERT_EQ(Register(), "1");
  engine::GameObject::Find("Feedbackpanel")->SetActive(true);
  RunFor(0.1);
  auto& chat = ControllerOn<online::HomeSceneFeedback>("Feedbackpanel");
  struct Case {
    std::string text;
    const char* toast;  // nullptr: sent
  };
  // The lengths sit on both sides of each limit: 9 and 51 are refused, 10 and 50 are sent. Empty
  // text has a message of its own, so it must be recognised before the general length rule.
  const Case cases[] = {{"", "Feedback cannot be empty!"},
                        {std::string(9, 'a'), "Message length must be in 10-50 characters including spaces!"},
                        {std::string(51, 'b'), "Message length must be in 10-50 characters including spaces!"},
                        {std::string(10, 'c'), nullptr},
                        {std::string(50, 'd'), nullptr}};
  for (const auto& c : cases) {
    chat.feedbackText->SetText(c.text);
    chat.OnUIButtonClick("feedback");
    if (c.toast) {
      EXPECT_TRUE(TextShown(c.toast)) << c.text.size();
    }
    // This outlasts the toast and lets a sent message reach the server, so the next case starts
    // from a clean screen. After a successful send the input shows the writing prompt again.
    RunFor(2.5);
    if (!c.toast) {
      EXPECT_EQ(chat.feedbackText->text(), online::HomeSceneFeedback::kWritePrompt);
    }
  }
  auto history = History();
  ASSERT_EQ(history.status, 200) << history.body;
  // Two stored messages prove that the three refused texts never reached the server. They come
  // back in the order they were sent.
  ASSERT_EQ(history.json["payload"].size(), 2u);
  EXPECT_EQ(history.json["payload"][0]["message"], std::string(10, 'c'));
  EXPECT_EQ(history.json["payload"][1]["message"], std::string(50, 'd'));
}

TEST_F(Feedback, TheOperatorsAnswerShowsAsAdminBetweenThePlayersMessages) {
  LoadHub();
  ASSERT_EQ(Register(), "1");
  auto player = [&](const std::string& text) {
    ASSERT_TRUE(Run(online::CoreWebAPI::Get().SubmitFeekback(text)));
  };
  player("first question");
  std::string error;
  // The operator's answer is written straight into the database the running server reads. It goes
  // in between the two player messages, which fixes its place in the conversation.
  auto storage = server::OpenStorage(server.DatabaseUrl(), 1, &error);
  ASSERT_TRUE(storage) << error;
  ASSERT_TRUE(storage->AddOperatorMessage(1, "thanks, noted", 1));
  player("second question");

  engine::GameObject::Find("Feedbackpanel")->SetActive(true);
  auto& chat = ControllerOn<online::HomeSceneFeedback>("Feedbackpanel");
  ASSERT_TRUE(RunUntil([&] { return chat.RoomContainer->childCount() == 6; }, 8));
  RunFor(0.05);
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < chat.RoomContainer->childCount(); ++i)
    shown.push_back(TextOf(chat.RoomContainer->GetChild(i)->GetChild(0)));
  const std::string me = LocalPlayer::Get().name;
  // The newest message is at the top. Three of the six rows carry text in their first child; the
  // others have no Text there and read as "<missing>". The player's lines are prefixed with the
  // own name and the operator's with Admin.
  EXPECT_EQ(shown, (std::vector<std::string>{"<missing>", me + ": second question", "Admin: thanks, noted", "<missing>",
                                             "<missing>", me + ": first question"}));
}

TEST_F(Feedback, WithoutTheTokenNothingIsSentAndTheDeviceRegistersAgainOnce) {
  ASSERT_EQ(Register(), "1");
  online::DeviceCredentials::SetToken("");
  // Starts as true so that the call has to write false itself; a call that left the flag alone
  // would fail the next check.
  bool sent = true;
  ASSERT_TRUE(Run(online::CoreWebAPI::Get().SubmitFeekback("a message of fair length", &sent)));
  EXPECT_FALSE(sent);
  ASSERT_TRUE(Run(online::CoreWebAPI::Get().FeedbackAllMessage()));
  EXPECT_TRUE(online::CoreWebAPI::Get().chatlist.empty());
  // Both refused calls ask for a new registration, and the device must come out of it with the
  // next id, "2".
  ASSERT_TRUE(RunUntil([] { return LocalPlayer::Get().serverID == "2"; }));
  // A second registration could still be under way when the first one finishes. The extra second
  // gives it time to show up as player 3, whose absence is checked next.
  RunFor(1);
  EXPECT_EQ(PublicRow("3").status, 404) << "two refused calls registered twice";
  ASSERT_TRUE(Run(online::CoreWebAPI::Get().SubmitFeekback("a message of fair length", &sent)));
  EXPECT_TRUE(sent);
}

}  // namespace
}  // namespace onlinetest
