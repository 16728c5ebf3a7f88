// What the store keeps of the weekly tournament: each player's seeds (the active server seed, the
// committed next one, the client seed, the rounds dealt with the pair, every revealed seed),
// each week's entries with their stacks, and every round the server dealt.
// No call throws; a failure of the database comes back as nullopt or `Failed`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

struct TournamentSeeds {
  std::string activeSeed;  // 64 hex digits, never shown before its rotation
  std::string nextSeed;
  std::string clientSeed;
  int64_t nonce = 0;  // rounds dealt with the active seed and the client seed
  std::string revealedSeed;  // "" before the first rotation
  std::string revealedClientSeed;
  int64_t revealedRounds = 0;
};

enum class RotateOutcome { Rotated, NoSeeds, RoundOpen, Failed };

// A tournament round as stored. `record` is the round record's JSON line: its key, stakes,
// cards, choices and pays (the key never leaves the server before the seed is revealed).
struct TournamentRound {
  int64_t id = 0;
  int64_t playerId = 0;
  int64_t week = 0;  // the week it was started in, whose stack it debits and credits
  std::string game;
  int64_t debit = 0;  // taken at the start
  std::string commitment;
  std::string clientSeed;
  int64_t nonce = 0;
  std::string record;
  bool open = true;
  int64_t startedAt = 0;  // microseconds, UTC
  int64_t finishedAt = 0;
  std::string serverSeed;  // the seed it was dealt with once a rotation revealed it, else ""
};

// What a round's deal is made from when it starts: the active server seed, the client seed and
// the nonce it takes, and the entry's dealer run (the table's bias).
struct DealInputs {
  std::string activeSeed;
  std::string clientSeed;
  int64_t nonce = 0;
  int64_t dealerRun = 0;
};

// A new round from its deal inputs (its game, commitment, client seed and record filled in; the
// rest is the store's), or nullopt when it cannot be dealt.
using DealRound = std::function<std::optional<TournamentRound>(const DealInputs&)>;

// How a round ends: its final record, what it credits (stakes returned included), the further
// debit it takes (the table's Play bet) and the entry's dealer run after it.
struct RoundEnd {
  std::string record;
  int64_t credit = 0;
  int64_t furtherDebit = 0;
  int64_t dealerRun = 0;
};
// The end of a stored round given the entry's stack and dealer run; nullopt refuses the action.
using EndRound = std::function<std::optional<RoundEnd>(const TournamentRound&, int64_t stack, int64_t dealerRun)>;

enum class StartOutcome { Started, RoundOpen, TooPoor, NoSeeds, Refused, Failed };
enum class FinishOutcome { Finished, NotFound, Closed, Refused, Failed };

struct RankedEntry {
  int64_t playerId = 0;
  std::string name;
  int64_t stack = 0;
  int64_t enteredAt = 0;  // microseconds, UTC: the earlier entry ranks first on equal stacks
};

class TournamentStore {
 public:
  virtual ~TournamentStore() = default;

  // The player's seeds; when it has none yet, `fresh` is stored first (so that every server on
  // the database answers the same seeds, the first stored wins).
  virtual std::optional<TournamentSeeds> Seeds(int64_t playerId, const TournamentSeeds& fresh) = 0;
  // Reveals the active seed, makes the next one active with `clientSeed` (its nonce from 0) and
  // commits `newNextSeed`, and keeps the revealed seed by its commitment, in one transaction;
  // `after` receives the seeds as they now stand.
  virtual RotateOutcome Rotate(int64_t playerId, const std::string& clientSeed, const std::string& newNextSeed,
                               TournamentSeeds* after) = 0;

  // In one transaction: takes the nonce (refused while a round is open), enters the player in
  // `week` with `entryStack` when not yet entered, debits `debit` (refused above the stack),
  // deals and stores the round; `started` and `stack` receive the round and the stack after the
  // debit.
  virtual StartOutcome StartRound(int64_t playerId, int64_t week, int64_t entryStack, int64_t debit,
                                  int64_t nowMicros, const DealRound& deal, TournamentRound* started,
                                  int64_t* stack) = 0;
  // In one transaction: ends the player's open round `roundId` as `end` decides, credits the
  // entry (never past the 64-bit range) and closes the round; a round of another player is
  // NotFound.
  virtual FinishOutcome FinishRound(int64_t playerId, int64_t roundId, int64_t nowMicros, const EndRound& end,
                                    TournamentRound* finished, int64_t* stack) = 0;
  // The player's open round, if any; a failure of the database is nullopt with `failed` set.
  virtual std::optional<TournamentRound> OpenRound(int64_t playerId, bool* failed) = 0;
  // The player's round `roundId`, open or closed, with its server seed once revealed; another
  // player's is none. A failure of the database is nullopt with `failed` set.
  virtual std::optional<TournamentRound> RoundOf(int64_t playerId, int64_t roundId, bool* failed) = 0;
  // The player's closed rounds, newest first, at most `limit`, each with its server seed once
  // revealed.
  virtual std::optional<std::vector<TournamentRound>> ClosedRounds(int64_t playerId, int limit) = 0;
  // Open rounds started before `startedBefore`, oldest first, at most `limit`.
  virtual std::optional<std::vector<TournamentRound>> StaleRounds(int64_t startedBefore, int limit) = 0;
  // Every entry of the week, in no order and without names (TournamentStandings ranks them).
  virtual std::optional<std::vector<RankedEntry>> Entries(int64_t week) = 0;
  // The names of those of `playerIds` that exist, by id.
  virtual std::optional<std::vector<std::pair<int64_t, std::string>>> Names(const std::vector<int64_t>& playerIds) = 0;
  // The player's stack in the week; 0 when not entered.
  virtual std::optional<int64_t> Stack(int64_t playerId, int64_t week) = 0;
};

}  // namespace server
