// The device's deal seed and nonce, kept as a two-line text file (the seed in hex, the next
// nonce in decimal), replaced whole on every write so it is never half written.
#include "core/DealSource.h"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace core {
namespace {

struct State {
  rules::RoundKey next{rules::SeedFromNumber(0), 0};
  std::filesystem::path file;  // empty: nothing is written
};

State& Current() {
  static State state;
  return state;
}

std::optional<rules::RoundKey> Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string seedLine;
  std::string nonceLine;
  if (!std::getline(in, seedLine) || !std::getline(in, nonceLine)) return std::nullopt;
  auto seed = rules::SeedFromHex(seedLine);
  std::uint64_t nonce = 0;
  auto [end, ec] = std::from_chars(nonceLine.data(), nonceLine.data() + nonceLine.size(), nonce);
  if (!seed || ec != std::errc{} || end != nonceLine.data() + nonceLine.size() || nonceLine.empty())
    return std::nullopt;
  return rules::RoundKey{*seed, nonce};
}

bool Write(const std::filesystem::path& file, const rules::RoundKey& next) {
  std::filesystem::path temporary = file;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << rules::SeedHex(next.seed) << '\n' << next.nonce << '\n';
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  return !error;
}

std::optional<rules::DealSeed> SystemSeed() {
  rules::DealSeed seed{};
  if (getentropy(seed.data(), seed.size()) != 0) return std::nullopt;
  return seed;
}

}  // namespace

void DealSource::Open(const std::filesystem::path& file) {
  State& state = Current();
  if (auto kept = Read(file)) {
    state.next = *kept;
  } else if (auto fresh = SystemSeed()) {
    if (std::filesystem::exists(file)) engine::Log::Warn("The deal seed in " + file.string() + " is unreadable; a new one is made.");
    state.next = {*fresh, 0};
  } else {
    engine::Log::Warn("The system's random source gave no deal seed; deals use the fixed one.");
    return;
  }
  state.file = file;
  if (!Write(file, state.next)) engine::Log::Warn("The deal seed cannot be written to " + file.string() + ".");
}

void DealSource::UseFixedSeed(std::uint64_t number) { Current() = State{{rules::SeedFromNumber(number), 0}, {}}; }

rules::RoundKey DealSource::Next() {
  State& state = Current();
  const rules::RoundKey key = state.next;
  ++state.next.nonce;
  if (!state.file.empty() && !Write(state.file, state.next))
    engine::Log::Warn("The deal nonce cannot be written to " + state.file.string() + ".");
  return key;
}

}  // namespace core
