// Fills the boot screen's progress bar (an Image's fill amount) from empty to full over a
// number of real seconds, so it moves at the same pace whatever the time scale.
#pragma once

#include "engine/Behaviour.h"

namespace core {

class LoadingBar : public engine::BehaviourOf<LoadingBar> {
 public:
  float duration = 3;  // real seconds from empty to full

  const char* TypeName() const override { return "LoadingBar"; }
  void Start() override;
  void Update() override;

 private:
  void Show();
  float elapsed_ = 0;
};

}  // namespace core
