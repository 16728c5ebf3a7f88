// App control on the desktop: quitting goes through the engine's quit request, which the
// backend's frame loop honours.
#pragma once

#include "services/AppControl.h"

namespace services {

class EngineAppControl : public AppControl {
 public:
  void RequestQuit() override;
  bool QuitRequested() const override;
  std::string AppVersion() const override { return BuildVersion(); }
};

}  // namespace services
