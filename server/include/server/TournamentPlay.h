// A tournament round's rules on the server, as plain functions: which stakes a start may take
// (only those the machines and the table offer), what it debits, the deal, the action that ends
// it, and the round as the player may see it. Every card and pay comes from the game's rules
// (`rules::Recomputed`), so the server deals and pays as the device would.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/TournamentRound.h"
#include "rules/RoundRecord.h"

namespace server {

// The round a start asks for, its stakes checked; nullopt with the reason in `error` for an
// unknown game or a stake or multiplier the game does not offer.
std::optional<rules::RoundRecord> RequestedRound(const online::TournamentRoundRequest& request, std::string* error);
// What the start takes from the stack: the machine's stake times its multiplier; the table's
// Ante, its equal Super Bonus and Queens Up.
int64_t StartDebit(const rules::RoundRecord& round);
// The round dealt from `key` (the table biased by `dealerRun`): its dealt cards filled in.
rules::RoundRecord Dealt(rules::RoundRecord round, const rules::RoundKey& key, int64_t dealerRun);
// The round ended by `action` with the stack before it (`stack`, the start's debit already
// taken); nullopt with the reason for holds that are no card positions, a play none of the
// table's, or a Play bet above the stack.
std::optional<rules::RoundRecord> Ended(const rules::RoundRecord& round, const online::TournamentAction& action,
                                        int64_t stack, std::string* error);
// What the end takes beyond the start: the table's Play bet.
int64_t FurtherDebit(const rules::RoundRecord& ended);
// The table's dealer run after the round: one more when the dealer won, 0 when the player won.
int64_t DealerRunAfter(const rules::RoundRecord& ended, int64_t dealerRun);
// The round as the player may see it: while open only the cards they were shown.
online::TournamentRoundAnswer RoundView(const rules::RoundRecord& round, bool open);

}  // namespace server
