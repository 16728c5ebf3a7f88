// A machine round kept beside the profile from its deal to its end (store key
// `core::KeptRounds::MachineKey`, JSON), so that a round left before its end (Back,
// quitting, a pause the system ends) is played again to where it stood when the player next
// opens that machine, and finished there. It holds what the replay needs: the stake, the deal's
// key and stacked cards, the holds of a draw already made, and how far the round went.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonFields.h"
#include "rules/RoundKey.h"
#include "videopoker/GameType.h"

namespace videopoker {

struct KeptMachineRound {
  // How far the round went: dealt (holds not yet chosen), drawn, Draw Blue drawn.
  enum Stage : std::int32_t { kDealt = 0, kDrawn = 1, kBlueDrawn = 2 };

  std::int32_t version = 1;
  std::int64_t table = 0;  // the stake of the table it was dealt at
  std::int64_t balanceBefore = 0;  // the balance before its stake was taken, for its record
  std::int64_t betAmount = 0;
  std::int32_t betMultiplier = 1;
  std::string seed;  // 64 hex digits
  std::uint64_t nonce = 0;
  std::vector<std::string> stacked;  // the stacked card codes the deal took
  std::vector<std::int32_t> holds;   // 1 for each held slot of a draw made
  std::int32_t stage = kDealt;

  static constexpr auto Fields() {
    using engine::json::Field;
    return std::tuple{Field("version", &KeptMachineRound::version),
                      Field("table", &KeptMachineRound::table),
                      Field("balanceBefore", &KeptMachineRound::balanceBefore),
                      Field("betAmount", &KeptMachineRound::betAmount),
                      Field("betMultiplier", &KeptMachineRound::betMultiplier),
                      Field("seed", &KeptMachineRound::seed),
                      Field("nonce", &KeptMachineRound::nonce),
                      Field("stacked", &KeptMachineRound::stacked),
                      Field("holds", &KeptMachineRound::holds),
                      Field("stage", &KeptMachineRound::stage)};
  }

  // The deal's key; nullopt when the seed is not 64 hex digits.
  std::optional<rules::RoundKey> Key() const;

  // Writes `round` as the kept round of `game` (into the store's memory; the next profile save
  // writes it), or removes it.
  static void Keep(GameType game, const KeptMachineRound& round);
  static void Remove(GameType game);
  static bool Has(GameType game);
  // The kept round of `game`; nullopt when none is kept or it is unreadable (reported and
  // removed).
  static std::optional<KeptMachineRound> Read(GameType game);
};

}  // namespace videopoker
