// Taking the next round's deal key on the frame that deals: the nonce after it written to the
// data folder (the whole small file replaced) before the key is handed out.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/DealSource.h"

namespace {

void BM_NextDealKey(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pelmora-bench-XXXXXX").string();
  const std::filesystem::path folder = mkdtemp(pattern.data());
  core::DealSource::Open(folder / "deal-seed");
  for (auto _ : state) benchmark::DoNotOptimize(core::DealSource::Next());
  core::DealSource::UseFixedSeed(0);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NextDealKey)->Unit(benchmark::kMicrosecond);

}  // namespace
