// The game's outside services, connected once at start: the online client and the platform
// services each fill in their part of the platform links, which are then put in use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/OnlineSettings.h"
#include "platform/PlatformServices.h"

namespace app {

struct GameServices {
  std::unique_ptr<platform::PlatformServices> platform;  // destroying it puts the offline links back
  std::vector<std::string> unconnected;                  // links nobody filled in; empty when all is wired
};

GameServices InstallGameServices(const online::OnlineSettings& online, const platform::PlatformServicesConfig& config);

}  // namespace app
