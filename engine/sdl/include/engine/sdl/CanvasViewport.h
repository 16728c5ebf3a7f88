// Where the 1920 x 1080 reference canvas lies in a window or picture: one uniform scale from
// the scene's CanvasScaler (or a plain fit when there is none) and a centring offset, with
// bars on the sides that the canvas does not cover.
#pragma once

#include "engine/Math.h"

namespace engine::sdl {

struct CanvasViewport {
  static constexpr Vec2 kReference{1920, 1080};
  float scale = 1;
  Vec2 offset;

  // The viewport for an output of `outputSize` pixels, honouring the CanvasScaler found on a
  // root of the active scene (then of the other loaded scenes).
  static CanvasViewport For(Vec2 outputSize);
  // A plain fit of the whole canvas, for `matchWidthOrHeight` < 0 or no scaler.
  static CanvasViewport Fit(Vec2 outputSize);

  Vec2 ToCanvas(Vec2 outputPoint) const { return {(outputPoint.x - offset.x) / scale, (outputPoint.y - offset.y) / scale}; }
  Vec2 ToOutput(Vec2 canvasPoint) const { return {canvasPoint.x * scale + offset.x, canvasPoint.y * scale + offset.y}; }
  Affine Matrix() const { return {scale, 0, offset.x, 0, scale, offset.y}; }
};

}  // namespace engine::sdl
