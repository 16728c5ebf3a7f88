// The one entry point of the online code: the app calls online::Install at start, before the
// first scene loads. It points the client at the configured server, opens this device's
// credentials and installs the real server calls and sign-in behind the interfaces of the
// boot (registration), the reward check (rank) and the hub (sync, gifts, deletion, sign-in).
#pragma once

#include "online/OnlineSettings.h"

namespace online {

void Install(const OnlineSettings& settings);

// The file in the data folder that holds the device's token, id and sync number.
inline constexpr const char* kCredentialsFile = "device-credentials.json";

}  // namespace online
