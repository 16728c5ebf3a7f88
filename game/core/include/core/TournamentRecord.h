// A finished tournament round as the game's history keeps it, made from the server's answer:
// the cards, choices, hands and pays the server dealt and paid, the tournament stack around it,
// and what the round is checked against (its commitment, client seed and nonce).
#pragma once

#include <string>

#include "records/TournamentRound.h"
#include "rules/RoundRecord.h"

namespace core {

// The record of a closed round's answer, at local time `time`; cards the answer does not name as
// cards are left out (the history shows what it can, the verifier refuses the round).
rules::RoundRecord TournamentRecordOf(const online::TournamentRoundAnswer& closed, std::string time);

}  // namespace core
