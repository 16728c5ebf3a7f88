// Cutting a picture into its nine stretched pieces.
#include "engine/NineSlice.h"

#include <algorithm>

namespace engine {

// Pairs each cell of a three-by-three grid over the target with its source cell, keeping corners
// at the border size while edges and middle stretch.
std::array<SlicePiece, 9> NineSlice(float sourceWidth, float sourceHeight, float sourceBorder, Vec2 min, Vec2 max,
                                    float border) {
  // Halved at most, so opposite borders never overlap: a border of 20 in a width of 30 becomes 15.
  float b = std::min({border, (max.x - min.x) / 2, (max.y - min.y) / 2});
  float sx[4] = {0, sourceBorder, sourceWidth - sourceBorder, sourceWidth};
  float sy[4] = {0, sourceBorder, sourceHeight - sourceBorder, sourceHeight};
  // A source without a middle still needs one pixel to stretch.
  if (sx[2] - sx[1] < 1) sx[1] = sourceWidth / 2.f - 0.5f, sx[2] = sourceWidth / 2.f + 0.5f;
  // With a height of 10 and a border of 5, both cuts fall at 5 and move to 4.5 and 5.5.
  if (sy[2] - sy[1] < 1) sy[1] = sourceHeight / 2.f - 0.5f, sy[2] = sourceHeight / 2.f + 0.5f;
  float dx[4] = {min.x, min.x + b, max.x - b, max.x};
  float dy[4] = {min.y, min.y + b, max.y - b, max.y};
  std::array<SlicePiece, 9> pieces{};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      pieces[static_cast<std::size_t>(row * 3 + col)] = {
          {dx[col], dy[row]},
          {dx[col + 1], dy[row + 1]},
          {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]}};
  return pieces;
}

}  // namespace engine
