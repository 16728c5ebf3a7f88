// One engine frame over a tree of 2,000 objects (texts, images, a few controllers) with 200
// running routines, as a busy screen would have.
#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {
class Counter : public engine::BehaviourOf<Counter> {
 public:
  void Update() override { ++frames; }
  int frames = 0;
};

// The loop has no exit, so a started routine runs until something outside ends it. The target is
// held by reference across both waits, so the object must outlive the routine.
engine::Routine Pulse(engine::GameObject& target) {
  for (;;) {
    target.transform.scale = {1.05f, 1.05f};
    co_await engine::WaitForSeconds{0.1f};
    target.transform.scale = {1, 1};
    co_await engine::NextFrame{};
  }
}

// Makes 1 root, 40 panels and 40 * 49 = 1960 items, 2001 objects in all. Items 0 to 48 hold 24 odd
// numbers, so a panel gets 24 texts and 25 images.
void BuildBusyTree(engine::Scene& scene) {
  auto& root = scene.AddRoot("Root");
  for (int panel = 0; panel < 40; ++panel) {
    auto& p = root.AddChild("Panel" + std::to_string(panel));
    p.AddComponent<engine::Image>("panel");
    p.AddComponent<Counter>();
    for (int item = 0; item < 49; ++item) {
      auto& child = p.AddChild("Item" + std::to_string(item));
      if (item % 2) child.AddComponent<engine::Text>("$1.5K");
      else child.AddComponent<engine::Image>("chip");
    }
  }
}

void BM_FrameOf2000ObjectsAnd200Routines(benchmark::State& state) {
  auto& engine = engine::Engine::Get();
  engine.Reset();
  engine.scenes().Register("Busy", BuildBusyTree);
  engine.scenes().LoadScene("Busy");
  engine.Frame(1.0 / 60);
  auto* root = engine::GameObject::Find("Root");
  for (int i = 0; i < 200; ++i) {
    // 40 and 49 share no factor, so a pair of remainders repeats only after 1960 steps and no two
    // of the 200 routines scale the same item: i = 5 and i = 45 both land on panel 5, but on items
    // 5 and 45.
    auto* panel = root->GetChild(static_cast<std::size_t>(i % 40));
    auto* item = panel->GetChild(static_cast<std::size_t>(i % 49));
    item->StartRoutine(Pulse(*item));
  }
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.counters["routines"] = static_cast<double>(engine.routines().Count());
  engine.Reset();
}
BENCHMARK(BM_FrameOf2000ObjectsAnd200Routines)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
}  // namespace
