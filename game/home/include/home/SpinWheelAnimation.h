// The daily spin wheel: twelve segments labelled from the level's prize table, a spin in four
// slowing rounds, and the prize of the segment under the pointer paid with the spin's time.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "engine/Text.h"

namespace home {

class SpinWheelAnimation : public engine::BehaviourOf<SpinWheelAnimation> {
 public:
  static inline SpinWheelAnimation* instance = nullptr;

  engine::GameObject* SpinWheelPanel = nullptr;
  engine::GameObject* wheel = nullptr;  // the turning part; its rotation is the wheel angle
  std::array<engine::Text*, 12> SpinWheelText{};
  engine::GameObject* SpinWheelCancelButton = nullptr;
  engine::GameObject* SpinWheelButtonEnable = nullptr;
  engine::Animation* animator = nullptr;  // the closing animation, after a spin and on cancel
  engine::Animation* Animator = nullptr;  // the idle animation of the spin control
  bool Allow = true;
  std::int32_t RandomVal = 0;
  float TimeInterval = 0;

  const char* TypeName() const override { return "SpinWheelAnimation"; }
  void Awake() override;
  void OnDestroy() override;

  void Display();
  void OnSpinButtonClicked();
  // Spins with a given step count (the spin control draws one from 15 to 24).
  void StartSpin(std::int32_t stepCount);
  void CancelSpinWheel();
  void Hide();
  void HideSpiningWheelPanel() { Hide(); }
  void PauseAnimation();
  static std::span<const std::int64_t> GetSpinWheelBounsArray();

 private:
  engine::Routine Spin();
  void Turn(float degrees);
  void SetLabels();
};

}  // namespace home
