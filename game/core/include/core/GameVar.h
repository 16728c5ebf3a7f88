// Session-wide globals that scenes hand to each other (the joined table, the ad pacing flag,
// the server's last rank answer, the table unlock levels), with the debug-log switch and the
// analytics helper. Nothing here is persisted; the fields live for the whole process.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace online {
struct OtherPlayerHeader;
}
namespace services {
class Analytics;
}

namespace core {

class GameVar {
 public:
  GameVar() = delete;

  static inline bool IsLogActive = true;
  static inline std::int32_t joinedRoomIndex = 0;
  static inline std::string platform = "none";
  static inline std::string taskcompleteNo = "0";
  static inline bool canShowAd = false;
  // The last answer about the player's own row; `message` holds the weekly rank, "0" unranked.
  // Its record is a wire record: readers include "records/OtherPlayerHeader.h".
  static std::optional<online::OtherPlayerHeader> PlayerData;
  static inline bool isConnected = true;
  static inline std::int32_t GiftRecievedNo = 0;

  // Player level at which each of the 38 tables opens, table 0 first (ascending).
  static constexpr std::array<std::int32_t, 38> TableLockArray = {
      0,   2,   3,   5,   8,   12,  16,  20,  25,  35,  50,  60,  75,   90,   110,  125,  150,  175,  200,
      225, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 900, 1000, 2250, 2500, 2750, 3000};
  // Tables open at `level`: the leading entries not above it.
  static std::int32_t UnlockedTableCount(std::int64_t level);

  // Writes `log` to the debug log while IsLogActive is true.
  static void LogString(std::string_view log);
  // One analytics event named `evenname`, with one parameter of the same name and value 1.
  static void LogAnalyticsEvent(const std::string& evenname);
  // The analytics logger the events go to (installed by the app; nullptr drops events).
  static void SetAnalytics(services::Analytics* analytics);
};

}  // namespace core
