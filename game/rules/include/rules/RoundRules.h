// A round as the rules give it, from what the player chose: the deal replayed from its key, each
// hand named with the machine's rule list or the table's ranking, each stage or bet paid with the
// machine's pay table or the table's settlement. The verifier checks records with it and the
// server deals and pays tournament rounds with it.
#pragma once

#include <optional>
#include <string>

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

}  // namespace rules
