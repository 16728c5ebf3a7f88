// A tournament round on the wire: the start's request (the machine's stake and multiplier, or
// the table's number, Ante and Queens Up), the action that ends it (the machine's holds as card
// positions, the table's play), and the round as the server answers it: only the cards the
// player may see until it ends, then the cards drawn, the named hands, each pay, the stack and
// when it closed, and the server seed once it is revealed.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonFields.h"

namespace online {

struct TournamentRoundRequest {
  std::string game;  // "jacks", "deuces", "ddb", "twa", "crazy4"
  int64_t stake = 0;      // the machines: coins per hand
  int32_t multiplier = 1;  // the five-card machines: 1 to 5; Three Way Action: 1
  int32_t table = 0;       // the table: its number, 0 to 37
  int64_t ante = 0;        // the table: the Ante (an equal Super Bonus goes with it)
  int64_t queensUp = 0;

  static constexpr auto Fields() {
    using S = TournamentRoundRequest;
    return std::tuple{engine::json::Field("game", &S::game),         engine::json::Field("stake", &S::stake),
                      engine::json::Field("multiplier", &S::multiplier), engine::json::Field("table", &S::table),
                      engine::json::Field("ante", &S::ante),         engine::json::Field("queensUp", &S::queensUp)};
  }
};

struct TournamentAction {
  std::vector<int32_t> hold;  // the machines: the positions (0 to 4) kept at the draw
  int32_t play = -1;          // the table: 0 fold, 1 or 3 times the Ante

  static constexpr auto Fields() {
    return std::tuple{engine::json::Field("hold", &TournamentAction::hold),
                      engine::json::Field("play", &TournamentAction::play)};
  }
};

struct TournamentRoundAnswer {
  bool success = true;
  int64_t id = 0;
  std::string game;
  std::string state;  // "open" until the action, then "closed"
  std::string commitment;  // of the server seed the round was dealt with
  std::string clientSeed;
  std::string serverSeed;  // hex, once a rotation revealed the seed; "" before
  int64_t nonce = 0;
  int64_t stake = 0;  // the machines' stake per hand; the table's Ante
  int32_t multiplier = 0;
  int32_t table = 0;
  int64_t queensUp = 0;
  int32_t dealerRun = 0;  // the table: the dealer's run of wins its deal was arranged with
  std::vector<std::string> dealt;   // the machines' five; the table's player hand
  std::vector<int32_t> hold;
  int32_t play = 0;
  std::vector<std::string> final;   // the machines' five after the draw
  std::vector<std::string> blue;    // Three Way Action: the seven of Draw Blue
  std::vector<std::string> dealer;  // the table: the dealer's hand
  std::vector<std::string> hands;   // each stage's hand (the table: the player's, the dealer's)
  std::vector<int64_t> pays;        // each stage's credit (the table: Ante and Play, Super Bonus, Queens Up)
  int64_t win = 0;
  int64_t stack = 0;  // the tournament stack after this answer
  std::string closedAt;  // when the round closed, "2026-12-23T17:00:00+00:00"; empty while open

  static constexpr auto Fields() {
    using S = TournamentRoundAnswer;
    using engine::json::Field;
    return std::tuple{Field("success", &S::success), Field("id", &S::id),          Field("game", &S::game),
                      Field("state", &S::state),     Field("commitment", &S::commitment),
                      Field("clientSeed", &S::clientSeed), Field("serverSeed", &S::serverSeed),
                      Field("nonce", &S::nonce), Field("stake", &S::stake),
                      Field("multiplier", &S::multiplier), Field("table", &S::table),
                      Field("queensUp", &S::queensUp), Field("dealerRun", &S::dealerRun), Field("dealt", &S::dealt), Field("hold", &S::hold),
                      Field("play", &S::play),       Field("final", &S::final),    Field("blue", &S::blue),
                      Field("dealer", &S::dealer),   Field("hands", &S::hands),    Field("pays", &S::pays),
                      Field("win", &S::win),         Field("stack", &S::stack),    Field("closedAt", &S::closedAt)};
  }
};

}  // namespace online
