// A small controller of the hub scene: it claims the instance and waits one frame; pausing and
// quitting need nothing of it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace online {

class HomeSceneController : public engine::BehaviourOf<HomeSceneController> {
 public:
  static inline HomeSceneController* instance = nullptr;
  const char* TypeName() const override { return "HomeSceneController"; }
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Settle();
};

}  // namespace online
