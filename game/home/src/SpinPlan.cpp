// The spin's step rules. Products are single precision and rounded half to even, so the same
// step count always gives the same turn; the rounds re-read the step count and the inner
// limit at each test because the rules change them while the loops run.
#include "home/SpinPlan.h"

#include <cmath>

namespace home {

std::int32_t SpinPlan::RoundToInt(float value) {
  // nearbyint honours the current rounding mode; the default, to nearest, breaks ties to even.
  return static_cast<std::int32_t>(std::nearbyintf(value));
}

std::vector<SpinStep> SpinPlan::Steps(std::int32_t RandomVal) {
  std::vector<SpinStep> steps;
  float TimeInterval = 0.001f;
  int MaxRotation = 1;
  float Angles = 30;
  for (int Rounds = 1; Rounds <= 4; ++Rounds) {
    const char* clip = Rounds == 1 ? "spinwheelfast" : (Rounds == 4 ? "spinwheelslow" : "spinwheelmid");
    for (int i = 0; i < RandomVal; ++i) {
      for (int j = 1; j <= MaxRotation; ++j) {
        if (Rounds == 4) {
          MaxRotation = 6;
          Angles = 5;
          RandomVal = RoundToInt(static_cast<float>(RandomVal) * 0.4f);
        } else if (Rounds == 3) {
          MaxRotation = 3;
          Angles = 10;
        } else if (Rounds == 2) {
          MaxRotation = 2;
          Angles = 15;
        }
        const float turn = Angles;
        if (RoundToInt(static_cast<float>(RandomVal) * 0.3f) < i && Rounds <= 2) TimeInterval = 0.02f;
        if (RoundToInt(static_cast<float>(RandomVal) * 0.5f) < i) {
          if (Rounds == 3) RandomVal = RoundToInt(static_cast<float>(RandomVal) * 0.9f);
          else if (Rounds == 2) TimeInterval = 0.1f;
          else if (Rounds == 1) TimeInterval = 0.05f;
        }
        if (RoundToInt(static_cast<float>(RandomVal) * 0.85f) < i && Rounds == 3) TimeInterval = 0.2f;
        steps.push_back({clip, turn, TimeInterval});
      }
    }
  }
  return steps;
}

float SpinPlan::TotalTurn(const std::vector<SpinStep>& steps) {
  float total = 0;
  for (const SpinStep& step : steps) total += step.angles;
  return total;
}

float SpinPlan::Normalize(float degrees) {
  float wrapped = std::fmod(degrees, 360.f);
  return wrapped < 0 ? wrapped + 360.f : wrapped;
}

std::int32_t SpinPlan::Landing(float startAngle, const std::vector<SpinStep>& steps) {
  float angle = startAngle;
  for (const SpinStep& step : steps) angle = Normalize(angle + step.angles);
  std::int32_t landing = RoundToInt(angle);
  if (landing % kSegmentDegrees != 0) landing = RoundToInt(Normalize(angle + static_cast<float>(kSegmentDegrees)));
  return landing;
}

int SpinPlan::SegmentAt(std::int32_t roundedAngle) {
  return (roundedAngle % 360 + 360) % 360 / kSegmentDegrees;
}

}  // namespace home
