// The history and the review on a full round store (10,000 recorded rounds in a SQLite file):
// opening the history (the count and the first page as rows), a page read while scrolling far
// down, and the review of a 1,000-round session from the store (the session found, its records
// read and the exact figures summed), and the statistics' balance line over every kept round:
// read from the store alone, and with its chart laid out as the panel's first frame does. And the
// history panel's frames on the real hub while it scrolls through the 10,000 rounds: the engine's
// frame (rows bound, pages read) and the 1920 x 1080 frame drawn with the software renderer, whole
// and by its changed areas as the software window draws, to set beside the busy table frames of
// the SDL benchmarks.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "../sdl/SoftwareTarget.h"
#include "core/LocalPlayer.h"
#include "core/RoundHistory.h"
#include "engine/ChangedAreas.h"
#include "engine/ChartGeometry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ScrollView.h"
#include "engine/sdl/Resources.h"
#include "engine/sdl/SceneRenderer.h"
#include "home/HistoryPanel.h"
#include "home/RoundViews.h"
#include "online/HomeSceneStatistics.h"
#include "scenes/SceneCatalog.h"

namespace {

rules::RoundRecord Round(int i) {
  rules::RoundRecord r;
  r.time = "2026-12-23T18:00:00+01:00";
  r.game = i < 9000 ? "deuces" : "jacks";  // the newest 1,000 rounds: one session
  r.multiplier = 5;
  r.stake = 100;
  r.key.nonce = static_cast<std::uint64_t>(i);
  r.dealt = {{14, 3}, {13, 3}, {12, 3}, {11, 3}, {9, 1}};
  r.holds = {0, 1, 2, 3};
  r.final = {{14, 3}, {13, 3}, {12, 3}, {11, 3}, {10, 3}};
  r.hands = {"RoyalFlush"};
  r.pays = {i % 5 == 0 ? 1000 : 0};
  r.win = r.pays[0];
  r.balanceBefore = 100000;
  r.balanceAfter = 100000 - 500 + r.win;
  r.coach = {true, {0, 1, 2, 3}, 0, {1'234'567, 1'533'939}, {1'034'567, 1'533'939}};
  return r;
}

// One store for the whole run, in a folder of its own.
core::RoundHistory& FullHistory() {
  static core::RoundHistory* history = [] {
    auto folder = std::filesystem::temp_directory_path() / ("pelmora-history-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto* h = new core::RoundHistory;
    h->Open(folder / "rounds.db");
    for (int i = 0; i < core::RoundHistory::kKept; ++i) h->Add(Round(i));
    return h;
  }();
  return *history;
}

void BM_HistoryOpensOnTenThousandRounds(benchmark::State& state) {
  auto& history = FullHistory();
  for (auto _ : state) {
    home::HistoryRows rows = home::HistorySource(history);
    benchmark::DoNotOptimize(rows.count());
    benchmark::DoNotOptimize(rows.page(0, home::HistoryPanel::kPageSize));
  }
}
BENCHMARK(BM_HistoryOpensOnTenThousandRounds)->Unit(benchmark::kMillisecond);

void BM_HistoryReadsAPageFarDown(benchmark::State& state) {
  auto& history = FullHistory();
  home::HistoryRows rows = home::HistorySource(history);
  rows.count();
  int offset = 0;
  for (auto _ : state) {
    offset = (offset + 4999) % 9900;
    benchmark::DoNotOptimize(rows.page(offset, home::HistoryPanel::kPageSize));
  }
}
BENCHMARK(BM_HistoryReadsAPageFarDown)->Unit(benchmark::kMillisecond);

void BM_ReviewOfAThousandRoundSession(benchmark::State& state) {
  auto& history = FullHistory();
  std::int64_t newest = history.Page(0, 1)[0].id;
  for (auto _ : state) {
    auto session = home::SessionOf(history, newest);
    std::vector<coach::ReviewRound> rounds;
    for (const auto& record : session) rounds.push_back(home::ReviewRoundOf(record));
    auto figures = coach::ReviewSession(rounds);
    if (session.size() != 1000) state.SkipWithError("the session is not the newest 1,000 rounds");
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(BM_ReviewOfAThousandRoundSession)->Unit(benchmark::kMillisecond);

void BM_BalanceOverTimeOnTenThousandRounds(benchmark::State& state) {
  auto& history = FullHistory();
  for (auto _ : state) benchmark::DoNotOptimize(online::HomeSceneStatistics::BalanceOverTime(history, 100000));
}
BENCHMARK(BM_BalanceOverTimeOnTenThousandRounds)->Unit(benchmark::kMillisecond);

void BM_StatisticsBalanceChartOpens(benchmark::State& state) {
  auto& history = FullHistory();
  engine::Chart chart;
  for (auto _ : state) {
    chart.series = {{"", engine::Color::White(), online::HomeSceneStatistics::BalanceOverTime(history, 100000)}};
    benchmark::DoNotOptimize(engine::LayoutChart(chart, {{0, 0}, {640, 370}}));
  }
}
BENCHMARK(BM_StatisticsBalanceChartOpens)->Unit(benchmark::kMillisecond);

// The hub with its history open on 10,000 rounds in the game's own store.
home::HistoryPanel& OpenHistoryOnTheHub() {
  auto& engine = engine::Engine::Get();
  engine.Reset();
  engine::PlayerPrefs::OpenInMemory();
  scenes::SceneCatalog::RegisterAll(engine.scenes());
  core::LocalPlayer::ResetToUnloaded();
  core::LocalPlayer::Get().LoadLocalPlayer();
  auto& history = core::RoundHistory::Shared();
  history.OpenInMemory();
  for (int i = 0; i < core::RoundHistory::kKept; ++i) history.Add(Round(i));
  engine.scenes().LoadScene("HomeScene");
  for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60);
  auto& panel = *engine::GameObject::Find("History")->GetComponent<home::HistoryPanel>();
  panel.Display();
  engine.Frame(1.0 / 60);
  return panel;
}


// Scrolls `range(0)` pixels a frame (40: a finger dragging; 2,000: a fling, new rows and often a
// new page every frame), turning back at either end, and draws each frame with `draw`.
template <class Draw>
void ScrollFrames(benchmark::State& state, Draw draw) {
  auto& panel = OpenHistoryOnTheHub();
  auto& content = *panel.list->content();
  float step = -static_cast<float>(state.range(0));
  for (auto _ : state) {
    const float before = content.transform.position.y;
    panel.list->ScrollBy({0, step});
    if (content.transform.position.y == before) step = -step;
    engine::Engine::Get().Frame(1.0 / 60);
    draw();
  }
  state.counters["rows"] = panel.RowCount();
  engine::Engine::Get().Reset();
}

// The engine's part alone: the scroll, the rows bound to their rounds and the pages read.
void BM_HistoryScrollEngineFrame(benchmark::State& state) {
  ScrollFrames(state, [] {});
}
BENCHMARK(BM_HistoryScrollEngineFrame)->Arg(40)->Arg(2000)->Unit(benchmark::kMicrosecond);

engine::sdl::SceneRenderer RendererOn(SoftwareTarget& target) {
  return {target.renderer, engine::sdl::Resources::Get().art, engine::sdl::Resources::Get().fonts, target.surface};
}

void BM_HistoryScrollFrameSoftware1080p(benchmark::State& state) {
  SoftwareTarget target;
  auto scene = RendererOn(target);
  ScrollFrames(state, [&] {
    scene.Draw({1920, 1080});
    SDL_RenderPresent(target.renderer);
  });
}
BENCHMARK(BM_HistoryScrollFrameSoftware1080p)->Arg(40)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_HistoryScrollFrameChangedAreasSoftware1080p(benchmark::State& state) {
  SoftwareTarget target;
  auto scene = RendererOn(target);
  std::vector<engine::Primitive> shown;
  bool first = true;
  ScrollFrames(state, [&] {
    auto now = scene.Primitives({1920, 1080});
    auto areas = engine::ChangedAreas(shown, now);
    scene.Draw(now, {1920, 1080}, first ? nullptr : &areas);
    SDL_RenderFlush(target.renderer);
    shown = std::move(now);
    first = false;
  });
}
BENCHMARK(BM_HistoryScrollFrameChangedAreasSoftware1080p)->Arg(40)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
