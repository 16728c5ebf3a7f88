// Subscriptions per message type. Delivery walks a copy of the list, so a subscriber may
// subscribe or unsubscribe while it is called.
#include "online/ServerResponseHandler.h"

#include <algorithm>
#include <exception>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace online {
namespace {

// A persistent object that tells the handler about every frame's active scene.
class SceneChangeWatch : public engine::BehaviourOf<SceneChangeWatch> {
 public:
  const char* TypeName() const override { return "SceneChangeWatch"; }
  // Runs every frame; NoticeActiveScene returns at once while the name is unchanged.
  void Update() override { ServerResponseHandler::NoticeActiveScene(engine::Engine::Get().scenes().ActiveSceneName()); }
};

// Expired before the first subscription and again once the watch object is gone, which is how
// SubscribeResponse knows to create one.
std::weak_ptr<void>& Watch() {
  static std::weak_ptr<void> alive;
  return alive;
}

}  // namespace

// Subscribing the same function again keeps one entry and moves it to the end of the delivery
// order.
void ServerResponseHandler::Add(const std::string& responseType, const Subscriber& func) {
  auto& list = subscribers[responseType];
  list.erase(std::remove(list.begin(), list.end(), func), list.end());
  list.push_back(func);
}

void ServerResponseHandler::SubscribeResponse(const std::string& responseType, const Subscriber& func) {
  Add(responseType, func);
  if (!Watch().expired()) return;
  // Must be recorded before the watch's first Update. Otherwise that frame would look like a scene
  // change and clear the subscription just added.
  watchedScene = engine::Engine::Get().scenes().ActiveSceneName();
  // The holder sits in the persistent scene so that it survives the scene changes it reports.
  auto& holder = engine::Engine::Get().scenes().PersistentScene().AddRoot("ServerResponseWatch");
  holder.AddComponent<SceneChangeWatch>();
  Watch() = holder.AliveToken();
}

// Starts no watch of its own. The entry shares the same map, though, so a watch started by
// SubscribeResponse clears it too.
void ServerResponseHandler::SubscribeResponse1(const std::string& responseType, const Subscriber& func) {
  Add(responseType, func);
}

// Scenes are compared by name, so reloading a scene under the same name keeps its subscribers.
void ServerResponseHandler::NoticeActiveScene(const std::string& scene) {
  if (scene == watchedScene) return;
  ClearResponse(watchedScene, scene);
  watchedScene = scene;
}

// A type without subscribers is ignored. An exception from one subscriber is logged, and the rest
// are still called.
void ServerResponseHandler::DeserializeAndBroadcastResponse(const std::string& rawString, const std::string& type) {
  auto it = subscribers.find(type);
  if (it == subscribers.end()) return;
  const auto list = it->second;
  for (const auto& func : list) {
    try {
      if (func && *func) (*func)(rawString);
    } catch (const std::exception& failure) {
      engine::Log::Warn(std::string("DeserializeAndBroadcastResponse exception:") + failure.what());
    } catch (...) {
      engine::Log::Warn("DeserializeAndBroadcastResponse exception: unknown failure");
    }
  }
}

// Both scene names are ignored: subscribers of every type are dropped.
void ServerResponseHandler::ClearResponse(const std::string&, const std::string&) { subscribers.clear(); }

std::size_t ServerResponseHandler::SubscriberCount(const std::string& type) {
  // find() is used because operator[] would add an empty list for an unknown type.
  auto it = subscribers.find(type);
  return it == subscribers.end() ? 0 : it->second.size();
}

}  // namespace online
