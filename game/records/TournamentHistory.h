// The answer of a player's tournament history: the newest closed rounds first, each as the action
// answered it (the cards, choices and pays, the commitment and nonce to verify it by, the stack
// after it, when it closed).
#pragma once

#include <tuple>
#include <vector>

#include "engine/JsonFields.h"
#include "records/TournamentRound.h"

namespace online {

struct TournamentHistory {
  bool success = true;
  std::vector<TournamentRoundAnswer> rounds;

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("success", &TournamentHistory::success),
                      engine::json::Field("rounds", &TournamentHistory::rounds)};
  }
};

}  // namespace online
