// Draws a chart: the triangles and labels that the engine's chart layout gives, through the
// object's transform. The layout itself is engine code, tested without a window.
#include <SDL.h>

#include <cmath>

#include "engine/Chart.h"
#include "engine/ChartGeometry.h"
#include "engine/Text.h"
#include "engine/sdl/SceneRenderer.h"

namespace engine::sdl {

void SceneRenderer::DrawChart(const Chart& chart, Vec2 min, Vec2 max, const Affine& m) {
  ChartLayout layout = LayoutChart(chart, {min, max});
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(layout.triangles.size());
  for (const auto& v : layout.triangles) {
    Vec2 at = m.Apply(v.position);
    vertices.push_back({{at.x, at.y}, {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)}, {0, 0}});
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (!vertices.empty())
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  for (const auto& label : layout.labels) {
    Text look;
    look.fontSize = chart.fontSize;
    look.color = label.color;
    look.alignment = label.align;
    look.wrap = false;
    DrawText(look, label.text, label.box.min, label.box.max, m);
  }
}

}  // namespace engine::sdl
