// The tournament's routes: validate, authenticate, then read or rotate the seeds (answering the
// commitments, never an unrevealed seed), deal, end and show rounds, rank the week.
#include "server/TournamentApi.h"

#include <charconv>

#include "core/Coins.h"
#include "records/TournamentHistory.h"
#include "records/TournamentRanking.h"
#include "records/TournamentSeedAnswer.h"
#include "rules/TournamentKey.h"
#include "rules/RoundRules.h"
#include "engine/Log.h"
#include "server/Replies.h"
#include "server/RequestBody.h"
#include "server/TimeText.h"
#include "server/TournamentPlay.h"
#include "server/TournamentSeeds.h"

namespace server {
namespace {

// Refusals share one JSON shape, a Reply whose first field is false, so only the status and the
// message tell them apart.
ApiAnswer Error(int status, std::string message) {
  return ApiAnswer{status, engine::json::Write(Reply{false, std::move(message)})};
}
// Given when a store call or a standings read fails; 503 keeps this apart from the 400s and 404s
// that blame the request.
ApiAnswer StoreFailure() { return Error(503, "the game server's database is unavailable; try again later"); }
ApiAnswer NoRandom() { return Error(503, "the server could not make a seed; try again"); }

// The active and next seeds leave only as commitments; a seed goes out in clear only after a
// rotation has retired it into revealedSeed.
ApiAnswer SeedAnswer(const TournamentSeeds& seeds) {
  online::TournamentSeedAnswer answer;
  answer.activeCommitment = SeedCommitment(seeds.activeSeed);
  answer.nextCommitment = SeedCommitment(seeds.nextSeed);
  answer.clientSeed = seeds.clientSeed;
  answer.nonce = seeds.nonce;
  answer.revealedSeed = seeds.revealedSeed;
  // Before the first rotation there is no revealed seed, so its commitment stays unset instead of
  // being computed from nothing.
  if (!seeds.revealedSeed.empty()) answer.revealedCommitment = SeedCommitment(seeds.revealedSeed);
  answer.revealedClientSeed = seeds.revealedClientSeed;
  answer.revealedRounds = seeds.revealedRounds;
  return ApiAnswer{200, engine::json::Write(answer)};
}

// A round is open: neither another deal nor a seed change can come before its end.
ApiAnswer RoundOpen(const char* then) { return Error(409, std::string("a tournament round is still open: ") + then); }

// The round as the player may see it from its record, with what the store knows of it.
online::TournamentRoundAnswer RoundViewOf(const TournamentRound& round, const rules::RoundRecord& record,
                                          int64_t stack) {
  // RoundView decides from `open` which parts of the record are shown; the fields set below come
  // from the store's row.
  online::TournamentRoundAnswer answer = RoundView(record, round.open);
  answer.id = round.id;
  answer.commitment = round.commitment;
  answer.clientSeed = round.clientSeed;
  answer.serverSeed = round.serverSeed;
  answer.stack = stack;
  // The finish time means something only once the round is closed.
  if (!round.open) answer.closedAt = FormatUtc(round.finishedAt);
  return answer;
}

// Used when the caller already holds the parsed record, as after a deal or an action, so the
// stored line is not parsed again.
ApiAnswer RoundAnswer(const TournamentRound& round, const rules::RoundRecord& record, int64_t stack) {
  return ApiAnswer{200, engine::json::Write(RoundViewOf(round, record, stack))};
}

// The same of a round read from the store.
ApiAnswer RoundAnswer(const TournamentRound& round, int64_t stack) {
  std::string error;
  const auto record = rules::ParseRoundRecord(round.record, &error);
  // The record was written by the server, so one that cannot be parsed is a 500 and not the
  // caller's mistake.
  if (!record) return Error(500, "a stored tournament round cannot be read: " + error);
  return RoundAnswer(round, *record, stack);
}

// How a round ends with `action`; the refusal's reason goes to `refusal`, and the ended record
// to `endedRecord` when it is wanted.
EndRound EndWith(const online::TournamentAction& action, std::string* refusal,
                 rules::RoundRecord* endedRecord = nullptr) {
  // The store calls this with the round, the stack and the dealer's run; nullopt refuses the
  // ending. The action is copied, but `refusal` and `endedRecord` are kept as pointers and must
  // outlive the FinishRound call.
  return [action, refusal, endedRecord](const TournamentRound& round, int64_t stack,
                                        int64_t dealerRun) -> std::optional<RoundEnd> {
    const auto record = rules::ParseRoundRecord(round.record, refusal);
    if (!record) return std::nullopt;
    auto ended = Ended(*record, action, stack, refusal);
    if (!ended) return std::nullopt;
    // Built from *ended before the move below empties it; swapping the two would store a hollow
    // record.
    RoundEnd end{rules::RoundRecordLine(*ended), ended->win, FurtherDebit(*ended), DealerRunAfter(*ended, dealerRun)};
    if (endedRecord) *endedRecord = std::move(*ended);
    return end;
  };
}

// The action the rules find best for the round: the machine's best hold, the table's best play.
online::TournamentAction BestAction(const rules::RoundRecord& round) {
  // Both fields are filled whatever the game: Ended reads only `play` for a table and only `hold`
  // for a machine.
  const rules::BestChoice best = rules::BestChoiceOf(round);
  online::TournamentAction action;
  action.hold.assign(best.holds.begin(), best.holds.end());
  action.play = best.play;
  return action;
}

std::optional<int64_t> RoundId(const std::string& text) {
  int64_t id = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be a positive number: "12x" stops before the end, "0" and "-3" fall below
  // 1, and a number too large for 64 bits sets `failure`.
  if (failure != std::errc{} || end != text.data() + text.size() || id < 1) return std::nullopt;
  return id;
}

// Keeps the order of the entries, largest stack first, and leaves out their entry times.
std::vector<online::TournamentRankRow> RankRows(const std::vector<RankedEntry>& entries) {
  std::vector<online::TournamentRankRow> rows;
  for (const RankedEntry& entry : entries) rows.push_back({entry.playerId, entry.name, entry.stack});
  return rows;
}

}  // namespace

// Fetches the player's seeds, offering the store a fresh set for a player without any. `failure`
// is set whenever nullopt comes back. The fresh set is made first, so a failing random source
// refuses even players who have seeds.
std::optional<TournamentSeeds> TournamentApi::SeedsOf(int64_t playerId, ApiAnswer& failure) {
  auto active = NewServerSeed();
  auto next = NewServerSeed();
  auto client = RandomClientSeed();
  if (!active || !next || !client) {
    failure = NoRandom();
    return std::nullopt;
  }
  // The offered set starts at nonce 0 with no revealed seed, client seed or rounds.
  auto seeds = store_.Seeds(playerId, TournamentSeeds{*active, *next, *client, 0, "", "", 0});
  if (!seeds) failure = StoreFailure();
  return seeds;
}

// Reading the seeds can also create them, since SeedsOf offers the store a first set.
ApiAnswer TournamentApi::Seed(const ApiRequest& request) {
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  ApiAnswer failure;
  auto seeds = SeedsOf(*caller.playerId, failure);
  return seeds ? SeedAnswer(*seeds) : failure;
}

ApiAnswer TournamentApi::Rotate(const ApiRequest& request) {
  std::string error;
  // An empty body is allowed and means the same as an empty clientSeed: the server picks one.
  auto wanted = request.body.empty() ? online::TournamentSeedRequest{}
                                     : engine::json::Read<online::TournamentSeedRequest>(request.body, &error);
  if (!wanted) return Error(400, "the body should be {\"clientSeed\": \"...\"}: " + error);
  if (!wanted->clientSeed.empty() && !ClientSeedOk(wanted->clientSeed))
    return Error(400, "\"clientSeed\" should be 1 to 64 printable characters");
  // The body is checked before the caller, so a malformed one gets its 400 without any
  // authentication.
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  ApiAnswer failure;
  if (!SeedsOf(*caller.playerId, failure)) return failure;  // a first rotation still reveals a committed seed
  // An own client seed has passed ClientSeedOk above; only a random one can be missing here.
  auto client = wanted->clientSeed.empty() ? RandomClientSeed() : std::optional(wanted->clientSeed);
  auto next = NewServerSeed();
  if (!client || !next) return NoRandom();
  // Filled by the store and read only when the outcome is Rotated.
  TournamentSeeds after;
  switch (store_.Rotate(*caller.playerId, *client, *next, &after)) {
    case RotateOutcome::Rotated:
      return SeedAnswer(after);
    case RotateOutcome::NoSeeds:
      return Error(404, "the player has no tournament seeds");
    case RotateOutcome::RoundOpen:
      return RoundOpen("finish it first, then change your seed");
    case RotateOutcome::Failed:
      // Leaves the switch for the shared StoreFailure below.
      break;
  }
  return StoreFailure();
}

bool TournamentApi::Abandoned(const TournamentRound& round, int64_t now) {
  // A closed round never counts, and one exactly kAbandonedAfterMicros old does not count yet.
  return round.open && round.startedAt < now - kAbandonedAfterMicros;
}

// Ends a round for an absent player with the rules' best choice. Nothing is returned: a record
// that cannot be parsed or an ending that is refused leaves the round as it was, and StartRound
// learns the result by trying to deal again.
void TournamentApi::FinishWithBest(const TournamentRound& round, int64_t now) {
  std::string refusal;
  const auto record = rules::ParseRoundRecord(round.record, &refusal);
  if (!record) return;
  // Another server may finish it first: that round is then closed, as wanted.
  int64_t stack = 0;
  // The standings hear of the stack only after Finished, so a refused or failed ending never
  // reaches them. The finished round is not asked for, as its week and player are already in hand.
  if (store_.FinishRound(round.playerId, round.id, now, EndWith(BestAction(*record), &refusal), nullptr, &stack) ==
      FinishOutcome::Finished)
    standings_.Changed(round.week, round.playerId, stack, now);
}

bool TournamentApi::FinishAbandoned() {
  const int64_t now = clock_.NowMicros();
  // Others' rounds wait for the next sweep a second at most; a player's own is finished as soon
  // as they come back (StartRound, OpenRound), so nobody waits on a sweep.
  const int64_t last = lastSweep_.load();
  // A last sweep later than `now` means the clock was set back; the sweep then runs instead of
  // waiting for the clock to catch up.
  if (last <= now && now - last < kSweepEveryMicros) return true;
  // Set before the store is read, so requests arriving during the sweep skip it, and after a
  // failed read the next try also waits out the interval.
  lastSweep_.store(now);
  // The cap bounds the work put on one request; rounds beyond it are left to later sweeps.
  auto stale = store_.StaleRounds(now - kAbandonedAfterMicros, kStaleRoundsPerRequest);
  if (!stale) return false;
  for (const TournamentRound& round : *stale) FinishWithBest(round, now);
  return true;
}

// Checks the request, closes abandoned rounds, then has the store deal through a callback. A first
// refusal for missing seeds or an open round may be cured here and the deal tried again, before
// the final outcome is answered.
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
  // Filled by `deal` while the store runs it, so the answer can use the record without parsing it
  // back. Each call overwrites it.
  rules::RoundRecord dealt;
  const DealRound deal = [&](const DealInputs& inputs) -> std::optional<TournamentRound> {
    const auto serverSeed = rules::SeedFromHex(inputs.activeSeed);
    if (!serverSeed) return std::nullopt;
    // The cards follow from the server seed, the client seed and the nonce alone, so a revealed
    // seed lets the player deal the round again and compare.
    const auto key = rules::TournamentKey(*serverSeed, inputs.clientSeed, static_cast<uint64_t>(inputs.nonce));
    dealt = Dealt(*requested, key, inputs.dealerRun);
    dealt.time = FormatUtc(now);
    TournamentRound stored;
    stored.game = dealt.game;
    stored.commitment = SeedCommitment(inputs.activeSeed);
    stored.clientSeed = inputs.clientSeed;
    // Written last, so that the stored line carries the time set above.
    stored.record = rules::RoundRecordLine(dealt);
    return stored;
  };
  // Only the stakes due at the deal; a table's Play bet is taken when the round ends.
  const int64_t debit = StartDebit(*requested);
  TournamentRound started;
  int64_t stack = 0;
  // Runs at most three times: at first, after the seeds are made, and after an abandoned round is
  // ended. `now` stays the same, so each try falls in the same week.
  auto start = [&] {
    return store_.StartRound(*caller.playerId, WeekStart(now), kEntryStack, debit, now, deal, &started, &stack);
  };
  auto outcome = start();
  if (outcome == StartOutcome::NoSeeds) {  // a player's first round makes the seeds, once
    ApiAnswer failure;
    if (!SeedsOf(*caller.playerId, failure)) return failure;
    outcome = start();
  }
  if (outcome == StartOutcome::RoundOpen) {  // the open round may be one left a day ago
    bool failed = false;
    auto open = store_.OpenRound(*caller.playerId, &failed);
    if (failed) return StoreFailure();
    // A round still within its time is left alone and the outcome stays RoundOpen, answered below
    // with 409.
    if (open && Abandoned(*open, now)) {
      FinishWithBest(*open, now);
      outcome = start();
    }
  }
  switch (outcome) {
    case StartOutcome::Started:
      standings_.Changed(started.week, started.playerId, stack, now);  // `now` is a new entry's time
      return RoundAnswer(started, dealt, stack);
    case StartOutcome::RoundOpen:
      return RoundOpen("finish it before dealing another");
    case StartOutcome::TooPoor:
      return Error(400, "the stake is above the tournament stack");
    case StartOutcome::NoSeeds:
      return Error(404, "the player has no tournament seeds");
    // Comes from `deal` giving nullopt, which it does only when the active seed's hex cannot be
    // read.
    case StartOutcome::Refused:
      return Error(500, "the player's server seed cannot be read");
    case StartOutcome::Failed:
      break;
  }
  return StoreFailure();
}

// Ends the player's round with their own action. EndWith checks the action inside the store's
// call, against the round and stack the store passes it, and not against an earlier read.
ApiAnswer TournamentApi::Act(const ApiRequest& request) {
  const auto id = RoundId(request.pathId);
  if (!id) return Error(404, "no such tournament round");
  std::string error;
  auto action = engine::json::Read<online::TournamentAction>(request.body, &error);
  if (!action) return Error(400, "the body should be {\"hold\": [...]} or {\"play\": 0 | 1 | 3}: " + error);
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  TournamentRound finished;
  // EndWith leaves the ended record here, sparing a second parse for the answer.
  rules::RoundRecord ended;
  int64_t stack = 0;
  std::string refusal;
  const int64_t now = clock_.NowMicros();
  switch (store_.FinishRound(*caller.playerId, *id, now, EndWith(*action, &refusal, &ended), &finished, &stack)) {
    case FinishOutcome::Finished:
      standings_.Changed(finished.week, finished.playerId, stack, now);
      return RoundAnswer(finished, ended, stack);
    // The player's id goes to the store along with the round's, and the answer is the same 404 as
    // for an id that is no number.
    case FinishOutcome::NotFound:
      return Error(404, "no such tournament round");
    case FinishOutcome::Closed:
      return Error(409, "the tournament round is already closed");
    case FinishOutcome::Refused:
      // `refusal` was written by Ended or the record's parser and tells the player what was wrong.
      return Error(400, refusal);
    case FinishOutcome::Failed:
      break;
  }
  return StoreFailure();
}

ApiAnswer TournamentApi::OpenRound(const ApiRequest& request) {
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  const int64_t now = clock_.NowMicros();
  bool failed = false;
  auto open = store_.OpenRound(*caller.playerId, &failed);
  if (failed) return StoreFailure();
  if (open && Abandoned(*open, now)) {
    FinishWithBest(*open, now);
    // The abandoned round has just been played out for the player, so it is no longer offered for
    // an action.
    open.reset();
  }
  if (!open) return Error(404, "no tournament round is open");
  // The stack belongs to the round's own week, which may be last week's for a round dealt just
  // before the turn.
  auto stack = store_.Stack(*caller.playerId, open->week);
  if (!stack) return StoreFailure();
  return RoundAnswer(*open, *stack);
}

ApiAnswer TournamentApi::History(const ApiRequest& request) {
  // With no limit given the answer holds up to kHistoryRows, which is also the largest limit
  // accepted.
  const auto limit = request.limit.empty() ? std::optional<int64_t>(kHistoryRows) : ParseId(request.limit, 1, kHistoryRows);
  if (!limit) return Error(400, "\"limit\" should be a number of rounds, 1 to " + std::to_string(kHistoryRows));
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  auto rounds = store_.ClosedRounds(*caller.playerId, static_cast<int>(*limit));
  if (!rounds) return StoreFailure();
  online::TournamentHistory answer;
  for (const TournamentRound& round : *rounds) {
    std::string error;
    const auto record = rules::ParseRoundRecord(round.record, &error);
    if (!record) {  // the others are still worth showing
      engine::Log::Error("tournament round " + std::to_string(round.id) + " cannot be read: " + error);
      continue;
    }
    // The stack after the round: before its stakes, less all it took, plus what it paid.
    const int64_t after = core::coins::Add(record->balanceBefore - round.debit, record->win);
    // With 1000 before the round, 30 taken in all and 50 paid, the row shows 1020. Round answers
    // the week's stack as the store has it now instead.
    answer.rounds.push_back(RoundViewOf(round, *record, after));
  }
  return ApiAnswer{200, engine::json::Write(answer)};
}

// Serves open and closed rounds alike; for an open one RoundView leaves out the dealer's cards and
// the result.
ApiAnswer TournamentApi::Round(const ApiRequest& request) {
  const auto id = RoundId(request.pathId);
  if (!id) return Error(404, "no such tournament round");
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  bool failed = false;
  auto round = store_.RoundOf(*caller.playerId, *id, &failed);
  if (failed) return StoreFailure();
  if (!round) return Error(404, "no such tournament round");
  auto stack = store_.Stack(*caller.playerId, round->week);
  if (!stack) return StoreFailure();
  return RoundAnswer(*round, *stack);
}

ApiAnswer TournamentApi::Ranking(const ApiRequest& request) {
  auto caller = api_.Authenticate(request);
  if (!caller.playerId) return caller.refusal;
  // Abandoned rounds are ended first, so that their results count in the ranking read below.
  if (!FinishAbandoned()) return StoreFailure();
  const int64_t week = WeekStart(clock_.NowMicros());
  const int64_t weekMicros = 7 * kMicrosPerDay;
  // The standings keep two weeks in memory, and these are the two; regularly asking for a third
  // would push one out and force reloads.
  auto standing = standings_.Standing(week, kStandingRows, *caller.playerId);
  auto lastWeek = standings_.Standing(week - weekMicros, kStandingRows, *caller.playerId);
  if (!standing || !lastWeek) return StoreFailure();
  online::TournamentRanking answer;
  answer.rows = RankRows(standing->top);
  answer.lastWeek = RankRows(lastWeek->top);
  // Rank and stack are this week's; of last week only the top rows are answered.
  answer.rank = standing->rank;
  answer.stack = standing->stack;
  // The end of the week is the start of the next one.
  answer.weekEnds = FormatUtc(week + weekMicros);
  return ApiAnswer{200, engine::json::Write(answer)};
}

}  // namespace server
