// Key-set fetches with cpp-httplib's client over OpenSSL, the server's certificate checked,
// and the refresh thread's timing.
#include "server/JwksSource.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <fstream>

#include "engine/Log.h"

namespace server {

// What the verifier's unknown-key hook touches: it may outlive the source, so it is shared.
struct JwksSource::Wake {
  // Guards stopping and is the mutex that Loop waits with.
  std::mutex mutex;
  std::condition_variable wake;
  // Atomic so that the hook can read it without the mutex. The hook sets it under the mutex, so
  // the change cannot slip in between Loop's check and its wait.
  std::atomic<bool> unknownKey = false;
  bool stopping = false;
};

namespace {

bool IsLoopbackHost(const std::string& host) {
  // An IPv6 host arrives with its brackets, as SplitUrl leaves them on.
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8 as a dotted quad.
  if (host.rfind("127.", 0) != 0) return false;
  int dots = 0;
  for (char c : host) {
    if (c == '.') ++dots;
    else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  // The last test refuses "127.0.0.", which also has three dots. A name such as "127.example" has
  // already failed on its letters.
  return dots == 3 && host.back() != '.';
}

std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

// Splits the address into an origin, with the port always written out, and a path that keeps its
// query. An https address without a port gets ":443".
std::optional<std::pair<std::string, std::string>> JwksSource::SplitUrl(const std::string& url, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::optional<std::pair<std::string, std::string>> {
    if (error) *error = reason;
    return std::nullopt;
  };
  for (unsigned char c : url) {
    if (c <= ' ' || c >= 0x7f) return fail("the key set address holds a space or a control character");
  }
  size_t schemeEnd = url.find("://");
  std::string scheme = schemeEnd == std::string::npos ? "" : url.substr(0, schemeEnd);
  if (scheme != "https" && scheme != "http") return fail("the key set address should start with https://");
  size_t hostStart = schemeEnd + 3;
  size_t pathStart = std::min(url.find_first_of("/?#", hostStart), url.size());
  std::string authority = url.substr(hostStart, pathStart - hostStart);
  if (authority.find('@') != std::string::npos) return fail("the key set address should hold no user name");
  if (url.find('#') != std::string::npos) return fail("the key set address should hold no fragment (#)");
  std::string host = authority;
  std::string port = scheme == "https" ? "443" : "80";
  size_t colon = authority.rfind(':');
  // A ']' after the last colon means that the colon belongs to an IPv6 address: "[::1]" has no
  // port, while "[::1]:8080" splits into "[::1]" and "8080".
  if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  // The tests run in this order so that std::stoi sees one to five digits only, and can neither
  // throw nor overflow; "99999" parses and then fails the range.
  bool portOk = !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](unsigned char c) {
    return std::isdigit(c);
  }) && std::stoi(port) >= 1 && std::stoi(port) <= 65535;
  if (host.empty() || !portOk) return fail("the key set address should name a host and a port from 1 to 65535");
  if (scheme == "http" && !IsLoopbackHost(host))
    return fail("the key set address should use https:// (plain http:// only for a loopback host)");
  std::string path = url.substr(pathStart);
  // A request path must begin with a slash: an empty one becomes "/", and "?v=1" becomes "/?v=1".
  if (path.empty() || path.front() == '?') path = "/" + path;
  return std::pair{scheme + "://" + host + ":" + port, path};
}

// Makes the first fetch on the calling thread, so a source that is returned has its keys loaded
// and any failure gives null. The hook and the thread come after that; the thread uses a raw
// pointer, which stays valid because the destructor joins it.
std::unique_ptr<JwksSource> JwksSource::Start(JwksSourceSettings settings, IdTokenVerifier verifier,
                                              std::string* error) {
  auto address = SplitUrl(settings.url, error);
  if (!address) return nullptr;
  if (settings.issuer.empty()) {
    if (error) *error = "the sign-in issuer must be set";
    return nullptr;
  }
  if (!settings.caFile.empty() && !std::ifstream(settings.caFile)) {
    if (error) *error = "cannot read the CA file " + settings.caFile;
    return nullptr;
  }
  std::unique_ptr<JwksSource> source(new JwksSource(std::move(settings), std::move(*address), std::move(verifier)));
  if (!source->Load(error)) return nullptr;
  // The hook holds the wake-up only, so a token checked after the source is gone is harmless.
  std::shared_ptr<Wake> wake = source->wake_;
  source->verifier_.OnUnknownKey([wake] {
    if (wake->unknownKey.load()) return;  // already asked for: no lock on this path
    std::lock_guard lock(wake->mutex);
    wake->unknownKey = true;
    wake->wake.notify_one();
  });
  // The first refresh is due a full period after the fetch just made.
  source->thread_ = std::thread([raw = source.get(), fetched = source->clock_.Now()] { raw->Loop(fetched); });
  return source;
}

JwksSource::JwksSource(JwksSourceSettings settings, std::pair<std::string, std::string> address,
                       IdTokenVerifier verifier)
    : settings_(std::move(settings)),
      clock_(settings_.clock ? *settings_.clock : SteadyClock::System()),
      origin_(std::move(address.first)),
      path_(std::move(address.second)),
      shownUrl_(WithoutQuery(settings_.url)),
      verifier_(std::move(verifier)),
      wake_(std::make_shared<Wake>()) {}

JwksSource::~JwksSource() {
  // The order matters: stopping is set before inFlight_ is examined. Fetch checks stopping and
  // registers its client under both mutexes, so either it sees the stop or its client is found
  // here and stopped.
  verifier_.OnUnknownKey({});
  {
    std::lock_guard lock(wake_->mutex);
    wake_->stopping = true;
  }
  wake_->wake.notify_one();
  {
    // A fetch under way would otherwise hold the shutdown for its timeouts.
    std::lock_guard lock(clientMutex_);
    if (inFlight_) inFlight_->stop();
  }
  if (thread_.joinable()) thread_.join();
}

std::optional<std::string> JwksSource::Fetch(std::string* error) {
  auto fail = [&](const std::string& reason) -> std::optional<std::string> {
    if (error) *error = reason;
    return std::nullopt;
  };
  httplib::Client client(origin_);
  if (!client.is_valid()) return fail("the key set address is not one the HTTP client can reach");
  client.enable_server_certificate_verification(true);
  if (!settings_.caFile.empty()) client.set_ca_cert_path(settings_.caFile);
  auto timeout = static_cast<time_t>(settings_.timeout.count());
  client.set_connection_timeout(timeout, 0);
  client.set_read_timeout(timeout, 0);
  client.set_write_timeout(timeout, 0);
  // A redirect therefore counts as any other status that is not 200, and is reported as a failure.
  client.set_follow_location(false);
  {
    std::lock_guard lock(clientMutex_);
    // Taken inside clientMutex_; the destructor holds the two one after the other, never nested,
    // so they cannot deadlock.
    std::lock_guard stopLock(wake_->mutex);
    if (wake_->stopping) return fail("the server is stopping");
    inFlight_ = &client;
  }

  std::string body;
  int status = 0;
  bool tooLarge = false;
  bool tooSlow = false;
  auto deadline = std::chrono::steady_clock::now() + settings_.deadline;
  auto result = client.Get(
      path_, {{"Accept", "application/json"}},
      [&](const httplib::Response& response) {
        status = response.status;
        // Returning false ends the transfer before the body of any other status is read.
        return status == 200;
      },
      [&](const char* data, size_t length) {
        // Tested before appending, so body stays within maxBytes: with a limit of 100, a piece of
        // 50 after 60 bytes is refused.
        tooLarge = body.size() + length > settings_.maxBytes;
        // The read timeout limits each wait for data; this deadline limits a body that keeps
        // arriving slowly. It is looked at only when a piece arrives.
        tooSlow = std::chrono::steady_clock::now() > deadline;
        if (tooLarge || tooSlow) return false;  // cancels the transfer
        body.append(data, length);
        return true;
      });
  long verifyResult = client.get_openssl_verify_result();
  {
    // Cleared under the lock before client goes out of scope, so the destructor cannot stop a
    // client that no longer exists.
    std::lock_guard lock(clientMutex_);
    inFlight_ = nullptr;
  }

  // These come before the test of result, because a transfer cancelled by the callbacks also ends
  // in an error and would hide the real reason.
  if (tooLarge) return fail("the answer is larger than " + std::to_string(settings_.maxBytes / 1024) + " KiB");
  if (tooSlow) return fail("the answer took longer than " + std::to_string(settings_.deadline.count()) + " s");
  if (status != 0 && status != 200) return fail("the answer has status " + std::to_string(status));
  if (!result) {
    std::string reason = "no answer (" + httplib::to_string(result.error()) + ")";
    if (verifyResult != X509_V_OK) reason += ": the certificate is refused (" +
                                             std::string(X509_verify_cert_error_string(verifyResult)) + ")";
    return fail(reason);
  }
  return body;
}

// Fetches the document and gives it to the verifier unless it equals the last one accepted.
// lastDocument_ changes only after Replace succeeds, so a rejected document is tried and reported
// again next time.
bool JwksSource::Load(std::string* error) {
  std::string reason;
  auto document = Fetch(&reason);
  if (document && !lastDocument_.empty() && *document == lastDocument_) return true;  // unchanged
  if (document && verifier_.Replace(*document, settings_.issuer, &reason)) {
    lastDocument_ = std::move(*document);
    engine::Log::Debug("pelmora-server: loaded the sign-in key set from " + shownUrl_);
    return true;
  }
  if (error) *error = shownUrl_ + ": " + reason;
  return false;
}

void JwksSource::Loop(SteadyClock::TimePoint lastFetch) {
  std::unique_lock lock(wake_->mutex);
  while (!wake_->stopping) {
    auto due = lastFetch + settings_.refreshEvery;
    // With refreshEvery at 3600 s and unknownKeyGap at 60 s, a fetch at 1000 is next due at 4600,
    // or at 1060 once an unknown key is seen.
    if (wake_->unknownKey) due = std::min(due, lastFetch + settings_.unknownKeyGap);
    if (clock_.Now() < due) {
      clock_.WaitUntil(lock, wake_->wake, due);
      // Whatever ended the wait, stopping, unknownKey and the due time are all looked at afresh.
      continue;
    }
    // Fetch locks this same mutex, and the hook and the destructor need it during a slow transfer.
    lock.unlock();
    std::string error;
    if (!Load(&error))
      engine::Log::Warn("pelmora-server: cannot refresh the sign-in key set from " + error +
                        "; the keys already loaded stay in use");
    lock.lock();
    // Cleared after the fetch: tokens naming the missing key meanwhile ask for nothing more.
    wake_->unknownKey = false;
    // Moved on after a failure as well, so a failing server is not asked again at once.
    lastFetch = clock_.Now();
  }
}

}  // namespace server
