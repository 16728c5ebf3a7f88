// Preference store flushes of a profile-sized set of keys: every key changed, and none.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;
constexpr int kKeys = 100;

// A store file in a fresh temporary folder, filled with kKeys keys, removed at the end.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelmora-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    PlayerPrefs::Open(dir_ / "prefs.db");
    for (int i = 0; i < kKeys; ++i) keys.push_back("profileKey" + std::to_string(i));
    SetAll(0);
    PlayerPrefs::Save();
  }
  ~BenchStore() {
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir_);
  }
  // Half ints, half strings, as a profile holds.
  void SetAll(int value) {
    for (int i = 0; i < kKeys; ++i) {
      if (i % 2) {
        PlayerPrefs::SetInt(keys[i], value);
      } else {
        PlayerPrefs::SetString(keys[i], std::to_string(value));
      }
    }
  }
  std::vector<std::string> keys;

 private:
  std::filesystem::path dir_;
};

void BM_FlushAllChanged(benchmark::State& state) {
  BenchStore store;
  int generation = 0;
  for (auto _ : state) {
    store.SetAll(++generation);
    benchmark::DoNotOptimize(PlayerPrefs::Save());
  }
}
BENCHMARK(BM_FlushAllChanged)->Unit(benchmark::kMicrosecond);

// The profile save writes every key each time; unchanged values must make the flush free.
void BM_FlushNothingChanged(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) {
    store.SetAll(0);
    benchmark::DoNotOptimize(PlayerPrefs::Save());
  }
}
BENCHMARK(BM_FlushNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
