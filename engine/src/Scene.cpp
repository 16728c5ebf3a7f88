// Root lists of a scene.
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

// Owns a scene's top-level objects and hands them over without copying: InsertRoot takes ownership
// and DetachRoot gives it back, so an object can move to another scene.
Scene::~Scene() { roots_.clear(); }

GameObject& Scene::AddRoot(std::string name) {
  auto root = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *root;
  InsertRoot(std::move(root), roots_.size());
  return ref;
}

GameObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : roots_)
    if (root->name() == name && !root->IsDestroyed()) return root.get();
  return nullptr;
}

void Scene::InsertRoot(std::unique_ptr<GameObject> root, std::size_t index) {
  root->parent_ = nullptr;
  root->SetSceneRecursive(this);
  GameObject& ref = *root;
  // An index past the end appends: 9 in a list of 3 becomes 3. Moving the pointer leaves the
  // object in place, so ref stays good afterwards.
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots_.size())), std::move(root));
  ref.RefreshActive(true);
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

}  // namespace engine
