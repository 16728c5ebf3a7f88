// The dismiss controls of the no-internet and table-unlocked pop-ups: each closes its own
// pop-up.
#pragma once

#include "engine/Behaviour.h"

namespace home {

class NointernetDismiss : public engine::BehaviourOf<NointernetDismiss> {
 public:
  const char* TypeName() const override { return "NointernetDismiss"; }
  void onDismiss() { engine::GameObject::Destroy(&gameObject()); }
};

class TableUnlock : public engine::BehaviourOf<TableUnlock> {
 public:
  const char* TypeName() const override { return "TableUnlock"; }
  void onDismiss() { engine::GameObject::Destroy(&gameObject()); }
};

}  // namespace home
