// A round as the rules give it, from what the player chose: the deal replayed from its key, each
// hand named with the machine's rule list or the table's ranking, each stage or bet paid with the
// machine's pay table or the table's settlement. The verifier checks records with it and the
// server deals and pays tournament rounds with it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/RoundRecord.h"
#include "videopoker/GameType.h"

namespace rules {

// The machine a record's game names ("jacks", "deuces", "ddb", "twa"); nullopt for the table or
// anything else.
std::optional<videopoker::GameType> MachineNamed(const std::string& game);

// The record as the rules give it: the deal replayed from its key (a stacked round keeps its
// cards), its hands named, its stages or bets paid, its win and balance after. Nullopt, with the
// reason in `fault`, for a record of no game's shape (an unknown game, a wrong card count, ...).
std::optional<RoundRecord> Recomputed(const RoundRecord& record, std::string* fault);

struct BestChoice {
  std::vector<int> holds;  // the machines: the positions to keep
  int play = 0;            // the table: 0 fold, 1 or 3 times the Ante
};
// The choice of highest expected return for a dealt round, by exact evaluation over every draw
// the deck still holds (the machines: each of the 32 holds over all its replacements, paid by the
// machine's table, Three Way Action by its draw stage; the table: each play over every dealer
// hand the unseen cards can make). Ties keep the first found: fewer cards held, folding first.
BestChoice BestChoiceOf(const RoundRecord& round);

}  // namespace rules
