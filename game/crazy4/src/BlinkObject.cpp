// The blinking timer.
#include "crazy4/BlinkObject.h"

namespace crazy4 {

void BlinkObject::Awake() {
  InvokeRepeating([this] { gameObject().SetActive(!gameObject().activeSelf()); }, blinkrate, repeatrate);
}

}  // namespace crazy4
