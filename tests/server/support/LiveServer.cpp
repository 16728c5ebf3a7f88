// Server start-up per backend and the HTTP helpers of the tests.
#include "LiveServer.h"

#include <httplib.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#ifdef PELMORA_TEST_POSTGRES
#include <pqxx/pqxx>
#endif

#include "server/TimeText.h"

namespace servertest {
namespace {

// Takes the first line that starts with "url=", less those four characters. A state file that is
// not there reads as no lines, so the result is empty and StartPostgres gives that as its reason.
std::string ReadPostgresUrl() {
  std::ifstream state(PELMORA_PG_STATE);
  std::string line;
  while (std::getline(state, line)) {
    if (line.rfind("url=", 0) == 0) return line.substr(4);
  }
  return "";
}

// The leading "t" matters: the name goes unquoted into CREATE and DROP DATABASE, where an
// identifier cannot begin with a digit. A draw of 0x1f gives "t1f".
std::string RandomName() {
  std::random_device device;
  std::mt19937_64 generator(device());
  std::ostringstream name;
  name << "t" << std::hex << generator();
  return name.str();
}

// Swaps what follows the last slash: "host/admin" and "t1f" give "host/t1f".
std::string WithDatabase(const std::string& adminUrl, const std::string& name) {
  return adminUrl.substr(0, adminUrl.rfind('/') + 1) + name;
}

}  // namespace

LiveServer::~LiveServer() {
  // The process stops first: PostgreSQL refuses to drop a database that has open connections, and
  // the folder must not go while the server still uses it.
  process_.Stop();
#ifdef PELMORA_TEST_POSTGRES
  if (!postgresName_.empty()) {
    // An exception leaving a destructor would end the whole test program, so a failed drop just
    // leaves the database on the cluster.
    try {
      pqxx::connection admin(postgresAdmin_);
      pqxx::nontransaction(admin).exec("DROP DATABASE IF EXISTS " + postgresName_);
    } catch (const std::exception&) {
    }
  }
#endif
  RemoveTree(dir_);
}

bool LiveServer::Start(const std::string& backend, const std::string& now, std::string* skipReason) {
  skipReason->clear();
  dir_ = MakeTempDir();
  if (backend == "postgresql" && !StartPostgres(skipReason)) {
    if (!PostgresRequired()) return false;
    // A run that must test PostgreSQL (CI) fails where one by hand would skip.
    std::cerr << kRequirePostgres << "=1, but " << *skipReason << "\n";
    skipReason->clear();
    return false;
  }
  if (backend != "postgresql") database_ = "sqlite:" + dir_ + "/test.db";
  return Launch(now);
}

bool LiveServer::PostgresRequired() {
  const char* value = std::getenv(kRequirePostgres);
  return value && std::string(value) == "1";
}

bool LiveServer::StartPostgres(std::string* skipReason) {
#ifdef PELMORA_TEST_POSTGRES
  postgresAdmin_ = ReadPostgresUrl();
  if (postgresAdmin_.empty()) {
    *skipReason = "no throwaway PostgreSQL cluster is running (scripts/pg-test-cluster found no binaries)";
    return false;
  }
  try {
    pqxx::connection admin(postgresAdmin_);
    std::string name = RandomName();
    // Run outside a transaction, because PostgreSQL refuses CREATE and DROP DATABASE inside one.
    // The name is stored only after this succeeds, so the destructor drops only a database that
    // this object made.
    pqxx::nontransaction(admin).exec("CREATE DATABASE " + name);
    postgresName_ = name;
  } catch (const std::exception& e) {
    *skipReason = std::string("the PostgreSQL cluster does not answer: ") + e.what();
    return false;
  }
  database_ = WithDatabase(postgresAdmin_, postgresName_);
  return true;
#else
  *skipReason = "this build has no libpqxx";
  return false;
#endif
}

// Only the database address is taken over, not the extra arguments, sign-in settings or HTTPS.
// With SQLite it names a file in `first`'s folder, so `first` must outlive this server.
bool LiveServer::StartBeside(const LiveServer& first, const std::string& now) {
  dir_ = MakeTempDir();
  database_ = first.database_;
  return Launch(now);
}

bool LiveServer::Launch(const std::string& now) {
  key_ = std::make_unique<TestKey>("test-key-1");
  // The temporary stream closes at the end of this statement, so the key set is written out before
  // the process starts.
  std::ofstream(dir_ + "/jwks.json") << JwksOf(*key_);
  return process_.Start(Arguments(now));
}

// Keeps the folder and the key, so ID tokens signed earlier still match the key set. The arguments
// are built anew, so those added since the last start take effect.
bool LiveServer::Restart(const std::string& now) {
  process_.Stop();
  return process_.Start(Arguments(now));
}

void LiveServer::UseHttps(const std::string& certFile, const std::string& keyFile) {
  // BaseUrl and Call turn to HTTPS at once, but the server only at its next start, so call this
  // before Start or Restart.
  caFile_ = certFile;
  AddArguments({"--tls-cert", certFile, "--tls-key", keyFile});
}

std::string LiveServer::BaseUrl() const {
  return (caFile_.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(process_.Port());
}

std::vector<std::string> LiveServer::Arguments(const std::string& now) const {
  // Tests register many players from one address; a test of that limit sets its own.
  std::vector<std::string> arguments = {"--data-dir", dir_, "--database", database_, "--test-clock",
                                        "--now",      now,  "--threads",  "64",      "--registrations-per-address",
                                        "1000000"};
  std::vector<std::string> signIn = signIn_.value_or(std::vector<std::string>{
      "--id-issuer", kIssuer, "--id-audience", kAudience, "--id-jwks-file", dir_ + "/jwks.json"});
  arguments.insert(arguments.end(), signIn.begin(), signIn.end());
  // These come last because a test may repeat a fixed option to replace it, as "--threads 1" does
  // with the 64 above.
  arguments.insert(arguments.end(), extra_.begin(), extra_.end());
  return arguments;
}

HttpReply LiveServer::Call(const std::string& method, const std::string& path, const std::string& body,
                           const Headers& headers) {
  httplib::Client client(BaseUrl());
  if (!caFile_.empty()) {
    client.enable_server_certificate_verification(true);
    client.set_ca_cert_path(caFile_);
  }
  client.set_connection_timeout(30, 0);  // generous, for a loaded machine
  client.set_read_timeout(60, 0);
  httplib::Headers sent;
  for (const auto& [name, value] : headers) sent.emplace(name, value);
  // GET sends no body, and a method not listed here gives status 0 without a request. The content
  // type stays JSON even when a test sends a body that is not.
  httplib::Result result = method == "GET"      ? client.Get(path.c_str(), sent)
                           : method == "POST"   ? client.Post(path.c_str(), sent, body, "application/json")
                           : method == "PATCH"  ? client.Patch(path.c_str(), sent, body, "application/json")
                           : method == "DELETE" ? client.Delete(path.c_str(), sent, body, "application/json")
                                                : httplib::Result{nullptr, httplib::Error::Unknown};
  HttpReply reply;
  if (!result) return reply;
  reply.status = result->status;
  reply.body = result->body;
  for (const auto& [name, value] : result->headers) reply.headers[name] = value;
  reply.json = engine::json::Json::parse(reply.body, nullptr, false);
  return reply;
}

TestPlayer LiveServer::Register() {
  auto reply = Call("POST", "/usercreate", R"({"username":"Guest","appid":"15"})");
  // A refused registration is not reported here: the player keeps id 0 and an empty token.
  TestPlayer player;
  if (reply.status == 200 && reply.json.is_object()) {
    player.id = reply.json["payload"]["id"].get<int64_t>();
    player.token = reply.json["payload"]["token"].get<std::string>();
  }
  return player;
}

HttpReply LiveServer::Sync(const TestPlayer& player, const online::UserSession& session, const std::string& device,
                           int64_t sequence) {
  Headers headers = player.Auth();
  headers["X-Device"] = device;
  headers["X-Sync-Seq"] = std::to_string(sequence);
  return Call("PATCH", "/usersession/" + player.Id(), engine::json::Write(session), headers);
}

std::string LiveServer::IdToken(const std::string& subject, int64_t nowSeconds) const {
  // The key exists only after a start. With nowSeconds at 1000 the token has iat 990 and exp 4600,
  // so pass the time of the server's test clock, not the real time.
  engine::json::Json header{{"alg", "RS256"}, {"kid", key_->Kid()}, {"typ", "JWT"}};
  engine::json::Json claims{
      {"iss", kIssuer}, {"aud", kAudience}, {"sub", subject}, {"iat", nowSeconds - 10}, {"exp", nowSeconds + 3600}};
  return key_->Sign(header, claims);
}

online::UserSession Session(const std::string& username, int64_t balance, const std::string& level) {
  online::UserSession session;
  session.username = username;
  session.balance = std::to_string(balance);
  session.level = level;
  // The same for every player, as Sync names the player by path and token.
  session.userid = "0";
  return session;
}

int64_t Seconds(const std::string& utc) {
  // The text must parse, as the result is dereferenced at once. One minute past the epoch gives
  // 60.
  return *server::ParseUtc(utc) / server::kMicrosPerSecond;
}

}  // namespace servertest
