// Sign-in and its import against the real server, with ID tokens signed by the test's key.
#include <fstream>
#include <sstream>

#include "OnlineFixture.h"
#include "home/HomeSceneUIHandler.h"
#include "online/ProfileImport.h"
#include "online/SigninSampleScript.h"

namespace onlinetest {
namespace {

using core::LocalPlayer;

// Drives a sign-in from the hub's handler through the server lookup to the imported profile, then
// checks the local player, the saved files and the server's row. A test loads the hub, registers
// the device, sets the local values it wants to tell apart, prepares the provider's result with
// Answer and runs SignInAndSettle. Answer has to come first, because the handler picks up whatever
// signIn->result holds. The last test needs no server and feeds payloads straight to
// ProfileImport::Parse.
class SignIn : public OnlineFixture {
 protected:
  // Clearing the result first keeps values of an earlier answer out. The account id and the ID
  // token are made from the same subject, so the server can match them.
  void Answer(const std::string& subject) {
    signIn->result = {};
    signIn->result.status = services::SignInStatus::Success;
    signIn->result.account = {subject, subject + "@mail.test", "Pat Player", "", server.IdToken(subject, Now())};
  }
  static int64_t Now() { return servertest::Seconds(kNow); }
  // Signs in through the hub's handler and runs until the import's sync has reached the server.
  void SignInAndSettle() {
    online::SigninSampleScript::Get().OnSignInnew();
    RunFor(1.5);
  }
  // A file that can't be opened gives an empty string.
  std::string FileText(const std::string& name) {
    std::ifstream in(std::filesystem::path(dataDir) / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(SignIn, AnAccountNewToTheServerPaysTheRewardShowsTheNoticeAndSyncs) {
  LoadHub();
  ASSERT_EQ(Register(), "1");
  // Signing in adds 50000, so 1000 becomes 51000.
  LocalPlayer::Get().balance = 1000;
  Answer("acct-new");
  SignInAndSettle();
  EXPECT_EQ(LocalPlayer::Get().balance, 51000);
  EXPECT_EQ(LocalPlayer::Get().GmailID, "acct-new");
  EXPECT_TRUE(LocalPlayer::Get().isLoggedIn);
  EXPECT_EQ(LocalPlayer::Get().AvatarIndex, -2);
  auto* notice = engine::GameObject::Find("gmailLoginReward");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeSelf());
  // With the 1.5 s already run in SignInAndSettle this makes 4.5 s, past the notice's 4 s.
  RunFor(3);
  EXPECT_FALSE(notice->activeSelf()) << "the notice goes 4 s after it showed";
  auto row = PublicRow("1");
  // The server's row already includes the reward, so the sync went out after the payment.
  EXPECT_EQ(row.json["payload"]["balance"], "51000");
  EXPECT_EQ(row.json["payload"]["userid"], "acct-new");
  // The ID token is a credential for the lookup only.
  const std::string idToken = signIn->result.account.idToken;
  EXPECT_EQ(FileText(online::kCredentialsFile).find(idToken), std::string::npos);
  // A signed ID token has dots between its parts and this account id has none, so a dot would mean
  // the token was stored as the id.
  EXPECT_EQ(LocalPlayer::Get().GmailID.find('.'), std::string::npos);
}

TEST_F(SignIn, ASecondDeviceOfTheAccountRestoresBalanceAndLevelFromTheServer) {
  LoadHub();
  ASSERT_EQ(Register(), "1");
  // Set before signing in, so that the sync at the end of the import carries level 14 to the
  // server for the second device to find.
  LocalPlayer::Get().level = 14;
  Answer("acct-two");
  SignInAndSettle();
  ASSERT_EQ(LocalPlayer::Get().balance, 100000);  // 50000 to start, 50000 for signing in

  const std::string second = servertest::MakeTempDir();
  NewDevice(second);
  LoadHub();
  ASSERT_EQ(Register(), "2");
  // Low values make the restore visible. The result must be exactly 100000: a second reward on top
  // of the restored balance would give 150000.
  LocalPlayer::Get().balance = 10;
  LocalPlayer::Get().level = 1;
  Answer("acct-two");
  SignInAndSettle();
  EXPECT_EQ(LocalPlayer::Get().balance, 100000);
  EXPECT_EQ(LocalPlayer::Get().level, 14);
  // The device registered as player 2 but takes over the account's player 1, so later syncs update
  // that row.
  EXPECT_EQ(LocalPlayer::Get().serverID, "1");
  EXPECT_EQ(engine::PlayerPrefs::GetString("_serverID"), "1") << "the restored copy is saved";
  // The second device now syncs the account's player with its own token.
  LocalPlayer::Get().balance = 100500;
  ASSERT_TRUE(Run(online::CoreWebAPI::Get().UpdateUserSeesion()));
  EXPECT_EQ(PublicRow("1").json["payload"]["balance"], "100500");
  EXPECT_EQ(FileText("payload_data.json").find(online::DeviceCredentials::Token()), std::string::npos);
  servertest::RemoveTree(second);
}

TEST_F(SignIn, AServerCopyWithAnUnusableValueRestoresNothing) {
  LoadHub();
  // The account's player on the server holds a copy without a bonus time.
  auto owner = server.Register();
  ASSERT_EQ(server.Sync(owner, servertest::Session("Owner", 777777, "9"), "dev-a", 1).status, 200);
  Answer("acct-odd");
  // Links the account to the owner's player by making the lookup with the owner's bearer token. It
  // uses the ID token that Answer has just put in the result, so Answer must run before this call.
  auto link = server.Call("GET", "/useremaillogin/15/acct-odd", "",
                          {{"Authorization", "Bearer " + owner.token}, {"X-Id-Token", signIn->result.account.idToken}});
  ASSERT_EQ(link.status, 200) << link.body;

  ASSERT_EQ(Register(), "2");
  LocalPlayer::Get().balance = 4321;
  LocalPlayer::Get().level = 3;
  SignInAndSettle();
  // Neither the server's 777777 nor a reward on top, which would give 54321, may show up here.
  EXPECT_EQ(LocalPlayer::Get().balance, 4321);
  EXPECT_EQ(LocalPlayer::Get().level, 3);
  EXPECT_EQ(LocalPlayer::Get().serverID, "2");
  EXPECT_TRUE(LocalPlayer::Get().isLoggedIn) << "the player stays signed in on the device's own profile";
}

TEST_F(SignIn, ARefusedLookupPaysNothing) {
  LoadHub();
  ASSERT_EQ(Register(), "1");
  LocalPlayer::Get().balance = 1000;
  Answer("acct-x");
  // Replaces the token Answer signed, so the sign-in itself succeeds on the device and just the
  // server's lookup is refused.
  signIn->result.account.idToken = "not.a.token";
  SignInAndSettle();
  EXPECT_EQ(LocalPlayer::Get().balance, 1000);
  EXPECT_FALSE(engine::GameObject::Find("gmailLoginReward")->activeSelf());
}

TEST_F(SignIn, ACancelledSignInLeavesTheProfileAlone) {
  LoadHub();
  ASSERT_EQ(Register(), "1");
  signIn->result = {};
  signIn->result.status = services::SignInStatus::Cancelled;
  SignInAndSettle();
  EXPECT_FALSE(LocalPlayer::Get().isLoggedIn);
  EXPECT_EQ(LocalPlayer::Get().GmailID, "");
  // A cancelled sign-in must also take the loading screen away, or the hub would stay covered.
  EXPECT_FALSE(engine::GameObject::Find("loadingscreen")->activeSelf());
}

// Each restored value must parse, or nothing is taken.
TEST(ProfileImport, EveryValueMustParseBeforeAnyIsUsed) {
  // A payload that parses, as the base for the spoiled copies. _rewarddata stays empty here and is
  // accepted, unlike an empty _dailybettask1 or _activetask1.
  online::RegisterUserPayload good;
  good._dailybettask1 = "2024-03-08T11:00:00+00:00";
  good.balance = "1250000";
  good.level = "14";
  good.id = 7;
  good._activetask1 = "2";
  good.userstats = R"({"TRoundNo":5})";
  good.token = "abc";
  ASSERT_TRUE(online::ProfileImport::Parse(good).has_value());

  // The key is the text the error must contain. The lambdas capture nothing, so they convert to
  // this plain function pointer.
  struct Case {
    const char* key;
    void (*spoil)(online::RegisterUserPayload&);
  };
  // One defect per row. A balance must be a whole number and not negative, an id of 0 counts as
  // unset, and "[1]" is valid JSON but an array.
  const Case cases[] = {
      {"_dailybettask1", [](auto& p) { p._dailybettask1 = ""; }},
      {"balance", [](auto& p) { p.balance = "12.5"; }},
      {"balance", [](auto& p) { p.balance = "-4"; }},
      {"level", [](auto& p) { p.level = "many"; }},
      {"id", [](auto& p) { p.id = 0; }},
      {"_activetask1", [](auto& p) { p._activetask1 = ""; }},
      {"userstats", [](auto& p) { p.userstats = "{broken"; }},
      {"_rewarddata", [](auto& p) { p._rewarddata = "[1]"; }},
      {"token", [](auto& p) { p.token = ""; }},
  };
  for (const auto& c : cases) {
    // A fresh copy per row keeps one defect from hiding the next.
    auto payload = good;
    c.spoil(payload);
    std::string error;
    EXPECT_FALSE(online::ProfileImport::Parse(payload, &error).has_value()) << c.key;
    // Finding the key in the message shows that the spoiled field caused the refusal and not
    // another one.
    EXPECT_NE(error.find(c.key), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace onlinetest
