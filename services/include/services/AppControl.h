// The application itself: ask it to quit, and the version text shown in the settings panel.
#pragma once

#include <string>

namespace services {

class AppControl {
 public:
  virtual ~AppControl() = default;
  // The frame loop ends after the current frame; quit handlers run as on a normal close.
  virtual void RequestQuit() = 0;
  virtual bool QuitRequested() const = 0;
  // The build's version, as "0.1.0".
  virtual std::string AppVersion() const = 0;
};

// The version of this build, from the project version.
std::string BuildVersion();

}  // namespace services
