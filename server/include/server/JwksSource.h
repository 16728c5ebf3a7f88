// Fetches a sign-in issuer's key set (JWKS) from an address into an IdTokenVerifier: once at
// start, then on a thread of its own every few minutes and, no more than once a minute, soon
// after a token names a key the set lacks, so a key rotation is picked up. A failed refresh
// keeps the keys there are and logs one line.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "server/IdTokenVerifier.h"
#include "server/SteadyClock.h"

namespace httplib {
class Client;
}

namespace server {

struct JwksSourceSettings {
  std::string url;     // https://HOST[:PORT]/PATH, or http:// for a loopback host
  std::string caFile;  // CA certificates (PEM) to check the server with; "" means the system's
  std::string issuer;  // the keys sign for this issuer only
  std::chrono::milliseconds refreshEvery = std::chrono::minutes(10);
  std::chrono::milliseconds unknownKeyGap = std::chrono::minutes(1);
  std::chrono::seconds timeout = std::chrono::seconds(5);  // to connect, and for each read
  std::chrono::seconds deadline = std::chrono::seconds(15);  // for the whole answer
  size_t maxBytes = 256 * 1024;
  // What the refreshes and the unknown-key gap are timed on; null means the system's steady
  // clock. (The timeouts and the deadline of one fetch are network waits, on real time.)
  std::shared_ptr<SteadyClock> clock = nullptr;
};

class JwksSource {
 public:
  // Splits an acceptable address into "scheme://host:port" and the path (with any query);
  // nullopt with the reason when it is not https, or http on a loopback host.
  static std::optional<std::pair<std::string, std::string>> SplitUrl(const std::string& url, std::string* error);

  // Fetches the key set into `verifier` (whose copies all see it) and keeps it fresh; nullptr
  // with the reason when the address is refused, the fetch fails or the set holds no usable key.
  static std::unique_ptr<JwksSource> Start(JwksSourceSettings settings, IdTokenVerifier verifier,
                                           std::string* error);
  ~JwksSource();
  JwksSource(const JwksSource&) = delete;
  JwksSource& operator=(const JwksSource&) = delete;

 private:
  struct Wake;

  JwksSource(JwksSourceSettings settings, std::pair<std::string, std::string> address, IdTokenVerifier verifier);
  // One fetch of the document: its text, or nullopt with the reason (never its content).
  std::optional<std::string> Fetch(std::string* error);
  // Fetches and swaps the keys in; false with the reason, the keys unchanged, on failure.
  bool Load(std::string* error);
  // Refreshes until the source stops; `lastFetch` is when the start's fetch was made.
  void Loop(SteadyClock::TimePoint lastFetch);

  const JwksSourceSettings settings_;
  SteadyClock& clock_;  // the settings' clock (which they keep), or the system's
  const std::string origin_;  // scheme://host:port
  const std::string path_;
  const std::string shownUrl_;  // for log lines: the address without its query
  IdTokenVerifier verifier_;
  std::string lastDocument_;  // touched by Start, then by the thread only
  std::shared_ptr<Wake> wake_;  // shared with the verifier's unknown-key hook
  std::mutex clientMutex_;
  httplib::Client* inFlight_ = nullptr;  // the fetch under way, stopped at shutdown
  std::thread thread_;  // last: starts once the members it uses exist
};

}  // namespace server
