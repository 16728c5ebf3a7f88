// Fuzz target: the bytes are what one client sends on a connection (heads, bodies plain or
// chunked, trailers, pipelined requests), served by the server's real connection code on
// loopback with a few routes. Any exception out of it, or the process ending, is a failure.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "server/HttpConnection.h"

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using server::HttpRequest;
using server::HttpResponse;

// One loop, a listener on loopback and routes of each kind: answered at once, answered later
// from the loop, and with a path parameter. The limits are small so that inputs reach them.
struct Harness {
  Harness() {
    rules.bodyLimit = 1024;
    rules.headTimeout = std::chrono::seconds(5);
    rules.readTimeout = std::chrono::seconds(5);
    rules.trustedProxies = &proxies;
    router.Get("/health",
               [](const HttpRequest&, HttpResponse& response) { response.SetContent("{}", "application/json"); });
    router.Post("/echo", [](const HttpRequest& request, HttpResponse& response) {
      response.SetContent(request.body + request.remoteAddress, "text/plain");
    });
    router.Patch(R"(/item/([^/]+))", [](const HttpRequest& request, HttpResponse& response) {
      if (request.matches.at(1) == "throw") throw std::runtime_error("the route failed");
      response.SetContent(request.matches.at(1), "text/plain");
    });
    router.AddAsync("DELETE", R"(/later/([^/]+))",
                    [this](const HttpRequest& request, server::HttpRouter::Respond respond) {
                      asio::post(context, [respond = std::move(respond), id = request.matches.at(1)] {
                        HttpResponse response;
                        response.SetContent(id, "text/plain");
                        respond(std::move(response));
                      });
                    });
  }

  asio::io_context context{1};
  tcp::acceptor acceptor{context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
  server::TrustedProxies proxies = *server::TrustedProxies::Parse("127.0.0.0/8, 10.0.0.0/8, ::1", nullptr);
  server::HttpRouter router;
  server::ConnectionRules rules;
};

// Reads the server's answers until it closes.
void ReadAll(tcp::socket& client, std::string& answers, char* buffer) {
  client.async_read_some(asio::buffer(buffer, 4096),
                         [&client, &answers, buffer](boost::system::error_code error, size_t n) {
                           answers.append(buffer, n);
                           if (!error) ReadAll(client, answers, buffer);
                         });
}

// The server side of a fresh loopback connection; the fuzzer's timer signal may interrupt
// the calls, which are then made again.
tcp::socket Connected(Harness& harness, tcp::socket& client) {
  boost::system::error_code error;
  do {
    client.connect(harness.acceptor.local_endpoint(), error);
  } while (error == asio::error::interrupted);
  if (error) std::abort();
  tcp::socket served(harness.context);
  do {
    harness.acceptor.accept(served, error);
  } while (error == asio::error::interrupted);
  if (error) std::abort();
  return served;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness harness;
  tcp::socket client(harness.context);
  server::StartHttpConnection(Connected(harness, client), nullptr, harness.router, harness.rules, nullptr, nullptr);
  asio::async_write(client, asio::buffer(data, size), [&client](boost::system::error_code, size_t) {
    boost::system::error_code ignored;
    client.shutdown(tcp::socket::shutdown_send, ignored);
  });
  std::string answers;
  char buffer[4096];
  ReadAll(client, answers, buffer);
  try {
    harness.context.run();
  } catch (...) {
    std::abort();  // the connection let an exception out
  }
  harness.context.restart();
  return 0;
}
