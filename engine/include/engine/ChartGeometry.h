// The pure mapping of a chart's data onto the canvas: the plot box, value and index ticks at
// 1, 2 and 5 x 10^k with their short labels, and coloured triangles for the lines, the axes and
// the grid. No window is needed, so tests check it directly; the backend only draws the result.
#pragma once

#include <string>
#include <vector>

#include "engine/Chart.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {

struct ChartVertex {
  Vec2 position;
  Color color;
};

struct ChartLabel {
  std::string text;
  Box box;           // where the text is drawn, in the chart's local coordinates
  TextAlign align;   // value labels right of their box, index labels centred, the legend left
  Color color;
};

struct ChartTick {
  double value;
  float position;  // y of a value tick, x of an index tick
};

struct ChartLayout {
  Box plot;                          // the area inside the axes
  double low = 0, high = 1;          // the values at the plot's bottom and top
  std::vector<ChartTick> valueTicks;
  std::vector<ChartTick> indexTicks;  // indices counted from 1, as a player counts rounds
  std::vector<ChartVertex> triangles;  // three vertices a triangle
  std::vector<ChartLabel> labels;      // tick labels, legend and the empty text
};

// Lays out `chart` in the local box `area`. Series of up to two points per plot pixel are drawn
// point by point; longer ones keep each pixel column's first, lowest, highest and last value, so
// the shape stays and the vertex count is bounded by the width.
ChartLayout LayoutChart(const Chart& chart, Box area);

// Values 1, 2 or 5 x 10^k covering [low, high], at most `maxTicks` of them (at least two when
// low < high), starting at the first multiple of the step at or above `low`.
std::vector<double> NiceTicks(double low, double high, int maxTicks);

// The short number form of amounts: plain up to 999, then K, M, B and T with at most two
// decimals (1.5K, 200B); small fractions with up to two significant decimals (0.5, 0.02).
std::string ShortNumber(double value);

}  // namespace engine
