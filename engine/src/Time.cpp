// Static views of the engine clock.
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {
namespace {
// Forwards static time queries to the engine's clock, which is fetched anew on each call, so no
// clock reference is held here.
Clock& C() { return Engine::Get().clock(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(C().DeltaTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().UnscaledDeltaTime()); }
// Stays double, unlike the per-frame deltas, because a float would lose small steps as the total
// grows.
double Time::time() { return C().Time(); }
double Time::realtimeSinceStartup() { return C().RealTime(); }
float Time::timeScale() { return static_cast<float>(C().TimeScale()); }
void Time::SetTimeScale(float scale) { C().SetTimeScale(scale); }
std::int64_t Time::frameCount() { return C().FrameCount(); }
WallTime Time::Now() { return C().Now(); }
int Time::UtcOffsetMinutes() { return C().UtcOffsetMinutes(); }

}  // namespace engine
