// The device's deal seed and nonce, kept as a two-line text file (the seed in hex, the next
// nonce in decimal). The file stays open and each deal rewrites it in place (the nonce only
// grows, so the text never shrinks): a few microseconds on the frame. A write cut short leaves an
// unreadable file, which gives a new seed at the next start, so no key is ever dealt twice.
#include "core/DealSource.h"

#include <fcntl.h>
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
  int descriptor = -1;
  void Close() {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
    file.clear();
  }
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

bool Write(int descriptor, const rules::RoundKey& next) {
  const std::string text = rules::SeedHex(next.seed) + "\n" + std::to_string(next.nonce) + "\n";
  return pwrite(descriptor, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

std::optional<rules::DealSeed> SystemSeed() {
  rules::DealSeed seed{};
  if (getentropy(seed.data(), seed.size()) != 0) return std::nullopt;
  return seed;
}

}  // namespace

void DealSource::Open(const std::filesystem::path& file) {
  State& state = Current();
  state.Close();
  const std::optional<rules::RoundKey> kept = Read(file);
  if (kept) {
    state.next = *kept;
  } else if (auto fresh = SystemSeed()) {
    if (std::filesystem::exists(file)) engine::Log::Warn("The deal seed in " + file.string() + " is unreadable; a new one is made.");
    state.next = {*fresh, 0};
  } else {
    engine::Log::Warn("The system's random source gave no deal seed; deals use the fixed one.");
    return;
  }
  // A new seed replaces the whole file; a kept one is only ever rewritten longer.
  state.descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (kept ? 0 : O_TRUNC), 0644);
  if (state.descriptor < 0 || !Write(state.descriptor, state.next)) {
    engine::Log::Warn("The deal seed cannot be written to " + file.string() + "; rounds are counted in memory.");
    state.Close();
    return;
  }
  state.file = file;
}

void DealSource::UseFixedSeed(std::uint64_t number) {
  State& state = Current();
  state.Close();
  state.next = {rules::SeedFromNumber(number), 0};
}

rules::RoundKey DealSource::Next() {
  State& state = Current();
  const rules::RoundKey key = state.next;
  ++state.next.nonce;
  if (state.descriptor >= 0 && !Write(state.descriptor, state.next))
    engine::Log::Warn("The deal nonce cannot be written to " + state.file.string() + ".");
  return key;
}

}  // namespace core
