// The wheel's labels turned to read upright on either half of the wheel.
#include "home/UprightWheelLabels.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"

namespace home {

float UprightWheelLabels::LabelTurn(int index, float wheelDegrees) {
  const float along = -kSegmentDegrees * static_cast<float>(index);  // the segment's place on the wheel
  // Where the segment stands on screen, clockwise from the top: past half a turn it is on the left.
  const float onScreen = std::fmod(std::fmod(along + wheelDegrees, 360.f) + 360.f, 360.f);
  const bool leftHalf = onScreen > 180.f;
  return along + (leftHalf ? 90.f : -90.f);
}

void UprightWheelLabels::Update() {
  if (!found) {
    for (int i = 0; i < kLabelCount; ++i)
      labels[static_cast<std::size_t>(i)] = gameObject().FindChild("Label" + std::to_string(i));
    found = true;
  }
  const float wheel = gameObject().transform.rotationZ;
  for (int i = 0; i < kLabelCount; ++i) {
    engine::GameObject* label = labels[static_cast<std::size_t>(i)];
    if (label == nullptr) continue;
    const float turn = LabelTurn(i, wheel);
    if (label->transform.rotationZ != turn) label->transform.rotationZ = turn;
  }
}

}  // namespace home
