// A running pelmora-server for one test, on SQLite or on a fresh database of the throwaway
// PostgreSQL cluster, with a test clock, test signing keys and small HTTP helpers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ServerProcess.h"
#include "TestKeys.h"
#include "engine/JsonRecord.h"
#include "records/FeedbackPayload.h"
#include "records/Gift.h"
#include "records/UserSession.h"

namespace servertest {

inline constexpr const char* kIssuer = "https://accounts.pelmora.test";
inline constexpr const char* kAudience = "pelmora-game.test";
inline constexpr const char* kRequirePostgres = "PELMORA_REQUIRE_POSTGRESQL";

using Headers = std::map<std::string, std::string>;

struct HttpReply {
  int status = 0;  // 0 when the request failed at the connection
  std::string body;
  engine::json::Json json;  // discarded value when the body is not JSON
  Headers headers;          // the last value of each name
};

struct TestPlayer {
  int64_t id = 0;
  std::string token;
  std::string Id() const { return std::to_string(id); }
  Headers Auth() const { return {{"Authorization", "Bearer " + token}}; }
};

class LiveServer {
 public:
  LiveServer() = default;
  ~LiveServer();

  // Starts on "sqlite" or "postgresql" with the test clock at `now`. Returns false with
  // `skipReason` set when the backend is not available here, or with it empty on failure
  // (also when PostgreSQL is not available but required).
  bool Start(const std::string& backend, const std::string& now, std::string* skipReason);
  // Whether PostgreSQL must be tested: the variable kRequirePostgres is "1" (scripts/test sets it).
  static bool PostgresRequired();
  // Settings passed on every start after the fixed ones, e.g. {"--dev-issuer"}.
  void AddArguments(const std::vector<std::string>& arguments) {
    extra_.insert(extra_.end(), arguments.begin(), arguments.end());
  }
  // Serves HTTPS with this pair; Call then checks the server's certificate against `certFile`.
  void UseHttps(const std::string& certFile, const std::string& keyFile);
  // Sign-in settings in place of the test issuer with its key set file.
  void SetSignInArguments(std::vector<std::string> arguments) { signIn_ = std::move(arguments); }
  // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT".
  std::string BaseUrl() const;
  // The temp folder of this server (data folder, key set); removed with the server.
  const std::string& Dir() const { return dir_; }
  // Starts a second server on `first`'s database (which stays `first`'s to remove), as a
  // server beside it behind a balancer would run.
  bool StartBeside(const LiveServer& first, const std::string& now);
  // Stops (or kills) and starts again on the same database, optionally at another "now".
  bool Restart(const std::string& now);
  ServerProcess& Process() { return process_; }
  int Port() const { return process_.Port(); }
  const std::string& DatabaseUrl() const { return database_; }

  HttpReply Call(const std::string& method, const std::string& path, const std::string& body = "",
                 const Headers& headers = {});
  TestPlayer Register();
  HttpReply Sync(const TestPlayer& player, const online::UserSession& session, const std::string& device,
                 int64_t sequence);
  // A valid ID token for `subject`, signed with the key the server trusts, valid around `now`.
  std::string IdToken(const std::string& subject, int64_t nowSeconds) const;
  const TestKey& Key() const { return *key_; }

 private:
  // A fresh database on the throwaway cluster into `database_`; false with the reason.
  bool StartPostgres(std::string* skipReason);
  // Makes the test signing key and starts the process on `database_`.
  bool Launch(const std::string& now);
  std::vector<std::string> Arguments(const std::string& now) const;

  ServerProcess process_;
  std::string dir_;
  std::string database_;
  std::string postgresAdmin_;
  std::string postgresName_;
  std::unique_ptr<TestKey> key_;
  std::vector<std::string> extra_;
  std::optional<std::vector<std::string>> signIn_;
  std::string caFile_;  // set when serving HTTPS
};

// A session record with the fields the tests look at.
online::UserSession Session(const std::string& username, int64_t balance, const std::string& level = "1");

// Seconds since the epoch for "YYYY-MM-DDTHH:MM:SSZ".
int64_t Seconds(const std::string& utc);

}  // namespace servertest
