// Requests sent on the engine's one HTTP client.
#include "engine/HttpAwait.h"

#include "engine/Engine.h"

namespace engine {

HttpAwaiter SendHttp(HttpRequestSpec spec) { return HttpAwaiter{Engine::Get().http().Send(std::move(spec))}; }

}  // namespace engine
