// Runs the real pelmora-server binary on loopback for tests: a free port picked by the server
// itself (--port 0, read back from its first output line), stopped or killed on demand.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace servertest {

class ServerProcess {
 public:
  ServerProcess() = default;
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() { Stop(); }

  // Starts the server with `arguments` plus --listen 127.0.0.1 --port 0; false when it exits
  // or does not report a port within a minute.
  bool Start(const std::vector<std::string>& arguments);
  void Stop();  // SIGTERM, then wait
  void Kill();  // SIGKILL, then wait
  int Port() const { return port_; }
  bool Running() const { return pid_ > 0; }
  // The server's resident memory in bytes, from /proc; 0 when it is not running.
  long ResidentBytes() const;
  // The most resident memory the server has held since it started, in bytes; 0 when it is not
  // running.
  long PeakResidentBytes() const;

 private:
  void Signal(int signal);

  pid_t pid_ = -1;
  int port_ = 0;
};

// A loopback port that refuses every connection for as long as this object lives: it is bound
// and never listened on, so no other program can take it meanwhile, as one could a port freed
// by a stopped server.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  int Port() const { return port_; }
  std::string Url(const std::string& scheme, const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  int socket_ = -1;
  int port_ = 0;
};

// The path of the built server binary.
std::string ServerBinary();

// A fresh empty folder under the system's temp folder, removed by RemoveTree.
std::string MakeTempDir();
void RemoveTree(const std::string& path);

// Runs scripts/make-dev-cert into `dir` (dev-cert.pem, dev-key.pem); true when the pair is there.
bool MakeDevCert(const std::string& dir);

// Waits for `done`, which another thread brings about, looking every millisecond; false only
// after `limit`, which is generous so that a loaded machine never runs it out.
bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::minutes(1));

}  // namespace servertest
