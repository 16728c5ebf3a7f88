// A plain-socket HTTP/1.1 exchange with Connection: close, bound to a source address first.
#include "LoopbackClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>

namespace servertest {
namespace {

// Builds one HTTP request by hand, sends it over a socket bound to a chosen local address, and
// reads until the server closes the connection. Any failure along the way ends in a reply with
// status 0, and the socket is closed on every path once opened.
sockaddr_in Address(const std::string& ip, int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
  return address;
}

// send may take just part of the data, so the loop resumes at `sent`. MSG_NOSIGNAL turns a closed
// peer into an error return instead of SIGPIPE.
bool SendAll(int fd, const std::string& data) {
  for (size_t sent = 0; sent < data.size();) {
    ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

HttpReply CallFrom(const std::string& source, int port, const std::string& method, const std::string& path,
                   const std::string& body) {
  HttpReply reply;
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return reply;
  // Source port 0 lets the system pick a free one.
  sockaddr_in from = Address(source, 0), to = Address("127.0.0.1", port);
  timeval timeout{10, 0};
  // Limits each recv to ten seconds, not the whole exchange.
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                        "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\n\r\n" + body;
  std::string answer;
  if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
      connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 && SendAll(fd, request)) {
    char buffer[4096];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  size_t headersEnd = answer.find("\r\n\r\n");
  if (answer.rfind("HTTP/1.1 ", 0) != 0 || headersEnd == std::string::npos) return reply;
  // The status follows the nine characters of "HTTP/1.1 ", and atoi stops at the next space:
  // "HTTP/1.1 404 Not Found" gives 404.
  reply.status = std::atoi(answer.c_str() + 9);
  reply.body = answer.substr(headersEnd + 4);
  reply.json = engine::json::Json::parse(reply.body, nullptr, false);
  return reply;
}

}  // namespace servertest
