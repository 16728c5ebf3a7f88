// A line chart: a few series of values drawn over their index, with value and index axes.
// The backend draws what ChartGeometry (engine/ChartGeometry.h) lays out; the chart itself only
// holds the data and its looks.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct ChartSeries {
  std::string name;  // shown in the legend
  Color color = Color::White();
  std::vector<double> values;  // one per index, drawn from left to right
};

class Chart : public ComponentOf<Chart> {
 public:
  const char* TypeName() const override { return "Chart"; }

  std::vector<ChartSeries> series;
  float lineWidth = 4;
  float fontSize = 24;
  Color axisColor = Color::Rgb(0x9ca3af);
  Color gridColor = Color::Rgb(0xffffff, 0.12f);
  Color labelColor = Color::Rgb(0xe5e7eb);
  std::string emptyText = "No data yet";  // shown when no series has a value
  // Values a step of the index axis counts (two for a balance before and after each round): the
  // ticks count the steps, each under its step's last value.
  int pointsPerIndex = 1;
  std::string indexCaption;  // what the index axis counts, on a line under its tick labels
};

}  // namespace engine
