// CPU time of one whole machine round (deal, hold, draw, Draw Blue where the machine has it,
// payout, profile save) on the real machine scene, headless, with the clock scaled so every
// flip and pause ends on the next frame: what is measured is the work, not the waiting.
#include <benchmark/benchmark.h>

#include "core/LocalPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "scenes/SceneCatalog.h"
#include "videopoker/CurrentGameSetup.h"
#include "videopoker/ThreeWayActionGame.h"
#include "videopoker/UIManager.h"
#include "videopoker/VP_GameModeLoader.h"

namespace {

using videopoker::GameType;
using videopoker::MachineStep;

void Frame() { engine::Engine::Get().Frame(1.0 / 60.0); }

template <class Done>
void FramesUntil(Done done) {
  for (int i = 0; i < 1000 && !done(); ++i) Frame();
}

void OpenMachine(GameType game) {
  auto& engine = engine::Engine::Get();
  engine.Reset();
  engine::PlayerPrefs::OpenInMemory();
  scenes::SceneCatalog::RegisterAll(engine.scenes());
  engine::Random::Seed(7);
  core::LocalPlayer::ResetToUnloaded();
  core::LocalPlayer::Get().LoadLocalPlayer();
  core::LocalPlayer::Get().balance = 1'000'000'000'000;
  engine::PlayerPrefs::SetInt(videopoker::CurrentGameSetup::kSelectedGameKey, static_cast<int>(game));
  engine.scenes().LoadScene("VP_GameModeScene");
  Frame();
  videopoker::VP_GameModeLoader::instance->table = 1000;
  engine.scenes().LoadScene("VP_GameScene1");
  Frame();
  Frame();
  engine::Time::SetTimeScale(10000);
}

void BM_Round(benchmark::State& state) {
  const auto game = static_cast<GameType>(state.range(0));
  OpenMachine(game);
  auto* screen = engine::GameObject::Find("UIManager")->GetComponent<videopoker::UIManager>();
  videopoker::VideoPokerGame* controller = screen->CurrentController();
  for (auto _ : state) {
    screen->OnDealButtonClick();
    FramesUntil([&] { return controller->step() == MachineStep::Holding; });
    controller->HoldCard(0);
    controller->HoldCard(1);
    screen->OnDrawButtonClick();
    if (game == GameType::ThreeWaysAction) {
      FramesUntil([&] { return controller->step() == MachineStep::BlueReady; });
      screen->OnDrawBlueButtonClick();
    }
    FramesUntil([&] { return controller->step() == MachineStep::Idle; });
  }
  state.SetLabel(std::string(videopoker::ToString(game)));
  engine::Engine::Get().Reset();
}

}  // namespace

BENCHMARK(BM_Round)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
