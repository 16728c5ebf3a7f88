// Plain POSIX sockets, with OpenSSL on top for the TLS case.
#include "RawStream.h"

#include <csignal>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "RawHttp.h"

namespace servertest {

RawStream::RawStream(int port, bool tls) : fd_(ConnectLoopback(port)) {
  if (fd_ < 0) return;
  timeval timeout{60, 0};  // an answer always comes, however loaded the machine
  setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  if (!tls) return;
  // OpenSSL writes to the socket itself: a write after the server closed it (it stops reading a
  // refused request) must fail, not end the test process with SIGPIPE and leave its server running.
  std::signal(SIGPIPE, SIG_IGN);
  context_ = SSL_CTX_new(TLS_client_method());
  tls_ = context_ ? SSL_new(context_) : nullptr;
  if (!tls_ || SSL_set_fd(tls_, fd_) != 1 || SSL_connect(tls_) != 1) {
    close(fd_);
    fd_ = -1;
  }
}

RawStream::~RawStream() {
  if (tls_) SSL_free(tls_);
  if (context_) SSL_CTX_free(context_);
  if (fd_ >= 0) close(fd_);
}

bool RawStream::Send(const std::string& bytes) {
  if (!tls_) return fd_ >= 0 && SendAll(fd_, bytes);
  for (size_t sent = 0; sent < bytes.size();) {
    size_t written = 0;
    if (SSL_write_ex(tls_, bytes.data() + sent, bytes.size() - sent, &written) != 1) return false;
    sent += written;
  }
  return true;
}

std::string RawStream::ReadAnswer() {
  std::string answer;
  char buffer[4096];
  while (fd_ >= 0) {
    size_t head = answer.find("\r\n\r\n");
    if (head != std::string::npos) {
      size_t length = answer.find("Content-Length: ");
      size_t body = length < head ? std::stoul(answer.substr(length + 16)) : 0;
      if (answer.size() >= head + 4 + body) break;
    }
    size_t got = 0;
    if (tls_) {
      if (SSL_read_ex(tls_, buffer, sizeof buffer, &got) != 1) break;
    } else {
      ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      got = static_cast<size_t>(n);
    }
    answer.append(buffer, got);
  }
  return answer;
}

}  // namespace servertest
