// Static view of the engine clock for game code: Time::deltaTime(), Time::Now(), ...
#pragma once

#include "engine/Clock.h"

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();
  static WallTime Now();
  static int UtcOffsetMinutes();
};

}  // namespace engine
