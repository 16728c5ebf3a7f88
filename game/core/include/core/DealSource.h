// Where each round's deal key comes from: the device's seed, 32 bytes from the system's random
// source kept in the data folder, and the nonce that counts the rounds dealt with it. The next
// nonce is written before a key is handed out, so a restart never deals a nonce twice.
#pragma once

#include <cstdint>
#include <filesystem>

#include "rules/RoundKey.h"

namespace core {

class DealSource {
 public:
  // Uses the seed kept in `file`, making a new one (nonce 0) when the file is missing or
  // unreadable. Until this is called keys come from the fixed seed of number 0; when the file
  // cannot be written, from a new seed of the session's own, so no key is dealt twice.
  static void Open(const std::filesystem::path& file);
  // A seeded run (tests, automation): the seed is rules::SeedFromNumber(number), the nonce starts
  // at 0 and nothing is written, so the run deals the same rounds every time.
  static void UseFixedSeed(std::uint64_t number);
  // The key of the next round.
  static rules::RoundKey Next();
};

}  // namespace core
