// A loaded scene: a name, its build index and its root objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // Creates a root object, appended last.
  GameObject& AddRoot(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* FindRoot(std::string_view name) const;

 private:
  friend class GameObject;
  friend class SceneManager;
  void InsertRoot(std::unique_ptr<GameObject> root, std::size_t index);
  std::unique_ptr<GameObject> DetachRoot(GameObject* root);

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
