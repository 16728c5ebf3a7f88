// How fast a machine round's cards move: the player's "Speed" setting (normal, fast or instant),
// kept in the profile store, and the time scale each speed plays the deal and draw at.
#pragma once

#include <cstdint>
#include <string_view>

namespace videopoker {

enum class RoundSpeed : std::int32_t { Normal = 0, Fast = 1, Instant = 2 };

class RoundSpeedSetting {
 public:
  static constexpr const char* kKey = "RoundSpeed";

  // A stored number outside the three reads as Normal.
  static RoundSpeed Get();
  static void Set(RoundSpeed speed);
  // Normal, Fast, Instant, then Normal again.
  static RoundSpeed Next(RoundSpeed speed);
  // "NORMAL", "FAST", "INSTANT": the setting's caption.
  static std::string_view Caption(RoundSpeed speed);
  // 1, 2.5, or so fast that every flip and pause ends on the next frame.
  static float TimeScale(RoundSpeed speed);
};

}  // namespace videopoker
