// The scene tree: named objects with an active flag, ordered children, a transform, a tag
// and components. The tree is never changed under a walk: removals and moves requested while
// the engine walks it (during updates) take effect at the end of the frame, and objects
// created then join the walk on the next frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"

namespace engine {

class Scene;

class GameObject {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag;
  RectTransform transform;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // --- hierarchy ---
  GameObject* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* GetChild(std::size_t index) const;
  // A descendant by a path of child names "a/b/c" (first match at each step).
  GameObject* FindChild(std::string_view path) const;
  // Creates a child, appended last, and returns it.
  GameObject& AddChild(std::string name);
  // Moves this object under `newParent` (nullptr: a root of its scene), last among siblings.
  void SetParent(GameObject* newParent);
  void SetSiblingIndex(std::size_t index);
  std::size_t GetSiblingIndex() const;
  // "Root/Child/This", from the scene root.
  std::string Path() const;

  // --- components ---
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf()) continue;
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectComponents<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // --- routines ---
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // --- geometry ---
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec2 WorldPosition() const;  // where the pivot is on the canvas
  void SetWorldPosition(Vec2 canvasPoint);
  // Is a canvas point inside this object's rectangle (after every transform)?
  bool Contains(Vec2 canvasPoint) const;
  // The smallest canvas-aligned box around this object's rectangle (after every transform).
  Box CanvasBounds() const;

  // --- lifetime ---
  // Alive while the object exists; routines and callbacks keep a weak copy to check.
  std::weak_ptr<void> AliveToken() const { return alive_; }
  bool IsDestroyed() const { return destroyRequested_; }

  // --- finding and creating, across every loaded scene ---
  // An object by name, or by a path whose first step is a name and the rest child names.
  // Active objects are preferred over inactive ones of the same name.
  static GameObject* Find(std::string_view nameOrPath);
  // As Find, for an object the layout must have made: when none is found the name goes to the
  // log as an error and to SceneManager::MissingObjects (debug builds' tests fail on it).
  static GameObject* Require(std::string_view nameOrPath);
  static std::vector<GameObject*> FindAllByName(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  // A deep copy of `original` (components and children), appended under `parent`
  // (nullptr: a root of the active scene).
  static GameObject& Instantiate(const GameObject& original, GameObject* parent);
  // Removes the object (and its subtree) at the end of this frame, or once `delay` seconds
  // of scaled time have passed. Destroying twice is harmless.
  static void Destroy(GameObject* object, float delay = 0);
  // Keeps a root object (and its subtree) through scene changes.
  static void DontDestroyOnLoad(GameObject* object);

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Engine;
  void Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  void SetSceneRecursive(Scene* scene);
  void AwakeRecursive();
  void NotifyDestroyRecursive();
  std::unique_ptr<GameObject> Detach();
  void InsertChild(std::unique_ptr<GameObject> child, std::size_t index);
  std::unique_ptr<GameObject> CloneTree() const;
  template <class T>
  void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    for (const auto& child : children_)
      if (includeInactive || child->activeSelf()) child->CollectComponents<T>(out, includeInactive);
  }

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool keepOnLoad_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace engine
