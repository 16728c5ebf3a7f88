// The chart's pure layout: ticks at 1, 2 and 5 x 10^k, their short labels, and lines that stay
// inside the plot for one point, a flat series, negatives and values across 12 orders of magnitude.
#include "engine/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Box;
using engine::Chart;
using engine::ChartLayout;

// Lays out charts in a fixed area of 1000 by 500 pixels, with y growing downwards, and checks the
// resulting ticks, labels and triangles without drawing anything. ChartOf builds the input, tests
// adjust its fields where needed, and LayoutChart turns it into positions. ExpectSound holds the
// rules for a chart with values, so the odd series share one set of checks, while the remaining
// tests pin exact positions, texts and limits.
constexpr Box kArea{{0, 0}, {1000, 500}};

// Makes one white series of each inner list and leaves the other chart fields at their defaults.
// The lists are taken by value, so moving them out does not touch the caller's data.
Chart ChartOf(std::vector<std::vector<double>> series) {
  Chart chart;
  for (auto& values : series) chart.series.push_back({"", engine::Color::White(), std::move(values)});
  return chart;
}

// Splits the step into m x 10^k and accepts m of 1, 2 or 5: 2e11 gives k = 11 and m = 2. The 1e-9
// guards exact powers of ten, since a logarithm of 2.9999999999999996 for 1000 would otherwise
// give k = 2 and m = 10. A zero or negative step ends in NaN, which fails all three comparisons.
bool IsNiceStep(double step) {
  double k = std::floor(std::log10(step) + 1e-9), m = step / std::pow(10.0, k);
  return std::abs(m - 1) < 1e-6 || std::abs(m - 2) < 1e-6 || std::abs(m - 5) < 1e-6;
}

// Every vertex finite and inside the area; the value ticks nice, evenly spaced and spanning
// every value; at least two of them.
void ExpectSound(const Chart& chart, const ChartLayout& layout) {
  for (const auto& v : layout.triangles) {
    ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    // Vertices may pass the area by up to 8 pixels on each side, so x runs from -8 to 1008 and y
    // from -8 to 508.
    EXPECT_GE(v.position.x, kArea.min.x - 8);
    EXPECT_LE(v.position.x, kArea.max.x + 8);
    EXPECT_GE(v.position.y, kArea.min.y - 8);
    EXPECT_LE(v.position.y, kArea.max.y + 8);
  }
  // Fatal, because the step below is read from the first two ticks. It leaves only this helper;
  // the calling test goes on.
  ASSERT_GE(layout.valueTicks.size(), 2u);
  double step = layout.valueTicks[1].value - layout.valueTicks[0].value;
  EXPECT_TRUE(IsNiceStep(step)) << step;
  for (std::size_t i = 1; i < layout.valueTicks.size(); ++i) {
    // The tolerance is a fraction of the step, so the same check works for steps near 1e-9 and
    // near 1e11.
    EXPECT_NEAR(layout.valueTicks[i].value - layout.valueTicks[i - 1].value, step, step * 1e-9);
    EXPECT_LT(layout.valueTicks[i].position, layout.valueTicks[i - 1].position);  // up the screen
  }
  // The value range begins and ends on a tick, so the axis is widened to round numbers instead of
  // stopping at the data's own extremes.
  EXPECT_DOUBLE_EQ(layout.valueTicks.front().value, layout.low);
  EXPECT_NEAR(layout.valueTicks.back().value, layout.high, step * 1e-9);
  for (const auto& s : chart.series)
    for (double v : s.values) {
      EXPECT_GE(v, layout.low);
      EXPECT_LE(v, layout.high);
    }
}

// The ticks lie within the range and their step is the smallest that respects maxTicks. For 0 to
// 10 with at most 6, a step of 1 would need 11 ticks, so the step is 2 and gives exactly 6.
TEST(ChartGeometry, TicksAreOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    double low, high;
    int maxTicks;
    std::vector<double> ticks;
  } cases[] = {
      {0, 10, 6, {0, 2, 4, 6, 8, 10}},
      {0, 10, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {-3, 7, 3, {0, 5}},
      {-250, 1250, 4, {0, 500, 1000}},
      {0.013, 0.071, 4, {0.02, 0.04, 0.06}},
      {3e8, 1e12, 5, {2e11, 4e11, 6e11, 8e11, 1e12}},
      {1, 1e12, 6, {0, 2e11, 4e11, 6e11, 8e11, 1e12}},  // 1 lies within a billionth of a step of 0
  };
  for (const auto& c : cases) {
    auto ticks = engine::NiceTicks(c.low, c.high, c.maxTicks);
    ASSERT_EQ(ticks.size(), c.ticks.size()) << c.low << ".." << c.high;
    // The error allowed grows with the tick; the fixed 1e-15 is there for an expected 0, where a
    // relative tolerance would allow nothing.
    for (std::size_t i = 0; i < ticks.size(); ++i)
      EXPECT_NEAR(ticks[i], c.ticks[i], std::abs(c.ticks[i]) * 1e-12 + 1e-15);
  }
}

TEST(ChartGeometry, ShortNumbersAsTheGameWritesAmounts) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},       {5, "5"},         {-20, "-20"},     {999, "999"},   {1000, "1K"}, {1500, "1.5K"},
      {-2000, "-2K"}, {200000, "200K"}, {5e6, "5M"},      {2e11, "200B"}, {1e12, "1T"}, {0.5, "0.5"},
      {0.02, "0.02"}, {0.002, "0.002"}, {-0.05, "-0.05"}, {2.5, "2.5"},   {1e-13, "0"}, {1234.5, "1.23K"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::ShortNumber(c.value), c.text) << c.value;
}

TEST(ChartGeometry, EdgeSeriesStayInsideThePlot) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> series;
  } cases[] = {
      {"one point", {{42}}},
      {"all equal", {{7, 7, 7, 7}}},
      {"all zero", {{0, 0, 0}}},
      {"negatives", {{-500, -120, -900, -3}, {-10, 40}}},
      {"12 orders of magnitude", {{1, 10, 1e6, 1e12, 3}}},
      {"tiny fractions", {{1e-9, 3e-9, 2e-9}}},
  };
  for (const auto& c : cases) {
    // Failures are reported from inside ExpectSound, where the case is unknown, so the trace adds
    // its name.
    SCOPED_TRACE(c.name);
    Chart chart = ChartOf(c.series);
    ChartLayout layout = engine::LayoutChart(chart, kArea);
    ExpectSound(chart, layout);
    for (const auto& label : layout.labels) EXPECT_FALSE(label.text.empty());
  }
}

TEST(ChartGeometry, OnePointIsADotAtTheCentreAndAFlatSeriesIsCentred) {
  ChartLayout dot = engine::LayoutChart(ChartOf({{42}}), kArea);
  // Fatal, since the tick is indexed next. Its value is 1 because the index axis counts from one.
  ASSERT_EQ(dot.indexTicks.size(), 1u);
  EXPECT_EQ(dot.indexTicks[0].value, 1);
  EXPECT_FLOAT_EQ(dot.indexTicks[0].position, (dot.plot.min.x + dot.plot.max.x) / 2);
  // A single value has no spread, so the range must be opened on both sides of it; with low equal
  // to high there would be no scale to place the dot by.
  EXPECT_LT(dot.low, 42);
  EXPECT_GT(dot.high, 42);

  // Centred means the range reaches equally far both ways, such as 6 to 8 around 7.
  ChartLayout flat = engine::LayoutChart(ChartOf({{7, 7, 7}}), kArea);
  EXPECT_NEAR((flat.low + flat.high) / 2, 7, 1e-9);
}

TEST(ChartGeometry, ValuesMapLinearlyOntoThePlot) {
  Chart chart = ChartOf({{0, 100}});
  chart.lineWidth = 2;
  ChartLayout layout = engine::LayoutChart(chart, kArea);
  // 0 and 100 must be the exact ends of the range, or the line would not run from corner to corner
  // and the checks below would mean nothing.
  ASSERT_EQ(layout.low, 0);
  ASSERT_EQ(layout.high, 100);
  // The line is the last quad: from the plot's bottom left to its top right, 2 pixels wide.
  auto end = layout.triangles.end();
  // A quad is two triangles of three vertices, so the line's single segment is the last six.
  std::vector<engine::ChartVertex> quad(end - 6, end);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const auto& v : quad) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
  }
  // The line is 2 pixels wide, so its corners lie up to 1 pixel off its centre; 1.5 covers that
  // and rounding.
  EXPECT_NEAR(minX, layout.plot.min.x, 1.5f);
  EXPECT_NEAR(maxX, layout.plot.max.x, 1.5f);
  EXPECT_NEAR(minY, layout.plot.min.y, 1.5f);
  EXPECT_NEAR(maxY, layout.plot.max.y, 1.5f);
}

TEST(ChartGeometry, LongSeriesAreBoundedByThePlotWidthAndKeepTheirExtremes) {
  std::vector<double> values(100000, 0.0);
  values[51234] = 1000;  // one spike must survive the thinning
  Chart chart = ChartOf({values});
  ChartLayout layout = engine::LayoutChart(chart, kArea);
  // The limit is 6 vertices x 4 quads x 1000 pixels + 200 = 24200. One quad for each of the 99999
  // segments would take nearly 600000.
  EXPECT_LT(layout.triangles.size(), 6u * 4 * static_cast<std::size_t>(kArea.Width()) + 200);
  float top = 1e9f;
  // The smallest y is the highest point on the screen. The spike of 1000 is the top of the range,
  // so it belongs at the plot's upper edge.
  for (const auto& v : layout.triangles) top = std::min(top, v.position.y);
  EXPECT_NEAR(top, layout.plot.min.y, chart.lineWidth);
}

// The statistics' balance: before and after each of three rounds, then now. The index axis counts
// the rounds, each tick under the balance after its round, and is named under its tick labels.
TEST(ChartGeometry, TwoPointsAnIndexAreCountedAsOneAndTheAxisIsNamed) {
  // Seven values make the pairs 100/90, 95/120 and 120/60, with 70 left over as the balance now.
  // The leftover gets no tick, so the axis stops at 3.
  Chart chart = ChartOf({{100, 90, 95, 120, 120, 60, 70}});
  chart.pointsPerIndex = 2;
  chart.indexCaption = "ROUNDS";
  ChartLayout layout = engine::LayoutChart(chart, kArea);
  std::vector<double> ticks;
  for (const auto& tick : layout.indexTicks) ticks.push_back(tick.value);
  EXPECT_EQ(ticks, (std::vector<double>{1, 2, 3}));
  // Seven points have six gaps between them. Ticks fall on points 1, 3 and 5 counted from zero,
  // which hold 90, 120 and 60; on a plot 900 wide they would be 150, 450 and 750 from its left
  // edge.
  const float perPoint = layout.plot.Width() / 6;
  for (std::size_t i = 0; i < layout.indexTicks.size(); ++i)
    EXPECT_NEAR(layout.indexTicks[i].position, layout.plot.min.x + perPoint * static_cast<float>(2 * i + 1), 0.01f);
  const auto caption = std::find_if(layout.labels.begin(), layout.labels.end(), [](const auto& l) { return l.text == "ROUNDS"; });
  // Fatal, because the caption is dereferenced below.
  ASSERT_NE(caption, layout.labels.end());
  for (const auto& label : layout.labels) {  // below every tick label, inside the chart
    // Compares addresses, not texts, so only the caption itself is skipped.
    if (&label == &*caption) continue;
    EXPECT_LE(label.box.max.y, caption->box.min.y) << label.text;
  }
  EXPECT_LE(caption->box.max.y, kArea.max.y);
  ExpectSound(chart, layout);
}

TEST(ChartGeometry, NoValuesShowsTheEmptyText) {
  // The chart has one series, but it holds no values. ExpectSound is not used here, as it demands
  // at least two value ticks.
  Chart chart = ChartOf({{}});
  ChartLayout layout = engine::LayoutChart(chart, kArea);
  EXPECT_TRUE(layout.valueTicks.empty());
  ASSERT_EQ(layout.labels.size(), 1u);
  EXPECT_EQ(layout.labels[0].text, chart.emptyText);
}

}  // namespace
