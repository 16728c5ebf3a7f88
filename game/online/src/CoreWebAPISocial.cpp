// The social routes of the game server client: the leaderboard, another player's data, the
// feedback chat, and the gifts sent, received and consumed. Built and read as the account
// routes are; the calls on the player's own data carry the device's token.
#include "online/CoreWebAPI.h"

#include "ServerAnswer.h"
#include "core/GameVar.h"
#include "core/LocalPlayer.h"
#include "engine/HttpAwait.h"
#include "online/DeviceCredentials.h"
#include "online/WebUrls.h"
#include "records/FeedbackHeader.h"
#include "records/OtherPlayerHeader.h"
#include "records/ReceivedGiftsHeader.h"

namespace online {
namespace {

using core::LocalPlayer;
using detail::ReadAnswer;
using detail::Succeeded;

}  // namespace

// callBackSuccess runs only when the answer reads as a DashboardHeader; otherwise the caller hears
// nothing. The header it receives is a local of this routine, passed by reference, so a callback
// must copy whatever it keeps.
engine::Routine CoreWebAPI::UpdateDashboard(std::function<void(const DashboardHeader&)> callBackSuccess) {
  auto spec = Request("GET", urlDashboard + WebUrls::PathSegment(LocalPlayer::Get().serverID), false, false);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Leaderboard: status " + std::to_string(answer.status));
  auto header = ReadAnswer<DashboardHeader>(answer, "Leaderboard");
  if (header && callBackSuccess) callBackSuccess(*header);
}

// The result travels through the shared GameVar::PlayerData, and OndataRecieve takes no argument,
// so the record has to be stored before the callback runs. A failed or refused request leaves the
// previous player's data in place and skips the callback.
engine::Routine CoreWebAPI::OtherUserData(std::string otheruserid, std::function<void()> OndataRecieve) {
  auto spec = Request("GET", urlGetOtherPlayerdata + WebUrls::PathSegment(otheruserid), true, false);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  auto header = ReadAnswer<OtherPlayerHeader>(answer, "Other player");
  if (!header || !header->success) co_return;
  core::GameVar::PlayerData = *header;
  core::GameVar::LogString("other player data recieved: " + header->payload.username);
  if (OndataRecieve) OndataRecieve();
}

// Chat messages pass to the panel through chatlist, which is emptied before the request goes out.
// The flag behind arrived is written only on success, so the caller must set it to false first, as
// the feedback poll does.
engine::Routine CoreWebAPI::FeedbackAllMessage(bool* arrived) {
  chatlist.clear();
  // Token() returns a reference to the live stored token, and a new registration can replace that
  // during the wait. The copy keeps the token that was current when this request was built, which
  // is the one CheckTokenRefused has to be given.
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("GET", urlFeedbackChat + WebUrls::PathSegment(LocalPlayer::Get().serverID), true, true);
  // Taken before the wait, since gameObject() can no longer be asked once the client is destroyed.
  // The check after the wait comes ahead of CheckTokenRefused and chatlist, which both belong to
  // this object.
  auto alive = gameObject().AliveToken();
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  if (alive.expired()) co_return;
  CheckTokenRefused(answer, token);
  auto header = ReadAnswer<FeedbackHeader>(answer, "Feedback history");
  if (!header || !header->success) co_return;
  chatlist.insert(chatlist.end(), header->payload.begin(), header->payload.end());
  // Set even when the history holds no message: the panel then clears its board instead of keeping
  // an old conversation.
  if (arrived) *arrived = true;
}

// The message is put together before the wait, so it carries the id and name the player had when
// sending. Success means a connection and a succeeding status; the answer's body is not read. The
// pointer sent is written after the wait, so its target must live until the routine ends.
engine::Routine CoreWebAPI::SubmitFeekback(std::string feedbackMessage, bool* sent, std::string round) {
  // These values fill FeedbackPayload by position, so their order must follow the order of its
  // fields.
  FeedbackPayload message{WebUrls::kAppId, LocalPlayer::Get().serverID, LocalPlayer::Get().name,
                          std::move(feedbackMessage), "", settings().clientKind, "1", std::move(round)};
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("POST", urlFeedback, true, true);
  spec.body = engine::json::Write(message);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Feedback: status " + std::to_string(answer.status));
  CheckTokenRefused(answer, token);
  if (sent) *sent = !answer.connectionError && Succeeded(answer);
}

// RecievGift and GiftRecievedNo change together, and only for an answer that reports success:
// three gifts in the payload give a count of 3. After a failure both keep their earlier values.
engine::Routine CoreWebAPI::GetReceivedGifts(std::string userID) {
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("GET", urlReceivedGifts + WebUrls::PathSegment(userID), false, true);
  auto alive = gameObject().AliveToken();
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  if (alive.expired()) co_return;
  CheckTokenRefused(answer, token);
  std::string error;
  auto header = engine::json::Read<ReceivedGiftsHeader>(answer.body, &error);
  if (!header || !header->success) co_return;
  RecievGift = std::move(header->payload);
  core::GameVar::GiftRecievedNo = static_cast<std::int32_t>(RecievGift.size());
}

// The outcome is only logged, not handed back to the caller. The gift comes by value, so the
// routine does not depend on the caller's copy.
engine::Routine CoreWebAPI::SendFriendGift(Gift gift) {
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("POST", urlSendGift, true, true);
  spec.body = engine::json::Write(gift);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Gift sent: status " + std::to_string(answer.status));
  CheckTokenRefused(answer, token);
}

// The gift is named by the path alone, with no body set here. RecievGift and its count are not
// touched, so a consumed gift stays in them until GetReceivedGifts reads the list again.
engine::Routine CoreWebAPI::ConsumeGift(std::string comsumedGiftID) {
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("PATCH", urlConsumeGift + WebUrls::PathSegment(comsumedGiftID), true, true);
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  core::GameVar::LogString("Gift consumed: status " + std::to_string(answer.status));
  CheckTokenRefused(answer, token);
}

}  // namespace online
