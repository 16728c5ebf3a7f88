// main() of pelmora-server: reads the settings, opens the store, serves until SIGINT or SIGTERM.
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/Log.h"
#include "server/DevIssuer.h"
#include "server/GameApi.h"
#include "server/HttpServer.h"
#include "server/JwksSource.h"
#include "server/OperatorPassword.h"
#include "server/ServerSettings.h"
#include "server/Storage.h"
#include "server/TimeText.h"

namespace {

int Fail(const std::string& message) {
  engine::Log::Error("pelmora-server: " + message);
  return 1;
}

std::optional<server::IdTokenVerifier> LoadVerifier(const server::ServerSettings& settings, std::string* error) {
  if (settings.idJwksFile.empty()) return std::nullopt;
  std::ifstream file(settings.idJwksFile);
  if (!file) {
    *error = "cannot read the key set " + settings.idJwksFile;
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  return server::IdTokenVerifier::FromJwks(text.str(), settings.idIssuer, settings.idAudience, error);
}

// The development issuer at `baseUrl`, trusted by `verifier` (made when there is none).
std::unique_ptr<server::DevIssuer> StartDevIssuer(const server::ServerSettings& settings, const std::string& baseUrl,
                                                const std::string& dataDir, const server::Clock& clock,
                                                std::optional<server::IdTokenVerifier>& verifier, std::string* error) {
  auto key = settings.devIssuerKeyFile.empty() ? server::SigningKey::Generate(error)
                                               : server::SigningKey::FromPemFile(settings.devIssuerKeyFile, error);
  if (!key) return nullptr;
  std::string clientId = settings.idAudience.empty() ? server::kDevClientId : settings.idAudience;
  auto issuer = std::make_unique<server::DevIssuer>(baseUrl, clientId, std::move(*key),
                                                    dataDir + "/dev-issuer-accounts.json", clock);
  if (!verifier) verifier.emplace(clientId);
  if (!verifier->Trust(issuer->JwksText(), issuer->Issuer(), error)) return nullptr;
  engine::Log::Warn("pelmora-server: the development sign-in issuer is on at " + baseUrl + " (client id " +
                    clientId + "); never turn it on for real players");
  return issuer;
}

// Reads one line (the password) from standard input and prints the setting value for it.
int PrintPasswordHash() {
  std::string password;
  std::getline(std::cin, password);
  if (!password.empty() && password.back() == '\r') password.pop_back();
  if (password.size() < 12) return Fail("the operator password should be at least 12 characters long");
  auto hash = server::HashOperatorPassword(password);
  if (!hash) return Fail("the system's random source failed");
  std::printf("%s\n", hash->c_str());
  return 0;
}

}  // namespace

// Read by jemalloc at start: a background thread hands freed memory back to the system within
// about a second (a full read of the week's ranking frees hundreds of megabytes at once).
extern "C" const char* malloc_conf;
const char* malloc_conf = "background_thread:true,dirty_decay_ms:1000,muzzy_decay_ms:0";

int main(int argc, char** argv) {
  auto load = server::LoadServerSettings(std::vector<std::string>(argv + 1, argv + argc));
  if (load.showHelp) {
    std::fputs(load.helpText.c_str(), stdout);
    return 0;
  }
  if (!load.error.empty()) return Fail(load.error);
  const server::ServerSettings& settings = load.settings;
  if (settings.hashPassword) return PrintPasswordHash();
  engine::Log::SetDebugEnabled(settings.logLevel == "debug");

  server::Clock clock;
  if (settings.testClock) {
    auto start = server::ParseUtc(settings.now);
    if (!start) return Fail("--now should be a date-time such as 2024-03-06T12:00:00Z");
    clock = server::Clock(*start);
  }

  // Signals are taken by one waiting thread, so request threads and the store's
  // threads (started with it) never see them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::string dataDir = server::ResolveDataDir(settings);
  std::error_code code;
  std::filesystem::create_directories(dataDir, code);
  if (code) return Fail("cannot create the data folder " + dataDir + ": " + code.message());
  std::string database = settings.database.empty() ? "sqlite:" + dataDir + "/pelmora-server.db" : settings.database;
  std::string error;
  auto storage = server::OpenStorage(database, static_cast<size_t>(settings.dbConnections), &error);
  if (!storage) return Fail("cannot open the database: " + error);

  auto verifier = LoadVerifier(settings, &error);
  if (!settings.idJwksFile.empty() && !verifier) return Fail(error);

  // Its refresh thread, too, leaves the stop signals to the stopper.
  std::unique_ptr<server::JwksSource> jwksSource;
  if (!settings.idJwksUrl.empty()) {
    verifier.emplace(settings.idAudience);
    server::JwksSourceSettings source{settings.idJwksUrl, settings.idJwksCaFile, settings.idIssuer};
    jwksSource = server::JwksSource::Start(source, *verifier, &error);
    if (!jwksSource) return Fail("cannot load the sign-in key set (--id-jwks-url): " + error);
  }

  server::HttpServer http(settings);
  int port = http.Bind(&error);
  if (port < 0) return Fail(error);
  std::string baseUrl = server::PublicUrl(settings, port);

  std::unique_ptr<server::DevIssuer> issuer;
  if (settings.devIssuer) {
    issuer = StartDevIssuer(settings, baseUrl, dataDir, clock, verifier, &error);
    if (!issuer) return Fail("the development issuer cannot start: " + error);
  }
  if (!verifier)
    engine::Log::Warn("pelmora-server: no --id-jwks-file or --id-jwks-url set; sign-in lookups are refused");

  server::GameApi api(*storage, clock, std::move(verifier), PELMORA_VERSION,
                      {settings.registrationsPerAddress, settings.feedbackPerMinute, settings.feedbackPerHour,
                       settings.giftsPerHour, settings.giftsPerReceiver});
  // The week's ranking is loaded before the first request, so no early reader waits for it.
  if (!api.Ranking().RankOf(0)) return Fail("cannot read the weekly ranking from the database");
  http.Mount(api);
  server::TournamentApi tournament(api, storage->Tournament(), clock);
  http.Mount(tournament);
  if (issuer) http.Mount(*issuer);
  std::unique_ptr<server::AdminConsole> console;
  if (!settings.operatorName.empty()) {
    server::OperatorSettings operatorSettings{settings.operatorName, settings.operatorPasswordHash,
                                              settings.operatorSessionSeconds, !settings.tlsCert.empty()};
    console = std::make_unique<server::AdminConsole>(operatorSettings, *storage, api.Ranking(), clock);
    http.Mount(*console);
  }
  std::printf("pelmora-server listening on %s:%d (%s)\n", settings.listen.c_str(), port,
              settings.tlsCert.empty() ? "http" : "https");
  std::fflush(stdout);

  // A stop signal may come before Serve() has begun, when stopping would do nothing; so the
  // stopper waits for the server to run (or to have failed) first.
  std::atomic<bool> served{false};
  std::thread stopper([&] {
    int received = 0;
    sigwait(&stopSignals, &received);
    while (!served && !http.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!served) http.Stop();
  });
  http.Serve();
  served = true;
  // Serve() also ends when the listening socket fails; wake the stopper in that case.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return 0;
}
