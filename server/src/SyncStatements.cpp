// The sync statements of SQLite and PostgreSQL, and PostgreSQL's array parameters.
#include "server/SyncStatements.h"

#include <unordered_map>

#include "server/ArrayLiteral.h"
#include "server/BalanceBound.h"
#include "server/SqlTransaction.h"

namespace server {
namespace {

// Why a sync that moved no sequence was not stored: no such player, another account linked
// since the public row was made, or a sequence already as high.
SyncOutcome WhyNotStored(SqlConnection& db, const SyncWrite& sync) {
  auto player = db.Run("SELECT COALESCE(account, '') FROM players WHERE id = $1", {sync.playerId});
  if (!LoggedResult(player)) return SyncOutcome::Failed;
  if (player.rows.empty()) return SyncOutcome::NoPlayer;
  return player.rows[0][0] == sync.account ? SyncOutcome::Stale : SyncOutcome::AccountChanged;
}

// The balance flag's columns, set from the player's row as it was and the sync's balance, rounds
// and time (SQL expressions): a sync whose balance grew by more than GrowthBound allows for the
// rounds played since the last one marks the player, and the mark stays until a later one.
std::string FlagColumns(const std::string& balance, const std::string& rounds, const std::string& now) {
  std::string since =
      "(CASE WHEN " + rounds + " > players.round_count THEN " + rounds + " - players.round_count ELSE 0 END)";
  // The bound's product is only formed below UnboundedRounds, so it never leaves 64 bits.
  std::string marked = "(CASE WHEN " + since + " >= " + std::to_string(UnboundedRounds()) + " THEN 0 WHEN " + balance +
                       " - players.balance > (" + since + " + 1) * " + std::to_string(LargestRoundPay()) +
                       " THEN 1 ELSE 0 END) = 1";
  auto kept = [&](const char* column, const std::string& value) {
    return std::string(column) + " = CASE WHEN " + marked + " THEN " + value + " ELSE players." + column + " END";
  };
  return kept("flag_at", now) + ", " + kept("flag_growth", balance + " - players.balance") + ", " +
         kept("flag_rounds", since) + ", round_count = " + rounds;
}

// The device's sequence moves first, only for the player with the expected account and only
// upwards; the profile is written only when it moved. Nothing is written otherwise.
SyncOutcome WriteSqliteSync(SqlConnection& db, const SyncWrite& sync) {
  auto sequence = db.Run(
      "INSERT INTO sync_devices (player_id, device, seq) SELECT $1, $2, $3"
      " WHERE EXISTS (SELECT 1 FROM players WHERE id = $1 AND COALESCE(account, '') = $4)"
      " ON CONFLICT (player_id, device) DO UPDATE SET seq = excluded.seq WHERE sync_devices.seq < excluded.seq"
      " RETURNING seq",
      {sync.playerId, sync.device, sync.sequence, sync.account});
  if (!LoggedResult(sequence)) return SyncOutcome::Failed;
  if (sequence.rows.empty()) return WhyNotStored(db, sync);
  // Every SET expression reads the row as it was before this sync.
  static const std::string update = "UPDATE players SET " + FlagColumns("$2", "$8", "$3") +
                                    ", username = $1, balance = $2, last_sync_at = $3, sync_week = $4, session = $5,"
                                    " public_row = $6 WHERE id = $7";
  auto updated = db.Run(update, {sync.username, sync.balance, sync.nowMicros, sync.week, sync.session, sync.publicRow,
                                 sync.playerId, sync.rounds});
  return LoggedResult(updated) ? SyncOutcome::Stored : SyncOutcome::Failed;
}

// One round in one statement. The players' rows are locked first, in order of id (the batcher
// sorts its batches, so batches committing at once never deadlock), so that syncs of one player
// are applied one by one and an account linked meanwhile is seen; a device's sequence moves only
// together with the profile. The answer holds, per sync in the order given: whether the player
// exists, whether its account is the expected one, and whether the sync was stored.
const std::string& PostgresRound() {
  static const std::string statement =
      "WITH input AS (SELECT * FROM unnest($1::bigint[], $2::text[], $3::text[], $4::bigint[], $5::text[],"
      " $6::bigint[], $7::text[], $8::text[], $9::bigint[], $10::bigint[], $11::bigint[]) WITH ORDINALITY"
      " AS i (player_id, account, device, seq, username, balance, session, public_row, now_micros, week, rounds, n)),"
      " player AS (SELECT input.n, COALESCE(players.account, '') = input.account AS same"
      " FROM input JOIN players ON players.id = input.player_id ORDER BY players.id FOR UPDATE OF players),"
      " sequence AS (INSERT INTO sync_devices (player_id, device, seq)"
      " SELECT input.player_id, input.device, input.seq FROM input JOIN player USING (n) WHERE player.same"
      " ON CONFLICT (player_id, device) DO UPDATE SET seq = excluded.seq WHERE sync_devices.seq < excluded.seq"
      " RETURNING player_id),"
      " stored AS (UPDATE players SET " +
      FlagColumns("input.balance", "input.rounds", "input.now_micros") +
      ", username = input.username, balance = input.balance,"
      " last_sync_at = input.now_micros, sync_week = input.week, session = input.session,"
      " public_row = input.public_row FROM input"
      " WHERE players.id = input.player_id AND input.player_id IN (SELECT player_id FROM sequence)"
      " RETURNING players.id)"
      " SELECT input.n, (player.same IS NOT NULL)::int, COALESCE(player.same, false)::int,"
      " (input.player_id IN (SELECT id FROM stored))::int FROM input LEFT JOIN player USING (n) ORDER BY input.n";
  return statement;
}

// The statement's eleven arrays, one column of the round each.
std::vector<SqlParam> RoundParams(const std::vector<const SyncWrite*>& round) {
  ArrayLiteral ids, accounts, devices, sequences, usernames, balances, sessions, rows, times, weeks, rounds;
  for (const SyncWrite* sync : round) {
    ids.Add(sync->playerId);
    accounts.Add(sync->account);
    devices.Add(sync->device);
    sequences.Add(sync->sequence);
    usernames.Add(sync->username);
    balances.Add(sync->balance);
    sessions.Add(sync->session);
    rows.Add(sync->publicRow);
    times.Add(sync->nowMicros);
    weeks.Add(sync->week);
    rounds.Add(sync->rounds);
  }
  return {ids.Take(),      accounts.Take(), devices.Take(), sequences.Take(), usernames.Take(),
          balances.Take(), sessions.Take(), rows.Take(),    times.Take(),     weeks.Take(), rounds.Take()};
}

SyncOutcome OutcomeOf(const SqlRow& row) {
  if (row[1] == "0") return SyncOutcome::NoPlayer;
  if (row[2] == "0") return SyncOutcome::AccountChanged;
  return row[3] == "0" ? SyncOutcome::Stale : SyncOutcome::Stored;
}

// A round's syncs, and the position of each in the batch.
struct Round {
  std::vector<const SyncWrite*> syncs;
  std::vector<size_t> at;
};

bool WriteRound(SqlConnection& db, const Round& round, std::vector<SyncOutcome>& outcomes) {
  auto result = db.Run(PostgresRound(), RoundParams(round.syncs));
  if (!LoggedResult(result)) return false;
  if (result.rows.size() != round.syncs.size()) return false;
  for (size_t i = 0; i < round.syncs.size(); ++i) outcomes[round.at[i]] = OutcomeOf(result.rows[i]);
  return true;
}

}  // namespace

std::vector<SyncOutcome> WriteSqliteSyncs(SqlConnection& db, const std::vector<const SyncWrite*>& syncs) {
  std::vector<SyncOutcome> outcomes(syncs.size(), SyncOutcome::Failed);
  bool committed = InTransaction(db, [&] {
    for (size_t i = 0; i < syncs.size(); ++i) {
      if ((outcomes[i] = WriteSqliteSync(db, *syncs[i])) == SyncOutcome::Failed) return false;
    }
    return true;
  });
  if (!committed) outcomes.assign(syncs.size(), SyncOutcome::Failed);
  return outcomes;
}

std::vector<SyncOutcome> WritePostgresSyncs(SqlConnection& db, const std::vector<const SyncWrite*>& syncs) {
  // A sync's round is the number of syncs of its player before it in the batch.
  std::vector<Round> rounds;
  std::unordered_map<int64_t, size_t> seen;
  for (size_t i = 0; i < syncs.size(); ++i) {
    size_t round = seen[syncs[i]->playerId]++;
    if (round == rounds.size()) rounds.emplace_back();
    rounds[round].syncs.push_back(syncs[i]);
    rounds[round].at.push_back(i);
  }
  std::vector<SyncOutcome> outcomes(syncs.size(), SyncOutcome::Failed);
  auto writeAll = [&] {
    for (const Round& round : rounds) {
      if (!WriteRound(db, round, outcomes)) return false;
    }
    return true;
  };
  // One statement commits by itself, without a BEGIN and a COMMIT to wait for.
  bool committed = rounds.size() == 1 ? writeAll() : InTransaction(db, writeAll);
  if (!committed) outcomes.assign(syncs.size(), SyncOutcome::Failed);
  return outcomes;
}

}  // namespace server
