// The tournament's seed routes: validate, authenticate, read or rotate the seeds, answer with the
// commitments (never an unrevealed seed).
#include "server/TournamentApi.h"

#include "records/TournamentSeedAnswer.h"
#include "server/Replies.h"
#include "server/TournamentSeeds.h"

namespace server {
namespace {

ApiAnswer Error(int status, std::string message) {
  return ApiAnswer{status, engine::json::Write(Reply{false, std::move(message)})};
}
ApiAnswer StoreFailure() { return Error(503, "the game server's database is unavailable; try again later"); }
ApiAnswer NoRandom() { return Error(503, "the server could not make a seed; try again"); }

ApiAnswer SeedAnswer(const TournamentSeeds& seeds) {
  online::TournamentSeedAnswer answer;
  answer.activeCommitment = SeedCommitment(seeds.activeSeed);
  answer.nextCommitment = SeedCommitment(seeds.nextSeed);
  answer.clientSeed = seeds.clientSeed;
  answer.nonce = seeds.nonce;
  answer.revealedSeed = seeds.revealedSeed;
  if (!seeds.revealedSeed.empty()) answer.revealedCommitment = SeedCommitment(seeds.revealedSeed);
  answer.revealedClientSeed = seeds.revealedClientSeed;
  answer.revealedRounds = seeds.revealedRounds;
  return ApiAnswer{200, engine::json::Write(answer)};
}

}  // namespace

std::optional<TournamentSeeds> TournamentApi::SeedsOf(int64_t playerId, ApiAnswer& failure) {
  auto active = NewServerSeed();
  auto next = NewServerSeed();
  auto client = RandomClientSeed();
  if (!active || !next || !client) {
    failure = NoRandom();
    return std::nullopt;
  }
  auto seeds = store_.Seeds(playerId, TournamentSeeds{*active, *next, *client, 0, "", "", 0});
  if (!seeds) failure = StoreFailure();
  return seeds;
}

ApiAnswer TournamentApi::Seed(const ApiRequest& request) {
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  ApiAnswer failure;
  auto seeds = SeedsOf(*caller.playerId, failure);
  return seeds ? SeedAnswer(*seeds) : failure;
}

ApiAnswer TournamentApi::Rotate(const ApiRequest& request) {
  std::string error;
  auto wanted = request.body.empty() ? online::TournamentSeedRequest{}
                                     : engine::json::Read<online::TournamentSeedRequest>(request.body, &error);
  if (!wanted) return Error(400, "the body should be {\"clientSeed\": \"...\"}: " + error);
  if (!wanted->clientSeed.empty() && !ClientSeedOk(wanted->clientSeed))
    return Error(400, "\"clientSeed\" should be 1 to 64 printable characters");
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  ApiAnswer failure;
  if (!SeedsOf(*caller.playerId, failure)) return failure;  // a first rotation still reveals a committed seed
  auto client = wanted->clientSeed.empty() ? RandomClientSeed() : std::optional(wanted->clientSeed);
  auto next = NewServerSeed();
  if (!client || !next) return NoRandom();
  TournamentSeeds after;
  switch (store_.Rotate(*caller.playerId, *client, *next, &after)) {
    case RotateOutcome::Rotated:
      return SeedAnswer(after);
    case RotateOutcome::NoSeeds:
      return Error(404, "the player has no tournament seeds");
    case RotateOutcome::Failed:
      break;
  }
  return StoreFailure();
}

}  // namespace server
