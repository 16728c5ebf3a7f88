// The engine owns the quit flag; the build system supplies the version.
#include "services/EngineAppControl.h"

#include "engine/Engine.h"

namespace services {

std::string BuildVersion() {
  return PELMORA_VERSION;
}

void EngineAppControl::RequestQuit() {
  engine::Engine::Get().RequestQuit();
}
bool EngineAppControl::QuitRequested() const {
  return engine::Engine::Get().QuitRequested();
}

}  // namespace services
