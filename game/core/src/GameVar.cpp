// Session globals: logging switch, table unlock count and the analytics hand-off.
#include "core/GameVar.h"

#include <algorithm>

#include "engine/Log.h"
#include "records/OtherPlayerHeader.h"
#include "services/Analytics.h"

namespace core {
namespace {
// Holds session-wide state: the last player answer, the log switch and the analytics receiver. The
// receiver is only borrowed, so whoever installs it must keep it alive or set null before it goes.
services::Analytics* installedAnalytics = nullptr;
}

std::optional<online::OtherPlayerHeader> GameVar::PlayerData;

std::int32_t GameVar::UnlockedTableCount(std::int64_t level) {
  // The index of the first unlock level above the player's is the number of tables open; an equal
  // level counts as unlocked. This needs the array in rising order.
  auto firstAbove = std::find_if(TableLockArray.begin(), TableLockArray.end(), [level](std::int32_t unlockLevel) {
    return unlockLevel > level;
  });
  return static_cast<std::int32_t>(firstAbove - TableLockArray.begin());
}

void GameVar::LogString(std::string_view log) {
  if (IsLogActive) engine::Log::Debug(log);
}

void GameVar::LogAnalyticsEvent(const std::string& evenname) {
  if (installedAnalytics) installedAnalytics->LogEvent(evenname, evenname, 1);
}

void GameVar::SetAnalytics(services::Analytics* analytics) { installedAnalytics = analytics; }

}  // namespace core
