// Scene registry filled by the layout files' registrars.
#include "scenes/SceneCatalog.h"

#include <algorithm>

namespace scenes {
namespace {
// Collects scene entries in a list created on first use, so registrars can add to it during static
// initialisation whatever the order of their files, and hands them to the scene manager sorted by
// buildIndex.
std::vector<SceneEntry>& Storage() {
  static std::vector<SceneEntry> entries;
  return entries;
}
}  // namespace

void SceneCatalog::Add(SceneEntry entry) { Storage().push_back(std::move(entry)); }

const std::vector<SceneEntry>& SceneCatalog::Entries() {
  auto& entries = Storage();
  // Stable, so entries with the same buildIndex keep the order they were added in.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const SceneEntry& a, const SceneEntry& b) { return a.buildIndex < b.buildIndex; });
  return entries;
}

void SceneCatalog::RegisterAll(engine::SceneManager& scenes) {
  for (const auto& entry : Entries()) scenes.Register(entry.name, entry.builder);
}

}  // namespace scenes
