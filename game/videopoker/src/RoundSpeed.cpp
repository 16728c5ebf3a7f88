// The stored "Speed" setting and the time scale of each speed.
#include "videopoker/RoundSpeed.h"

#include "engine/PlayerPrefs.h"

namespace videopoker {

RoundSpeed RoundSpeedSetting::Get() {
  const std::int32_t stored = engine::PlayerPrefs::GetInt(kKey, 0);
  // The stored number can be any integer, so it is checked before the cast: 7 or -1 reads as
  // Normal.
  return stored >= 0 && stored <= 2 ? static_cast<RoundSpeed>(stored) : RoundSpeed::Normal;
}

void RoundSpeedSetting::Set(RoundSpeed speed) { engine::PlayerPrefs::SetInt(kKey, static_cast<std::int32_t>(speed)); }

RoundSpeed RoundSpeedSetting::Next(RoundSpeed speed) {
  // The remainder closes the circle: value 2 becomes 3 % 3 = 0.
  return static_cast<RoundSpeed>((static_cast<std::int32_t>(speed) + 1) % 3);
}

std::string_view RoundSpeedSetting::Caption(RoundSpeed speed) {
  switch (speed) {
    case RoundSpeed::Fast: return "FAST";
    case RoundSpeed::Instant: return "INSTANT";
    // Normal shares the last return with any value outside the enum.
    case RoundSpeed::Normal: break;
  }
  return "NORMAL";
}

float RoundSpeedSetting::TimeScale(RoundSpeed speed) {
  switch (speed) {
    case RoundSpeed::Fast: return 2.5f;
    // At 1000, a second of scaled time passes in one real millisecond; at 2.5 it takes 0.4
    // seconds.
    case RoundSpeed::Instant: return 1000.f;
    case RoundSpeed::Normal: break;
  }
  return 1.f;
}

}  // namespace videopoker
