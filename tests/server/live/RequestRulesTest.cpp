// The rules of RFC 9112 and RFC 9110 on a request's head and method, sent byte for byte: a
// Host that is missing or doubled, a line ended by a bare LF (answered at once, long before the
// head's deadline), a method HTTP does not define, and a method the route does not take.
#include <gtest/gtest.h>

#include "LiveServer.h"
#include "LiveTest.h"
#include "RawHttp.h"

namespace servertest {
namespace {

class RequestRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // A head deadline longer than the test waits: an answer that comes came before it.
    server_.AddArguments({"--head-timeout", "3600"});
    std::string skip;
    ASSERT_TRUE(server_.Start("sqlite", kNow, &skip)) << skip;
  }
  LiveServer server_;
};

TEST_F(RequestRules, EachRequestGetsItsStatus) {
  struct Case {
    const char* name;
    std::string request;
    int status;
    std::string allow;  // the Allow header expected, if any
  };
  const std::vector<Case> cases = {
      {"one Host", "GET /health HTTP/1.1\r\nHost: x\r\n\r\n", 200, ""},
      {"two Hosts", "GET /health HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n", 400, ""},
      {"HTTP/1.1 without a Host", "GET /health HTTP/1.1\r\nX-A: b\r\n\r\n", 400, ""},
      {"HTTP/1.0 without a Host", "GET /health HTTP/1.0\r\n\r\n", 200, ""},
      {"bare LF line ends", "GET /health HTTP/1.1\nHost: x\n\n", 400, ""},
      {"one bare LF inside", "GET /health HTTP/1.1\r\nHost: x\nX-A: b\r\n\r\n", 400, ""},
      {"a method HTTP does not define", "BREW /health HTTP/1.1\r\nHost: x\r\n\r\n", 501, ""},
      {"an unknown method on no route", "BREW /nowhere HTTP/1.1\r\nHost: x\r\n\r\n", 501, ""},
      {"DELETE on a GET route", "DELETE /health HTTP/1.1\r\nHost: x\r\n\r\n", 405, "GET"},
      {"PUT on a POST route", "PUT /usercreate HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 405, "POST"},
      {"GET on a route of PATCH and DELETE", "GET /usersession/1 HTTP/1.1\r\nHost: x\r\n\r\n", 405, "PATCH, DELETE"},
      {"GET on no route", "GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n", 404, ""},
  };
  for (const auto& c : cases) {
    std::string answer = RawExchange(server_.Port(), c.request);
    EXPECT_EQ(FirstStatus(answer), c.status) << c.name << ": " << answer.substr(0, 300);
    if (!c.allow.empty()) {
      EXPECT_NE(answer.find("\r\nAllow: " + c.allow + "\r\n"), std::string::npos) << c.name << ": " << answer;
    }
    if (c.status >= 400) {
      EXPECT_NE(answer.find(R"({"success":false,"message":)"), std::string::npos) << c.name;
    }
  }
}

}  // namespace
}  // namespace servertest
