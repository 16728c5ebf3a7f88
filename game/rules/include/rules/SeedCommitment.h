// A server seed's commitment: the SHA-256 of the seed's 32 bytes, written as 64 lower-case hex
// digits. Shown before the seed deals, it lets anyone check the seed once it is revealed.
#pragma once

#include <string>

#include "rules/RoundKey.h"

namespace rules {

std::string SeedCommitment(const DealSeed& seed);

}  // namespace rules
