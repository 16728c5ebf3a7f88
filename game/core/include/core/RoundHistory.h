// The game's record of finished rounds: its own SQLite file in the data folder holding the newest
// 10,000 rounds as their JSON lines, numbered in the order played. A round is written at once on
// the frame that finishes it (one small insert in WAL mode, no sync: a benchmark keeps it well
// under 200 µs). Readers page through it newest first. It also keeps the server seeds the game
// server has revealed, by their commitments, and gives each to the tournament rounds dealt under
// it, so those rounds can be verified on the device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/RoundRecord.h"

struct sqlite3;

namespace core {

class RoundHistory {
 public:
  static constexpr std::int64_t kKept = 10'000;

  // The history the game writes to. Before Open it keeps rounds in memory, so a misordered start
  // loses nothing that matters.
  static RoundHistory& Shared();

  RoundHistory();
  ~RoundHistory();
  RoundHistory(const RoundHistory&) = delete;
  RoundHistory& operator=(const RoundHistory&) = delete;

  // Opens (or creates) the file. A damaged file is moved aside with a warning and a new one made;
  // when none can be made the history stays in memory. False in that last case.
  bool Open(const std::filesystem::path& file);
  void OpenInMemory();

  // Stores a finished round: gives it the next id (and the clock's local time when it has none)
  // and drops the rounds beyond the newest kKept. The id, or 0 when the store refused it.
  std::int64_t Add(rules::RoundRecord record);
  // Whether the tournament round with the server's id `round` is kept.
  bool HoldsTournamentRound(std::int64_t round) const;
  // Up to `count` rounds older than `beforeId` (0: from the newest), newest first.
  std::vector<rules::RoundRecord> Page(std::int64_t beforeId, int count) const;
  std::int64_t Count() const;
  // Every kept round's JSON line, oldest first.
  void ForEachLine(const std::function<void(const std::string& line)>& visit) const;
  // Every kept round's balance before and after it, oldest first, without reading the lines;
  // tournament rounds are left out (their balances are the tournament stack's).
  void ForEachBalance(const std::function<void(std::int64_t before, std::int64_t after)>& visit) const;

  // Keeps a server seed (hex) the game server revealed, when its SHA-256 is `commitment`, and
  // fills it into the tournament rounds dealt under that commitment, those kept and those added
  // later. False, nothing kept, for a seed that does not hash to the commitment.
  bool KeepRevealedSeed(const std::string& commitment, const std::string& serverSeed);
  // The revealed seed of `commitment` (hex), or "" while it is not known.
  std::string RevealedSeed(const std::string& commitment) const;

 private:
  struct Database;
  bool Prepare();
  std::unique_ptr<Database> db_;
  std::int64_t lastId_ = 0;
};

}  // namespace core
