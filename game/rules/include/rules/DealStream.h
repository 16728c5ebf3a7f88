// The published stream every random integer of a round is drawn from, so any program can
// reproduce a deal from its seed and nonce: HMAC-SHA256 keyed by the round's 32-byte seed over
// the ASCII text "NONCE:COUNTER" (both decimal, COUNTER from 0), each 32-byte block read as eight
// big-endian unsigned 32-bit numbers in order.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "rules/RoundKey.h"

namespace rules {

class DealStream {
 public:
  explicit DealStream(const RoundKey& key);
  ~DealStream();
  DealStream(DealStream&&) noexcept;
  DealStream& operator=(DealStream&&) noexcept;
  DealStream(const DealStream&) = delete;
  DealStream& operator=(const DealStream&) = delete;

  const RoundKey& key() const { return key_; }
  // The next number of the stream.
  std::uint32_t NextWord();
  // Uniform in [0, n) for n >= 1, by rejection: a number x >= 2^32 - (2^32 mod n) is dropped and
  // the next taken; the result is x mod n.
  std::uint32_t Below(std::uint32_t n);
  // Uniform from first to last, both included (first <= last).
  int Between(int first, int last) {
    return first + static_cast<int>(Below(static_cast<std::uint32_t>(last - first + 1)));
  }
  // How many numbers have been taken so far.
  std::uint64_t wordsTaken() const { return wordsTaken_; }

 private:
  struct Mac;
  void NextBlock();

  RoundKey key_;
  std::unique_ptr<Mac> mac_;  // the keyed HMAC, made at the first block
  std::uint64_t counter_ = 0;
  std::array<std::uint8_t, 32> block_{};
  int wordInBlock_ = 8;  // 8: the block is used up
  std::uint64_t wordsTaken_ = 0;
};

}  // namespace rules
