// The SDL backend's costs: start-up to the first drawn frame (sound synthesised, art painted,
// scene built and drawn), the resident memory after it, one 1920 x 1080 frame of a busy table
// screen (about 300 visible objects, 40 of them texts) with the software renderer, whole and by
// the areas one moved card changed, and the check that finds a still frame unchanged.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "SoftwareTarget.h"
#include "engine/Button.h"
#include "engine/ChangedAreas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/DrawList.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/Resources.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlAudio.h"

namespace {

using engine::Color;
using engine::GameObject;

// Anchor and pivot both sit at the zero corner, so x and y are plain offsets of that corner from
// the parent's, in the parent's units. The child is returned so that a component can be added in
// the same expression.
GameObject& At(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
  auto& o = parent.AddChild(name);
  o.transform.anchor = o.transform.pivot = {0, 0};
  o.transform.position = {x, y};
  o.transform.size = {w, h};
  return o;
}

// A table screen: felt, ten seats with cards (one hand fanned), chip stacks and labels, a header
// and buttons.
void BuildBusyScene(engine::Scene& scene) {
  // The tree comes to 301 objects: the root, 10 seats of 28 (panel, 5 cards, 18 chips, spot, 3
  // labels), the header with its title, and 9 buttons with a label each.
  auto& root = scene.AddRoot("Root");
  root.transform.size = {1920, 1080};
  root.AddComponent<engine::Image>("bg/table");
  const char* cards[] = {"card/AS", "card/KH", "card/QD", "card/JC", "card/TS"};
  const char* chips[] = {"chip/red/100", "chip/green/500", "chip/blue/2500", "chip/black/10000"};
  int texts = 0;
  for (int seat = 0; seat < 10; ++seat) {
    // Integer division and remainder give two rows of five: seat 7 is column 2, row 1, so x = 60 +
    // 2 * 370 = 800 and y = 160 + 420 = 580.
    auto& spot = At(root, "Seat" + std::to_string(seat), 60.f + (seat % 5) * 370, 160.f + (seat / 5) * 420, 340, 380);
    spot.AddComponent<engine::Image>("panel").color = Color{1, 1, 1, 0.85f};
    for (int c = 0; c < 5; ++c) {
      auto& card = At(spot, "Card" + std::to_string(c), 20.f + c * 60, 40, 120, 168);
      card.AddComponent<engine::Image>(cards[c]);
      // The middle card stays upright and the others turn in steps of 4 about it: -8, -4, 0, 4, 8.
      if (seat == 0) card.transform.rotationZ = (c - 2) * 4.f;  // one fanned hand
    }
    // Three rows of six, each row shifted by only 8 while a chip is 64 high, so the rows overlap
    // as stacks do. Chip 7 is column 1, row 1, at x = 70, y = 232.
    for (int c = 0; c < 18; ++c)
      At(spot, "Chip" + std::to_string(c), 20.f + (c % 6) * 50, 240.f - (c / 6) * 8, 64, 64)
          .AddComponent<engine::Image>(chips[c % 4]);
    At(spot, "Spot", 240, 220, 90, 90).AddComponent<engine::Image>("table/spot");
    std::string amount = "$";
    amount += std::to_string(1250 * (seat + 1));
    const std::string labels[] = {amount, "Seat " + std::to_string(seat + 1), "PAIR PLUS"};
    const float rows[] = {310, 340, 10};
    for (int t = 0; t < 3; ++t, ++texts) At(spot, "Label" + std::to_string(t), 20, rows[t], 300, 30).AddComponent<engine::Text>(labels[t], 26);
  }
  auto& header = At(root, "Header", 460, 20, 1000, 110);
  header.AddComponent<engine::Image>("panel/header");
  At(header, "Title", 0, 0, 1000, 110).AddComponent<engine::Text>("CRAZY 4 POKER  -  TABLE 12", 54).bold = true;
  ++texts;
  const char* labels[] = {"DEAL", "PLAY 1X", "PLAY 3X", "FOLD", "REBET", "CLEAR", "RULES", "BACK", "ANTE"};
  // The seats have added 30 texts and the title one, so the nine button labels bring the count to
  // exactly 40 and both bounds end the loop together. A change to the labels above changes how
  // many buttons are built.
  for (int b = 0; b < 9 && texts < 40; ++b, ++texts) {
    auto& button = At(root, labels[b], 40.f + b * 205, 990, 190, 76);
    button.AddComponent<engine::Image>(b % 2 ? "button/blue" : "button/green");
    button.AddComponent<engine::Button>();
    At(button, "Label", 0, 0, 190, 76).AddComponent<engine::Text>(labels[b], 30).bold = true;
  }
}

// The second field of statm is the resident size in pages, and the factor 4 takes a page as 4 KB:
// 2560 pages give 10240. An unopened or unreadable file gives 0.
long ResidentKilobytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4;
}


void LoadBusyScene() {
  auto& engine = engine::Engine::Get();
  engine.Reset();
  // Both benchmarks come through here, so the name is registered only when the engine does not
  // already hold it.
  if (!engine.scenes().IsRegistered("Busy")) engine.scenes().Register("Busy", BuildBusyScene);
  engine.scenes().LoadScene("Busy");
  engine.Frame(1.0 / 60);
}

// Runs once, first, while nothing is painted or synthesised yet.
void BM_StartupToFirstFrame(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    engine::Engine::Get().SetAudio(std::make_unique<engine::sdl::SdlAudio>());
    LoadBusyScene();
    SoftwareTarget target;
    engine::sdl::SceneRenderer scene(target.renderer, engine::sdl::Resources::Get().art, engine::sdl::Resources::Get().fonts,
                                   target.surface);
    scene.Draw({1920, 1080});
    SDL_RenderPresent(target.renderer);
  }
  state.counters["resident_MB"] = ResidentKilobytes() / 1024.0;
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BusyFrameSoftware1080p(benchmark::State& state) {
  LoadBusyScene();
  SoftwareTarget target;
  engine::sdl::SceneRenderer scene(target.renderer, engine::sdl::Resources::Get().art, engine::sdl::Resources::Get().fonts,
                                   target.surface);
  scene.Draw({1920, 1080});  // textures uploaded and texts rendered once, as in a running game
  for (auto _ : state) {
    scene.Draw({1920, 1080});
    SDL_RenderPresent(target.renderer);
  }
  state.counters["objects"] = static_cast<double>(engine::CollectDrawList().size());
  state.counters["resident_MB"] = ResidentKilobytes() / 1024.0;
}
BENCHMARK(BM_BusyFrameSoftware1080p)->Unit(benchmark::kMillisecond);

// What a still window pays per frame to learn that nothing changed: the primitives built and
// compared with the last ones.
void BM_StillFrameCheck(benchmark::State& state) {
  LoadBusyScene();
  SoftwareTarget target;
  engine::sdl::SceneRenderer scene(target.renderer, engine::sdl::Resources::Get().art, engine::sdl::Resources::Get().fonts,
                                   target.surface);
  auto shown = scene.Primitives({1920, 1080});
  for (auto _ : state) {
    auto now = scene.Primitives({1920, 1080});
    benchmark::DoNotOptimize(now == shown);
  }
  state.counters["primitives"] = static_cast<double>(shown.size());
}
BENCHMARK(BM_StillFrameCheck)->Unit(benchmark::kMicrosecond);

// One card moved on the busy screen: its changed areas redrawn instead of the whole frame.
void BM_BusyFrameChangedAreasSoftware1080p(benchmark::State& state) {
  LoadBusyScene();
  SoftwareTarget target;
  engine::sdl::SceneRenderer scene(target.renderer, engine::sdl::Resources::Get().art, engine::sdl::Resources::Get().fonts,
                                   target.surface);
  auto* card = engine::GameObject::Find("Seat3")->GetChild(2);
  auto shown = scene.Primitives({1920, 1080});
  scene.Draw(shown, {1920, 1080});
  int step = 0;
  for (auto _ : state) {
    card->transform.position.x = 140.f + (++step % 2) * 30;
    auto now = scene.Primitives({1920, 1080});
    auto areas = engine::ChangedAreas(shown, now);
    scene.Draw(now, {1920, 1080}, &areas);
    SDL_RenderFlush(target.renderer);
    shown = std::move(now);
  }
}
BENCHMARK(BM_BusyFrameChangedAreasSoftware1080p)->Unit(benchmark::kMillisecond);

}  // namespace
