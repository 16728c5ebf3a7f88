// The hub's small controller.
#include "online/HomeSceneController.h"

namespace online {

// Makes the first controller to awake the shared instance and starts a coroutine that merely waits
// one frame.
void HomeSceneController::Awake() {
  if (!instance) instance = this;
  StartCoroutine(Settle());
}

void HomeSceneController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

engine::Routine HomeSceneController::Settle() { co_await engine::NextFrame{}; }

}  // namespace online
