// pelmora: opens the profile store in the data folder, registers the scenes, loads the boot
// scene and runs either the window or the headless automation driver.
#include <chrono>
#include <fstream>
#include <iostream>

#include "app/AppSettings.h"
#include "app/GameServices.h"
#include "app/HeadlessDriver.h"
#include "app/HistoryExport.h"
#include "app/ServerAddress.h"
#include "core/DealSource.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "core/RoundHistory.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/sdl/Backend.h"
#include "scenes/SceneCatalog.h"
#include "services/DesktopAnalytics.h"
#include "services/DesktopReachability.h"
#include "services/DesktopSignIn.h"
#include "services/EngineAppControl.h"
#include "services/XdgUrlOpener.h"

namespace {

// Starts the program, runs one mode and shuts down in order. main loads the settings, serves the
// modes that need no game (help, art sheet, history export), then opens the profile, seeds the
// random sources, builds the service settings and installs the services before the first scene
// loads. RunHeadless or the engine's window loop then runs until the end. Bad settings, an
// unusable data folder or an unreadable script exit with 2; a failed export or art sheet, or an
// empty scene list, with 1.
int RunHeadless(const engine::Settings& settings) {
  app::HeadlessDriver driver([](const std::string& file) {
    return engine::sdl::RenderToPng(file) ? std::string{} : "could not write the screenshot '" + file + "'";
  });
  std::string script = settings.GetString("script");
  if (script.empty()) {
    driver.Run(std::cin, std::cout);
  } else {
    std::ifstream in(script);
    if (!in) {
      std::cerr << "pelmora: cannot read the script '" << script << "'\n";
      return 2;
    }
    driver.Run(in, std::cout);
  }
  // Input that ended without a quit still sends the broadcast; after a quit command it has gone
  // out already.
  if (!driver.QuitRequested()) engine::Engine::Get().BroadcastQuit();
  return 0;
}

// Seeds the shared generator and the deals: a --seed run replays exactly, deals included; any
// other run takes the clock and the device's deal seed kept in the data folder.
void SeedFrom(const engine::Settings& settings, const std::filesystem::path& dataDir) {
  std::string error;
  // GetInt gives nothing both for a missing seed and for one out of range; the text check below
  // tells them apart, so only a bad value is warned about.
  if (auto seed = settings.GetInt("seed", 0, INT64_MAX, &error)) {
    engine::Random::Seed(static_cast<std::uint64_t>(*seed));
    core::DealSource::UseFixedSeed(static_cast<std::uint64_t>(*seed));
    return;
  }
  if (!settings.GetString("seed").empty()) engine::Log::Warn(error + "; seeding from the clock");
  engine::Random::Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // Only this branch opens the stored deal seed; a --seed run has returned before it.
  core::DealSource::Open(dataDir / "deal-seed");
}

// The online client's settings: the server's address, the probe, pictures and sign-in.
std::optional<online::OnlineSettings> OnlineSettingsFrom(const engine::Settings& settings,
                                                         const std::filesystem::path& dataDir,
                                                         std::shared_ptr<services::UrlOpener> urlOpener) {
  auto address = app::ParseServerAddress(settings.GetString("server"));
  if (!address) return std::nullopt;
  online::OnlineSettings online;
  online.serverScheme = address->scheme;
  online.serverHost = address->host;
  online.serverPort = address->port;
  online.probeUrl = settings.GetString("probe-url");
  // Built from the parsed parts rather than the raw setting, whose closing slash would double up
  // before "health".
  if (online.probeUrl.empty())
    online.probeUrl = address->scheme + "://" + address->host + ":" + std::to_string(address->port) + "/health";
  online.pictureHost = settings.GetString("picture-host");
  online.signInClientId = settings.GetString("sign-in-client-id");
  online.dataDir = dataDir;
  online.reachability = std::make_shared<services::DesktopReachability>(services::ReachabilityOptions{
      .serverUrl = settings.GetString("server"), .forcedOff = settings.GetBool("network-off").value_or(false)});
  // Sign-in on the desktop: OpenID Connect with the issuer through the system browser.
  if (auto issuer = settings.GetString("sign-in-issuer"); !issuer.empty())
    online.signIn = std::make_shared<services::DesktopSignIn>(
        services::DesktopSignInOptions{issuer, online.signInClientId, std::move(urlOpener), {}, 300});
  return online;
}

// The program's own settings followed by those of the services it installs.
engine::SettingsSpec FullSettingsSpec() {
  // A copy, so that the added entries do not end up in the shared static spec.
  engine::SettingsSpec spec = app::AppSettingsSpec();
  for (auto& def : platform::PlatformSettingDefs()) spec.settings.push_back(std::move(def));
  return spec;
}

}  // namespace

int main(int argc, char** argv) {
  auto settings = engine::Settings::Load(FullSettingsSpec(), argc, argv);
  if (settings.HelpRequested()) {
    std::cout << settings.HelpText();
    return 0;
  }
  if (!settings.ok()) {
    std::cerr << "pelmora: " << settings.Error() << "\nRun pelmora --help for the list of settings.\n";
    return 2;
  }
  // Handled before DataDir::Ensure, so drawing the sheet does not need a usable data folder.
  if (auto sheet = settings.GetString("art-sheet"); !sheet.empty()) return engine::sdl::WriteArtSheet(sheet) ? 0 : 1;

  std::string error;
  auto dataDir = engine::DataDir::Ensure(app::AppSettingsSpec().folder, settings.GetString("data-dir"), &error);
  if (!dataDir) {
    std::cerr << "pelmora: " << error << "\n";
    return 2;
  }
  core::RoundHistory::Shared().Open(*dataDir / "rounds.db");
  // Export needs only the round history, so it ends here, before the profile is opened or a seed
  // is taken.
  if (auto file = settings.GetString("export-history"); !file.empty()) {
    const long long written = app::ExportHistory(core::RoundHistory::Shared(), file, &error);
    if (written < 0) std::cerr << "pelmora: " << error << "\n";
    return written < 0 ? 1 : 0;
  }
  engine::PlayerPrefs::Open(*dataDir / "profile.db");
  SeedFrom(settings, *dataDir);
  core::LocalPlayer::SetLegacyPrefsRoot(settings.GetString("legacy-prefs-root"));

  auto& engine = engine::Engine::Get();
  engine.ConfigureHttp({.caFile = settings.GetString("ca-file")});
  services::DesktopAnalytics analytics(*dataDir, engine.clock());
  core::GameVar::SetAnalytics(&analytics);

  bool headless = settings.GetBool("headless").value_or(false);
  services::EngineAppControl appControl;
  // Shared with the sign-in settings, while the platform config takes a bare pointer; main's own
  // reference keeps the opener alive for both.
  auto urlOpener = std::make_shared<services::XdgUrlOpener>();
  auto onlineSettings = OnlineSettingsFrom(settings, *dataDir, urlOpener);
  if (!onlineSettings) {
    std::cerr << "pelmora: --server needs an address like http://127.0.0.1:8000/ (scheme, host and port only)\n";
    return 2;
  }
  auto platformConfig = platform::PlatformServicesConfigFrom(settings, *dataDir);
  // A bare pointer to a local, valid because appControl is declared before services and so
  // destroyed after it.
  platformConfig.appControl = &appControl;
  platformConfig.urlOpener = urlOpener.get();
  if (headless) platformConfig.desktopNotifications = false;  // automation runs show nothing on the desktop
  auto services = app::InstallGameServices(*onlineSettings, platformConfig);
  // A missing link is reported but does not stop the start.
  for (const auto& name : services.unconnected) std::cerr << "pelmora: the platform link " << name << " is not connected\n";
  scenes::SceneCatalog::RegisterAll(engine.scenes());
  if (engine.scenes().BuildOrder().empty()) {
    std::cerr << "pelmora: this build has no scenes\n";
    return 1;
  }
  engine.scenes().LoadScene(0);
  // LoadScene leaves the load pending; applying it here has the boot scene in place before the
  // first command or frame.
  engine.scenes().ApplyPendingLoads();

  int code = headless ? RunHeadless(settings)
                      : engine::sdl::RunWindow(
                            {.title = "Pelmora Poker", .fullscreen = settings.GetBool("fullscreen").value_or(false)});
  // The order matters: the platform services go first, which puts the offline links back; the
  // analytics pointer is cleared before the local it points to is destroyed; the profile store
  // closes last, when the services are gone.
  services.platform.reset();
  core::GameVar::SetAnalytics(nullptr);
  engine::PlayerPrefs::Close();
  return code;
}
