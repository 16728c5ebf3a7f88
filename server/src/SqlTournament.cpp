// The tournament's tables: seeds are created once per player (the first insert wins, so two
// servers agree) and rotated by one update that reveals, promotes and commits together, unless a
// round is open; the revealed seed is kept by its commitment in the same transaction. A round's start and finish each run in one transaction that also marks or
// clears the open round on the seeds' row, so servers on one database never deal a nonce twice.
// On SQLite, which takes one writer at a time, the rounds' transactions of many callers commit
// together (TransactionBatcher), each in a savepoint of its own.
#include "server/SqlTournament.h"

#include "core/Coins.h"
#include "server/SqlRows.h"
#include "server/SqlTransaction.h"
#include "server/TournamentSeeds.h"

namespace server {
namespace {

// Keeps each player's seeds, weekly entries and rounds, and moves a round from open to closed.
// Seeds must exist before StartRound or Rotate can work; StartRound then takes a nonce, debits the
// stack and stores the round, and FinishRound settles it and frees the player for the next one.
// The open_round mark on the seeds' row ties these together: while it is set, neither a second
// start nor a rotation goes through. The three changing methods run their bodies through Write,
// while the reads borrow a connection directly.
constexpr const char* kSeedColumns =
    "active_seed, next_seed, client_seed, nonce, revealed_seed, revealed_client_seed, revealed_rounds";

// Reads by position, so its order must follow kSeedColumns.
TournamentSeeds ToSeeds(const SqlRow& row) {
  return TournamentSeeds{row[0], row[1], row[2], ToInt(row[3]), row[4], row[5], ToInt(row[6])};
}

// ToRound reads these by position. A column added here must also go into kRoundColumnsOfR at the
// same place, and kRoundColumnCount and ToRound must follow.
constexpr const char* kRoundColumns =
    "id, player_id, week, game, debit, commitment, client_seed, nonce, record, state, started_at, finished_at";
// The same of the rounds' table named r in a join.
constexpr const char* kRoundColumnsOfR =
    "r.id, r.player_id, r.week, r.game, r.debit, r.commitment, r.client_seed, r.nonce, r.record, r.state,"
    " r.started_at, r.finished_at";
// Also the index of the first column after a round's own: queries that append columns to the list
// read them from 12 on.
constexpr size_t kRoundColumnCount = 12;

// The text state becomes a flag, where anything but "open" counts as closed. The server seed is
// left empty; RevealedRounds fills it in.
TournamentRound ToRound(const SqlRow& row) {
  return TournamentRound{ToInt(row[0]), ToInt(row[1]), ToInt(row[2]),  row[3],         ToInt(row[4]),
                         row[5],        row[6],        ToInt(row[7]),  row[8],         row[9] == "open",
                         ToInt(row[10]), ToInt(row[11]), ""};
}

// Keeps a failed query (nullopt) apart from one that found nothing (an empty list).
std::optional<std::vector<TournamentRound>> Rounds(const SqlResult& result) {
  if (!LoggedResult(result)) return std::nullopt;
  std::vector<TournamentRound> rounds;
  for (const SqlRow& row : result.rows) rounds.push_back(ToRound(row));
  return rounds;
}

// The rounds r with the server seed each was dealt with, "" while it is not revealed.
constexpr const char* kRevealedRoundsFrom =
    ", COALESCE(v.server_seed, '') FROM tournament_rounds r LEFT JOIN tournament_revealed_seeds v"
    " ON v.player_id = r.player_id AND v.commitment = r.commitment";

// Expects kRevealedRoundsFrom right after kRoundColumnsOfR, which puts the seed at index 12.
// Rounds keeps the order of the rows, so index i means the same round in both lists.
std::optional<std::vector<TournamentRound>> RevealedRounds(const SqlResult& result) {
  auto rounds = Rounds(result);
  if (!rounds) return std::nullopt;
  for (size_t i = 0; i < rounds->size(); ++i) (*rounds)[i].serverSeed = result.rows[i][kRoundColumnCount];
  return rounds;
}

}  // namespace

// If no connection can be borrowed here, the dialect stays unknown and there is no batcher; Write
// then gives each body a transaction of its own.
SqlTournament::SqlTournament(ConnectionPool& pool) : pool_(pool) {
  auto db = pool_.Borrow();
  if (db && db->Dialect() == SqlDialect::Sqlite) batcher_ = std::make_unique<TransactionBatcher>(pool_);
}

SqlTournament::~SqlTournament() = default;

// Runs a body that changes several tables as one unit. The bodies return false to have their
// earlier writes undone, and they count on it: StartRound takes the nonce before it knows whether
// the round can be dealt. The body must use the connection it is given, since one borrowed
// separately would be outside the transaction.
bool SqlTournament::Write(const TransactionBatcher::Body& body) {
  if (batcher_) return batcher_->Run(body);
  auto db = pool_.Borrow();
  return db && InTransaction(*db, [&] { return body(*db); });
}

// Returns the stored seeds, which are the fresh ones only if the player had none. The insert and
// the read are separate on purpose: after a conflict the insert does nothing, and the read then
// finds the seeds that came first.
std::optional<TournamentSeeds> SqlTournament::Seeds(int64_t playerId, const TournamentSeeds& fresh) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  auto inserted = db->Run(
      "INSERT INTO tournament_seeds (player_id, active_seed, next_seed, client_seed, nonce)"
      " SELECT $1, $2, $3, $4, 0 WHERE EXISTS (SELECT 1 FROM players WHERE id = $1)"
      " ON CONFLICT (player_id) DO NOTHING",
      {playerId, fresh.activeSeed, fresh.nextSeed, fresh.clientSeed});
  if (!LoggedResult(inserted)) return std::nullopt;
  auto rows = db->Run(std::string("SELECT ") + kSeedColumns + " FROM tournament_seeds WHERE player_id = $1",
                      {playerId});
  // No row here means the player does not exist, because the insert above is skipped for an
  // unknown id. The caller gets nullopt for that as for a failure.
  if (!LoggedResult(rows) || rows.rows.empty()) return std::nullopt;
  return ToSeeds(rows.rows[0]);
}

RotateOutcome SqlTournament::Rotate(int64_t playerId, const std::string& clientSeed, const std::string& newNextSeed,
                                    TournamentSeeds* after) {
  // The body can report just true or false, so the reason for a refusal is carried out through
  // this variable.
  RotateOutcome outcome = RotateOutcome::Failed;
  TournamentSeeds rotatedSeeds;
  const bool committed = Write([&](SqlConnection& db) {
    // SQL computes the right-hand sides from the old row, so the seeds can shift in one statement.
    // With active A, next B and nonce 5, the row ends with A revealed after 5 rounds, B active,
    // newNextSeed next and nonce 0, and RETURNING gives these new values.
    auto rotated = db.Run(
        std::string("UPDATE tournament_seeds SET revealed_seed = active_seed, revealed_client_seed = client_seed,"
                    " revealed_rounds = nonce, active_seed = next_seed, next_seed = $2, client_seed = $3, nonce = 0"
                    " WHERE player_id = $1 AND open_round = 0 RETURNING ") +
            kSeedColumns,
        {playerId, newNextSeed, clientSeed});
    if (!LoggedResult(rotated)) return false;
    if (rotated.rows.empty()) {
      // The update matched nothing, either because there is no row or because a round is open;
      // this read tells the two apart.
      auto open = db.Run("SELECT open_round FROM tournament_seeds WHERE player_id = $1", {playerId});
      if (!LoggedResult(open)) return false;
      outcome = open.rows.empty() ? RotateOutcome::NoSeeds : RotateOutcome::RoundOpen;
      return false;
    }
    rotatedSeeds = ToSeeds(rotated.rows[0]);
    // Rounds store the commitment, not the server seed. This row is what later lets RevealedRounds
    // find the seed for rounds dealt before the rotation, even after further rotations overwrite
    // revealed_seed.
    auto kept = db.Run(
        "INSERT INTO tournament_revealed_seeds (player_id, commitment, server_seed, client_seed)"
        " VALUES ($1, $2, $3, $4)",
        {playerId, SeedCommitment(rotatedSeeds.revealedSeed), rotatedSeeds.revealedSeed,
         rotatedSeeds.revealedClientSeed});
    if (!LoggedResult(kept)) return false;
    outcome = RotateOutcome::Rotated;
    return true;
  });
  // The body sets Rotated before the commit, so Rotated without a commit means the commit itself
  // failed.
  if (!committed) return outcome == RotateOutcome::Rotated ? RotateOutcome::Failed : outcome;
  if (after) *after = std::move(rotatedSeeds);
  return RotateOutcome::Rotated;
}

// Takes the nonce, debits the stake, lets deal build the round and stores it, in that order and in
// one transaction. A failure at a later step undoes the earlier ones, so a round that was not
// started costs neither a nonce nor any stack.
StartOutcome SqlTournament::StartRound(int64_t playerId, int64_t week, int64_t entryStack, int64_t debit,
                                       int64_t nowMicros, const DealRound& deal, TournamentRound* started,
                                       int64_t* stack) {
  StartOutcome outcome = StartOutcome::Failed;
  const bool committed = Write([&](SqlConnection& db) {
    // The seeds' row is the round's lock: taking the nonce marks the round open.
    auto taken = db.Run(
        "UPDATE tournament_seeds SET nonce = nonce + 1, open_round = 1 WHERE player_id = $1 AND open_round = 0"
        " RETURNING active_seed, client_seed, nonce - 1",
        {playerId});
    if (!LoggedResult(taken)) return false;
    // RETURNING sees the raised nonce, so the statement subtracts 1 to get the one to deal with: a
    // stored 4 becomes 5 and the round uses 4. An empty result means no seeds or a round already
    // open, which the next read sorts out.
    if (taken.rows.empty()) {
      auto seeds = db.Run("SELECT 1 FROM tournament_seeds WHERE player_id = $1", {playerId});
      if (!LoggedResult(seeds)) return false;
      outcome = seeds.rows.empty() ? StartOutcome::NoSeeds : StartOutcome::RoundOpen;
      return false;
    }
    // Enters the week with the entry stack less the stake, or debits the entry: one row written,
    // none when the stake is above the stack.
    auto debited = db.Run(
        "INSERT INTO tournament_entries (week, player_id, stack, entered_at)"
        " SELECT $1, $2, CAST($3 AS BIGINT) - CAST($4 AS BIGINT), $5 WHERE CAST($3 AS BIGINT) >= CAST($4 AS BIGINT)"
        " ON CONFLICT (week, player_id) DO UPDATE SET stack = tournament_entries.stack - $4"
        " WHERE tournament_entries.stack >= $4 RETURNING stack, dealer_run",
        {week, playerId, entryStack, debit, nowMicros});
    if (!LoggedResult(debited)) return false;
    if (debited.rows.empty()) {
      // The nonce taken above is given back with the transaction.
      outcome = StartOutcome::TooPoor;
      return false;
    }
    const SqlRow& seeds = taken.rows[0];
    const DealInputs inputs{seeds[0], seeds[1], ToInt(seeds[2]), ToInt(debited.rows[0][1])};
    // The callback runs inside the open transaction, after the debit. When it returns nothing, the
    // debit is undone too.
    auto round = deal(inputs);
    if (!round) {
      outcome = StartOutcome::Refused;
      return false;
    }
    auto stored = db.Run(
        "INSERT INTO tournament_rounds (player_id, week, game, debit, commitment, client_seed, nonce, record, state,"
        " started_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, 'open', $9) RETURNING id",
        {playerId, week, round->game, debit, round->commitment, round->clientSeed, inputs.nonce, round->record,
         nowMicros});
    if (!LoggedResult(stored) || stored.rows.empty()) return false;
    // The rest of the round is filled in from the values just stored, not from what deal may have
    // set, so the caller's copy agrees with the row.
    round->id = ToInt(stored.rows[0][0]);
    round->playerId = playerId;
    round->week = week;
    round->debit = debit;
    round->nonce = inputs.nonce;
    round->open = true;
    round->startedAt = nowMicros;
    round->finishedAt = 0;
    // These are written before the commit, so the caller may use them only when Started is
    // returned.
    if (started) *started = std::move(*round);
    if (stack) *stack = ToInt(debited.rows[0][0]);
    outcome = StartOutcome::Started;
    return true;
  });
  // As in Rotate, Started without a commit is reported as Failed.
  return committed ? StartOutcome::Started : outcome == StartOutcome::Started ? StartOutcome::Failed : outcome;
}

// Reads the round and its entry, lets end work out the result, then closes the round, updates the
// stack and clears the open mark in one transaction. The end callback only decides the amounts and
// the record; the checks on them and the writes are done here.
FinishOutcome SqlTournament::FinishRound(int64_t playerId, int64_t roundId, int64_t nowMicros, const EndRound& end,
                                         TournamentRound* finished, int64_t* stack) {
  FinishOutcome outcome = FinishOutcome::Failed;
  const bool committed = Write([&](SqlConnection& db) {
    // The round with its week's entry, in one read.
    auto found = db.Run(std::string("SELECT ") + kRoundColumnsOfR +
                             ", e.stack, e.dealer_run FROM tournament_rounds r LEFT JOIN tournament_entries e"
                             " ON e.week = r.week AND e.player_id = r.player_id WHERE r.id = $1",
                         {roundId});
    if (!LoggedResult(found)) return false;
    // Another player's round is answered like a missing one, so ids can't be probed for whose they
    // are.
    if (found.rows.empty() || ToInt(found.rows[0][1]) != playerId) {
      outcome = FinishOutcome::NotFound;
      return false;
    }
    const SqlRow& row = found.rows[0];
    TournamentRound round = ToRound(row);
    if (!round.open) {
      outcome = FinishOutcome::Closed;
      return false;
    }
    // The outcome stays Failed here, as there is no stack to settle against.
    if (row[kRoundColumnCount].empty()) return false;  // a round without its entry
    const int64_t before = ToInt(row[kRoundColumnCount]);
    auto ended = end(round, before, ToInt(row[kRoundColumnCount + 1]));
    // A further debit must lie between 0 and the current stack, and a credit can't be negative.
    // With a stack of 900, a further debit of 900 passes and 901 is refused.
    if (!ended || ended->furtherDebit < 0 || ended->furtherDebit > before || ended->credit < 0) {
      outcome = FinishOutcome::Refused;
      return false;
    }
    // Only the open round closes: a second server finishing it at the same time finds it closed.
    auto closed = db.Run(
        "UPDATE tournament_rounds SET state = 'closed', record = $2, debit = debit + $3, finished_at = $4"
        " WHERE id = $1 AND state = 'open' RETURNING id",
        {roundId, ended->record, ended->furtherDebit, nowMicros});
    if (!LoggedResult(closed)) return false;
    if (closed.rows.empty()) {
      outcome = FinishOutcome::Closed;
      return false;
    }
    // The debit comes off before the credit goes on, so winnings can't pay for the stake that
    // earned them. With 900 before and a further debit of 100, the credit is added to 800.
    const int64_t after = core::coins::Add(before - ended->furtherDebit, ended->credit);
    auto credited = db.Run(
        "UPDATE tournament_entries SET stack = $3, dealer_run = $4 WHERE week = $1 AND player_id = $2",
        {round.week, playerId, after, ended->dealerRun});
    // Without this the player's next StartRound and Rotate would both answer RoundOpen. It shares
    // the transaction with the closing, so the mark and the round's state change together.
    auto released = db.Run("UPDATE tournament_seeds SET open_round = 0 WHERE player_id = $1", {playerId});
    if (!LoggedResult(credited) || !LoggedResult(released)) return false;
    round.open = false;
    round.record = std::move(ended->record);
    // Follows the update above, which adds the further debit to the stake already stored.
    round.debit += ended->furtherDebit;
    round.finishedAt = nowMicros;
    if (finished) *finished = std::move(round);
    if (stack) *stack = after;
    outcome = FinishOutcome::Finished;
    return true;
  });
  // Finished without a commit becomes Failed; finished and stack hold valid values only when
  // Finished is returned.
  return committed ? FinishOutcome::Finished : outcome == FinishOutcome::Finished ? FinishOutcome::Failed : outcome;
}

// The failed flag must not be null. It starts as true and is cleared once the query has succeeded,
// so nullopt with false means that no round is open.
std::optional<TournamentRound> SqlTournament::OpenRound(int64_t playerId, bool* failed) {
  *failed = true;
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  auto rounds = Rounds(db->Run(std::string("SELECT ") + kRoundColumns +
                                   " FROM tournament_rounds WHERE player_id = $1 AND state = 'open' ORDER BY id LIMIT 1",
                               {playerId}));
  if (!rounds) return std::nullopt;
  *failed = false;
  if (rounds->empty()) return std::nullopt;
  return rounds->front();
}

// Reports through failed like OpenRound. The player is part of the condition, so a round of
// someone else comes back as none.
std::optional<TournamentRound> SqlTournament::RoundOf(int64_t playerId, int64_t roundId, bool* failed) {
  *failed = true;
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  auto rounds = RevealedRounds(db->Run(std::string("SELECT ") + kRoundColumnsOfR + kRevealedRoundsFrom +
                                           " WHERE r.id = $1 AND r.player_id = $2",
                                       {roundId, playerId}));
  if (!rounds) return std::nullopt;
  *failed = false;
  if (rounds->empty()) return std::nullopt;
  return rounds->front();
}

// Newest first. A round whose seed has not been rotated out yet is listed with an empty
// serverSeed.
std::optional<std::vector<TournamentRound>> SqlTournament::ClosedRounds(int64_t playerId, int limit) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  return RevealedRounds(db->Run(std::string("SELECT ") + kRoundColumnsOfR + kRevealedRoundsFrom +
                                    " WHERE r.player_id = $1 AND r.state = 'closed' ORDER BY r.id DESC LIMIT $2",
                                {playerId, static_cast<int64_t>(limit)}));
}

// Gives open rounds of different players, longest open first, so a small limit still reaches the
// oldest ones. A round started exactly at startedBefore is not included.
std::optional<std::vector<TournamentRound>> SqlTournament::StaleRounds(int64_t startedBefore, int limit) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  return Rounds(db->Run(std::string("SELECT ") + kRoundColumns +
                            " FROM tournament_rounds WHERE state = 'open' AND started_at < $1"
                            " ORDER BY started_at, id LIMIT $2",
                        {startedBefore, static_cast<int64_t>(limit)}));
}

std::optional<std::vector<RankedEntry>> SqlTournament::Entries(int64_t week) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  // The entries alone: the players' rows are large and scattered, and only the top rows' names
  // are shown (Names).
  auto rows = db->Run("SELECT player_id, stack, entered_at FROM tournament_entries WHERE week = $1", {week});
  if (!LoggedResult(rows)) return std::nullopt;
  std::vector<RankedEntry> entries;
  entries.reserve(rows.rows.size());
  // The name stays empty until Names supplies it. The rows come in no set order, so ranking them
  // is up to the caller.
  for (const SqlRow& row : rows.rows) entries.push_back(RankedEntry{ToInt(row[0]), "", ToInt(row[1]), ToInt(row[2])});
  return entries;
}

// Returns pairs with their id because unknown players are left out and the order is not that of
// playerIds. An empty list returns early, since IN () is not valid in PostgreSQL.
std::optional<std::vector<std::pair<int64_t, std::string>>> SqlTournament::Names(const std::vector<int64_t>& playerIds) {
  std::vector<std::pair<int64_t, std::string>> names;
  if (playerIds.empty()) return names;
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  std::string sql = "SELECT id, username FROM players WHERE id IN (";
  std::vector<SqlParam> ids;
  for (int64_t id : playerIds) {
    ids.emplace_back(id);
    // Builds one placeholder per id, so three ids give "$1, $2, $3"; the ids themselves go in as
    // parameters.
    sql += (ids.size() > 1 ? ", $" : "$") + std::to_string(ids.size());
  }
  auto rows = db->Run(sql + ")", ids);
  if (!LoggedResult(rows)) return std::nullopt;
  for (const SqlRow& row : rows.rows) names.emplace_back(ToInt(row[0]), row[1]);
  return names;
}

std::optional<int64_t> SqlTournament::Stack(int64_t playerId, int64_t week) {
  auto db = pool_.Borrow();
  if (!db) return std::nullopt;
  auto own = db->Run("SELECT stack FROM tournament_entries WHERE week = $1 AND player_id = $2", {week, playerId});
  if (!LoggedResult(own)) return std::nullopt;
  // Not having entered reads as 0, the same as a stack that is used up; nullopt means the read
  // failed.
  return own.rows.empty() ? 0 : ToInt(own.rows[0][0]);
}

}  // namespace server
