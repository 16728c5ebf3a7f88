// Keeps the spin wheel's prize labels readable wherever the wheel stands: each label runs along
// its segment's radius and is turned half a turn while it lies on the wheel's left half, so no
// label reads upside down.
#pragma once

#include <array>

#include "engine/Behaviour.h"

namespace home {

class UprightWheelLabels : public engine::BehaviourOf<UprightWheelLabels> {
 public:
  static constexpr int kLabelCount = 12;
  static constexpr float kSegmentDegrees = 30;

  const char* TypeName() const override { return "UprightWheelLabels"; }

  // On the wheel itself; its children "Label0".."Label11" sit i segments back from the top.
  void Update() override;

  // The label's own turn on the wheel for the wheel's angle (both clockwise, in degrees).
  static float LabelTurn(int index, float wheelDegrees);

 private:
  std::array<engine::GameObject*, kLabelCount> labels{};  // found at the first update
  bool found = false;
};

}  // namespace home
