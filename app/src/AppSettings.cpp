// Every setting of pelmora with its default and help line.
#include "app/AppSettings.h"

namespace app {

// Builds one table of settings on the first call and hands each caller a reference to it. main
// loads the command line against a copy with the platform services' entries added. The values are
// looked up there by the same name strings, so renaming an entry here means changing its
// GetString, GetInt or GetBool call too.
const engine::SettingsSpec& AppSettingsSpec() {
  // An entry holds name, default and help text. The three with a trailing true default to false
  // and are read as booleans; an empty default is how main tells that script or art-sheet was not
  // given.
  static const engine::SettingsSpec spec{
      "pelmora",
      "pelmora",
      "Pelmora Poker: video poker machines, a Crazy 4 Poker table and a hub, for virtual coins.",
      {
          {"headless", "false", "run without a window, reading automation commands (one per line)", true},
          {"script", "", "with --headless: read the commands from FILE instead of standard input"},
          {"data-dir", "", "data folder: profile, analytics, downloads (default $XDG_DATA_HOME/pelmora)"},
          {"server", "http://127.0.0.1:8000/", "the game server's base URL"},
          {"seed", "", "seed of the shared random generator and of the deals (default: the clock, and the device's deal seed)"},
          {"fullscreen", "false", "start in full screen", true},
          {"art-sheet", "", "write a contact sheet of all generated art to FILE (PNG) and exit"},
          {"export-history", "", "write the data folder's round history to FILE as JSON lines and exit"},
          {"legacy-prefs-root", "/data/data/", "root folder of the old preference file imported on the first run"},
          {"ca-file", "", "CA certificates trusted for HTTPS connections"},
          {"probe-url", "", "a page fetched to test the connection (default: the server's /health)"},
          {"picture-host", "", "host of the social network's public profile pictures (empty: none shown)"},
          {"sign-in-issuer", "", "OpenID Connect issuer for account sign-in (empty: sign-in unavailable)"},
          {"sign-in-client-id", "", "the game's client id at the sign-in issuer"},
          {"network-off", "false", "act as if no network were reachable (tests)", true},
      }};
  return spec;
}

}  // namespace app
