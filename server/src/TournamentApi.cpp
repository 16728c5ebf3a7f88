// The tournament's routes: validate, authenticate, then read or rotate the seeds (answering the
// commitments, never an unrevealed seed), deal, end and show rounds, rank the week.
#include "server/TournamentApi.h"

#include <charconv>

#include "records/TournamentRanking.h"
#include "records/TournamentSeedAnswer.h"
#include "rules/TournamentKey.h"
#include "rules/RoundRules.h"
#include "server/Replies.h"
#include "server/TimeText.h"
#include "server/TournamentPlay.h"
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

ApiAnswer RoundOpen() {
  return Error(409, "a tournament round is still open: finish it first, then change your seed");
}

// The round as the player may see it, with what the store knows of it.
ApiAnswer RoundAnswer(const TournamentRound& round, int64_t stack) {
  std::string error;
  const auto record = rules::ParseRoundRecord(round.record, &error);
  if (!record) return Error(500, "a stored tournament round cannot be read: " + error);
  online::TournamentRoundAnswer answer = RoundView(*record, round.open);
  answer.id = round.id;
  answer.commitment = round.commitment;
  answer.clientSeed = round.clientSeed;
  answer.stack = stack;
  return ApiAnswer{200, engine::json::Write(answer)};
}

// How a round ends with `action`; the refusal's reason goes to `refusal`.
EndRound EndWith(const online::TournamentAction& action, std::string* refusal) {
  return [action, refusal](const TournamentRound& round, int64_t stack, int64_t dealerRun) -> std::optional<RoundEnd> {
    const auto record = rules::ParseRoundRecord(round.record, refusal);
    if (!record) return std::nullopt;
    const auto ended = Ended(*record, action, stack, refusal);
    if (!ended) return std::nullopt;
    return RoundEnd{rules::RoundRecordLine(*ended), ended->win, FurtherDebit(*ended), DealerRunAfter(*ended, dealerRun)};
  };
}

// The action the rules find best for the round: the machine's best hold, the table's best play.
online::TournamentAction BestAction(const rules::RoundRecord& round) {
  const rules::BestChoice best = rules::BestChoiceOf(round);
  online::TournamentAction action;
  action.hold.assign(best.holds.begin(), best.holds.end());
  action.play = best.play;
  return action;
}

std::optional<int64_t> RoundId(const std::string& text) {
  int64_t id = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (failure != std::errc{} || end != text.data() + text.size() || id < 1) return std::nullopt;
  return id;
}

std::vector<online::TournamentRankRow> RankRows(const std::vector<RankedEntry>& entries) {
  std::vector<online::TournamentRankRow> rows;
  for (const RankedEntry& entry : entries) rows.push_back({entry.playerId, entry.name, entry.stack});
  return rows;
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
    case RotateOutcome::RoundOpen:
      return RoundOpen();
    case RotateOutcome::Failed:
      break;
  }
  return StoreFailure();
}

bool TournamentApi::FinishAbandoned() {
  const int64_t now = clock_.NowMicros();
  auto stale = store_.StaleRounds(now - kAbandonedAfterMicros, kStaleRoundsPerRequest);
  if (!stale) return false;
  for (const TournamentRound& round : *stale) {
    std::string refusal;
    const auto record = rules::ParseRoundRecord(round.record, &refusal);
    if (!record) continue;
    // Another server may finish it first: that round is then closed, as wanted.
    store_.FinishRound(round.playerId, round.id, now, EndWith(BestAction(*record), &refusal), nullptr, nullptr);
  }
  return true;
}

ApiAnswer TournamentApi::StartRound(const ApiRequest& request) {
  std::string error;
  auto wanted = engine::json::Read<online::TournamentRoundRequest>(request.body, &error);
  if (!wanted) return Error(400, "the body should be a tournament round's request: " + error);
  auto requested = RequestedRound(*wanted, &error);
  if (!requested) return Error(400, error);
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  if (!FinishAbandoned()) return StoreFailure();
  const int64_t now = clock_.NowMicros();
  const DealRound deal = [&](const DealInputs& inputs) -> std::optional<TournamentRound> {
    const auto serverSeed = rules::SeedFromHex(inputs.seeds.activeSeed);
    if (!serverSeed) return std::nullopt;
    const auto key = rules::TournamentKey(*serverSeed, inputs.seeds.clientSeed, static_cast<uint64_t>(inputs.nonce));
    rules::RoundRecord round = Dealt(*requested, key, inputs.dealerRun);
    round.time = FormatUtc(now);
    TournamentRound stored;
    stored.game = round.game;
    stored.debit = StartDebit(round);
    stored.commitment = SeedCommitment(inputs.seeds.activeSeed);
    stored.clientSeed = inputs.seeds.clientSeed;
    stored.record = rules::RoundRecordLine(round);
    return stored;
  };
  TournamentRound started;
  int64_t stack = 0;
  auto outcome = store_.StartRound(*caller.playerId, WeekStart(now), kEntryStack, now, deal, &started, &stack);
  if (outcome == StartOutcome::NoSeeds) {  // a player's first round makes the seeds, once
    ApiAnswer failure;
    if (!SeedsOf(*caller.playerId, failure)) return failure;
    outcome = store_.StartRound(*caller.playerId, WeekStart(now), kEntryStack, now, deal, &started, &stack);
  }
  switch (outcome) {
    case StartOutcome::Started:
      return RoundAnswer(started, stack);
    case StartOutcome::RoundOpen:
      return RoundOpen();
    case StartOutcome::TooPoor:
      return Error(400, "the stake is above the tournament stack");
    case StartOutcome::NoSeeds:
      return Error(404, "the player has no tournament seeds");
    case StartOutcome::Refused:
      return Error(500, "the player's server seed cannot be read");
    case StartOutcome::Failed:
      break;
  }
  return StoreFailure();
}

ApiAnswer TournamentApi::Act(const ApiRequest& request) {
  const auto id = RoundId(request.pathId);
  if (!id) return Error(404, "no such tournament round");
  std::string error;
  auto action = engine::json::Read<online::TournamentAction>(request.body, &error);
  if (!action) return Error(400, "the body should be {\"hold\": [...]} or {\"play\": 0 | 1 | 3}: " + error);
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  TournamentRound finished;
  int64_t stack = 0;
  std::string refusal;
  switch (store_.FinishRound(*caller.playerId, *id, clock_.NowMicros(), EndWith(*action, &refusal), &finished, &stack)) {
    case FinishOutcome::Finished:
      return RoundAnswer(finished, stack);
    case FinishOutcome::NotFound:
      return Error(404, "no such tournament round");
    case FinishOutcome::Closed:
      return Error(409, "the tournament round is already closed");
    case FinishOutcome::Refused:
      return Error(400, refusal);
    case FinishOutcome::Failed:
      break;
  }
  return StoreFailure();
}

ApiAnswer TournamentApi::OpenRound(const ApiRequest& request) {
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  if (!FinishAbandoned()) return StoreFailure();
  bool failed = false;
  auto open = store_.OpenRound(*caller.playerId, &failed);
  if (failed) return StoreFailure();
  if (!open) return Error(404, "no tournament round is open");
  auto standing = store_.RankOf(*caller.playerId, open->week);
  if (!standing) return StoreFailure();
  return RoundAnswer(*open, standing->second);
}

ApiAnswer TournamentApi::Round(const ApiRequest& request) {
  const auto id = RoundId(request.pathId);
  if (!id) return Error(404, "no such tournament round");
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  bool failed = false;
  auto round = store_.RoundOf(*caller.playerId, *id, &failed);
  if (failed) return StoreFailure();
  if (!round) return Error(404, "no such tournament round");
  auto standing = store_.RankOf(*caller.playerId, round->week);
  if (!standing) return StoreFailure();
  return RoundAnswer(*round, standing->second);
}

ApiAnswer TournamentApi::Ranking(const ApiRequest& request) {
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  if (!FinishAbandoned()) return StoreFailure();
  const int64_t week = WeekStart(clock_.NowMicros());
  const int64_t weekMicros = 7 * kMicrosPerDay;
  auto rows = store_.Standings(week, kStandingRows);
  auto lastWeek = store_.Standings(week - weekMicros, kStandingRows);
  auto own = store_.RankOf(*caller.playerId, week);
  if (!rows || !lastWeek || !own) return StoreFailure();
  online::TournamentRanking answer;
  answer.rows = RankRows(*rows);
  answer.lastWeek = RankRows(*lastWeek);
  answer.rank = own->first;
  answer.stack = own->second;
  answer.weekEnds = FormatUtc(week + weekMicros);
  return ApiAnswer{200, engine::json::Write(answer)};
}

}  // namespace server
