// The machines' deal on the round's stream: every round starts from the fresh deck (the order the
// deck is set up in), shuffled Fisher-Yates from the last position down; the five dealt are the
// first five; every replacement and Draw Blue card is a uniform pick among the pool's entries
// from position 5 on, removed as it is taken. The deck and the tools share these steps.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "rules/Card.h"
#include "rules/DealStream.h"

namespace rules {

inline constexpr int kMachineDeckSize = 52;
inline constexpr int kMachineDealt = 5;

// The card at a position of the fresh deck: position s * 13 + j is rank j + 1 (the ace first) of
// suit s (clubs, diamonds, hearts, spades).
Card MachineFreshCard(int position);

// For n from 51 down to 1: k from 0 to n, swap the entries at n and k.
template <typename T>
void MachineShuffle(DealStream& stream, std::span<T, kMachineDeckSize> deck) {
  for (int n = kMachineDeckSize - 1; n >= 1; --n) std::swap(deck[n], deck[stream.Between(0, n)]);
}

// The pool position of the next replacement: from startingIndex to poolSize - 1.
inline int MachineDrawIndex(DealStream& stream, int startingIndex, int poolSize) {
  return stream.Between(startingIndex, poolSize - 1);
}

// A whole machine round replayed from its key: the deal, the draw for the held slots (bit i of
// `holds` set: slot i kept) and the two extra cards of Draw Blue.
struct MachineRound {
  std::array<Card, kMachineDealt> dealt{};
  std::array<Card, kMachineDealt> final{};
  std::array<Card, 2> blueExtra{};
};
MachineRound ReplayMachineRound(const RoundKey& key, std::uint8_t holds);

}  // namespace rules
