// The spin wheel's motion as a list of steps: four rounds that turn by smaller angles with
// longer waits, driven by the drawn step count. The outcome depends only on that count and the
// start angle, so the whole spin is planned before it is played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace home {

// One step of a spin: the clip to play, the turn in degrees and the wait after it in seconds.
struct SpinStep {
  const char* clip;
  float angles;
  float wait;
};

class SpinPlan {
 public:
  static constexpr int kSegments = 12;
  static constexpr int kSegmentDegrees = 30;
  static constexpr int kMinRandomVal = 15;  // drawn step counts run from 15 to 24
  static constexpr int kMaxRandomVal = 24;

  // Rounds a float to the nearest integer, halves to the even neighbour.
  static std::int32_t RoundToInt(float value);
  // Every step of a spin whose drawn step count is `RandomVal`.
  static std::vector<SpinStep> Steps(std::int32_t RandomVal);
  // Sum of the turns of `steps`, in degrees.
  static float TotalTurn(const std::vector<SpinStep>& steps);
  // A wheel angle in degrees kept within [0, 360).
  static float Normalize(float degrees);
  // The whole-degree angle at which a wheel starting at `startAngle` stops after `steps`: the
  // turns are added as the wheel adds them, one step at a time within [0, 360), and a stop off
  // a segment boundary turns one segment more.
  static std::int32_t Landing(float startAngle, const std::vector<SpinStep>& steps);
  // The segment under the pointer for a wheel angle already rounded to whole degrees that lie
  // on a segment boundary (360 counts as 0).
  static int SegmentAt(std::int32_t roundedAngle);
};

}  // namespace home
