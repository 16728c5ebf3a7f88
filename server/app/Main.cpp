// main() of pelmora-server: reads the settings, opens the store, serves until SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Log.h"
#include "server/GameApi.h"
#include "server/HttpServer.h"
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

}  // namespace

int main(int argc, char** argv) {
  auto load = server::LoadServerSettings(std::vector<std::string>(argv + 1, argv + argc));
  if (load.showHelp) {
    std::fputs(load.helpText.c_str(), stdout);
    return 0;
  }
  if (!load.error.empty()) return Fail(load.error);
  const server::ServerSettings& settings = load.settings;
  engine::Log::SetDebugEnabled(settings.logLevel == "debug");

  server::Clock clock;
  if (settings.testClock) {
    auto start = server::ParseUtc(settings.now);
    if (!start) return Fail("--now should be a date-time such as 2024-03-06T12:00:00Z");
    clock = server::Clock(*start);
  }

  std::string database = settings.database;
  if (database.empty()) {
    std::string dataDir = server::ResolveDataDir(settings);
    std::error_code code;
    std::filesystem::create_directories(dataDir, code);
    if (code) return Fail("cannot create the data folder " + dataDir + ": " + code.message());
    database = "sqlite:" + dataDir + "/pelmora-server.db";
  }
  std::string error;
  auto storage = server::OpenStorage(database, static_cast<size_t>(settings.dbConnections), &error);
  if (!storage) return Fail("cannot open the database: " + error);

  auto verifier = LoadVerifier(settings, &error);
  if (!settings.idJwksFile.empty() && !verifier) return Fail(error);
  if (!verifier) engine::Log::Warn("pelmora-server: no --id-jwks-file set; sign-in lookups are refused");

  // Signals are taken by one waiting thread, so request threads never see them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  server::GameApi api(*storage, clock, std::move(verifier), PELMORA_VERSION);
  server::HttpServer http(settings, api);
  int port = http.Bind(&error);
  if (port < 0) return Fail(error);
  std::printf("pelmora-server listening on %s:%d (%s)\n", settings.listen.c_str(), port,
              settings.tlsCert.empty() ? "http" : "https");
  std::fflush(stdout);

  std::thread stopper([&] {
    int received = 0;
    sigwait(&stopSignals, &received);
    http.Stop();
  });
  http.Serve();
  // Serve() also ends when the listening socket fails; wake the stopper in that case.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return 0;
}
