// Scenes by name, built by layout builders registered in build order (index 0 is the boot
// scene). Loading replaces every loaded scene except the objects kept with DontDestroyOnLoad;
// it happens at the end of the frame (LoadScene) or on a later frame (LoadSceneAsync).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {

// Progress of an asynchronous load; isDone turns true once the new scene is in place.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  // Registers a layout; the first registered is build index 0.
  void Register(std::string name, Builder builder);
  bool IsRegistered(std::string_view name) const;
  const std::vector<std::string>& BuildOrder() const { return order_; }

  // Requests a load; returns false (and logs) for an unknown scene.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  // The loaded scenes: the persistent one ("DontDestroyOnLoad") first, then the active one.
  std::vector<Scene*> LoadedScenes() const;
  Scene* ActiveScene() const { return active_.get(); }
  Scene& PersistentScene() { return *persistent_; }
  const std::string& ActiveSceneName() const;

  // Called by the engine at the end of every frame.
  void ApplyPendingLoads();
  bool HasPendingLoads() const { return !pending_.empty(); }
  void UnloadAll();
  // True while a layout builder runs; lifecycle calls wait until the scene is complete.
  bool Building() const { return building_; }
  // What GameObject::Require looked for and no loaded scene had, in order, since the scenes
  // were last unloaded: a renamed layout object shows here instead of silently doing nothing.
  const std::vector<std::string>& MissingObjects() const { return missing_; }

  SceneManager();
  ~SceneManager();

 private:
  void LoadNow(std::size_t index);
  struct Pending {
    std::size_t index;
    std::shared_ptr<AsyncOperation> operation;
    int framesToWait;
  };
  std::vector<std::string> order_;
  std::vector<Builder> builders_;
  std::vector<Pending> pending_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  bool building_ = false;
  std::vector<std::string> missing_;
  friend class GameObject;
};

}  // namespace engine
