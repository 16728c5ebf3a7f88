// Until the online client installs its registration, registering ends at once, as without a
// network connection.
#include "core/PlayerRegistration.h"

#include "core/GameVar.h"

namespace core {
namespace {

class OfflineRegistration final : public PlayerRegistration {
 public:
  engine::Routine RigsterUser() override {
    GameVar::LogString("Registration skipped: no network");
    co_return;
  }
};

std::unique_ptr<PlayerRegistration>& Installed() {
  static std::unique_ptr<PlayerRegistration> installed = std::make_unique<OfflineRegistration>();
  return installed;
}

}  // namespace

PlayerRegistration& PlayerRegistration::Current() { return *Installed(); }

void PlayerRegistration::Install(std::unique_ptr<PlayerRegistration> registration) {
  Installed() = registration ? std::move(registration) : std::make_unique<OfflineRegistration>();
}

}  // namespace core
