// The hub's one listener, held for the process.
#include "core/HubEvents.h"

namespace core {
namespace {
HubEvents::Listener& Current() {
  static HubEvents::Listener listener;
  return listener;
}
}  // namespace

void HubEvents::Listen(Listener listener) { Current() = std::move(listener); }

void HubEvents::Post(HubEvent event) {
  // A copy: the listener may replace itself while it runs.
  if (auto listener = Current()) listener(event);
}

}  // namespace core
