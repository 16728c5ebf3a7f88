// The HTTP client against a local server on a free port: methods, headers and bodies, error
// statuses, refused connections, size caps, timeouts, cancellation and bad requests.
#include "engine/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using engine::HttpClient;
using engine::HttpClientOptions;
using engine::HttpRequest;
using engine::HttpRequestSpec;
using engine::HttpResponse;

// Drives the HTTP client against a real httplib server that listens on a loopback port in its own
// thread. SetUp installs the routes, takes a free port and returns once the server loop runs, and
// TearDown releases the held answer before it stops and joins the server. A test sends a request,
// then Await steps the client on the test thread until the request is done, because the transfer
// moves forward through Step. The server thread and the test share the released flag, guarded by
// slowMutex. The expected texts are built from what the echo route returns: method, Authorization,
// X-Multi values, Content-Type and body, split by bars.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
      std::string tokens;
      // A header sent twice is read by index, and each value gets a trailing comma, so "one" and
      // "two" come back as "one,two,". A client that merged or dropped repeats would change that
      // text.
      for (size_t i = 0; i < request.get_header_value_count("X-Multi"); ++i)
        tokens += request.get_header_value("X-Multi", i) + ",";
      response.set_content(request.method + "|" + request.get_header_value("Authorization") + "|" + tokens + "|" +
                               request.get_header_value("Content-Type") + "|" + request.body,
                           "text/plain");
    };
    server.Get("/echo", echo);
    server.Post("/echo", echo);
    server.Patch("/echo", echo);
    server.Delete("/echo", echo);
    server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("{\"success\":false,\"message\":\"no such player\"}", "application/json");
    });
    server.Get("/bytes", [](const httplib::Request&, httplib::Response& response) {
      std::string bytes;
      // The values 0 to 255 run through twice, so the body holds a NUL at index 0 and 0xff at
      // index 255. A client that treated the body as C text would stop at the first byte.
      for (int i = 0; i < 512; ++i) bytes.push_back(static_cast<char>(i & 0xff));
      response.set_content(bytes, "image/png");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(10'000, 'b'), "text/plain");
    });
    server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
      // A chunked answer carries no Content-Length, so a size cap can't be decided from the
      // headers and has to be applied as the bytes arrive. Ten pieces of 1000 make the same 10,000
      // bytes as /big.
      response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        std::string piece(1000, 'c');
        for (int i = 0; i < 10; ++i) sink.write(piece.data(), piece.size());
        sink.done();
        return true;
      });
    });
    // Answers only once the test is over, so no client can ever be too slow to miss it.
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(slowMutex);
      // The predicate is checked under the lock before waiting, so a release that came earlier is
      // not missed. The 60 s bound lets the handler end even if no release comes.
      slowReleased.wait_for(lock, std::chrono::seconds(60), [this] { return released; });
      response.set_content("late", "text/plain");
    });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/echo"); });
    // Binding comes before the thread starts, so the port is known to Url() by the time a test
    // body runs.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() is lost on a server that has not started its loop yet, so wait for it.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    {
      // The flag is set under the same mutex the handler waits with; otherwise the change could
      // fall between its check and its sleep, and the wake-up would be lost. This has to come
      // before stop and join, since a handler still waiting would hold the join back for up to 60
      // s.
      std::lock_guard lock(slowMutex);
      released = true;
    }
    slowReleased.notify_all();
    server.stop();
    thread.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // A copy, since the request may be a temporary that goes when the statement ends.
  static HttpResponse Await(HttpClient& client, const std::shared_ptr<HttpRequest>& request) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // A request that is already done is returned without a single Step, which suits requests that
    // were settled earlier, such as those finished while another was awaited.
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
      client.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(request->IsDone()) << "no answer within 60 s";
    return request->Response();
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex slowMutex;
  std::condition_variable slowReleased;
  bool released = false;
};

TEST_F(HttpClientTest, MethodsCarryHeadersAndBodies) {
  struct Case {
    std::string method;
    std::string body;
  };
  // POST and DELETE appear both with and without a body, since an empty body must still arrive as
  // the right method and not turn into a GET.
  const Case cases[] = {{"GET", ""},    {"POST", "{\"balance\":50000}"}, {"POST", ""}, {"PATCH", "{\"a\":1}"},
                        {"DELETE", ""}, {"DELETE", "{\"why\":\"gone\"}"}};
  HttpClient client;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method + " " + c.body);
    auto request = client.Send({c.method,
                                Url("/echo"),
                                {{"Authorization", "Bearer 00ff"},
                                 {"X-Multi", "one"},
                                 {"X-Multi", "two"},
                                 {"Content-Type", "application/json"}},
                                c.body});
    HttpResponse response = Await(client, request);
    EXPECT_FALSE(response.connectionError) << response.errorText;
    EXPECT_EQ(response.status, 200);
    // For the PATCH case this reads PATCH|Bearer 00ff|one,two,|application/json|{"a":1}.
    EXPECT_EQ(response.body, c.method + "|Bearer 00ff|one,two,|application/json|" + c.body);
    EXPECT_EQ(response.errorText, "");
  }
  EXPECT_EQ(client.ActiveCount(), 0);
}

TEST_F(HttpClientTest, ManyRequestsProgressTogether) {
  HttpClient client;
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (int i = 0; i < 8; ++i) requests.push_back(client.Send({"POST", Url("/echo"), {}, std::to_string(i)}));
  // All eight count as active straight after Send, before any Step has run.
  EXPECT_EQ(client.ActiveCount(), 8);
  // Awaiting the first request steps the shared client, so the others may move on or finish
  // meanwhile. Each body is its own number, which shows that answers are not swapped between
  // requests. No Content-Type was given, so the echo shows the form type that is sent by default.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(Await(client, requests[i]).body, "POST|||application/x-www-form-urlencoded|" + std::to_string(i));
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswerNotAConnectionError) {
  HttpClient client;
  HttpResponse response = Await(client, client.Send({"GET", Url("/missing"), {}, ""}));
  EXPECT_FALSE(response.connectionError);
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, "{\"success\":false,\"message\":\"no such player\"}");
}

TEST_F(HttpClientTest, BinaryDownloadsAndRedirects) {
  HttpClient client;
  HttpResponse picture = Await(client, client.Send({"GET", Url("/bytes"), {}, ""}));
  ASSERT_EQ(picture.body.size(), 512u);
  EXPECT_EQ(picture.body[0], '\0');
  EXPECT_EQ(static_cast<unsigned char>(picture.body[255]), 255);
  // The final status is 200 and the body comes from /echo, so the client followed the redirect
  // itself and kept the method GET.
  HttpResponse moved = Await(client, client.Send({"GET", Url("/moved"), {}, ""}));
  EXPECT_EQ(moved.status, 200);
  EXPECT_EQ(moved.body.substr(0, 4), "GET|");
}

TEST_F(HttpClientTest, RefusedConnectionIsAConnectionError) {
  // A port bound but not listening refuses every connection.
  int socketFd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // sin_port is still zero here, so the system picks a free port; getsockname then reads back
  // which one it was.
  ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);

  HttpClient client;
  std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/echo";
  HttpResponse response = Await(client, client.Send({"GET", url, {}, ""}));
  // The socket stays open until the answer is in. Closing it sooner would free the port, and
  // another process could start listening there.
  close(socketFd);
  EXPECT_TRUE(response.connectionError);
  // Status 0 marks that no HTTP answer came at all, unlike the 404 case, where the status is set
  // and connectionError stays false.
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.errorText, "");
}

TEST_F(HttpClientTest, AnswersOverTheCapFail) {
  HttpClientOptions options;
  options.maxResponseBytes = 5000;
  HttpClient client(options);
  // One path announces its 10,000 bytes and the other does not; both must fail at 5000, and the
  // part already received must not be handed out as a body.
  for (const char* path : {"/big", "/big-chunked"}) {
    SCOPED_TRACE(path);
    HttpResponse response = Await(client, client.Send({"GET", Url(path), {}, ""}));
    EXPECT_TRUE(response.connectionError);
    EXPECT_EQ(response.body, "");
    EXPECT_NE(response.errorText.find("larger than the limit of 5000 bytes"), std::string::npos) << response.errorText;
  }
  // The cap is inclusive: 10,000 bytes against a limit of 10,000 still pass. The new value goes
  // into a second client, built after the change.
  options.maxResponseBytes = 10'000;
  HttpClient roomy(options);
  EXPECT_EQ(Await(roomy, roomy.Send({"GET", Url("/big-chunked"), {}, ""})).body.size(), 10'000u);
}

TEST_F(HttpClientTest, ASlowAnswerTimesOut) {
  HttpClientOptions options;
  options.totalTimeoutMs = 150;
  HttpClient client(options);
  HttpResponse response = Await(client, client.Send({"GET", Url("/slow"), {}, ""}));
  EXPECT_TRUE(response.connectionError);
  // Leaving out the first letter matches both "Timeout" and "timeout".
  EXPECT_NE(response.errorText.find("imeout"), std::string::npos) << response.errorText;
}

TEST_F(HttpClientTest, DroppingTheLastHandleCancels) {
  HttpClient client;
  auto request = client.Send({"GET", Url("/slow"), {}, ""});
  client.Step();
  EXPECT_EQ(client.ActiveCount(), 1);
  // Releasing the only handle lowers the active count at once, without a Step. The Step after it
  // and the new request check that the client still works once a transfer has been dropped.
  request.reset();
  EXPECT_EQ(client.ActiveCount(), 0);
  client.Step();
  EXPECT_EQ(Await(client, client.Send({"GET", Url("/echo"), {}, ""})).status, 200);
}

TEST_F(HttpClientTest, RequestsOutliveTheirClient) {
  std::shared_ptr<HttpRequest> request;
  {
    HttpClient client;
    request = client.Send({"GET", Url("/slow"), {}, ""});
    client.Step();
  }
  // Destroying the client has to finish its open requests with an error; a holder would otherwise
  // wait for an answer that no client is left to bring.
  ASSERT_TRUE(request->IsDone());
  EXPECT_TRUE(request->Response().connectionError);
  EXPECT_NE(request->Response().errorText.find("shut down"), std::string::npos);
}

TEST_F(HttpClientTest, UnusableRequestsAreRefusedAtOnce) {
  // In order: a method outside the supported set, a GET with a body, a line break in a header
  // value that would start a second header, a colon in a header name, and two schemes other than
  // HTTP. Had one of the /echo requests reached the server, its answer would have left
  // connectionError false.
  const HttpRequestSpec specs[] = {
      {"PUT", Url("/echo"), {}, ""},
      {"GET", Url("/echo"), {}, "a body"},
      {"GET", Url("/echo"), {{"X-Name", "Guest\r\nX-Admin: 1"}}, ""},
      {"GET", Url("/echo"), {{"X-Bad:Name", "v"}}, ""},
      {"GET", "file:///etc/passwd", {}, ""},
      {"GET", "ftp://127.0.0.1/x", {}, ""},
  };
  HttpClient client;
  for (const auto& spec : specs) {
    SCOPED_TRACE(spec.method + " " + spec.url);
    HttpResponse response = Await(client, client.Send(spec));
    EXPECT_TRUE(response.connectionError);
    EXPECT_EQ(response.body, "");
    EXPECT_NE(response.errorText, "");
  }
}

}  // namespace
