// The canvas-to-output mapping.
#include "engine/sdl/CanvasViewport.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace engine::sdl {
namespace {

const CanvasScaler* FindScaler() {
  auto& scenes = Engine::Get().scenes();
  std::vector<Scene*> order = scenes.LoadedScenes();
  // The active scene's scaler wins over the persistent scene's.
  std::stable_partition(order.begin(), order.end(), [&](Scene* s) { return s == scenes.ActiveScene(); });
  for (Scene* scene : order)
    for (const auto& root : scene->roots())
      if (root->activeSelf())
        if (auto* scaler = root->GetComponent<CanvasScaler>()) return scaler;
  return nullptr;
}

CanvasViewport Centred(Vec2 outputSize, float scale) {
  return {scale, {(outputSize.x - CanvasViewport::kReference.x * scale) / 2,
                  (outputSize.y - CanvasViewport::kReference.y * scale) / 2}};
}

}  // namespace

CanvasViewport CanvasViewport::Fit(Vec2 outputSize) {
  return Centred(outputSize, std::min(outputSize.x / kReference.x, outputSize.y / kReference.y));
}

CanvasViewport CanvasViewport::For(Vec2 outputSize) {
  const CanvasScaler* scaler = FindScaler();
  if (!scaler || outputSize.x <= 0 || outputSize.y <= 0) return Fit(outputSize);
  // The scaler's own reference may differ from ours; its scale is expressed for its canvas.
  float scale = scaler->ScaleFor(outputSize) * scaler->referenceResolution.x / kReference.x;
  return Centred(outputSize, scale > 0 ? scale : Fit(outputSize).scale);
}

}  // namespace engine::sdl
