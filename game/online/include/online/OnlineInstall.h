// The entry points of the online code, called by the app at start, before the first scene
// loads. Install points the client at the configured server, opens this device's credentials
// and installs the real registration (boot), rank request (reward check) and tournament desk;
// ConnectLinks fills in the game server's and sign-in's part of the platform links.
#pragma once

#include "online/OnlineSettings.h"
#include "platform/PlatformLinks.h"

namespace online {

void Install(const OnlineSettings& settings);
// The server calls (reachability, probe, session sync, gifts, deletion, pictures) and the
// sign-in entries.
void ConnectLinks(platform::PlatformLinks& links);

// The file in the data folder that holds the device's token, id and sync number.
inline constexpr const char* kCredentialsFile = "device-credentials.json";

}  // namespace online
