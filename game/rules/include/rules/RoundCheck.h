// A round record checked against the rules: what differs between the record and the round the
// rules recompute from its key and choices, and for a tournament round the whole chain a player
// can check once the server reveals its seed (the seed hashes to the commitment shown before the
// deal, the round's key follows from it with the client seed and nonce, the deal and pays agree).
// The verifier and the game's history share it.
#pragma once

#include <string>
#include <string_view>

#include "rules/RoundRecord.h"

namespace rules {

// What differs between the record and the rules' recomputation of it ("the deal is recorded as
// ... but the rules give ..."); empty when they agree.
std::string RoundDifference(const RoundRecord& record);

enum class TournamentOutcome {
  Waiting,   // the server seed is not revealed yet: nothing can be checked
  Verified,  // every step agrees
  Differs,   // `fault` says what
};

struct TournamentCheck {
  TournamentOutcome outcome = TournamentOutcome::Waiting;
  std::string fault;
};

TournamentCheck CheckTournamentRound(const RoundRecord& record);

// Gives a tournament record its revealed server seed (hex) and the round's key that follows from
// it; false, the record unchanged, when the seed is not one whose SHA-256 is the record's
// commitment.
bool RevealServerSeed(RoundRecord& record, std::string_view serverSeedHex);

}  // namespace rules
