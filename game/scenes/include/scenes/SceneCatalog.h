// The game's scenes in build order. Each layout file registers its builder with a
// SceneRegistrar at static-initialisation time; RegisterAll hands them to the engine sorted
// by build index (0 is the boot scene).
#pragma once

#include <string>
#include <vector>

#include "engine/SceneManager.h"

namespace scenes {

struct SceneEntry {
  int buildIndex;
  std::string name;
  engine::SceneManager::Builder builder;
};

class SceneCatalog {
 public:
  static void Add(SceneEntry entry);
  static const std::vector<SceneEntry>& Entries();
  // Registers every scene with the engine, in build-index order.
  static void RegisterAll(engine::SceneManager& scenes);
};

// Declare one per layout file: `static scenes::SceneRegistrar reg{1, "HomeScene", &BuildHome};`
struct SceneRegistrar {
  SceneRegistrar(int buildIndex, std::string name, engine::SceneManager::Builder builder) {
    SceneCatalog::Add({buildIndex, std::move(name), std::move(builder)});
  }
};

}  // namespace scenes
