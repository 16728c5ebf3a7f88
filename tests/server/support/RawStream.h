// A raw-socket client connection, plain or TLS, for tests where the exact bytes on the wire
// matter over both schemes: the test, not an HTTP library, decides every byte sent.
#pragma once

#include <openssl/ssl.h>

#include <string>

namespace servertest {

class RawStream {
 public:
  // Connects to the loopback port; over TLS the server's certificate is not checked.
  RawStream(int port, bool tls);
  ~RawStream();
  RawStream(const RawStream&) = delete;
  RawStream& operator=(const RawStream&) = delete;

  bool Open() const { return fd_ >= 0; }
  // Sends all of `bytes`; false once the server closed or reset the connection.
  bool Send(const std::string& bytes);
  // Everything the server answers until its first answer is whole, it closes, or a minute
  // passes.
  std::string ReadAnswer();

 private:
  int fd_ = -1;
  SSL_CTX* context_ = nullptr;
  SSL* tls_ = nullptr;
};

}  // namespace servertest
