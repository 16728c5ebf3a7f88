// Plain POSIX sockets, so that the test, not an HTTP library, decides every byte sent.
#include "RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>

namespace servertest {
namespace {

bool FirstAnswerComplete(const std::string& answer) {
  size_t headersEnd = answer.find("\r\n\r\n");
  if (headersEnd == std::string::npos) return false;
  size_t length = answer.find("Content-Length: ");
  size_t bodyLength = length < headersEnd ? std::strtoul(answer.c_str() + length + 16, nullptr, 10) : 0;
  return answer.size() >= headersEnd + 4 + bodyLength;
}

}  // namespace

int ConnectLoopback(int port, const std::string& from) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool SendAll(int fd, const std::string& bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

std::string RawExchange(int port, const std::string& request, const std::string& from) {
  int fd = ConnectLoopback(port, from);
  if (fd < 0) return "";
  timeval timeout{60, 0};  // the first answer always comes, however loaded the machine
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  SendAll(fd, request);  // the server may close before reading everything
  // Read the first answer whole, then give a second one (which must not come) a short while.
  std::string answer;
  char buffer[4096];
  for (ssize_t n; !FirstAnswerComplete(answer) && (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
    answer.append(buffer, static_cast<size_t>(n));
  timeval grace{0, 300'000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &grace, sizeof grace);
  for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  close(fd);
  return answer;
}

int FirstStatus(const std::string& answer) {
  if (answer.rfind("HTTP/1.1 ", 0) != 0) return 0;
  return std::atoi(answer.c_str() + 9);
}

int CountAnswers(const std::string& answer) {
  int count = 0;
  for (size_t at = 0; (at = answer.find("HTTP/1.1 ", at)) != std::string::npos; at += 9) ++count;
  return count;
}

}  // namespace servertest
