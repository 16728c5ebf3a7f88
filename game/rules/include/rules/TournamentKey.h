// The key of a tournament round: the server's seed and the player's client seed combined so that
// neither side alone chooses the deal. The round's seed is HMAC-SHA256 keyed by the server seed's
// 32 bytes over the client seed's UTF-8 text; its nonce counts the rounds dealt with the pair.
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/RoundKey.h"

namespace rules {

RoundKey TournamentKey(const DealSeed& serverSeed, std::string_view clientSeed, std::uint64_t nonce);

}  // namespace rules
