// The kept machine round in the preference store.
#include "videopoker/KeptMachineRound.h"

#include <cstdint>

#include "core/KeptRounds.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace videopoker {
namespace {

// Stores one unfinished round per game as a JSON string, under a key made from the game's number.
// Keep replaces an earlier record for the same game, and Read returns a record only if its values
// fit together.
std::string KeyOf(GameType game) { return core::KeptRounds::MachineKey(static_cast<int>(game)); }

}  // namespace

// A seed that is not readable hex gives no key, and Read then rejects the whole record.
std::optional<rules::RoundKey> KeptMachineRound::Key() const {
  const std::optional<rules::DealSeed> dealSeed = rules::SeedFromHex(seed);
  if (!dealSeed) return std::nullopt;
  return rules::RoundKey{*dealSeed, nonce};
}

void KeptMachineRound::Keep(GameType game, const KeptMachineRound& round) {
  engine::PlayerPrefs::SetString(KeyOf(game), engine::json::Write(round));
}

void KeptMachineRound::Remove(GameType game) {
  if (Has(game)) engine::PlayerPrefs::DeleteKey(KeyOf(game));
}

bool KeptMachineRound::Has(GameType game) { return engine::PlayerPrefs::HasKey(KeyOf(game)); }

std::optional<KeptMachineRound> KeptMachineRound::Read(GameType game) {
  if (!Has(game)) return std::nullopt;
  std::string error;
  std::optional<KeptMachineRound> round = engine::json::Read<KeptMachineRound>(engine::PlayerPrefs::GetString(KeyOf(game)), &error);
  // Just after the deal no holds are needed, but each later stage must have exactly five. The
  // table has to fit 32 bits, the size in which TableSelector stores a stake.
  const bool fits = round && round->version == 1 && round->Key() && round->table > 0 && round->table <= INT32_MAX && round->betAmount > 0 && round->betMultiplier >= 1 &&
                    round->stage >= kDealt && round->stage <= kBlueDrawn &&
                    (round->stage == kDealt || round->holds.size() == 5);
  if (fits) return round;
  engine::Log::Warn("The kept round of machine " + std::string(ToString(game)) + " is unreadable (" +
                    (error.empty() ? "its values do not fit" : error) + "); it is dropped");
  // Removing the record keeps the same warning from coming back at each start.
  Remove(game);
  return std::nullopt;
}

}  // namespace videopoker

ENGINE_JSON_RECORD(videopoker::KeptMachineRound);
