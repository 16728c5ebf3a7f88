// The weekly tournament's rounds as the machines and the table ask for them: deal a round, end it
// with the player's choice, find the one left open. The online side serves them through the game
// server and installs itself at boot; the games know only this. While the tournament mode is on
// (entered from the rank panel's tournament tab, left at the hub) every deal goes through the
// desk, the header shows the tournament stack, and the device's balance is untouched.
#pragma once

#include <cstdint>

#include "core/ServerReply.h"
#include "engine/Routine.h"
#include "records/TournamentRound.h"

namespace core {

using TournamentReply = ServerReply<online::TournamentRoundAnswer>;

class TournamentDesk {
 public:
  virtual ~TournamentDesk() = default;

  // Deals a round: the answer holds its id, its nonce and only the cards the player may see.
  virtual engine::Routine Start(online::TournamentRoundRequest request, TournamentReply* reply) = 0;
  // Ends round `id` with the player's choice: the answer holds the cards drawn, the named hands,
  // each pay and the stack.
  virtual engine::Routine Act(std::int64_t id, online::TournamentAction action, TournamentReply* reply) = 0;
  // The player's round left open; answered without a record when none is.
  virtual engine::Routine OpenRound(TournamentReply* reply) = 0;

  // The desk in use; null until one is installed.
  static TournamentDesk* Current();
  static void Install(TournamentDesk* desk);

  static bool Playing();
  static void SetPlaying(bool playing);
  // The tournament stack as the server last answered it; -1 while unknown.
  static std::int64_t Stack();
  static void SetStack(std::int64_t stack);
};

}  // namespace core
