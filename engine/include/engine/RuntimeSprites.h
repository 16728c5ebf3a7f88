// Pictures that arrive while the game runs (downloaded profile photos), kept as encoded bytes
// (PNG or JPEG) under sprite ids of their own, so an Image shows them like generated art. The
// backend decodes an id's bytes the first time it draws it; an id never changes its bytes, so
// new bytes get a new id.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The pictures kept this run, held by the engine context.
struct RuntimeSpriteStore {
  std::map<std::string, std::string, std::less<>> bytesOfId;
  unsigned long long next = 1;
};

class RuntimeSprites {
 public:
  RuntimeSprites() = delete;
  // Keeps `bytes` under a new id made from `prefix` ("remote/" gives "remote/1", "remote/2", ...).
  static std::string Add(std::string_view prefix, std::string bytes);
  // The bytes of `id`, or nullptr for an id not made here.
  static const std::string* Bytes(std::string_view id);
  static void Clear();
};

}  // namespace engine
