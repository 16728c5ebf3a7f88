// The key set fetched from an address: which addresses are accepted, every answer that cannot
// start the server, the server certificate checked, a rotation picked up through an unknown
// key no more often than allowed, failed refreshes that keep the keys, and verifying threads
// while sets are swapped. The issuer is an HTTP(S) server inside the test, on loopback; the
// refreshes run on a test clock that the test moves, so no test waits on the real time.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "ManualSteadyClock.h"
#include "ServerProcess.h"
#include "TestKeys.h"
#include "server/JwksSource.h"

namespace servertest {
namespace {

using namespace std::chrono_literals;
using Json = engine::json::Json;

// The tests pass this as the current time to Verify and TokenOf stamps it into the tokens, so no
// verdict depends on the day the tests run.
constexpr int64_t kNow = 1'709'726'400;  // 2024-03-06T12:00:00Z
constexpr const char* kIssuer = "https://issuer.test";
constexpr const char* kAudience = "client.test";

// Signs a token whose issuer and audience match Settings() and verifier_, valid for 600 seconds
// from kNow. At kNow such a token therefore stands or falls by whether the verifier knows the
// key's id.
std::string TokenOf(const TestKey& key) {
  return key.Sign(Json{{"alg", "RS256"}, {"kid", key.Kid()}, {"typ", "JWT"}},
                  Json{{"iss", kIssuer}, {"aud", kAudience}, {"sub", "user-1"}, {"iat", kNow}, {"exp", kNow + 600}});
}

// A loopback socket on a free port that takes connections in and never answers them.
int SilentListener(int* port) {
  // Nothing calls accept: the kernel completes connections into the listen backlog, so a client
  // connects and then waits for bytes that never come. The caller owns the returned socket and has
  // to close it.
  int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port in address is still zero, which lets the kernel pick a free one; getsockname then
  // reads the choice back.
  bind(sock, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size);
  listen(sock, 4);
  *port = ntohs(address.sin_port);
  return sock;
}

// An issuer's key set route whose answer the test changes; counts the fetches.
class KeySetServer {
 public:
  // Takes the server through its base class, so a test can pass an SSLServer and get the same
  // route over TLS.
  explicit KeySetServer(std::unique_ptr<httplib::Server> http = std::make_unique<httplib::Server>())
      : http_(std::move(http)) {
    // Runs on the HTTP server's own threads, hence the atomic counter and the mutex around the
    // answer, which the test changes from its thread.
    http_->Get("/jwks", [this](const httplib::Request&, httplib::Response& response) {
      ++hits;
      std::lock_guard lock(mutex_);
      response.status = status_;
      // answer_ wins over body_ when it is set. It runs with mutex_ held, so calls to it never
      // overlap, and it must not call Serve or ServeEach, which take the same lock.
      response.set_content(answer_ ? answer_() : body_, "application/json");
    });
    // Binding happens here rather than in the thread, so port_ is known before anybody can ask for
    // Url().
    port_ = http_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // stop() is lost on a server that has not started its loop yet, so wait for it.
    while (!http_->is_running()) std::this_thread::sleep_for(1ms);
  }
  ~KeySetServer() {
    // stop() makes listen_after_bind return, which lets the join finish; destroying a thread that
    // was not joined would end the process.
    http_->stop();
    thread_.join();
  }

  void Serve(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
    // Has to be cleared, or an earlier ServeEach would go on hiding the new body.
    answer_ = nullptr;
  }
  // Leaves the status as it was, which is 200 unless Serve has changed it.
  void ServeEach(std::function<std::string()> answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  // The scheme follows from the kind of server held. The host can be chosen because a certificate
  // is checked against the name in the address, not against the machine reached.
  std::string Url(const std::string& host = "127.0.0.1") const {
    return std::string(dynamic_cast<httplib::SSLServer*>(http_.get()) ? "https://" : "http://") + host + ":" +
           std::to_string(port_) + "/jwks";
  }

  std::atomic<int> hits = 0;

 private:
  std::unique_ptr<httplib::Server> http_;
  int port_ = 0;
  std::mutex mutex_;
  int status_ = 200;
  std::string body_;
  std::function<std::string()> answer_;
  std::thread thread_;
};

class JwksSourceTest : public ::testing::Test {
 protected:
  // The two keys are made once and shared by the suite's tests, which only read them.
  static void SetUpTestSuite() {
    first_ = new TestKey("k1");
    second_ = new TestKey("k2");
  }
  static void TearDownTestSuite() {
    delete first_;
    delete second_;
  }

  // With an hour between refreshes, a test that keeps this value sees the fetch made by Start and
  // those caused by unknown keys, but no periodic one. Tests about timing override the fields they
  // need.
  server::JwksSourceSettings Settings(const std::string& url) const {
    server::JwksSourceSettings settings{url, "", kIssuer};
    settings.refreshEvery = 1h;
    settings.unknownKeyGap = 300ms;
    settings.timeout = 2s;
    return settings;
  }

  static TestKey* first_;
  static TestKey* second_;
  // GoogleTest builds a new fixture for each test, so keys that one test put into the verifier are
  // not there for the next.
  server::IdTokenVerifier verifier_{kAudience};
};

TestKey* JwksSourceTest::first_ = nullptr;
TestKey* JwksSourceTest::second_ = nullptr;

TEST(JwksSourceUrl, OnlyHttpsOrPlainHttpOnLoopbackIsAccepted) {
  struct Case {
    const char* url;
    const char* origin;  // nullptr: refused
    const char* path;
  };
  const Case cases[] = {
      {"https://accounts.pelmora.test/keys", "https://accounts.pelmora.test:443", "/keys"},
      {"https://127.0.0.1:8443/dev-issuer/jwks?v=2", "https://127.0.0.1:8443", "/dev-issuer/jwks?v=2"},
      {"https://keys.pelmora.test", "https://keys.pelmora.test:443", "/"},
      {"https://keys.pelmora.test?v=1", "https://keys.pelmora.test:443", "/?v=1"},
      {"http://127.0.0.1:8000/jwks", "http://127.0.0.1:8000", "/jwks"},
      {"http://localhost/jwks", "http://localhost:80", "/jwks"},
      {"http://[::1]:9000/jwks", "http://[::1]:9000", "/jwks"},
      {"https://[::1]/jwks", "https://[::1]:443", "/jwks"},
      {"http://keys.pelmora.test/jwks", nullptr, nullptr},
      {"http://127.0.0.1.evil.test/jwks", nullptr, nullptr},
      {"http://127.0.0.1@evil.test/jwks", nullptr, nullptr},
      {"https://user:pw@keys.pelmora.test/jwks", nullptr, nullptr},
      {"ftp://keys.pelmora.test/jwks", nullptr, nullptr},
      {"keys.pelmora.test/jwks", nullptr, nullptr},
      {"https://:443/jwks", nullptr, nullptr},
      {"https://keys.pelmora.test:0/jwks", nullptr, nullptr},
      {"https://keys.pelmora.test:70000/jwks", nullptr, nullptr},
      {"https://keys.pelmora.test:44x/jwks", nullptr, nullptr},
      {"https://keys.pelmora.test/jwks#frag", nullptr, nullptr},
      {"https://keys.pelmora.test/j wks", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    std::string error;
    auto split = server::JwksSource::SplitUrl(c.url, &error);
    // A refusal must also leave a message, since the caller has nothing else to report.
    if (!c.origin) {
      EXPECT_FALSE(split) << c.url;
      EXPECT_FALSE(error.empty()) << c.url;
      continue;
    }
    ASSERT_TRUE(split) << c.url << ": " << error;
    EXPECT_EQ(split->first, c.origin) << c.url;
    EXPECT_EQ(split->second, c.path) << c.url;
  }
}

TEST_F(JwksSourceTest, AnswersThatHoldNoUsableKeySetRefuseTheStart) {
  KeySetServer issuer;
  struct Case {
    int status;
    std::string body;
    const char* reason;
  };
  // In the last case 300 KiB of spaces precede a set that would be good by itself, so size is the
  // one reason to refuse it. The RSA case is well-formed JSON with all its fields, but its modulus
  // is only a few bytes long.
  const Case cases[] = {
      {404, "{}", "status 404"},
      {302, "", "status 302"},
      {200, "<html>keys</html>", "not a JWKS document"},
      {200, R"({"keys":[]})", "no usable RS256 key"},
      {200, R"({"keys":[{"kty":"RSA","kid":"k1","n":"AQAB","e":"AQAB"}]})", "no usable RS256 key"},
      {200, std::string(300 * 1024, ' ') + JwksOf(*first_), "larger than 256 KiB"},
  };
  for (const Case& c : cases) {
    issuer.Serve(c.status, c.body);
    std::string error;
    EXPECT_FALSE(server::JwksSource::Start(Settings(issuer.Url()), verifier_, &error)) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_NE(error.find(issuer.Url()), std::string::npos) << error;
    // A refused start must leave the verifier as it was: k1 stays unknown even after the oversized
    // answer that contained it.
    EXPECT_NE(verifier_.Verify(TokenOf(*first_), kNow).error.find("unknown key"), std::string::npos);
  }
  // A few spaces around a good set are fine: the cap is on the size, not the shape.
  issuer.Serve(200, "  " + JwksOf(*first_) + "\n");
  std::string error;
  // The returned source is a temporary that is gone when this statement ends, so the next check
  // also shows that the fetched keys stay in the verifier without it.
  EXPECT_TRUE(server::JwksSource::Start(Settings(issuer.Url()), verifier_, &error)) << error;
  EXPECT_TRUE(verifier_.Verify(TokenOf(*first_), kNow).ok());
}

TEST_F(JwksSourceTest, AnAddressWithNothingBehindItRefusesTheStart) {
  std::string error;
  RefusingPort refusing;
  EXPECT_FALSE(server::JwksSource::Start(Settings(refusing.Url("http", "/jwks")), verifier_, &error));
  EXPECT_NE(error.find("no answer"), std::string::npos) << error;

  // A server that never answers costs the timeout, not a hung start (the bound is far above
  // the timeout, for a loaded machine).
  int port = 0;
  int silent = SilentListener(&port);
  auto settings = Settings("http://127.0.0.1:" + std::to_string(port) + "/jwks");
  settings.timeout = 1s;
  auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(server::JwksSource::Start(settings, verifier_, &error));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
  EXPECT_NE(error.find("no answer"), std::string::npos) << error;
  // Stays open until Start has returned; closing it earlier would break the connection and end the
  // wait before the timeout.
  close(silent);

  // The expected message is about the CA file and not about a missing answer, so an unreadable
  // file is reported as such whatever the address does.
  settings = Settings("https://127.0.0.1:1/jwks");
  settings.caFile = "/nonexistent/ca.pem";
  EXPECT_FALSE(server::JwksSource::Start(settings, verifier_, &error));
  EXPECT_NE(error.find("cannot read the CA file"), std::string::npos) << error;
}

TEST_F(JwksSourceTest, TheServerCertificateMustVerify) {
  std::string dir = MakeTempDir();
  ASSERT_TRUE(MakeDevCert(dir)) << "openssl could not make the test certificate";
  std::string cert = dir + "/dev-cert.pem";
  KeySetServer issuer(std::make_unique<httplib::SSLServer>(cert.c_str(), (dir + "/dev-key.pem").c_str()));
  issuer.Serve(200, JwksOf(*first_));

  std::string error;
  // No caFile is set here, and the test's own certificate is not among the authorities trusted by
  // default.
  EXPECT_FALSE(server::JwksSource::Start(Settings(issuer.Url()), verifier_, &error));
  EXPECT_NE(error.find("certificate"), std::string::npos) << error;
  // The certificate names 127.0.0.1 and localhost, no other name.
  auto trusted = Settings(issuer.Url("127.0.0.2"));
  // The server's certificate doubles as the CA file, which makes it its own trust anchor.
  trusted.caFile = cert;
  EXPECT_FALSE(server::JwksSource::Start(trusted, verifier_, &error));
  for (const char* host : {"127.0.0.1", "localhost"}) {
    trusted.url = issuer.Url(host);
    EXPECT_TRUE(server::JwksSource::Start(trusted, verifier_, &error)) << host << ": " << error;
  }
  EXPECT_TRUE(verifier_.Verify(TokenOf(*first_), kNow).ok());
  RemoveTree(dir);
}

TEST_F(JwksSourceTest, AnUnknownKeyFetchesTheRotatedSetNoMoreThanOncePerGap) {
  TestKey permanent("dev");
  std::string error;
  // These keys are given to the verifier directly rather than through the source, so that the test
  // can tell whether a fetched set replaces them.
  ASSERT_TRUE(verifier_.Trust(JwksOf(permanent), kIssuer, &error)) << error;
  KeySetServer issuer;
  issuer.Serve(200, JwksOf(*first_));
  // Shared with the source, so time for its refresh thread stands still until the test advances
  // it.
  auto clock = std::make_shared<ManualSteadyClock>();
  auto settings = Settings(issuer.Url());
  settings.unknownKeyGap = 500ms;
  settings.clock = clock;
  auto source = server::JwksSource::Start(settings, verifier_, &error);
  ASSERT_TRUE(source) << error;
  // Start makes the first fetch itself before it returns, so no waiting is needed here.
  EXPECT_EQ(issuer.hits, 1);
  // The refresh thread, told of an unknown key, waits out the gap since the last fetch.
  auto waitsForTheGap = [&] { return clock->Deadline() == clock->Now() + settings.unknownKeyGap; };

  issuer.Serve(200, JwksOf(*second_));
  std::string rotated = TokenOf(*second_);
  // Verifying does not wait for a fetch: each call fails at once and merely lets the refresh
  // thread know that a key was missing.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(verifier_.Verify(rotated, kNow).ok());
  // The refresh thread hears of the unknown key in its own time. Advancing before its deadline has
  // moved from the hourly refresh to the 500 ms gap would make the counts below depend on
  // scheduling.
  ASSERT_TRUE(Eventually(waitsForTheGap));
  // One millisecond short of the gap, so still one fetch; the 1 ms step below completes the 500
  // and brings the second, which swaps k1 for k2.
  ASSERT_TRUE(clock->AdvanceAndSettle(499ms));
  EXPECT_EQ(issuer.hits, 1);
  EXPECT_FALSE(verifier_.Verify(rotated, kNow).ok());
  ASSERT_TRUE(clock->AdvanceAndSettle(1ms));
  EXPECT_EQ(issuer.hits, 2);
  EXPECT_TRUE(verifier_.Verify(rotated, kNow).ok());
  EXPECT_NE(verifier_.Verify(TokenOf(*first_), kNow).error.find("unknown key"), std::string::npos);
  EXPECT_TRUE(verifier_.Verify(TokenOf(permanent), kNow).ok());  // trusted keys are not replaced

  // A burst of tokens naming a key nobody has costs one fetch, and the next burst waits a gap.
  TestKey stranger("k3");
  std::string unknown = TokenOf(stranger);
  // Each burst begins right after a fetch, so a full gap must pass again: the count goes from 2 to
  // 3, then from 3 to 4.
  for (int burst = 0; burst < 2; ++burst) {
    SCOPED_TRACE("burst " + std::to_string(burst));
    int before = issuer.hits;
    for (int i = 0; i < 50; ++i) verifier_.Verify(unknown, kNow);
    ASSERT_TRUE(Eventually(waitsForTheGap));
    ASSERT_TRUE(clock->AdvanceAndSettle(499ms));
    EXPECT_EQ(issuer.hits, before);
    ASSERT_TRUE(clock->AdvanceAndSettle(1ms));
    EXPECT_EQ(issuer.hits, before + 1);
  }
  // Tokens that verify, or fail for another reason, ask for nothing.
  for (int i = 0; i < 20; ++i) {
    verifier_.Verify(rotated, kNow);
    // A day later the token is long past its 600 seconds, so it fails as expired although its key
    // is known.
    verifier_.Verify(rotated, kNow + 86400);
  }
  // Longer than the gap, so a fetch that had been asked for would have run by now. The 4 are one
  // at the start, one for the rotation and one for each burst.
  ASSERT_TRUE(clock->AdvanceAndSettle(700ms));
  EXPECT_EQ(issuer.hits, 4);
}

TEST_F(JwksSourceTest, AFailedRefreshKeepsTheKeysAndLogsOneLineWithoutTheQuery) {
  KeySetServer issuer;
  issuer.Serve(200, JwksOf(*first_));
  auto clock = std::make_shared<ManualSteadyClock>();
  // The query stands for something private: it goes out with the request but must not show up in
  // the log.
  auto settings = Settings(issuer.Url() + "?secret=hush");
  settings.refreshEvery = 50ms;
  settings.clock = clock;
  std::string error;
  ::testing::internal::CaptureStderr();
  auto source = server::JwksSource::Start(settings, verifier_, &error);
  ASSERT_TRUE(source) << error;
  for (auto [status, body] : {std::pair{500, std::string("{}")}, std::pair{200, std::string("not json")},
                              std::pair{200, std::string(R"({"keys":[]})")}}) {
    issuer.Serve(status, body);
    int before = issuer.hits;
    // Each step of one refresh period gives one fetch, so two steps show that a failure does not
    // stop the next attempt.
    ASSERT_TRUE(clock->AdvanceAndSettle(50ms));
    ASSERT_TRUE(clock->AdvanceAndSettle(50ms));
    EXPECT_EQ(issuer.hits, before + 2);
    EXPECT_TRUE(verifier_.Verify(TokenOf(*first_), kNow).ok()) << body;
  }
  // A good answer after six failures is taken up at the next period, with no restart.
  issuer.Serve(200, JwksOf(*second_));
  ASSERT_TRUE(clock->AdvanceAndSettle(50ms));
  EXPECT_TRUE(verifier_.Verify(TokenOf(*second_), kNow).ok());
  // Done before the captured output is read, so that the log checked below is complete.
  source.reset();
  std::string log = ::testing::internal::GetCapturedStderr();

  int lines = 0;
  for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = log.substr(start, end - start);
    // Checked ahead of the debug skip, so debug lines must not carry the query or the fetched body
    // either.
    EXPECT_EQ(line.find("hush"), std::string::npos) << line;
    EXPECT_EQ(line.find("not json"), std::string::npos) << line;
    if (line.rfind("[debug]", 0) == 0) continue;
    ++lines;
    // rfind with position 0 matches only at the start of the line, and issuer.Url() is the address
    // without its query.
    EXPECT_EQ(line.rfind("[warn] pelmora-server: cannot refresh the sign-in key set from " + issuer.Url() + ": ", 0),
              0u)
        << line;
  }
  EXPECT_EQ(lines, 6);  // one for each failed refresh
  for (const char* reason : {"status 500", "not a JWKS document", "no usable RS256 key"})
    EXPECT_NE(log.find(reason), std::string::npos) << reason;
}

TEST_F(JwksSourceTest, VerifyingThreadsSeeWholeKeySetsWhileTheyAreSwapped) {
  KeySetServer issuer;
  std::atomic<int> served = 0;
  std::string one = JwksOf(*first_), both = JwksOf(*first_, second_);
  // Odd fetches get k1 alone and even ones k1 and k2, so k1 is in each set served while k2 comes
  // and goes.
  issuer.ServeEach([&] { return ++served % 2 ? one : both; });
  auto settings = Settings(issuer.Url());
  // No test clock is set here: the swaps run in real time, as fast as the source can fetch.
  settings.refreshEvery = 1ms;
  std::string error;
  auto source = server::JwksSource::Start(settings, verifier_, &error);
  ASSERT_TRUE(source) << error;
  std::string alwaysThere = TokenOf(*first_), comingAndGoing = TokenOf(*second_);
  std::atomic<int> failures = 0;
  std::atomic<bool> enough = false;
  std::vector<std::thread> threads;
  // Each thread checks through its own copy: copies share the set. They go on until the set
  // has been swapped many times, however long that takes.
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, copy = verifier_] {
      while (!enough) {
        if (!copy.Verify(alwaysThere, kNow).ok()) ++failures;
        // The result is ignored because either outcome is right, depending on which set is
        // current; the call is there to read the set during swaps.
        copy.Verify(comingAndGoing, kNow);
      }
    });
  }
  // An EXPECT on purpose: an ASSERT would return with the threads still running and unjoined,
  // which ends the process.
  EXPECT_TRUE(Eventually([&] { return served > 20; }));
  enough = true;
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, 0);
  EXPECT_GT(served, 20);
}

}  // namespace
}  // namespace servertest
