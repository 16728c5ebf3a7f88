// Runtime pictures by id, in memory for the run, in the engine context's store.
#include "engine/RuntimeSprites.h"

#include "engine/Engine.h"

namespace engine {
namespace {
RuntimeSpriteStore& Pictures() { return Engine::Get().runtimeSprites(); }
}  // namespace

std::string RuntimeSprites::Add(std::string_view prefix, std::string bytes) {
  auto& store = Pictures();
  std::string id = std::string(prefix) + std::to_string(store.next++);
  store.bytesOfId.emplace(id, std::move(bytes));
  return id;
}

const std::string* RuntimeSprites::Bytes(std::string_view id) {
  auto& store = Pictures();
  auto it = store.bytesOfId.find(id);
  return it == store.bytesOfId.end() ? nullptr : &it->second;
}

void RuntimeSprites::Clear() { Pictures().bytesOfId.clear(); }

}  // namespace engine
