// The backend's one context, and the resources it hands out.
#include "engine/sdl/SdlContext.h"

#include "engine/sdl/Resources.h"

namespace engine::sdl {

SdlContext& SdlContext::Get() {
  // The backend's one global: Resources::Get() reads it.
  static SdlContext context;
  return context;
}

SdlContext::SdlContext() = default;
SdlContext::~SdlContext() = default;

Resources& SdlContext::resources() {
  if (!resources_) resources_ = std::make_unique<Resources>();
  return *resources_;
}

Resources& Resources::Get() { return SdlContext::Get().resources(); }

}  // namespace engine::sdl
