// The catch-up of the history from the server's closed tournament rounds and their revealed seeds.
#include "core/TournamentCatchUp.h"

#include "core/DateTimeText.h"
#include "core/TournamentRecord.h"

namespace core {
namespace {

// The server's closed time as the history's local time; "" (the clock's now) when unreadable.
std::string LocalTimeOf(const std::string& closedAt) {
  const auto time = DateTimeText::Parse(closedAt);
  return time ? DateTimeText::Format(*time) : std::string();
}

}  // namespace

int CatchUpTournamentRounds(RoundHistory& history, const std::vector<online::TournamentRoundAnswer>& newestFirst) {
  // A seed revealed by a rotation on any device reaches the rounds dealt under it, held or new
  // (the history checks it against the commitment).
  for (const auto& round : newestFirst)
    if (!round.serverSeed.empty()) history.KeepRevealedSeed(round.commitment, round.serverSeed);
  int added = 0;
  for (auto round = newestFirst.rbegin(); round != newestFirst.rend(); ++round) {
    if (round->state != "closed" || history.HoldsTournamentRound(round->id)) continue;
    if (history.Add(TournamentRecordOf(*round, LocalTimeOf(round->closedAt))) != 0) ++added;
  }
  return added;
}

}  // namespace core
