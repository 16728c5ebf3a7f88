// The one text form of stored date-times: ISO 8601 local time with its UTC offset,
// "2026-12-23T18:00:00+01:00". Every stored or sent date-time is written and read here, so
// the text round-trips through the profile store and the game server unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"

namespace core {

class DateTimeText {
 public:
  // `time` as local time at `utcOffsetMinutes` east of UTC, whole seconds.
  static std::string Format(engine::WallTime time, int utcOffsetMinutes);
  // Format at the engine clock's current UTC offset.
  static std::string Format(engine::WallTime time);
  // Reads "YYYY-MM-DDTHH:MM:SS" with an optional fraction and an offset ("Z", "+hh:mm",
  // "-hh:mm", "+hhmm"); without an offset the text is local time at the clock's offset.
  // A space may stand for the "T". Nullopt for anything else.
  static std::optional<engine::WallTime> Parse(std::string_view text);
  // 00:00 of the local day that holds `time`.
  static engine::WallTime LocalMidnight(engine::WallTime time, int utcOffsetMinutes);
};

}  // namespace core
