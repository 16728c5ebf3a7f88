// The tournament desk the game uses: every round dealt, ended and read back through the game
// server. It keeps the tournament stack of each answer and adds each round the server closed to
// the game's history (the games never record tournament rounds themselves). An answer lost on
// the way is recovered from the server: a start answered "a round is still open" reads that
// round, an action answered "already closed" reads how the round ended.
#pragma once

#include "core/TournamentDesk.h"

namespace online {

class ServerTournamentDesk final : public core::TournamentDesk {
 public:
  engine::Routine Start(TournamentRoundRequest request, core::TournamentReply* reply) override;
  engine::Routine Act(std::int64_t id, TournamentAction action, core::TournamentReply* reply) override;
  engine::Routine OpenRound(core::TournamentReply* reply) override;

  // Installs one desk for the whole run.
  static void InstallShared();
};

}  // namespace online
