// A stand-in hub: a canvas with the scene's name and the shared effects, until the hub's own
// layout takes this build index.
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SharedUi.h"

namespace scenes {
namespace {

void BuildHomeScene(engine::Scene& scene) {
  auto& canvas = scene.AddRoot("Canvas");
  canvas.tag = "Canvas";
  canvas.transform.size = {1920, 1080};
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  canvas.AddComponent<engine::Image>("bg/home", engine::Color::Rgb(0x12324a));
  auto& title = canvas.AddChild("Title");
  title.transform.size = {1400, 200};
  title.AddComponent<engine::Text>("HomeScene", 96).bold = true;
  AddSharedUi(scene);
}

const SceneRegistrar reg{1, "HomeScene", &BuildHomeScene};

}  // namespace
}  // namespace scenes
