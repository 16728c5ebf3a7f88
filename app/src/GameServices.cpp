// The one place the platform links are filled in and installed.
#include "app/GameServices.h"

#include "online/OnlineInstall.h"
#include "platform/PlatformLinks.h"

namespace app {

GameServices InstallGameServices(const online::OnlineSettings& online, const platform::PlatformServicesConfig& config) {
  online::Install(online);
  platform::PlatformLinks links;
  online::ConnectLinks(links);
  GameServices services;
  services.platform = platform::InstallPlatformServices(config, links);
  services.unconnected = platform::PlatformLinks::Install(std::move(links));
  return services;
}

}  // namespace app
