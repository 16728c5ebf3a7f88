// The tournament desk the game uses: every round dealt, ended and read back through the game
// server. It keeps the tournament stack of each answer and adds each round the server closed to
// the game's history (the games never record tournament rounds themselves). An answer lost on
// the way is recovered from the server: a start answered "a round is still open" reads that
// round, an action answered "already closed" reads how the round ended. The rounds the server
// closed without this device seeing it are caught up from the server's history.
#pragma once

#include "core/TournamentDesk.h"

namespace online {

class ServerTournamentDesk final : public core::TournamentDesk {
 public:
  engine::Routine Start(TournamentRoundRequest request, core::TournamentReply* reply) override;
  engine::Routine Act(std::int64_t id, TournamentAction action, core::TournamentReply* reply) override;
  engine::Routine OpenRound(core::TournamentReply* reply) override;

  // Adds to the history the player's closed rounds (the newest kCaughtUp) it does not hold yet:
  // on entering the mode, and after a round whose answer was lost was taken up. Without an
  // answer nothing changes; the next catch-up brings them.
  static constexpr int kCaughtUp = 100;
  static engine::Routine CatchUp();

  // Installs one desk for the whole run.
  static void InstallShared();
};

}  // namespace online
