// Raw-socket requests with malformed or oversized framing: each gets a 4xx answer, and a
// request hidden in a refused one's body is never run.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "LiveTest.h"

namespace servertest {
namespace {

// Complete means the blank line has arrived and as many body bytes as Content-Length declares.
// With headers ending at 34 and a length of 2, the answer needs 34 + 4 + 2 = 40 bytes.
bool FirstAnswerComplete(const std::string& answer) {
  size_t headersEnd = answer.find("\r\n\r\n");
  if (headersEnd == std::string::npos) return false;
  size_t length = answer.find("Content-Length: ");
  // A missing header gives npos, which is never below headersEnd, so the body counts as empty. The
  // same comparison ignores the text when it appears only in the body. 16 is the length of
  // "Content-Length: ".
  size_t bodyLength = length < headersEnd ? std::strtoul(answer.c_str() + length + 16, nullptr, 10) : 0;
  return answer.size() >= headersEnd + 4 + bodyLength;
}

// Sends `request` as is and returns everything the server answers until it closes or pauses.
std::string RawExchange(int port, const std::string& request) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The empty answer makes FirstStatus return 0, which fails the caller's status check.
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return "";
  }
  timeval timeout{60, 0};  // the first answer always comes, however loaded the machine
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  for (size_t sent = 0; sent < request.size();) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // connection into an error return; otherwise SIGPIPE could end the test process.
    ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server may close before reading everything
    sent += static_cast<size_t>(n);
  }
  // Read the first answer whole, then give a second one (which must not come) a short while.
  std::string answer;
  char buffer[4096];
  // Completeness is tested before each recv, so a connection kept open after a whole answer does
  // not cost the 60-second wait.
  for (ssize_t n; !FirstAnswerComplete(answer) && (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
    answer.append(buffer, static_cast<size_t>(n));
  // The 300 ms limit applies to each recv, not to the whole loop. These extra reads are what let
  // CountAnswers see a second answer.
  timeval grace{0, 300'000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &grace, sizeof grace);
  for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  close(fd);
  return answer;
}

// Gives 0 when the text does not start with a status line. Otherwise atoi reads from offset 9,
// just past "HTTP/1.1 ", and stops at the space after the number.
int FirstStatus(const std::string& answer) {
  if (answer.rfind("HTTP/1.1 ", 0) != 0) return 0;
  return std::atoi(answer.c_str() + 9);
}

int CountAnswers(const std::string& answer) {
  int count = 0;
  for (size_t at = 0; (at = answer.find("HTTP/1.1 ", at)) != std::string::npos; at += 9) ++count;
  return count;
}

using Framing = LiveTest;

TEST_P(Framing, MalformedAndOversizedRequestsGet4xxAndChangeNothing) {
  TestPlayer player = server_.Register();
  // Sets the baseline that the end of the test checks again: balance 10 under sequence 1.
  ASSERT_EQ(server_.Sync(player, Session("P", 10), "d", 1).status, 200);

  // A complete, valid sync that must never run when it hides in another request's body.
  std::string hiddenBody = engine::json::Write(Session("Smuggled", 999999));
  // Carries the player's real token and sequence 50, later than the baseline's 1, so if the server
  // ran it, the changed row would show it.
  std::string hidden = "PATCH /usersession/" + player.Id() + " HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " +
                       player.token + "\r\nX-Device: d\r\nX-Sync-Seq: 50\r\nContent-Type: application/json\r\n" +
                       "Content-Length: " + std::to_string(hiddenBody.size()) + "\r\n\r\n" + hiddenBody;
  // Ends without the blank line, so each case can add its own framing headers and close the block
  // itself.
  std::string prefix = "POST /usercreate HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
  std::string registration = R"({"username":"Guest","appid":"15"})";

  struct Case {
    const char* name;
    std::string request;
  };
  // The first four cases make the end of the body ambiguous. "0\r\n\r\n" is exactly 5 bytes, so in
  // the first case both readings end right where the hidden request begins; in the second, a
  // length of 200 would swallow part of it. The limit cases differ in when the size is known: one
  // declares 10,000,000 bytes but sends 70,000, the other sends two chunks of hexadecimal 10000,
  // 65,536 bytes each, with no total declared.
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
         // No single header is large here; the 200 together exceed 20,000 bytes.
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
    // Exactly one answer shows that the bytes after the refused request were not taken as another
    // request.
    EXPECT_EQ(CountAnswers(answer), 1) << c.name << " ran a second request: " << answer.substr(0, 400);
  }
  EXPECT_EQ(RowOf(player)["balance"], "10");
  EXPECT_EQ(RowOf(player)["username"], "P");
  // Shows that the server still serves normal requests after all the refusals.
  EXPECT_EQ(server_.Call("GET", "/health").status, 200);
}

// Framing refusals must have the same JSON shape as other errors, so clients can parse them alike.
TEST_P(Framing, ErrorsAnswerWithJsonBodies) {
  std::string answer = RawExchange(server_.Port(), "POST /usercreate HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\n"
                                                   "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n");
  EXPECT_EQ(FirstStatus(answer), 400);
  EXPECT_NE(answer.find(R"({"success":false,"message":)"), std::string::npos) << answer;
}

INSTANTIATE_TEST_SUITE_P(Backends, Framing, ::testing::Values("sqlite"));

}  // namespace
}  // namespace servertest
