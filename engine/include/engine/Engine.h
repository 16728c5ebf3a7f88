// The engine context: the one global of the engine, holding the clock, the scenes, the
// routines, the audio backend, the shared random generator, the keys pressed, the runtime
// pictures and the preference store, and running one frame at a time. Backends and the
// automation driver call Frame(); game code reaches the parts through their static views
// (Time, GameObject::Find, Input, Random, ...).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"
#include "engine/RoutineRunner.h"
#include "engine/SceneManager.h"

namespace engine {

class Behaviour;
class PreferenceStore;
struct InputState;
class VerticalLayout;
struct RandomState;
struct RuntimeSpriteStore;

// Application-wide switches the game sets and the backend honours.
struct ApplicationSettings {
  int targetFrameRate = 60;
  bool keepScreenAwake = false;
};

class Engine {
 public:
  static Engine& Get();
  ~Engine();

  Clock& clock() { return clock_; }
  RoutineRunner& routines() { return routines_; }
  SceneManager& scenes() { return scenes_; }
  Audio& audio() { return *audio_; }
  void SetAudio(std::unique_ptr<Audio> audio);
  ApplicationSettings& application() { return application_; }
  HttpClient& http() { return *http_; }
  // Replaces the HTTP client (CA file, timeouts); requests in flight end as connection errors.
  void ConfigureHttp(HttpClientOptions options);
  // Calls handed over from other threads; run at the start of every frame.
  MainThreadQueue& mainThread() { return mainThread_; }
  // The generator behind engine::Random; a reset leaves its seed and position alone.
  RandomState& random() { return *random_; }
  // The keys and touches behind engine::Input, cleared by a reset.
  InputState& input() { return *input_; }
  // The pictures behind engine::RuntimeSprites; a reset keeps them, RuntimeSprites::Clear drops them.
  RuntimeSpriteStore& runtimeSprites() { return *runtimeSprites_; }
  // The store behind engine::PlayerPrefs; a reset leaves it open, the engine's end closes and
  // flushes it.
  PreferenceStore& preferences() { return *preferences_; }

  // One whole frame: advance the clock, run the per-frame hooks, Start and Update, widget
  // ticks, timers and routines, then apply the structural changes and scene loads, then
  // arrange the layouts. HTTP transfers and calls queued from other threads are stepped first.
  void Frame(double realSeconds);
  // Work a backend adds to every frame before updates (HTTP steps, queued callbacks).
  void AddFrameHook(std::function<void()> hook);
  // Real seconds from now until a frame has work that is due: 0 while a routine waits for the
  // next frame, a tween plays, particles fly, a scene load or an HTTP transfer is under way;
  // else the nearest timed routine
  // wait, behaviour timer or delayed destroy; infinity when nothing is scheduled. Waits on
  // other conditions and polls in Update are not foreseen: a resting window still runs a
  // frame now and then for them.
  double SecondsUntilDue();

  // True while the engine walks the tree; structural changes are deferred meanwhile.
  bool InWalk() const { return walkDepth_ > 0; }
  void Defer(std::function<void()> change);
  // Arranges `layout` once this frame's changes are done (shown layouts ask every frame).
  void ArrangeAtFrameEnd(VerticalLayout& layout);
  void RequestDestroy(GameObject* object, double atScaledTime);

  void BroadcastPause(bool paused);
  void BroadcastQuit();
  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Unloads everything and resets the clock (tests, account deletion restarts).
  void Reset();

 private:
  Engine();
  void Walk(GameObject& object, bool parentActive);
  void ForEachBehaviour(const std::function<void(Behaviour&)>& visit);
  void ApplyDeferred();
  void ApplyDueDestroys();
  void ArrangeLayouts();

  // First, so it goes last: objects torn down with the scenes may still set preferences.
  std::unique_ptr<PreferenceStore> preferences_;
  Clock clock_;
  RoutineRunner routines_;
  SceneManager scenes_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<HttpClient> http_;
  HttpClientOptions httpOptions_;
  MainThreadQueue mainThread_;
  std::unique_ptr<RandomState> random_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<RuntimeSpriteStore> runtimeSprites_;
  ApplicationSettings application_;
  std::vector<std::function<void()>> frameHooks_;
  std::vector<std::function<void()>> deferred_;
  struct PendingLayout {
    std::weak_ptr<void> alive;
    VerticalLayout* layout;
  };
  std::vector<PendingLayout> layouts_;  // in walk order: outer before inner
  struct DueDestroy {
    std::weak_ptr<void> alive;
    GameObject* object;
    double at;
  };
  std::vector<DueDestroy> destroys_;
  int walkDepth_ = 0;
  bool quitRequested_ = false;
};

}  // namespace engine
