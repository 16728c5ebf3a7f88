// The machine round replayed on positions of the fresh deck.
#include "rules/MachineDeal.h"

#include <numeric>
#include <vector>

namespace rules {

Card MachineFreshCard(int position) {
  // Each suit starts with its ace, stored as 14: position 13 is the ace of suit 1, position 14 its
  // 2.
  const int rank = position % 13 + 1;
  return Card{static_cast<std::uint8_t>(rank == 1 ? 14 : rank), static_cast<std::uint8_t>(position / 13)};
}

MachineRound ReplayMachineRound(const RoundKey& key, std::uint8_t holds) {
  DealStream stream(key);
  std::array<std::uint8_t, kMachineDeckSize> deck{};
  std::iota(deck.begin(), deck.end(), std::uint8_t{0});
  MachineShuffle(stream, std::span<std::uint8_t, kMachineDeckSize>(deck));
  std::vector<std::uint8_t> pool(deck.begin(), deck.end());
  const auto take = [&] {
    const int index = MachineDrawIndex(stream, kMachineDealt, static_cast<int>(pool.size()));
    const std::uint8_t position = pool[static_cast<std::size_t>(index)];
    // Erasing keeps a taken card from coming up again and shrinks the size passed to the next
    // draw.
    pool.erase(pool.begin() + index);
    return MachineFreshCard(position);
  };
  MachineRound round;
  for (int slot = 0; slot < kMachineDealt; ++slot) round.dealt[slot] = MachineFreshCard(deck[slot]);
  // Bit `slot` of holds keeps that card and draws nothing: holds 5 keeps slots 0 and 2.
  for (int slot = 0; slot < kMachineDealt; ++slot) round.final[slot] = (holds >> slot & 1) ? round.dealt[slot] : take();
  // These come after the replacements, from the same pool and stream, so swapping the two steps
  // would change the cards.
  for (Card& card : round.blueExtra) card = take();
  return round;
}

}  // namespace rules
