// SaveLocalPlayer on a full profile (every key present, reward records filled), to a store
// file as the game uses it and to an in-memory store; the game saves several times per hand.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/GameRewards.h"
#include "core/LocalPlayer.h"
#include "engine/JsonRecord.h"
#include "engine/PlayerPrefs.h"

namespace {

using core::LocalPlayer;

// A loaded profile with every field set, in a store of its own, removed at the end.
class FullProfile {
 public:
  explicit FullProfile(bool onDisk) {
    if (onDisk) {
      std::string pattern = (std::filesystem::temp_directory_path() / "pelmora-bench-XXXXXX").string();
      dir_ = mkdtemp(pattern.data());
      engine::PlayerPrefs::Open(dir_ / "prefs.db");
    } else {
      engine::PlayerPrefs::OpenInMemory();
    }
    LocalPlayer::ResetToUnloaded();
    LocalPlayer::SetLegacyPrefsRoot(dir_.empty() ? "/nonexistent/" : dir_);
    LocalPlayer::Get().LoadLocalPlayer();
    LocalPlayer::Get().name = "Guest1234567";
    LocalPlayer::Get().serverID = "1234567";
    LocalPlayer::Get().balance = 123456789;
    LocalPlayer::Get().level = 57;
    LocalPlayer::Get().levelProgress = 42.5f;
    core::RewardData data;
    data.Bet = 987654321;
    LocalPlayer::Get().RewardData = engine::json::Write(data);
    LocalPlayer::Get().RewardDataStatus = engine::json::Write(core::RewardStatus{});
    LocalPlayer::Get().RewardDataPevious = engine::json::Write(core::RewardPreviousTask{});
    LocalPlayer::Get().PlayerStats = engine::json::Write(core::PlayerStatistics{});
    LocalPlayer::Get().SaveLocalPlayer();
  }
  ~FullProfile() {
    engine::PlayerPrefs::Close();
    LocalPlayer::ResetToUnloaded();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
};

// One hand: the balance and the statistics change, then the profile is saved.
void SaveAfterAHand(benchmark::State& state, bool onDisk) {
  FullProfile profile(onDisk);
  std::int64_t hand = 0;
  for (auto _ : state) {
    LocalPlayer::Get().balance += (++hand % 2) ? 500 : -250;
    LocalPlayer::Get().WinsCount = hand;
    LocalPlayer::Get().SaveLocalPlayer();
  }
}

void BM_SaveLocalPlayerToFile(benchmark::State& state) { SaveAfterAHand(state, true); }
void BM_SaveLocalPlayerInMemory(benchmark::State& state) { SaveAfterAHand(state, false); }

BENCHMARK(BM_SaveLocalPlayerToFile)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveLocalPlayerInMemory)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
