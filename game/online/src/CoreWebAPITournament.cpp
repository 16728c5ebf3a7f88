// The weekly tournament's routes of the game server client: the player's seeds, their rotation
// and the standings. Each carries the device's token and hands back the server's refusal in
// its own words, for the screens to show.
#include "online/CoreWebAPI.h"

#include "ServerAnswer.h"
#include "engine/HttpAwait.h"
#include "online/DeviceCredentials.h"

namespace online {

engine::Routine CoreWebAPI::TournamentSeed(ServerReply<TournamentSeedAnswer>* reply) {
  const std::string token = DeviceCredentials::Token();
  engine::HttpResponse answer = co_await engine::SendHttp(Request("GET", urlTournamentSeed, false, true));
  CheckTokenRefused(answer, token);
  detail::ReadReply(answer, "Tournament seed", *reply);
}

engine::Routine CoreWebAPI::RotateTournamentSeed(std::string clientSeed, ServerReply<TournamentSeedAnswer>* reply) {
  const std::string token = DeviceCredentials::Token();
  auto spec = Request("POST", urlTournamentSeed, true, true);
  spec.body = engine::json::Write(TournamentSeedRequest{std::move(clientSeed)});
  engine::HttpResponse answer = co_await engine::SendHttp(std::move(spec));
  CheckTokenRefused(answer, token);
  detail::ReadReply(answer, "Tournament seed rotation", *reply);
}

engine::Routine CoreWebAPI::TournamentStandings(ServerReply<TournamentRanking>* reply) {
  const std::string token = DeviceCredentials::Token();
  engine::HttpResponse answer = co_await engine::SendHttp(Request("GET", urlTournamentRanking, false, true));
  CheckTokenRefused(answer, token);
  detail::ReadReply(answer, "Tournament standings", *reply);
}

}  // namespace online
