// The weekly tournament's routes of the game server client: the player's seeds, their rotation,
// the standings and the rounds the server deals. Each carries the device's token and hands back
// the server's refusal in its own words, for the screens to show.
#include "online/CoreWebAPI.h"

#include "ServerAnswer.h"
#include "engine/HttpAwait.h"
#include "online/DeviceCredentials.h"

namespace online {

// The common path of the routes below: send, check for a refused token, then let ReadReply fill
// the reply. The reply is written after the wait, so the caller must keep it alive until the
// routine ends; FairPlayPanel does so by holding it in the coroutine that awaits this one. The
// pointer what must last as long, which the string literals passed here do.
template <class R>
engine::Routine CoreWebAPI::OwnCall(engine::HttpRequestSpec spec, const char* what, ServerReply<R>* reply) {
  const std::string token = DeviceCredentials::Token();
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  CheckTokenRefused(answer, token);
  detail::ReadReply(answer, what, *reply);
}

// Not a coroutine itself: it builds the request during the call and returns OwnCall's routine for
// the caller to await.
engine::Routine CoreWebAPI::TournamentSeed(ServerReply<TournamentSeedAnswer>* reply) {
  return OwnCall(Request("GET", urlTournamentSeed, false, true), "Tournament seed", reply);
}

// Uses the same address as TournamentSeed, with POST in place of GET. The client seed goes out as
// given, including the empty string the panel passes when it has no input field.
engine::Routine CoreWebAPI::RotateTournamentSeed(std::string clientSeed, ServerReply<TournamentSeedAnswer>* reply) {
  auto spec = Request("POST", urlTournamentSeed, true, true);
  spec.body = engine::json::Write(TournamentSeedRequest{std::move(clientSeed)});
  return OwnCall(std::move(spec), "Tournament seed rotation", reply);
}

engine::Routine CoreWebAPI::TournamentStandings(ServerReply<TournamentRanking>* reply) {
  return OwnCall(Request("GET", urlTournamentRanking, false, true), "Tournament standings", reply);
}

// The body is written before OwnCall is entered, and the spec is moved into that coroutine. This
// matters because the request parameter is gone once this function returns, while the routine may
// still be waiting.
engine::Routine CoreWebAPI::StartTournamentRound(TournamentRoundRequest request,
                                                 ServerReply<TournamentRoundAnswer>* reply) {
  auto spec = Request("POST", urlTournamentRounds, true, true);
  spec.body = engine::json::Write(request);
  return OwnCall(std::move(spec), "Tournament round start", reply);
}

// For id 42 the path ends in "/42/act". The id is a number, so unlike the text ids of the social
// routes it needs no PathSegment.
engine::Routine CoreWebAPI::ActOnTournamentRound(std::int64_t id, TournamentAction action,
                                                 ServerReply<TournamentRoundAnswer>* reply) {
  auto spec = Request("POST", urlTournamentRounds + "/" + std::to_string(id) + "/act", true, true);
  spec.body = engine::json::Write(action);
  return OwnCall(std::move(spec), "Tournament round action", reply);
}

// The word "open" stands where ReadTournamentRound puts the id; ids are numbers, so the two paths
// cannot collide.
engine::Routine CoreWebAPI::OpenTournamentRound(ServerReply<TournamentRoundAnswer>* reply) {
  return OwnCall(Request("GET", urlTournamentRounds + "/open", false, true), "Open tournament round", reply);
}

engine::Routine CoreWebAPI::ReadTournamentRound(std::int64_t id, ServerReply<TournamentRoundAnswer>* reply) {
  return OwnCall(Request("GET", urlTournamentRounds + "/" + std::to_string(id), false, true), "Tournament round",
                 reply);
}

// A limit of 20 adds "?limit=20" to the address that StartTournamentRound posts to.
engine::Routine CoreWebAPI::ClosedTournamentRounds(int limit, ServerReply<TournamentHistory>* reply) {
  return OwnCall(Request("GET", urlTournamentRounds + "?limit=" + std::to_string(limit), false, true),
                 "Tournament history", reply);
}

}  // namespace online
