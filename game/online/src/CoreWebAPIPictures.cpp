// The pictures of the game server client: a downloaded picture becomes a runtime sprite.
#include "online/CoreWebAPI.h"

#include "ServerAnswer.h"
#include "engine/HttpAwait.h"
#include "online/RemotePictures.h"

namespace online {

engine::Routine CoreWebAPI::DownloadPicture(std::string address, std::string* sprite) {
  if (address.empty()) co_return;
  auto spec = Request("GET", address, false, false);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  if (answer.connectionError || !detail::Succeeded(answer) || answer.body.empty()) co_return;
  *sprite = RemotePictures::Store(address, std::move(answer.body));
}

}  // namespace online
