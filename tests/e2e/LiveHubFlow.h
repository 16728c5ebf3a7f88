// The whole game in-process against a real pelmora-server on loopback (SQLite in a temporary
// folder, the operator console on): the boot registers this device, the hub opens, and the
// automation driver plays it. Helpers act as other players and as the operator, and read the
// boxes that `dump` reports.
#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "LiveServer.h"
#include "core/LocalPlayer.h"
#include "core/TournamentDesk.h"
#include "online/OnlineInstall.h"
#include "server/OperatorPassword.h"
#include "services/Doubles.h"

// A canvas box as `dump` gives it.
struct DumpRect {
  long x = 0, y = 0, w = 0, h = 0;
  static DumpRect Of(const engine::json::Json& node) {
    const auto& r = node.at("rect");
    return {r[0].get<long>(), r[1].get<long>(), r[2].get<long>(), r[3].get<long>()};
  }
  bool Overlaps(const DumpRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  bool Inside(const DumpRect& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
  long Bottom() const { return y + h; }
};

inline std::ostream& operator<<(std::ostream& out, const DumpRect& r) {
  return out << "[" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "]";
}

class LiveHubFlow : public GameFixture {
 protected:
  static constexpr const char* kServerNow = "2026-12-23T16:00:00Z";
  static constexpr const char* kOperator = "ops";
  static constexpr const char* kPassword = "a long operator password";

  void SetUp() override {
    GameFixture::SetUp();
    server.AddArguments(
        {"--operator-name", kOperator, "--operator-password-hash", *server::HashOperatorPassword(kPassword, 1000)});
    std::string skip;
    ASSERT_TRUE(server.Start("sqlite", kServerNow, &skip)) << "pelmora-server did not start";
    dataDir = servertest::MakeTempDir();
    ConnectToServer();
    core::LocalPlayer::ResetToUnloaded();
    core::TournamentDesk::SetPlaying(false);  // no earlier test's tournament mode or stack
    core::TournamentDesk::SetStack(-1);
  }
  void TearDown() override {
    GameFixture::TearDown();
    core::LocalPlayer::ResetToUnloaded();
    servertest::RemoveTree(dataDir);
  }

  // The game ends without its quit handlers (killed) and starts again on the same data: nothing
  // of the last run stays in memory but the profile store.
  void KillAndStartAgain() {
    auto& engine = engine::Engine::Get();
    engine.Reset();
    core::LocalPlayer::ResetToUnloaded();
    scenes::SceneCatalog::RegisterAll(engine.scenes());
    ConnectToServer();
  }

  // The game's online side on this test's server and data folder.
  void ConnectToServer() {
    online::OnlineSettings settings;
    settings.serverPort = server.Port();
    settings.probeUrl = server.BaseUrl() + "/health";
    settings.dataDir = dataDir;
    settings.reachability = reachability;
    online::Install(settings);
  }

  // The boot registers this device with the server, then the hub opens.
  void BootToHub() {
    engine::Engine::Get().scenes().LoadScene(0);
    engine::Engine::Get().scenes().ApplyPendingLoads();
    ASSERT_TRUE(WaitFor([] { return Shown("HomeCanvas/ButtonRow/rank"); }, 20)) << "the hub did not open";
    ASSERT_FALSE(core::LocalPlayer::Get().serverID.empty()) << "the boot did not register";
    Do("wait 1");  // the hub starts
  }

  // Runs frames until `done` holds, at most `seconds` of game time (frames take real time while
  // requests are in flight, so the server gets the time it would in play).
  static bool WaitFor(const std::function<bool()>& done, double seconds = 20) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      app::HeadlessDriver::RunFrames(1);
    }
    return done();
  }

  // Another player on the server, with a name and a balance for this week.
  servertest::TestPlayer OtherPlayer(const std::string& name, std::int64_t balance) {
    auto player = server.Register();
    EXPECT_EQ(server.Sync(player, servertest::Session(name, balance, "7"), "other-device", 1).status, 200);
    return player;
  }

  // Calls an operator console route with a fresh operator session.
  servertest::HttpReply Operator(const std::string& method, const std::string& path, const std::string& body = "") {
    httplib::Client client("127.0.0.1", server.Port());
    engine::json::Json credentials{{"name", kOperator}, {"password", kPassword}};
    auto signIn = client.Post("/admin/api/signin", credentials.dump(), "application/json");
    EXPECT_TRUE(signIn && signIn->status == 200) << (signIn ? signIn->body : "no answer");
    if (!signIn || signIn->status != 200) return {};
    std::string cookie = signIn->get_header_value("Set-Cookie");
    servertest::Headers headers{{"Cookie", cookie.substr(0, cookie.find(';'))},
                                {"X-CSRF-Token", engine::json::Json::parse(signIn->body)["csrf"]}};
    return server.Call(method, path, body, headers);
  }

  engine::json::Json DumpOf(const std::string& path) { return Do("dump " + path)["result"]; }

  // The shown children of a dumped object.
  static std::vector<engine::json::Json> ShownChildren(const engine::json::Json& node) {
    std::vector<engine::json::Json> out;
    for (const auto& child : node.at("children"))
      if (child.value("active", false)) out.push_back(child);
    return out;
  }

  // The first text found under a dumped object, depth first, at the child named `name`.
  static std::string TextNamed(const engine::json::Json& node, const std::string& name) {
    if (node.value("name", "") == name && node.contains("text")) return node["text"];
    for (const auto& child : node.at("children"))
      if (auto text = TextNamed(child, name); !text.empty()) return text;
    return {};
  }

  servertest::LiveServer server;
  std::string dataDir;
  std::shared_ptr<services::FakeReachability> reachability = std::make_shared<services::FakeReachability>();
};
