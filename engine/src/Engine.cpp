// The frame: hooks, Start/Update and widget ticks in one walk of the tree, timers, routines,
// then the deferred structural changes, due destroys and scene loads, and last the layouts.
#include "engine/Engine.h"

#include <algorithm>
#include <limits>

#include "PreferenceStore.h"
#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/RuntimeSprites.h"
#include "engine/VerticalLayout.h"

namespace engine {

// Runs the program frame by frame and owns the services the rest of the engine reaches through one
// instance. Each frame takes in time, input, HTTP results and posted calls before any behaviour
// runs, so a whole walk sees one consistent state. Moves and destroys asked for during the walk
// are only queued, because carrying them out at once would pull objects from under the loops.
// Liveness tokens guard the queued raw pointers, since an object may be freed before its entry
// comes up.
Engine& Engine::Get() {
  // The engine's one global: every static view (Time, Input, GameObject::Find) reads it.
  static Engine engine;
  return engine;
}

Engine::Engine()
    : preferences_(std::make_unique<PreferenceStore>()),
      audio_(std::make_unique<RecordingAudio>()),
      http_(std::make_unique<HttpClient>()),
      random_(std::make_unique<RandomState>()),
      input_(std::make_unique<InputState>()),
      runtimeSprites_(std::make_unique<RuntimeSpriteStore>()) {}

Engine::~Engine() = default;

void Engine::ConfigureHttp(HttpClientOptions options) {
  // Copied before the move below, because Reset builds a fresh client from the same options.
  httpOptions_ = options;
  http_ = std::make_unique<HttpClient>(std::move(options));
}

void Engine::SetAudio(std::unique_ptr<Audio> audio) {
  audio_ = audio ? std::move(audio) : std::make_unique<RecordingAudio>();
}

void Engine::AddFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }

void Engine::Frame(double realSeconds) {
  clock_.Advance(realSeconds);
  // Presses are taken in before the hooks run, so a key pressed by a hook is seen in the next
  // frame, not this one.
  Input::BeginFrame();
  http_->Step();
  mainThread_.Drain();
  for (auto& hook : frameHooks_) hook();

  ++walkDepth_;
  for (Scene* scene : scenes_.LoadedScenes()) {
    for (std::size_t i = 0; i < scene->roots().size(); ++i) Walk(*scene->roots()[i], true);
  }
  --walkDepth_;

  routines_.Step(clock_.FrameCount());
  // The walk is over by now, so a queued SetParent makes its move instead of queuing itself again.
  ApplyDeferred();
  // An object destroyed without delay during Update has the current time as its due time, so it
  // goes in this same frame.
  ApplyDueDestroys();
  scenes_.ApplyPendingLoads();
  ArrangeLayouts();
  Input::EndFrame();
}

void Engine::Walk(GameObject& object, bool parentActive) {
  if (object.IsDestroyed()) return;
  bool active = parentActive && object.activeSelf();
  float dt = static_cast<float>(clock_.DeltaTime());
  // Index loops: behaviours may add components or children, which then wait for next frame.
  std::size_t componentCount = object.components().size();
  for (std::size_t i = 0; i < componentCount; ++i) {
    Component* component = object.components()[i].get();
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    if (behaviour) {
      // Timers run ahead of the activity test, so they also fire on hidden objects and disabled
      // behaviours.
      behaviour->TickTimers(clock_.Time());
      if (!active || !behaviour->enabled() || !behaviour->awoken() || object.IsDestroyed()) continue;
      if (!behaviour->started_) {
        // Set before the call, so Start runs at most once even if it leads back here.
        behaviour->started_ = true;
        behaviour->Start();
      }
      // Asked again because Start may have hidden the object or disabled the behaviour.
      if (object.activeInHierarchy() && behaviour->enabled()) behaviour->Update();
    } else if (active) {
      component->Tick(dt);
    }
  }
  std::size_t childCount = object.childCount();
  for (std::size_t i = 0; i < childCount && i < object.childCount(); ++i) Walk(*object.GetChild(i), active);
}

// Tells how many real seconds may pass before a frame has work to do: 0 means at once, infinity
// that nothing is scheduled.
double Engine::SecondsUntilDue() {
  if (scenes_.HasPendingLoads() || http_->ActiveCount() > 0) return 0;
  double scale = clock_.TimeScale(), now = clock_.Time();
  double soonestScaled = std::numeric_limits<double>::infinity();
  for (const auto& due : destroys_)
    if (!due.alive.expired()) soonestScaled = std::min(soonestScaled, due.at);
  bool moving = false;
  std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
    for (const auto& component : object.components()) {
      if (auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) {
        // Counted for hidden objects too, since Walk ticks their timers as well.
        soonestScaled = std::min(soonestScaled, behaviour->NextTimerDue());
      } else if (object.activeInHierarchy() && component->Moving()) {
        moving = true;
      }
    }
    for (const auto& child : object.children()) visit(*child);
  };
  for (Scene* scene : scenes_.LoadedScenes())
    for (const auto& root : scene->roots()) visit(*root);
  if (moving && scale > 0) return 0;
  double soonest = routines_.SecondsUntilDue(now, clock_.RealTime(), scale);
  // Scaled time is turned into real time: a timer due at 12 with the clock at 10 and a scale of
  // 0.5 is 4 real seconds away. At scale 0 it never comes due, so it is left out.
  if (scale > 0 && soonestScaled < std::numeric_limits<double>::infinity())
    soonest = std::min(soonest, (soonestScaled - now) / scale);
  return std::max(0.0, soonest);
}

void Engine::Defer(std::function<void()> change) { deferred_.push_back(std::move(change)); }

void Engine::ArrangeAtFrameEnd(VerticalLayout& layout) {
  layouts_.push_back({layout.gameObject().AliveToken(), &layout});
}

void Engine::ArrangeLayouts() {
  // Inner lists first, so an outer one sees their final heights.
  auto pending = std::move(layouts_);
  // A layout queued from inside Arrange lands in the emptied list and waits for the next pass.
  layouts_.clear();
  for (auto it = pending.rbegin(); it != pending.rend(); ++it)
    if (!it->alive.expired() && !it->layout->gameObject().IsDestroyed()) it->layout->Arrange();
}

void Engine::ApplyDeferred() {
  // A change may defer another; those run in the same pass.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    // Moved out first, because a change that defers another may reallocate the vector while it
    // runs.
    auto change = std::move(deferred_[i]);
    change();
  }
  deferred_.clear();
}

void Engine::RequestDestroy(GameObject* object, double atScaledTime) {
  for (auto& due : destroys_) {
    // The token is tested along with the address, since a new object may sit where a freed one
    // was. For a living object the earlier time wins: requests for 5 and then 3 leave one entry at
    // 3.
    if (due.object == object && !due.alive.expired()) {
      due.at = std::min(due.at, atScaledTime);
      return;
    }
  }
  destroys_.push_back({object->AliveToken(), object, atScaledTime});
}

void Engine::ApplyDueDestroys() {
  std::vector<DueDestroy> due;
  auto now = clock_.Time();
  for (auto it = destroys_.begin(); it != destroys_.end();) {
    if (it->alive.expired()) {
      it = destroys_.erase(it);
    } else if (it->at <= now + 1e-9) {
      // Due entries are copied to a local list, so a callback that requests another destroy cannot
      // disturb this iteration.
      due.push_back(*it);
      it = destroys_.erase(it);
    } else {
      ++it;
    }
  }
  // All callbacks run before anything is freed, so objects dying together can still reach each
  // other in OnDestroy. One already marked through its ancestor is not notified twice.
  for (auto& entry : due) {
    if (entry.alive.expired() || entry.object->IsDestroyed()) continue;
    entry.object->NotifyDestroyRecursive();
  }
  for (auto& entry : due) {
    if (entry.alive.expired()) continue;  // went with an ancestor
    auto owned = entry.object->Detach();
    owned.reset();
  }
}

// Collects the behaviours before visiting any, so a callback may change the tree; those whose
// object has gone by their turn are skipped.
void Engine::ForEachBehaviour(const std::function<void(Behaviour&)>& visit) {
  std::vector<std::weak_ptr<void>> tokens;
  std::vector<Behaviour*> behaviours;
  for (Scene* scene : scenes_.LoadedScenes())
    for (const auto& root : scene->roots())
      for (Behaviour* b : root->GetComponentsInChildren<Behaviour>(true)) {
        behaviours.push_back(b);
        tokens.push_back(b->gameObject().AliveToken());
      }
  for (std::size_t i = 0; i < behaviours.size(); ++i)
    if (!tokens[i].expired() && behaviours[i]->awoken()) visit(*behaviours[i]);
}

void Engine::BroadcastPause(bool paused) {
  ForEachBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::BroadcastQuit() {
  ForEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

void Engine::Reset() {
  routines_.StopEverything();
  scenes_.UnloadAll();
  deferred_.clear();
  destroys_.clear();
  layouts_.clear();
  clock_.Reset();
  frameHooks_.clear();
  quitRequested_ = false;
  application_ = {};
  // Begin moves waiting presses into the current frame and End wipes them, so none survives the
  // reset.
  Input::BeginFrame();
  Input::EndFrame();
  SetAudio(nullptr);
  http_ = std::make_unique<HttpClient>(httpOptions_);
  // Drain runs the calls still queued rather than dropping them, so they meet the state already
  // cleared.
  mainThread_.Drain();
}

}  // namespace engine
