// What the online code needs to know about this installation: where the game server and the
// connectivity probe are, the social picture host, the data folder for this device's
// credentials, and the platform services it talks through.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace services {
class Reachability;
class SignIn;
}  // namespace services

namespace online {

struct OnlineSettings {
  // The game server is serverScheme + "://" + serverHost + ":" + serverPort + "/"; the defaults are the
  // local server that scripts/play starts.
  std::string serverHost = "127.0.0.1";
  int serverPort = 8000;
  std::string serverScheme = "http";  // "https" when the server speaks TLS
  // A page that answers a plain GET; fetched by CheckNetwork.
  std::string probeUrl = "http://127.0.0.1:8000/health";
  // Host of the social network's public profile pictures ("https://pictures.example"); empty
  // shows no social pictures.
  std::string pictureHost;
  // Sent as the feedback's "language": the kind of client.
  std::string clientKind = "desktop";
  // The game's client id at the sign-in provider.
  std::string signInClientId;
  // Holds this device's credentials and the downloaded payload; empty keeps both in memory.
  std::filesystem::path dataDir;
  // Null: always reachable.
  std::shared_ptr<services::Reachability> reachability;
  // Null: sign-in unavailable.
  std::shared_ptr<services::SignIn> signIn;
};

}  // namespace online
