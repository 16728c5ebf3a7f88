// The SDL backend's own context, beside the engine's (which may not hold SDL types): the fonts
// and generated art that the window and the screenshots share, made on first use.
#pragma once

#include <memory>

namespace engine::sdl {

struct Resources;

class SdlContext {
 public:
  static SdlContext& Get();
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  // Painted once per process on first use; an engine reset leaves them, since scenes reuse them.
  Resources& resources();

 private:
  SdlContext();
  std::unique_ptr<Resources> resources_;
};

}  // namespace engine::sdl
