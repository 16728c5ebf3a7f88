// Downloaded pictures by sprite id: the bytes live with the engine's runtime sprites, which
// the backend draws; each download of an address gets a fresh id, so no cached drawing of an
// older picture is ever shown for it.
#include "online/RemotePictures.h"

#include <map>

#include "engine/RuntimeSprites.h"

namespace online {
namespace {
std::map<std::string, std::string, std::less<>>& IdOfAddress() {
  static std::map<std::string, std::string, std::less<>> ids;
  return ids;
}
}  // namespace

std::string RemotePictures::Store(const std::string& address, std::string bytes) {
  std::string id = engine::RuntimeSprites::Add(kPrefix, std::move(bytes));
  IdOfAddress()[address] = id;
  return id;
}

const std::string* RemotePictures::Bytes(std::string_view sprite) {
  if (sprite.substr(0, kPrefix.size()) != kPrefix) return nullptr;
  return engine::RuntimeSprites::Bytes(sprite);
}

void RemotePictures::Clear() {
  IdOfAddress().clear();
  engine::RuntimeSprites::Clear();
}

}  // namespace online
