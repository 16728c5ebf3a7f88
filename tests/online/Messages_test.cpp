// Message records and their dispatch by type.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "online/ServerResponseHandler.h"
#include "online/WebUrls.h"
#include "online/ZuRequest.h"
#include "online/ZuResponse.h"

namespace {

using online::ServerResponseHandler;

// Subscriptions are reached through static functions and outlive a test, so each one starts by
// clearing them and resetting the engine.
class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Get().Reset();
    ServerResponseHandler::ClearResponse();
  }
  void TearDown() override { engine::Engine::Get().Reset(); }
  // Makes a subscriber that appends its tag and the raw message to the log. The log is held by
  // reference and must outlive the subscriber; the tag is copied.
  static ServerResponseHandler::Subscriber Recorder(std::vector<std::string>& log, std::string tag) {
    return std::make_shared<ServerResponseHandler::OnServerResponse>(
        [&log, tag](const std::string& raw) { log.push_back(tag + ":" + raw); });
  }
};

TEST_F(Dispatch, EachFunctionOncePerTypeInOrderAndAFailureDoesNotStopTheRest) {
  std::vector<std::string> log;
  auto a = Recorder(log, "a"), b = Recorder(log, "b");
  auto failing = std::make_shared<ServerResponseHandler::OnServerResponse>(
      [](const std::string&) { throw std::runtime_error("bad message"); });
  ServerResponseHandler::SubscribeResponse1("CLOCK", a);
  ServerResponseHandler::SubscribeResponse1("CLOCK", failing);
  ServerResponseHandler::SubscribeResponse1("CLOCK", b);
  ServerResponseHandler::SubscribeResponse1("CLOCK", a);  // moves to the end
  // Subscribing the same shared pointer twice keeps one entry, so four calls leave three: failing,
  // b, a.
  EXPECT_EQ(ServerResponseHandler::SubscriberCount("CLOCK"), 3u);
  // The throwing subscriber is now first in line, so b and a are reached only if its exception is
  // caught. A type with no subscribers is simply ignored.
  ServerResponseHandler::DeserializeAndBroadcastResponse("{}", "CLOCK");
  ServerResponseHandler::DeserializeAndBroadcastResponse("{}", "NOBODY");
  EXPECT_EQ(log, (std::vector<std::string>{"b:{}", "a:{}"}));
}

TEST_F(Dispatch, ASceneChangeClearsSubscriptions) {
  auto& engine = engine::Engine::Get();
  // Both scenes are registered together, so looking for the first is enough to know about the
  // second.
  if (!engine.scenes().IsRegistered("DispatchA")) {
    engine.scenes().Register("DispatchA", [](engine::Scene&) {});
    engine.scenes().Register("DispatchB", [](engine::Scene&) {});
  }
  engine.scenes().LoadScene("DispatchA");
  // LoadScene only asks for the change and a frame carries it out. Subscribing before this frame
  // would tie the subscription to the wrong side of the change.
  engine.Frame(1.0 / 60);
  std::vector<std::string> log;
  ServerResponseHandler::SubscribeResponse("ECHO", Recorder(log, "a"));
  // An ordinary frame without a scene change must leave the subscription in place.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(ServerResponseHandler::SubscriberCount("ECHO"), 1u);
  engine.scenes().LoadScene("DispatchB");
  engine.Frame(1.0 / 60);
  engine.Frame(1.0 / 60);
  EXPECT_EQ(ServerResponseHandler::SubscriberCount("ECHO"), 0u);
}

TEST(MessageRecords, TypesAreFilledAtCreationAndKeysKeepTheirCase) {
  // The whole text is compared, so the order and case of the keys count as well. The caller passes
  // only key and value; TYPE is filled in by the record.
  EXPECT_EQ(engine::json::Write(online::ZuRequest::Sync("k", "v")), R"({"TYPE":"SYNC","KEY":"k","VAL":"v"})");
  EXPECT_EQ(engine::json::Write(online::ZuRequest::leaveRoom{}), R"({"TYPE":"LEAVE_ROOM_REQUEST"})");
  // This record writes its type key in lower case, unlike the two above.
  EXPECT_EQ(engine::json::Write(online::ZuRequest::DynamicRequest("ping")), R"({"type":"ping"})");
  auto table = engine::json::Read<online::ZuResponse::TableInfo>(
      R"({"name":"t1","chips":[1,5],"players":[{"server_id":"9","balance":12,"avatar_id":2}],"can_bet":true})");
  // Checked before use, because a failed read leaves no table to look into.
  ASSERT_TRUE(table);
  EXPECT_EQ(table->players.at(0).balance, 12);
  EXPECT_TRUE(table->can_bet);
}

TEST(WebUrls, AddressesAndPathSegments) {
  // Configure writes static addresses, which stay in force after this test until they are
  // configured again.
  online::WebUrls::Configure("game.test", 8000, "http://probe.test/");
  EXPECT_EQ(online::WebUrls::urlDashboard, "http://game.test:8000/userleaderboard/15/");
  EXPECT_EQ(online::WebUrls::urlForPing, "http://probe.test/");
  EXPECT_EQ(online::WebUrls::PathSegment("Az09-_.~"), "Az09-_.~");
  // Letters, digits and - _ . ~ pass unchanged; other bytes become a percent sign and two hex
  // digits. An escaped slash or question mark stays inside its segment instead of splitting the
  // path or starting a query.
  EXPECT_EQ(online::WebUrls::PathSegment("a/b c?"), "a%2Fb%20c%3F");
}

}  // namespace
