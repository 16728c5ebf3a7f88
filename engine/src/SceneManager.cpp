// Scene loading: the old scene's objects are destroyed (with their OnDisable and OnDestroy),
// objects marked to survive move to the persistent scene, and the new layout is built and
// woken once it is complete, so Awake can find every object of its scene by name.
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

// Keeps scene builders by build index and owns two scenes, the active one and a persistent one.
// Load requests are only checked and queued; ApplyPendingLoads counts down their frames and runs
// LoadNow, which saves the kept roots, destroys the old scene, builds the new one and wakes it.
// order_ and builders_ run in parallel, so a build index is a position in both.
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}
SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
  auto it = std::find(order_.begin(), order_.end(), name);
  if (it != order_.end()) {
    // A name registered again swaps its builder but keeps its build index, so loads already queued
    // by index stay valid.
    builders_[static_cast<std::size_t>(it - order_.begin())] = std::move(builder);
    return;
  }
  order_.push_back(std::move(name));
  builders_.push_back(std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return std::find(order_.begin(), order_.end(), name) != order_.end();
}

bool SceneManager::LoadScene(std::string_view name) {
  auto it = std::find(order_.begin(), order_.end(), name);
  if (it == order_.end()) {
    Log::Error("LoadScene: no scene named '" + std::string(name) + "' is registered");
    return false;
  }
  pending_.push_back({static_cast<std::size_t>(it - order_.begin()), nullptr, 0});
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= order_.size()) {
    Log::Error("LoadScene: no scene has build index " + std::to_string(buildIndex));
    return false;
  }
  pending_.push_back({static_cast<std::size_t>(buildIndex), nullptr, 0});
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto operation = std::make_shared<AsyncOperation>();
  auto it = std::find(order_.begin(), order_.end(), name);
  if (it == order_.end()) {
    Log::Error("LoadSceneAsync: no scene named '" + std::string(name) + "' is registered");
    return operation;
  }
  // An asynchronous load lands at the end of the next frame, never the one that asked.
  pending_.push_back({static_cast<std::size_t>(it - order_.begin()), operation, 1});
  return operation;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> scenes{persistent_.get()};
  if (active_) scenes.push_back(active_.get());
  return scenes;
}

const std::string& SceneManager::ActiveSceneName() const {
  static const std::string none;
  return active_ ? active_->name() : none;
}

void SceneManager::ApplyPendingLoads() {
  // The index moves on only past waiting entries, because erasing an applied load slides the next
  // one into its place. The size is read anew each time, so a load queued while a scene is built
  // or woken is seen in the same pass.
  for (std::size_t i = 0; i < pending_.size();) {
    if (pending_[i].framesToWait > 0) {
      --pending_[i].framesToWait;
      if (pending_[i].operation) pending_[i].operation->progress = 0.9f;
      ++i;
      continue;
    }
    // Copied and erased before LoadNow runs: a builder or an Awake may queue more loads, which can
    // reallocate pending_.
    Pending load = pending_[i];
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    LoadNow(load.index);
    if (load.operation) {
      load.operation->progress = 1;
      load.operation->isDone = true;
    }
  }
}

void SceneManager::LoadNow(std::size_t index) {
  if (active_) {
    for (std::size_t r = 0; r < active_->roots_.size();) {
      GameObject* root = active_->roots_[r].get();
      if (root->keepOnLoad_ && !root->IsDestroyed()) {
        // Detaching shifts the next root into position r, so r does not advance here.
        persistent_->InsertRoot(active_->DetachRoot(root), persistent_->roots_.size());
      } else {
        ++r;
      }
    }
    // Every root is notified while the whole scene still exists; only then are the objects freed.
    for (auto& root : active_->roots_) root->NotifyDestroyRecursive();
    active_.reset();
  }
  active_ = std::make_unique<Scene>(order_[index], static_cast<int>(index));
  building_ = true;
  builders_[index](*active_);
  building_ = false;
  // Walked by index with the size read each time, since an Awake may add roots.
  for (std::size_t r = 0; r < active_->roots_.size(); ++r) active_->roots_[r]->AwakeRecursive();
}

void SceneManager::UnloadAll() {
  pending_.clear();
  missing_.clear();
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    if (!scene) continue;
    for (auto& root : scene->roots_) root->NotifyDestroyRecursive();
  }
  active_.reset();
  // Replaced rather than left null, because LoadNow and LoadedScenes use persistent_ without
  // checking it.
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

}  // namespace engine
