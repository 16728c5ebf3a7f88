// The online screens as a player meets them, against the real server: the leaderboard and the
// rank panel list every player one under another, the feedback chat shows the whole
// conversation, an attached round goes with one message, feedback that cannot be sent says so,
// and a device whose player the operator deleted becomes a new guest with its profile.
#include <set>

#include "LiveHubFlow.h"
#include "core/LocalPlayer.h"
#include "engine/InputField.h"
#include "online/CoreWebAPI.h"
#include "online/HomeSceneFeedback.h"

namespace {

using core::LocalPlayer;

// Drives the leaderboard, rank panel and chat through the automation driver and judges them by the
// boxes and texts that `dump` reports. In those boxes y grows downwards, so a row's bottom is y +
// h. The profile is changed in memory first and reaches the server's lists through SyncNow, so
// each test needs the hub open before it syncs.
class OnlineScreens : public LiveHubFlow {
 protected:
  // This device uploads its profile now, as it does after a round.
  void SyncNow() {
    // The upload is a routine that runs on HomeCanvas, so BootToHub must have opened the hub
    // before this is called.
    auto id = engine::GameObject::Find("HomeCanvas")->StartRoutine(online::CoreWebAPI::Get().UpdateUserSeesion());
    // Frames run until the routine's id is no longer running, for at most 20 s of game time. A
    // failed ASSERT here leaves this helper, not the test that called it.
    ASSERT_TRUE(WaitFor([id] { return !engine::detail::IsRunning(id); })) << "the sync did not end";
  }

  // Rows of a list: the shown children of its content, each inside the viewport, none covering
  // another, top to bottom.
  void ExpectListed(const engine::json::Json& view, std::size_t rows, const std::string& context) {
    // `view` must be the dump of the scroll view itself: its own box is the viewport and its first
    // child is the content that holds the rows.
    const DumpRect viewport = DumpRect::Of(view);
    const auto shown = ShownChildren(view.at("children").at(0));
    // The count must be right before the boxes are compared; hidden children are left out of it.
    ASSERT_EQ(shown.size(), rows) << context;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const DumpRect row = DumpRect::Of(shown[i]);
      EXPECT_TRUE(row.Inside(viewport)) << context << ": row " << i << " " << row << " outside " << viewport;
      if (i == 0) continue;
      const DumpRect above = DumpRect::Of(shown[i - 1]);
      // Rows that merely touch do not overlap, since Overlaps compares strictly.
      EXPECT_FALSE(row.Overlaps(above)) << context << ": row " << i << " " << row << " covers " << above;
      // Comparing neighbours is enough: if each row starts at or below the bottom of the one
      // before, no two rows further apart can cover each other. It also fails for rows listed
      // bottom to top or side by side.
      EXPECT_GE(row.y, above.Bottom()) << context << ": row " << i << " is not under the one before";
    }
  }

  std::string InputText(const std::string& path) {
    // Reads the field's own text, so the path must name an object that has an InputField.
    return engine::GameObject::Find(path)->GetComponent<engine::InputField>()->text();
  }
};

// The registration is kept with the profile at once: a game killed right after it keeps being
// the same player at the next start, not a new guest.
TEST_F(OnlineScreens, AGameKilledAfterItsRegistrationIsTheSamePlayerAtTheNextStart) {
  BootToHub();
  // The id and name are copied, because the restart resets the profile in memory.
  const std::string player = core::LocalPlayer::Get().serverID;
  const std::string name = core::LocalPlayer::Get().name;
  // The server keeps running and the data folder stays the same, so the second boot can find the
  // old player again through what was stored.
  KillAndStartAgain();
  BootToHub();
  EXPECT_EQ(core::LocalPlayer::Get().serverID, player);
  EXPECT_EQ(core::LocalPlayer::Get().name, name);
}

TEST_F(OnlineScreens, ThreePlayersShowThreeRowsInRankOrderOneUnderAnother) {
  // The two balances lie on either side of the 500000 this device uploads, which gives the order
  // Alice, Me, Bob.
  OtherPlayer("Alice", 900000);
  OtherPlayer("Bob", 300000);
  BootToHub();
  LocalPlayer::Get().name = "Me";
  LocalPlayer::Get().balance = 500000;
  SyncNow();

  Do("tap HomeCanvas/ButtonRow/rank");
  auto* content = engine::GameObject::Find("leaderBoardPanel/Board/Frame/ScrollView/Content");
  // The rows come with the server's answer, so the test waits for all three before it reads any
  // box.
  ASSERT_TRUE(WaitFor([&] { return content->childCount() == 3; })) << "the ranking did not arrive";
  Do("wait 0.1");
  auto board = DumpOf("leaderBoardPanel/Board/Frame");
  // The dump's children are taken by position: 0 is the scroll view and 2 the player's own row, so
  // a change of order inside Frame must be followed here.
  const auto& view = board["children"][0];
  ExpectListed(view, 3, "leaderboard");
  EXPECT_FALSE(Shown("leaderBoardPanel/Board/Frame/EmptyLine"));
  const char* names[] = {"Alice", "Me", "Bob"};
  const auto rows = ShownChildren(view["children"][0]);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(TextNamed(rows[i], "Name"), names[i]);
    // Ranks count from 1 while the rows count from 0: Alice at index 0 shows "1".
    EXPECT_EQ(TextNamed(rows[i], "Rank"), std::to_string(i + 1));
  }
  // The player's own row sits below the list, in full view.
  const auto own = board["children"][2];
  EXPECT_EQ(TextNamed(own, "Rank"), "2");
  EXPECT_EQ(TextNamed(own, "Name"), "Me");
  EXPECT_FALSE(DumpRect::Of(own).Overlaps(DumpRect::Of(view)));
  EXPECT_TRUE(DumpRect::Of(own).Inside(DumpRect::Of(board)));

  Do("tap leaderBoardPanel/Board/more");
  auto& rank = *engine::GameObject::Find("RankPanel/Panel/Board/Weekly/WGLobalTab/Scroll/WGlobalContainer");
  // Both conditions are needed: the rows must exist and the loading text must be gone before the
  // panel counts as filled.
  ASSERT_TRUE(WaitFor([&] { return rank.childCount() == 3 && !Shown("RankPanel/Panel/loadingtext"); }));
  Do("wait 0.1");
  auto weekly = DumpOf("RankPanel/Panel/Board/Weekly");
  // ExpectListed needs the scroll view whose first child is the row container, hence the two steps
  // down from Weekly.
  const auto& scroll = weekly["children"][1]["children"][0];
  ExpectListed(scroll, 3, "rank panel");
  const auto ranked = ShownChildren(scroll["children"][0]);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(TextNamed(ranked[i], "playername"), names[i]);
  // The podium's three places each wear their own colour.
  EXPECT_EQ(ranked[0]["sprite"], "button/gold");
  EXPECT_EQ(ranked[1]["sprite"], "button/grey");
  EXPECT_EQ(ranked[2]["sprite"], "button/bronze");
  // Index 1 is this device's player, second behind Alice.
  const auto mine = ranked[1]["children"];
  EXPECT_EQ(mine[2]["color"], "#ffff00ff") << "the player's own row is highlighted";
  const auto local = weekly["children"][3];
  // The rank panel writes the rank with a number sign, unlike the leaderboard's plain "2".
  EXPECT_EQ(TextNamed(local, "playerrank"), "#2");
  EXPECT_FALSE(DumpRect::Of(local).Overlaps(DumpRect::Of(scroll)));
  EXPECT_TRUE(DumpRect::Of(local).Inside(DumpRect::Of(weekly)));
}

TEST_F(OnlineScreens, TwentyPlayersScrollIntoViewOneAfterAnother) {
  // Balances run from 1990000 for Player1 down to 1810000 for Player19 in steps of 10000, so no
  // two are equal.
  for (int i = 1; i <= 19; ++i) OtherPlayer("Player" + std::to_string(i), 2000000 - i * 10000);
  BootToHub();
  LocalPlayer::Get().name = "Me";
  // Player16 has 1840000 and Player17 has 1830000, so sixteen players are ahead and the own row is
  // at index 16.
  LocalPlayer::Get().balance = 1835000;  // 17th
  SyncNow();
  Do("tap HomeCanvas/ButtonRow/rank");
  Do("tap leaderBoardPanel/Board/more");
  const std::string scroll = "RankPanel/Panel/Board/Weekly/WGLobalTab/Scroll";
  auto& rows = *engine::GameObject::Find(scroll + "/WGlobalContainer");
  ASSERT_TRUE(WaitFor([&] { return rows.childCount() == 20 && !Shown("RankPanel/Panel/loadingtext"); }));
  Do("wait 0.1");

  // Dumps again at each call, because scrolling moves the rows' boxes.
  auto shownRows = [&] { return ShownChildren(DumpOf(scroll + "/WGlobalContainer")); };
  // Read once: scrolling moves the content, not the view around it.
  const DumpRect viewport = DumpRect::Of(DumpOf(scroll));
  auto listed = shownRows();
  ASSERT_EQ(listed.size(), 20u);
  // ExpectListed does not fit here, as it wants every row inside the viewport; only the order is
  // checked.
  for (std::size_t i = 1; i < listed.size(); ++i)
    EXPECT_GE(DumpRect::Of(listed[i]).y, DumpRect::Of(listed[i - 1]).Bottom()) << "row " << i;
  EXPECT_TRUE(DumpRect::Of(listed.front()).Inside(viewport));
  // The last row must start fully out of view, or the scroll below would prove nothing.
  EXPECT_FALSE(DumpRect::Of(listed.back()).Overlaps(viewport)) << "the list is longer than its view";
  EXPECT_EQ(TextNamed(listed[16], "playername"), "Me");

  // The last row must end up inside the viewport, so the scroll has to stop at the list's end
  // however large the distance is.
  Do("scroll " + scroll + " 100000");
  listed = shownRows();
  EXPECT_TRUE(DumpRect::Of(listed.back()).Inside(viewport)) << "scrolled to the end";
  // Three rows follow index 16, so the view must have room for at least the last four.
  EXPECT_TRUE(DumpRect::Of(listed[16]).Inside(viewport)) << "the player's own row";
  EXPECT_EQ(listed[16]["children"][2]["color"], "#ffff00ff");
  EXPECT_FALSE(DumpRect::Of(listed.front()).Overlaps(viewport));

  // Opened again, the list starts at the top.
  Do("tap RankPanel/Panel/Board/back");
  Do("tap leaderBoardPanel/Board/more");
  ASSERT_TRUE(WaitFor([&] { return rows.childCount() == 20 && !Shown("RankPanel/Panel/loadingtext"); }));
  Do("wait 0.1");
  EXPECT_TRUE(DumpRect::Of(shownRows().front()).Inside(viewport));
}

TEST_F(OnlineScreens, AChatOfFiveMessagesShowsFiveBubblesNewestAtTheTop) {
  BootToHub();
  const std::string id = LocalPlayer::Get().serverID;
  const std::string me = LocalPlayer::Get().name + ": ";
  Do("tap HomeCanvas/ButtonRow/feedback");
  // The wait for the toast to go is part of the helper: a toast still on screen would satisfy the
  // next message's check before that message was sent.
  auto write = [&](const std::string& text) {
    Do("type Feedbackpanel/Board/feedbackText " + text);
    Do("tap Feedbackpanel/Board/feedback");
    ASSERT_TRUE(WaitFor([] { return OnScreen("Message submitted. "); })) << text;
    Do("wait 5.5");  // the toast goes
  };
  // Answers go straight to the server through the operator console, so the game learns of them
  // when it next fetches the conversation.
  auto answer = [&](const std::string& text) {
    engine::json::Json body{{"message", text}};
    ASSERT_EQ(Operator("POST", "/admin/api/conversations/" + id, body.dump()).status, 200) << text;
  };
  write("How do I unlock table five?");
  write("Also, where is the wheel?");
  answer("Table five opens at level 3.");
  write("Thanks, found the wheel now!");
  answer("Enjoy the game!");

  // The reverse of the order of writing, each text with its sender's name in front.
  const std::vector<std::string> expected{"Admin: Enjoy the game!", me + "Thanks, found the wheel now!",
                                          "Admin: Table five opens at level 3.", me + "Also, where is the wheel?",
                                          me + "How do I unlock table five?"};
  // Content also holds spacers between the messages; the name TableObject picks out the bubbles.
  auto bubbles = [&] {
    std::vector<std::string> texts;
    for (const auto& child : ShownChildren(DumpOf("Feedbackpanel/Board/scrollView/Content")))
      if (child["name"] == "TableObject") texts.push_back(TextNamed(child, "Text"));
    return texts;
  };
  ASSERT_TRUE(WaitFor([&] { return bubbles().size() == 5; })) << "the conversation did not arrive";
  EXPECT_EQ(bubbles(), expected);
  // Five bubbles and five spacers make ten children, and all of them must fit in the view without
  // scrolling.
  ExpectListed(DumpOf("Feedbackpanel/Board/scrollView"), 10, "chat (bubbles and spacers)");
  // The operator's answers wear another colour than the player's messages.
  std::set<std::string> operatorFaces, playerFaces;
  for (const auto& child : ShownChildren(DumpOf("Feedbackpanel/Board/scrollView/Content")))
    if (child["name"] == "TableObject")
      (TextNamed(child, "Text").starts_with("Admin: ") ? operatorFaces : playerFaces).insert(child["color"]);
  // One colour in each set means that each side is uniform; the sets must then differ from each
  // other.
  EXPECT_EQ(operatorFaces.size(), 1u);
  EXPECT_EQ(playerFaces.size(), 1u);
  EXPECT_NE(operatorFaces, playerFaces);
}

// A round attached to the chat goes with the next message only, and the operator sees it.
TEST_F(OnlineScreens, AnAttachedRoundGoesWithTheNextMessageOnly) {
  BootToHub();
  const std::string id = LocalPlayer::Get().serverID;
  Do("tap HomeCanvas/ButtonRow/feedback");
  auto* chat = engine::GameObject::Find("Feedbackpanel")->GetComponent<online::HomeSceneFeedback>();
  const std::string round = R"({"version":1,"game":"jacks","dealt":["AS","KS","QS","JS","9D"],"win":0})";
  // The label is what the strip shows after "Attached: "; the JSON is what travels with the
  // message.
  chat->AttachRound(round, "Jacks or Better, 23 Dec 17:00");
  ASSERT_TRUE(Shown("Feedbackpanel/Board/Attached"));
  EXPECT_EQ(TextAt("Feedbackpanel/Board/Attached/Text"), "Attached: Jacks or Better, 23 Dec 17:00");
  for (const char* text : {"Why did my flush draw miss?", "And a message without a round"}) {
    Do(std::string("type Feedbackpanel/Board/feedbackText ") + text);
    Do("tap Feedbackpanel/Board/feedback");
    ASSERT_TRUE(WaitFor([] { return OnScreen("Message submitted. "); })) << text;
    // After the first message this shows that sending dropped the round; after the second, that it
    // did not come back.
    EXPECT_FALSE(Shown("Feedbackpanel/Board/Attached"));
    Do("wait 5.5");
  }
  auto thread = Operator("GET", "/admin/api/conversations/" + id, "");
  ASSERT_EQ(thread.status, 200);
  const auto& messages = thread.json["messages"];
  // The console lists the oldest message first, the opposite of the chat, so index 0 is the
  // message sent with the round.
  ASSERT_EQ(messages.size(), 2u);
  // Compared as parsed JSON, so spacing and key order do not matter.
  EXPECT_EQ(messages[0]["round"], engine::json::Json::parse(round));
  EXPECT_FALSE(messages[1].contains("round"));

  // Dropped with the strip's close, and when the chat closes.
  chat->AttachRound(round, "a round");
  Do("tap Feedbackpanel/Board/Attached/detach");
  EXPECT_TRUE(chat->attachedRound.empty());
  chat->AttachRound(round, "a round");
  Do("tap Feedbackpanel/Board/back");
  // Read after the chat was closed, so closing must hide the panel and keep its component alive.
  EXPECT_TRUE(chat->attachedRound.empty());
}

TEST_F(OnlineScreens, FeedbackWhileTheServerIsDownSaysItWasNotSentAndKeepsTheText) {
  BootToHub();
  Do("tap HomeCanvas/ButtonRow/feedback");
  Do("type Feedbackpanel/Board/feedbackText Is anybody reading these?");
  auto* chat = engine::GameObject::Find("Feedbackpanel/Board/scrollView/Content");
  Do("tap Feedbackpanel/Board/feedback");
  ASSERT_TRUE(WaitFor([] { return OnScreen("Message submitted. "); }));
  Do("type Feedbackpanel/Board/feedbackText And one more");  // typed at once: the sent text's reset spares it
  // One message gives two children, its bubble and a spacer. It must be on screen before the
  // server stops, or the last check would have no conversation to find.
  ASSERT_TRUE(WaitFor([&] { return chat->childCount() == 2; })) << "the first message did not show";
  Do("wait 5.5");  // the toast goes
  EXPECT_EQ(InputText("Feedbackpanel/Board/feedbackText"), "And one more");
  server.Process().Stop();
  const std::string text = "Where did my chips from today go?";
  // Typing replaces the field's content: "And one more" must be gone for the exact comparison
  // below to hold.
  Do("type Feedbackpanel/Board/feedbackText " + text);
  Do("tap Feedbackpanel/Board/feedback");
  const std::string notSent = "Message not sent. Check your connection and try again.";
  // Waiting for either toast lets a wrong "submitted" fail at the checks below instead of running
  // into the time limit.
  ASSERT_TRUE(WaitFor([&] { return OnScreen("Message submitted. ") || OnScreen(notSent); }));
  EXPECT_TRUE(OnScreen(notSent));
  EXPECT_FALSE(OnScreen("Message submitted. "));
  Do("wait 6");  // a round of the chat's poll fails meanwhile
  EXPECT_EQ(InputText("Feedbackpanel/Board/feedbackText"), text);
  EXPECT_TRUE(OnScreen(LocalPlayer::Get().name + ": Is anybody reading these?")) << "the conversation stays on screen";
}

TEST_F(OnlineScreens, ADeletedPlayersDeviceRegistersAgainAsAGuestAndKeepsItsProfile) {
  OtherPlayer("Alice", 900000);
  BootToHub();
  const std::string oldId = LocalPlayer::Get().serverID;
  LocalPlayer::Get().name = "Ace";
  LocalPlayer::Get().balance = 250000;
  LocalPlayer::Get().level = 9;
  // The profile is on the server under the old id before that player is deleted.
  SyncNow();
  ASSERT_EQ(Operator("DELETE", "/admin/api/players/" + oldId).status, 200);

  // The chat's first request meets the dead token.
  Do("tap HomeCanvas/ButtonRow/feedback");
  ASSERT_TRUE(WaitFor([&] { return LocalPlayer::Get().serverID != oldId; })) << "the device did not register again";
  const std::string newId = LocalPlayer::Get().serverID;
  EXPECT_EQ(LocalPlayer::Get().name, "Ace");
  EXPECT_EQ(LocalPlayer::Get().balance, 250000);
  EXPECT_EQ(LocalPlayer::Get().level, 9);
  // Waits for the balance and not just for status 200, since the new player can exist before its
  // profile is uploaded. The server gives the balance as text.
  ASSERT_TRUE(WaitFor([&] {
    auto row = server.Call("GET", "/otherplayer/15/" + newId);
    return row.status == 200 && row.json["payload"]["balance"] == "250000";
  })) << "the profile did not reach the server";
  EXPECT_EQ(server.Call("GET", "/otherplayer/15/" + newId).json["payload"]["username"], "Ace");

  // The new token works: the chat keeps polling without registering again.
  Do("wait 12");
  // A token refused again would make the device register once more and change the id.
  EXPECT_EQ(LocalPlayer::Get().serverID, newId);
  Do("tap Feedbackpanel/Board/back");
  Do("tap HomeCanvas/ButtonRow/rank");
  auto* content = engine::GameObject::Find("leaderBoardPanel/Board/Frame/ScrollView/Content");
  // Two rows are Alice and the new player; a deleted player still listed would make three.
  ASSERT_TRUE(WaitFor([&] { return content->childCount() == 2; })) << "the player is not back on the leaderboard";
  // Alice's 900000 is ahead of 250000, so Ace is the second row, index 1.
  EXPECT_EQ(TextNamed(DumpOf("leaderBoardPanel/Board/Frame/ScrollView/Content")["children"][1], "Name"), "Ace");
}

}  // namespace
