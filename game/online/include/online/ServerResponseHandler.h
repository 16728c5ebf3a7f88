// The dispatch of the real-time room protocol's messages: functions subscribe to a message
// type and receive each raw message of that type. No transport of this game feeds it yet;
// whoever adds one reads the type of each incoming message and calls
// DeserializeAndBroadcastResponse.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace online {

class ServerResponseHandler {
 public:
  ServerResponseHandler() = delete;

  using OnServerResponse = std::function<void(const std::string& raw)>;
  // A subscription is identified by this handle: subscribing the same handle again moves it to
  // the end of the type's list instead of adding a second entry.
  using Subscriber = std::shared_ptr<OnServerResponse>;

  // Subscribes for `responseType`; every change of the active scene clears all subscriptions.
  static void SubscribeResponse(const std::string& responseType, const Subscriber& func);
  // The same, kept across scene changes.
  static void SubscribeResponse1(const std::string& responseType, const Subscriber& func);
  // Calls each subscriber of `type` in order; a failing one is logged and the next still runs.
  static void DeserializeAndBroadcastResponse(const std::string& rawString, const std::string& type);
  // Drops every subscription (the arguments, the previous and the new scene, are not used).
  static void ClearResponse(const std::string& previousScene = {}, const std::string& nextScene = {});
  // Called every frame by the scene-change watch: clears when the active scene is no longer
  // the one seen before.
  static void NoticeActiveScene(const std::string& scene);

  static std::size_t SubscriberCount(const std::string& type);

 private:
  static void Add(const std::string& responseType, const Subscriber& func);
  static inline std::map<std::string, std::vector<Subscriber>> subscribers;
  static inline std::string watchedScene;
};

}  // namespace online
