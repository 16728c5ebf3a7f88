// The schema's steps, from the first tables to the tournament's rounds and their indexes.
#include "server/SchemaSteps.h"

namespace server {

const std::vector<SchemaStep>& SchemaSteps() {
  static const std::vector<SchemaStep> steps = {
      {1,
       {
           "CREATE TABLE players (id {ID}, username TEXT NOT NULL, account TEXT UNIQUE,"
           " balance BIGINT NOT NULL DEFAULT 0, last_sync_at BIGINT NOT NULL DEFAULT 0,"
           " sync_week BIGINT NOT NULL DEFAULT 0, session TEXT NOT NULL DEFAULT '',"
           " public_row TEXT NOT NULL DEFAULT '', created_at BIGINT NOT NULL)",
           "CREATE INDEX players_week_rank ON players (sync_week, balance DESC, last_sync_at, id)",
           "CREATE TABLE tokens (hash TEXT PRIMARY KEY, player_id BIGINT NOT NULL REFERENCES players (id)"
           " ON DELETE CASCADE, device TEXT NOT NULL, created_at BIGINT NOT NULL)",
           "CREATE INDEX tokens_player ON tokens (player_id)",
           "CREATE TABLE sync_devices (player_id BIGINT NOT NULL REFERENCES players (id) ON DELETE CASCADE,"
           " device TEXT NOT NULL, seq BIGINT NOT NULL, PRIMARY KEY (player_id, device))",
           "CREATE TABLE feedback (id {ID}, player_id BIGINT NOT NULL REFERENCES players (id) ON DELETE CASCADE,"
           " messagetype TEXT NOT NULL, name TEXT NOT NULL, message TEXT NOT NULL, location TEXT NOT NULL,"
           " language TEXT NOT NULL, created_at BIGINT NOT NULL)",
           "CREATE INDEX feedback_player ON feedback (player_id, id)",
           "CREATE TABLE gifts (giftid {GIFTID}, sender_id BIGINT NOT NULL, giftfrom TEXT NOT NULL,"
           " giftto TEXT NOT NULL, from_username TEXT NOT NULL, giftname TEXT NOT NULL, gifttype BIGINT NOT NULL,"
           " consumed INTEGER NOT NULL DEFAULT 0, created_at BIGINT NOT NULL)",
           "CREATE INDEX gifts_to ON gifts (giftto, consumed, giftid)",
           "CREATE INDEX gifts_sender ON gifts (sender_id)",
       }},
      {2,
       {
           // The in-memory ranking's refresh reads the rows synced in the last seconds.
           "CREATE INDEX players_week_sync ON players (sync_week, last_sync_at)",
       }},
      {3,
       {
           // The ranking is held in memory and reads its top rows by id: every sync would
           // otherwise move its player's entry in this index.
           "DROP INDEX players_week_rank",
       }},
      {4,
       {
           // The ranking's loads read balances from the index alone: once syncs have shuffled the
           // rows, looking each one up in the table made a full load take seconds.
           "DROP INDEX players_week_sync",
           "CREATE INDEX players_week_sync ON players (sync_week, last_sync_at, balance, id)",
       }},
      {5,
       {
           // Rate limits: the attempts of each caller in its current window.
           "CREATE TABLE attempts (kind TEXT NOT NULL, caller TEXT NOT NULL, tries BIGINT NOT NULL,"
           " expires_at BIGINT NOT NULL, PRIMARY KEY (kind, caller))",
           "CREATE INDEX attempts_expiry ON attempts (expires_at)",
       }},
      {6,
       {
           // Devices' sequences are only ever found by their key. Without a rowid the table is
           // one tree, not a table and an index, so a sync changes one page of it, not two.
           "CREATE TABLE sync_devices_by_key (player_id BIGINT NOT NULL REFERENCES players (id) ON DELETE CASCADE,"
           " device TEXT NOT NULL, seq BIGINT NOT NULL, PRIMARY KEY (player_id, device)) WITHOUT ROWID",
           "INSERT INTO sync_devices_by_key (player_id, device, seq) SELECT player_id, device, seq FROM sync_devices",
           "DROP TABLE sync_devices",
           "ALTER TABLE sync_devices_by_key RENAME TO sync_devices",
       },
       true},
      {7,
       {
           // Operator console sessions, by the hash of the cookie's secret: every server on the
           // database answers an operator signed in on any of them.
           "CREATE TABLE operator_sessions (session_hash TEXT PRIMARY KEY, csrf_hash TEXT NOT NULL,"
           " created_at BIGINT NOT NULL, last_use BIGINT NOT NULL)",
       }},
      {8,
       {
           // The operator console's daily figures: players active per day, and the days of
           // registrations and feedback found by range.
           "CREATE TABLE active_days (day BIGINT NOT NULL, player_id BIGINT NOT NULL, PRIMARY KEY (day, player_id))",
           "CREATE INDEX players_created ON players (created_at)",
           "CREATE INDEX feedback_created ON feedback (created_at)",
           // The round a player's message is about, as the game recorded it.
           "ALTER TABLE feedback ADD COLUMN round_record TEXT NOT NULL DEFAULT ''",
       }},
      {9,
       {
           // The weekly tournament's seeds: the active server seed (secret until rotated), the
           // committed next one, the player's client seed and the rounds dealt with the pair.
           "CREATE TABLE tournament_seeds (player_id BIGINT PRIMARY KEY REFERENCES players (id) ON DELETE CASCADE,"
           " active_seed TEXT NOT NULL, next_seed TEXT NOT NULL, client_seed TEXT NOT NULL, nonce BIGINT NOT NULL,"
           " revealed_seed TEXT NOT NULL DEFAULT '', revealed_client_seed TEXT NOT NULL DEFAULT '',"
           " revealed_rounds BIGINT NOT NULL DEFAULT 0)",
       }},
      {10,
       {
           // A player's tournament week: the stack (the entry stack at the first round) and the
           // dealer's run of wins at the table, which biases the table's deal as on the device.
           "CREATE TABLE tournament_entries (week BIGINT NOT NULL, player_id BIGINT NOT NULL REFERENCES players (id)"
           " ON DELETE CASCADE, stack BIGINT NOT NULL, dealer_run BIGINT NOT NULL DEFAULT 0,"
           " entered_at BIGINT NOT NULL, PRIMARY KEY (week, player_id))",
           "CREATE INDEX tournament_entries_rank ON tournament_entries (week, stack DESC, entered_at, player_id)",
           // Each round the server dealt: its record (stakes, key, cards, choices, pays) as the
           // round record's JSON line, the commitment and client seed it was dealt with.
           "CREATE TABLE tournament_rounds (id {ID}, player_id BIGINT NOT NULL REFERENCES players (id) ON DELETE CASCADE,"
           " week BIGINT NOT NULL, game TEXT NOT NULL, debit BIGINT NOT NULL, commitment TEXT NOT NULL,"
           " client_seed TEXT NOT NULL, nonce BIGINT NOT NULL, record TEXT NOT NULL, state TEXT NOT NULL,"
           " started_at BIGINT NOT NULL, finished_at BIGINT NOT NULL DEFAULT 0)",
           "CREATE INDEX tournament_rounds_player ON tournament_rounds (player_id, id)",
           "CREATE INDEX tournament_rounds_state ON tournament_rounds (state, started_at)",
           // A round open on the seeds' own row: the start, the finish and a rotation all change
           // or test that row, so no rotation can reveal a seed while its round is open.
           "ALTER TABLE tournament_seeds ADD COLUMN open_round BIGINT NOT NULL DEFAULT 0",
       }},
      {11,
       {
           // Each sync keeps the rounds its player had played, so the next one can tell whether
           // the balance grew faster than those rounds can pay; the last sync that did is kept.
           "ALTER TABLE players ADD COLUMN round_count BIGINT NOT NULL DEFAULT 0",
           "ALTER TABLE players ADD COLUMN flag_at BIGINT NOT NULL DEFAULT 0",
           "ALTER TABLE players ADD COLUMN flag_growth BIGINT NOT NULL DEFAULT 0",
           "ALTER TABLE players ADD COLUMN flag_rounds BIGINT NOT NULL DEFAULT 0",
           // Players the operator took off the weekly ranking (and put back), found by the time of
           // the change by every server's ranking refresh.
           "CREATE TABLE ranking_exclusions (player_id BIGINT PRIMARY KEY REFERENCES players (id) ON DELETE CASCADE,"
           " unranked INTEGER NOT NULL, changed_at BIGINT NOT NULL)",
           "CREATE INDEX ranking_exclusions_changed ON ranking_exclusions (changed_at)",
           // What operators did in the console, kept after the player is deleted.
           "CREATE TABLE console_log (id {ID}, at BIGINT NOT NULL, operator TEXT NOT NULL, action TEXT NOT NULL,"
           " player_id BIGINT NOT NULL)",
       }},
      {12,
       {
           // Only open rounds are looked for by state (the abandoned ones, by their start): an
           // index of the open ones alone stays a few pages, and a round leaves it as it closes
           // instead of moving within it. A player's closed rounds, newest first, are read by
           // tournament_rounds_player.
           "DROP INDEX tournament_rounds_state",
           // The week's standings are held in memory (TournamentStandings, from a read of the
           // week's entries): every round would otherwise move its player's entry in this index.
           "DROP INDEX tournament_entries_rank",
           // A round's id is the table's own row id on SQLite: with AUTOINCREMENT every insert
           // also wrote sqlite_sequence's page. The table is built again with its rows, as SQLite
           // cannot change a key column; PostgreSQL keeps its table and its sequence.
           "{SQLITE} CREATE TABLE tournament_rounds_rebuilt (id INTEGER PRIMARY KEY, player_id BIGINT NOT NULL"
           " REFERENCES players (id) ON DELETE CASCADE, week BIGINT NOT NULL, game TEXT NOT NULL, debit BIGINT NOT NULL,"
           " commitment TEXT NOT NULL, client_seed TEXT NOT NULL, nonce BIGINT NOT NULL, record TEXT NOT NULL,"
           " state TEXT NOT NULL, started_at BIGINT NOT NULL, finished_at BIGINT NOT NULL DEFAULT 0)",
           "{SQLITE} INSERT INTO tournament_rounds_rebuilt (id, player_id, week, game, debit, commitment, client_seed,"
           " nonce, record, state, started_at, finished_at) SELECT id, player_id, week, game, debit, commitment,"
           " client_seed, nonce, record, state, started_at, finished_at FROM tournament_rounds",
           "{SQLITE} DROP TABLE tournament_rounds",
           "{SQLITE} ALTER TABLE tournament_rounds_rebuilt RENAME TO tournament_rounds",
           "{SQLITE} CREATE INDEX tournament_rounds_player ON tournament_rounds (player_id, id)",
           "CREATE INDEX tournament_rounds_open ON tournament_rounds (started_at, id) WHERE state = 'open'",
           // On SQLite the entries are the key's own tree (WITHOUT ROWID): the week's full read
           // for the standings walks its leaves in order, and a round's debit and credit find
           // and change one tree, not an index and a table.
           "{SQLITE} CREATE TABLE tournament_entries_rebuilt (week BIGINT NOT NULL, player_id BIGINT NOT NULL"
           " REFERENCES players (id) ON DELETE CASCADE, stack BIGINT NOT NULL, dealer_run BIGINT NOT NULL DEFAULT 0,"
           " entered_at BIGINT NOT NULL, PRIMARY KEY (week, player_id)) WITHOUT ROWID",
           "{SQLITE} INSERT INTO tournament_entries_rebuilt (week, player_id, stack, dealer_run, entered_at)"
           " SELECT week, player_id, stack, dealer_run, entered_at FROM tournament_entries",
           "{SQLITE} DROP TABLE tournament_entries",
           "{SQLITE} ALTER TABLE tournament_entries_rebuilt RENAME TO tournament_entries",
       }},
      {13,
       {
           // Every server seed a rotation revealed, by its commitment, so that each closed round
           // shows the seed it was dealt with, not only the last one revealed.
           "CREATE TABLE tournament_revealed_seeds (player_id BIGINT NOT NULL REFERENCES players (id)"
           " ON DELETE CASCADE, commitment TEXT NOT NULL, server_seed TEXT NOT NULL, client_seed TEXT NOT NULL,"
           " PRIMARY KEY (player_id, commitment))",
       }},
  };
  return steps;
}

}  // namespace server
