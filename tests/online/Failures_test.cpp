// Account deletion, and servers that answer badly: the profile is kept and the game runs on.
#include <httplib.h>

#include <thread>

#include "OnlineFixture.h"
#include "core/GameVar.h"
#include "scenes/SceneCatalog.h"

namespace onlinetest {
namespace {

using core::LocalPlayer;

class Deletion : public OnlineFixture {};

TEST_F(Deletion, TheServerForgetsThePlayerTheStoreEmptiesAndTheBootRunsAgain) {
  auto& scenes = engine::Engine::Get().scenes();
  // The registry sits in the one engine object shared by the process, so an earlier test may have
  // registered these scenes already.
  if (!scenes.IsRegistered("BootScene")) scenes::SceneCatalog::RegisterAll(scenes);
  LoadHub();
  ASSERT_EQ(Register(), "1");
  LocalPlayer::Get().balance = 987654;
  // Saving puts _balance into the store, so that its absence later shows the store was emptied.
  LocalPlayer::Get().SaveLocalPlayer();
  const std::string oldToken = online::DeviceCredentials::Token();

  auto& client = online::CoreWebAPI::Get();
  // Started on the client itself instead of through Run, so the wait below is for the boot scene
  // and not for the end of the routine.
  client.StartCoroutine(client.DELETEACCOUNT());
  ASSERT_TRUE(RunUntil([&] { return scenes.ActiveSceneName() == "BootScene"; }, 12));
  EXPECT_EQ(PublicRow("1").status, 404);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("_balance")) << "the store starts empty";
  // The boot runs on the empty store: a new guest with the starting balance.
  ASSERT_TRUE(RunUntil([&] { return LocalPlayer::Get().serverID == "2"; }, 5));
  // The starting amount, not the 987654 saved before: nothing of the old profile came back with
  // the new id.
  EXPECT_EQ(LocalPlayer::Get().balance, 50000);
  EXPECT_NE(online::DeviceCredentials::Token(), oldToken);
}

TEST_F(Deletion, WithoutNetworkItToastsAndKeepsEverything) {
  LoadHub();
  ASSERT_EQ(Register(), "1");
  // The online code was handed this same shared object, so the switch works at once without a new
  // install. It is turned off only after registering, which needs the network.
  reachability->reachable = false;
  // A true result from Run means that the routine ended in time, not that the deletion succeeded.
  ASSERT_TRUE(Run(online::CoreWebAPI::Get().DELETEACCOUNT()));
  EXPECT_TRUE(TextShown("No Internet Connection"));
  EXPECT_EQ(LocalPlayer::Get().serverID, "1");
  // This request goes straight to the server and not through the client, so the switch does not
  // affect it.
  EXPECT_EQ(PublicRow("1").status, 200);
}

// A stand-in server on loopback that answers every route the same way.
class BadServer {
 public:
  BadServer(int status, std::string body, std::string type) {
    http_.set_error_handler([](const httplib::Request&, httplib::Response&) {});
    // Status, body and type are captured by value because the handlers run on the server thread
    // after the constructor's arguments are gone.
    auto answer = [status, body, type](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, type);
    };
    http_.Get(".*", answer);
    http_.Post(".*", answer);
    http_.Patch(".*", answer);
    http_.Delete(".*", answer);
    // The system picks a free port here, so the number is known before listening begins.
    port_ = http_.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, hence the thread of its own. The
    // constructor then waits for the running flag, so a client can connect as soon as it returns.
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~BadServer() {
    // Stop comes before join: the thread leaves its listening call only once stopped, and a
    // std::thread destroyed while still joinable ends the program.
    http_.stop();
    thread_.join();
  }
  int Port() const { return port_; }

 private:
  httplib::Server http_;
  std::thread thread_;
  int port_ = 0;
};

class BadAnswers : public OnlineFixture {
 protected:
  // Installs the online code again for another port, with the same data folder and doubles, so the
  // device keeps its credentials.
  void PointAt(int port) {
    online::OnlineSettings settings;
    settings.serverPort = port;
    settings.dataDir = dataDir;
    settings.reachability = reachability;
    settings.signIn = signIn;
    online::Install(settings);
    // The client object built under the old settings has to go, and the frames below let the
    // removal take effect. References to the client taken earlier must not be used after this,
    // which is why the test calls Get again each time.
    engine::GameObject::Destroy(engine::GameObject::Find("CoreWebAPI"));
    RunFor(0.05);
  }
};

TEST_F(BadAnswers, HtmlErrorsAndSilenceLeaveTheProfileUntouched) {
  LoadHub();
  ASSERT_EQ(Register(), "1");
  // Values of its own kind, so that an answer wrongly taken over into the profile would show as a
  // change.
  LocalPlayer::Get().balance = 4242;
  LocalPlayer::Get().GmailID = "acct";
  struct Case {
    const char* what;
    int status;
    const char* body;
    const char* type;
  };
  const Case cases[] = {
      {"an HTML page", 200, "<html><body>Welcome</body></html>", "text/html"},
      {"an error status", 500, R"({"success":false,"message":"down"})", "application/json"},
      {"a record that claims success", 502, R"({"success":true,"payload":{"id":"x"}})", "application/json"},
  };
  for (const Case& c : cases) {
    // Lives for one row only. After its destructor the client still points at a closed port until
    // the next PointAt.
    BadServer bad(c.status, c.body, c.type);
    PointAt(bad.Port());
    auto& client = online::CoreWebAPI::Get();
    bool dashboardCalled = false;
    // Each Run must come back true, which shows that a bad answer ends the routine instead of
    // leaving it waiting.
    ASSERT_TRUE(Run(client.RigsterUser())) << c.what;
    ASSERT_TRUE(Run(client.CheckServerHasGmailID("id.token.x"))) << c.what;
    // The callback is expected for the 500 row alone. The 502 body is JSON too, yet it must not
    // reach the callback.
    ASSERT_TRUE(Run(client.UpdateDashboard([&](const online::DashboardHeader&) { dashboardCalled = true; })));
    ASSERT_TRUE(Run(client.FeedbackAllMessage())) << c.what;
    ASSERT_TRUE(Run(client.UpdateUserSeesion())) << c.what;
    EXPECT_EQ(LocalPlayer::Get().serverID, "1") << c.what;
    EXPECT_EQ(LocalPlayer::Get().balance, 4242) << c.what;
    EXPECT_TRUE(client.chatlist.empty()) << c.what;
    EXPECT_EQ(dashboardCalled, c.status == 500) << c.what;  // a JSON error body still reaches the screen
  }
  // Nothing listens at all (a port held so that nothing else takes it meanwhile).
  servertest::RefusingPort gone;
  PointAt(gone.Port());
  auto& client = online::CoreWebAPI::Get();
  ASSERT_TRUE(Run(client.CheckServerHasGmailID("id.token.x")));
  ASSERT_TRUE(Run(client.CheckNetwork()));
  // The reachability switch was not touched in this test, so a device that looks connected is
  // still marked as offline.
  EXPECT_FALSE(core::GameVar::isConnected);
  EXPECT_EQ(LocalPlayer::Get().balance, 4242);
  EXPECT_EQ(engine::Engine::Get().scenes().ActiveSceneName(), "OnlineHubTest");
}

}  // namespace
}  // namespace onlinetest
