// Log lines go to standard error, one per call, prefixed with their level.
#include "engine/Log.h"

#include <atomic>
#include <cstdio>

namespace engine {
namespace {
std::atomic<bool> debugEnabled{true};

void Emit(const char* level, std::string_view message) {
  std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(message.size()), message.data());
}
}  // namespace

void Log::SetDebugEnabled(bool enabled) { debugEnabled = enabled; }
bool Log::DebugEnabled() { return debugEnabled; }
void Log::Debug(std::string_view message) {
  if (debugEnabled) Emit("debug", message);
}
void Log::Warn(std::string_view message) { Emit("warn", message); }
void Log::Error(std::string_view message) { Emit("error", message); }

}  // namespace engine
