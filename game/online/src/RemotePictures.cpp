// Downloaded pictures by sprite id, in memory for the run.
#include "online/RemotePictures.h"

#include <map>

namespace online {
namespace {

struct Store_ {
  std::map<std::string, std::string, std::less<>> idOfAddress;
  std::map<std::string, std::string, std::less<>> bytesOfId;
};

Store_& Pictures() {
  static Store_ store;
  return store;
}

}  // namespace

std::string RemotePictures::Store(const std::string& address, std::string bytes) {
  auto& store = Pictures();
  auto [it, added] = store.idOfAddress.try_emplace(address, "");
  if (added) it->second = std::string(kPrefix) + std::to_string(store.idOfAddress.size());
  store.bytesOfId[it->second] = std::move(bytes);
  return it->second;
}

const std::string* RemotePictures::Bytes(std::string_view sprite) {
  auto& store = Pictures();
  auto it = store.bytesOfId.find(sprite);
  return it == store.bytesOfId.end() ? nullptr : &it->second;
}

void RemotePictures::Clear() {
  Pictures() = {};
}

}  // namespace online
