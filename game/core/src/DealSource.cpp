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
#include <random>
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

// 32 bytes of the system's random source; the library's device source when that call fails.
rules::DealSeed SystemSeed() {
  rules::DealSeed seed{};
  if (getentropy(seed.data(), seed.size()) == 0) return seed;
  std::random_device device;
  for (std::uint8_t& byte : seed) byte = static_cast<std::uint8_t>(device());
  return seed;
}

// When the file cannot be kept up to date, a restart would read a nonce already dealt: the rest
// of the session deals from a seed of its own instead, never written.
void UseSessionSeed(State& state, const std::string& why) {
  engine::Log::Warn(why + "; this session deals from a seed of its own.");
  state.Close();
  state.next = {SystemSeed(), 0};
}

}  // namespace

void DealSource::Open(const std::filesystem::path& file) {
  State& state = Current();
  state.Close();
  const std::optional<rules::RoundKey> kept = Read(file);
  if (kept) {
    state.next = *kept;
  } else {
    if (std::filesystem::exists(file)) engine::Log::Warn("The deal seed in " + file.string() + " is unreadable; a new one is made.");
    state.next = {SystemSeed(), 0};
  }
  // A new seed replaces the whole file; a kept one is only ever rewritten longer.
  state.descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (kept ? 0 : O_TRUNC), 0644);
  if (state.descriptor < 0 || !Write(state.descriptor, state.next)) {
    UseSessionSeed(state, "The deal seed cannot be written to " + file.string());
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
    UseSessionSeed(state, "The deal nonce cannot be written to " + state.file.string());
  return key;
}

}  // namespace core
