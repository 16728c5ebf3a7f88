// The first scene: the boot object with the reward-task holder, the game's name and a
// progress bar that fills while the boot waits for the hub.
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "core/GameRewards.h"
#include "core/GeneralManager.h"
#include "core/LoadingBar.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SharedUi.h"

namespace scenes {
namespace {

// Builds the boot scene from two roots, a canvas with splash, title and loading bar, and a manager
// object that holds the boot logic, and registers the builder as build index 0. The bar is drawn
// before the manager exists, so its LoadingBar component is added afterwards, when the manager's
// loadingTime can be copied into its duration. AddSharedUi comes last and creates the effects
// object if none is alive.
void BuildBootScene(engine::Scene& scene) {
  auto& canvas = scene.AddRoot("Canvas");
  canvas.tag = "Canvas";
  canvas.transform.size = {1920, 1080};
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  canvas.AddComponent<engine::Image>("bg/splash");

  auto& title = canvas.AddChild("Title");
  title.transform.position = {0, -120};
  title.transform.size = {1400, 200};
  auto& name = title.AddComponent<engine::Text>("Pelmora Poker", 120, engine::Color::Rgb(0xffd54a));
  name.bold = true;
  name.outline = engine::Color::Rgb(0x000000, 0.6f);

  auto& frame = canvas.AddChild("LoadingFrame");
  frame.transform.position = {0, 260};
  frame.transform.size = {900, 44};
  frame.AddComponent<engine::Image>("bar/track", engine::Color::Rgb(0x06261c)).cornerRadius = 22;
  auto& fill = frame.AddChild("LoadingFill");
  fill.transform.size = {900, 44};
  auto& bar = fill.AddComponent<engine::Image>("bar/fill", engine::Color::Rgb(0x3ccf6e));
  bar.fillMethod = engine::FillMethod::Horizontal;
  // Starts empty, so nothing of the green fill shows over the track until the amount rises.
  bar.fillAmount = 0;
  bar.cornerRadius = 22;

  auto& boot = scene.AddRoot("GeneralManager");
  auto& manager = boot.AddComponent<core::GeneralManager>();
  manager.gameReward = &boot.AddComponent<core::GameRewards>();
  manager.IsLogEnabled = false;
  fill.AddComponent<core::LoadingBar>().duration = manager.loadingTime;

  AddSharedUi(scene);
}

const SceneRegistrar reg{0, "BootScene", &BuildBootScene};

}  // namespace
}  // namespace scenes
