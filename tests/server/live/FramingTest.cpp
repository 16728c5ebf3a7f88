// Raw-socket requests with malformed or oversized framing: each gets a 4xx answer, and a
// request hidden in a refused one's body is never run.
#include <unistd.h>

#include <gmock/gmock.h>

#include <cstdio>

#include "LiveTest.h"
#include "RawHttp.h"

namespace servertest {
namespace {

using Framing = LiveTest;

TEST_P(Framing, MalformedAndOversizedRequestsGet4xxAndChangeNothing) {
  TestPlayer player = server_.Register();
  ASSERT_EQ(server_.Sync(player, Session("P", 10), "d", 1).status, 200);

  // A complete, valid sync that must never run when it hides in another request's body.
  std::string hiddenBody = engine::json::Write(Session("Smuggled", 999999));
  std::string hidden = "PATCH /usersession/" + player.Id() + " HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " +
                       player.token + "\r\nX-Device: d\r\nX-Sync-Seq: 50\r\nContent-Type: application/json\r\n" +
                       "Content-Length: " + std::to_string(hiddenBody.size()) + "\r\n\r\n" + hiddenBody;
  std::string prefix = "POST /usercreate HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
  std::string registration = R"({"username":"Guest","appid":"15"})";

  struct Case {
    const char* name;
    std::string request;
  };
  const std::vector<Case> cases = {
      {"Content-Length and Transfer-Encoding",
       prefix + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + hidden},
      {"Transfer-Encoding and Content-Length",
       prefix + "Transfer-Encoding: chunked\r\nContent-Length: 200\r\n\r\n0\r\n\r\n" + hidden},
      {"duplicate Content-Length",
       prefix + "Content-Length: " + std::to_string(registration.size()) + "\r\nContent-Length: 0\r\n\r\n" +
           registration + hidden},
      {"unknown Transfer-Encoding", prefix + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n" + hidden},
      {"one huge header", prefix + "X-Big: " + std::string(20000, 'a') + "\r\nContent-Length: 0\r\n\r\n"},
      {"too many headers",
       [&] {
         std::string request = prefix;
         for (int i = 0; i < 200; ++i) request += "X-H" + std::to_string(i) + ": " + std::string(100, 'h') + "\r\n";
         return request + "Content-Length: 0\r\n\r\n";
       }()},
      {"declared body over the limit", prefix + "Content-Length: 10000000\r\n\r\n" + std::string(70000, '{')},
      {"chunked body over the limit",
       prefix + "Transfer-Encoding: chunked\r\n\r\n10000\r\n" + std::string(0x10000, 'x') + "\r\n10000\r\n" +
           std::string(0x10000, 'x') + "\r\n0\r\n\r\n"},
      {"garbage request line", "HELLO\r\n\r\n"},
      {"bad Content-Length", prefix + "Content-Length: abc\r\n\r\n" + registration},
  };
  for (const auto& c : cases) {
    std::string answer = RawExchange(server_.Port(), c.request);
    int status = FirstStatus(answer);
    EXPECT_GE(status, 400) << c.name << ": " << answer.substr(0, 200);
    EXPECT_LT(status, 500) << c.name << ": " << answer.substr(0, 200);
    EXPECT_EQ(CountAnswers(answer), 1) << c.name << " ran a second request: " << answer.substr(0, 400);
  }
  EXPECT_EQ(RowOf(player)["balance"], "10");
  EXPECT_EQ(RowOf(player)["username"], "P");
  EXPECT_EQ(server_.Call("GET", "/health").status, 200);
}

// Headers that two readers could take apart differently are refused whole (RFC 9112), and a
// body over the limit is refused however it is framed.
TEST_P(Framing, AmbiguousHeadersAndOverlongChunkedBodiesAreRefused) {
  std::string prefix = "POST /usercreate HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
  std::string registration = R"({"username":"Guest","appid":"15"})";
  auto chunk = [](const std::string& data) {
    char size[16];
    std::snprintf(size, sizeof size, "%zx", data.size());
    return std::string(size) + "\r\n" + data + "\r\n";
  };
  std::string padded = R"({"username":"Guest","appid":"15","email":")" + std::string(70000, 'e') + R"("})";
  struct Case {
    const char* name;
    std::string request;
    std::vector<int> statuses;
  };
  const std::vector<Case> cases = {
      {"Transfer-Encoding twice",
       prefix + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk(registration) + "0\r\n\r\n",
       {400}},
      {"Transfer-Encoding chunked, then gzip",
       prefix + "Transfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n\r\n" + chunk(registration) + "0\r\n\r\n",
       {400}},
      {"folded header line", prefix + "X-Note: one\r\n  two\r\nContent-Length: " +
                                 std::to_string(registration.size()) + "\r\n\r\n" + registration,
       {400}},
      {"folded line with a colon", prefix + "X-Note: one\r\n\tX-Other: two\r\nContent-Length: " +
                                       std::to_string(registration.size()) + "\r\n\r\n" + registration,
       {400}},
      {"chunked body over the limit, in small chunks",
       [&] {
         std::string request = prefix + "Transfer-Encoding: chunked\r\n\r\n";
         for (size_t at = 0; at < padded.size(); at += 1000) request += chunk(padded.substr(at, 1000));
         return request + "0\r\n\r\n";
       }(),
       {411, 413}},
  };
  for (const auto& c : cases) {
    std::string answer = RawExchange(server_.Port(), c.request);
    EXPECT_THAT(c.statuses, ::testing::Contains(FirstStatus(answer))) << c.name << ": " << answer.substr(0, 300);
    EXPECT_EQ(CountAnswers(answer), 1) << c.name;
  }
  // None of them registered anyone: the first player registered now is the first of all.
  EXPECT_EQ(server_.Register().id, 1);
}

// A chunked body far over the limit is refused as it arrives, never held in memory.
TEST_P(Framing, AHugeChunkedBodyLeavesMemoryFlat) {
  long before = server_.Process().ResidentBytes();
  int fd = ConnectLoopback(server_.Port());
  ASSERT_GE(fd, 0);
  std::string head = "POST /usercreate HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                     "Transfer-Encoding: chunked\r\n\r\n";
  std::string chunk = "10000\r\n" + std::string(0x10000, 'e') + "\r\n";
  std::string first = R"({"username":"Guest","appid":"15","email":")";
  first.resize(0x10000, 'e');
  bool open = SendAll(fd, head + "10000\r\n" + first + "\r\n");
  for (int i = 0; open && i < 800; ++i) open = SendAll(fd, chunk);  // 50 MB
  if (open) SendAll(fd, "0\r\n\r\n");
  close(fd);
  EXPECT_FALSE(open) << "the server read a 50 MB body to its end";
  EXPECT_EQ(server_.Call("GET", "/health").status, 200);
  EXPECT_LT(server_.Process().ResidentBytes() - before, 16L << 20);
  EXPECT_EQ(server_.Register().id, 1);
}

TEST_P(Framing, ErrorsAnswerWithJsonBodies) {
  std::string answer = RawExchange(server_.Port(), "POST /usercreate HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\n"
                                                   "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n");
  EXPECT_EQ(FirstStatus(answer), 400);
  EXPECT_NE(answer.find(R"({"success":false,"message":)"), std::string::npos) << answer;
}

INSTANTIATE_TEST_SUITE_P(Backends, Framing, ::testing::Values("sqlite"));

}  // namespace
}  // namespace servertest
