// Short coin-amount texts (K, M, B, T with at most two decimals), as the game's screens and the
// table's settlement write amounts. Each formatter caps the suffix differently.
#pragma once

#include <cstdint>
#include <string>

namespace core::amounts {

// Plain up to 999, then K, M, and B from one billion on (no T).
std::string ToKMB(std::int64_t num);
// Plain up to 999,999, then M, B and T (no K).
std::string ToMBT(std::int64_t num);
// Plain up to 999, then K, M, B and T.
std::string ToKMBT(std::int64_t num);
// Plain up to 999,999,999, then B and T.
std::string ToBT(std::int64_t num);

}  // namespace core::amounts
