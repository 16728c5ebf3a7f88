// Chart layout: the value range and its ticks, the plot box, and the triangles of lines, axes
// and grid, all in the chart's local coordinates.
#include "engine/ChartGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

// Turns a chart's series into triangles, labels and tick positions. LayoutChart reserves margins
// for the plot, takes the finite value range, widens it to round ticks through NiceScale, and then
// lets SeriesRuns map values into that box. The order matters twice: the range must be set before
// any value is mapped, and what is pushed later lies on top. NiceTicks and ShortNumber offer the
// tick choice and number format on their own.
struct Scale {
  double step = 1;
  long long first = 0, last = 0;  // the ticks are first*step .. last*step
};

// The smallest step of 1, 2 or 5 x 10^k with at most `maxTicks` multiples in [low, high] (inner)
// or between the multiples just outside them (outer, for a range that ends on ticks).
Scale NiceScale(double low, double high, int maxTicks, bool outer) {
  maxTicks = std::max(maxTicks, 2);
  double span = high - low;
  // A single level has no span, and the logarithm below needs a positive number.
  if (!(span > 0)) span = std::max(std::abs(high), 1.0);
  // Starts a decade below the estimate so that no smaller fitting step is missed. For 3 to 47 with
  // 6 outer ticks, 44 / 6 is about 7.3, so k starts at -1; step 5 would need 11 ticks, step 10
  // needs 6, and the range becomes 0 to 50.
  int k = static_cast<int>(std::floor(std::log10(span / maxTicks))) - 1;
  for (;; ++k) {
    for (double m : {1.0, 2.0, 5.0}) {
      double step = m * std::pow(10.0, k);
      double a = low / step, b = high / step;
      // The 1e-9 absorbs division error, so a bound that lies on a multiple is not pushed to the
      // next one.
      long long first = static_cast<long long>(outer ? std::floor(a + 1e-9) : std::ceil(a - 1e-9));
      long long last = static_cast<long long>(outer ? std::ceil(b - 1e-9) : std::floor(b + 1e-9));
      if (last - first + 1 <= maxTicks) return {step, first, last};
    }
  }
}

struct Range {
  double low = 0, high = 1;
  bool any = false;
};

Range ValueRange(const Chart& chart) {
  // The bounds start inverted, so the first finite value replaces both.
  Range r{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), false};
  for (const auto& s : chart.series)
    for (double v : s.values)
      if (std::isfinite(v)) {
        r.low = std::min(r.low, v);
        r.high = std::max(r.high, v);
        r.any = true;
      }
  if (!r.any) return {0, 1, false};
  if (r.low == r.high) {  // one level: centre it in a band of its own size (or of 1 around 0)
    // A level of 50 gets 5 on each side, 45 to 55; a level of 3 gets the minimum of 1, 2 to 4.
    double pad = std::max(std::abs(r.low) * 0.1, 1.0);
    r.low -= pad;
    r.high += pad;
  }
  return r;
}

void PushQuad(std::vector<ChartVertex>& out, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color colour) {
  // Two triangles share the diagonal from a to c, so the corners must be given in order around the
  // quad.
  for (Vec2 p : {a, b, c, a, c, d}) out.push_back({p, colour});
}

void PushRect(std::vector<ChartVertex>& out, Vec2 min, Vec2 max, Color colour) {
  PushQuad(out, min, {max.x, min.y}, max, {min.x, max.y}, colour);
}

void PushSegment(std::vector<ChartVertex>& out, Vec2 from, Vec2 to, float width, Color colour) {
  Vec2 d = to - from;
  float length = d.Length();
  // Coinciding points have no direction, and the division below would be by zero.
  if (length <= 0) return;
  // The offset is perpendicular to the segment and half its width long: from (0,0) to (10,0) at
  // width 2 it is (0,1).
  Vec2 n{-d.y / length * width / 2, d.x / length * width / 2};
  PushQuad(out, from + n, to + n, to - n, from - n, colour);
}

// The points of one series on the plot; a long series keeps per pixel column its first, lowest,
// highest and last value, in index order. A value that is not finite breaks the line.
std::vector<std::vector<Vec2>> SeriesRuns(const ChartSeries& s, std::size_t count, const ChartLayout& layout) {
  const Box& p = layout.plot;
  double span = layout.high - layout.low;
  // Positions follow the longest series, whose size is count, so a shorter series stops before the
  // right edge.
  auto xOf = [&](std::size_t i) {
    return count < 2 ? (p.min.x + p.max.x) / 2
                     : static_cast<float>(p.min.x + static_cast<double>(i) / (count - 1) * p.Width());
  };
  // The y axis points down: the lowest value lands on the plot's bottom edge, p.max.y.
  auto yOf = [&](double v) { return static_cast<float>(p.max.y - (v - layout.low) / span * p.Height()); };
  std::size_t columns = std::max<std::size_t>(1, static_cast<std::size_t>(p.Width()));
  // Each column keeps up to four points, and thinning starts only above two values per column on
  // average.
  bool thin = s.values.size() > 2 * columns;
  std::vector<std::vector<Vec2>> runs(1);
  std::size_t i = 0;
  while (i < s.values.size()) {
    if (!std::isfinite(s.values[i])) {
      if (!runs.back().empty()) runs.emplace_back();
      ++i;
      continue;
    }
    if (!thin) {
      runs.back().push_back({xOf(i), yOf(s.values[i])});
      ++i;
      continue;
    }
    // With 1000 values on 200 columns, indices 0 to 4 share column 0, 5 to 9 column 1. A value
    // that is not finite ends the group early, and the outer loop then breaks the run.
    std::size_t column = i * columns / s.values.size(), end = i, lowAt = i, highAt = i;
    while (end < s.values.size() && end * columns / s.values.size() == column && std::isfinite(s.values[end])) {
      if (s.values[end] < s.values[lowAt]) lowAt = end;
      if (s.values[end] > s.values[highAt]) highAt = end;
      ++end;
    }
    // The indices are in ascending order, so repeats are neighbours and the loop below skips them.
    // A group 10 to 14 with its lowest at 13 and highest at 11 keeps 10, 11, 13 and 14.
    std::size_t kept[4] = {i, std::min(lowAt, highAt), std::max(lowAt, highAt), end - 1};
    for (std::size_t k = 0; k < 4; ++k)
      if (k == 0 || kept[k] != kept[k - 1]) runs.back().push_back({xOf(kept[k]), yOf(s.values[kept[k]])});
    i = end;
  }
  return runs;
}

std::string Trimmed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s = text;
  // Zeros are stripped only behind a decimal point: 2.50 becomes 2.5 and 3.00 becomes 3, while 100
  // printed without decimals keeps its zeros.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

}  // namespace

std::vector<double> NiceTicks(double low, double high, int maxTicks) {
  std::vector<double> ticks;
  if (!std::isfinite(low) || !std::isfinite(high) || high < low) return ticks;
  Scale scale = NiceScale(low, high, maxTicks, false);
  // Multiplying the index avoids the error that repeated addition would gather. The range 0 to 10
  // with 6 ticks gives 0, 2, 4, 6, 8, 10.
  for (long long i = scale.first; i <= scale.last; ++i) ticks.push_back(static_cast<double>(i) * scale.step);
  return ticks;
}

std::string ShortNumber(double value) {
  if (!std::isfinite(value)) return "";
  double a = std::abs(value);
  // The sign is left out when the value rounds to zero at 12 decimals, so no "-0" appears.
  std::string sign = value < 0 && std::round(a * 1e12) != 0 ? "-" : "";
  static constexpr struct {
    double divisor;
    const char* suffix;
  } kTiers[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}};
  // The largest divisor that fits wins: 1234 becomes 1.23K and -1500 becomes -1.5K.
  for (const auto& tier : kTiers)
    if (a >= tier.divisor) return sign + Trimmed(std::round(a / tier.divisor * 100) / 100, 2) + tier.suffix;
  if (a >= 1 || a == 0) return sign + Trimmed(std::round(a * 100) / 100, 2);
  // Small values keep about two significant digits: 0.0123 gets ceil(1.91) + 1 = 3 decimals and
  // prints as 0.012.
  int decimals = std::min(12, static_cast<int>(std::ceil(-std::log10(a))) + 1);
  std::string digits = Trimmed(a, decimals);
  return digits == "0" ? "0" : sign + digits;
}

ChartLayout LayoutChart(const Chart& chart, Box area) {
  ChartLayout layout;
  const float font = chart.fontSize;
  const float bottom = font * (chart.indexCaption.empty() ? 1.8f : 3.0f);  // the caption's line under the ticks
  layout.plot = {{area.min.x + font * 4.2f, area.min.y + font * 1.8f}, {area.max.x - font, area.max.y - bottom}};
  Box& plot = layout.plot;
  // An area smaller than its margins would turn the plot inside out; it keeps at least one unit
  // each way.
  plot.max.x = std::max(plot.max.x, plot.min.x + 1);
  plot.max.y = std::max(plot.max.y, plot.min.y + 1);

  Range range = ValueRange(chart);
  std::size_t count = 0;
  for (const auto& s : chart.series) count = std::max(count, s.values.size());
  auto& tri = layout.triangles;

  // Grid and value ticks first, so the lines lie on top.
  if (range.any) {
    constexpr int kValueTicks = 6;
    Scale scale = NiceScale(range.low, range.high, kValueTicks, true);
    layout.low = static_cast<double>(scale.first) * scale.step;
    layout.high = static_cast<double>(scale.last) * scale.step;
    // SeriesRuns and the grid divide by this span, so it must not be zero.
    if (!(layout.high > layout.low)) layout.high = layout.low + scale.step;
    for (long long i = scale.first; i <= scale.last; ++i) {
      double v = static_cast<double>(i) * scale.step;
      float y = static_cast<float>(plot.max.y - (v - layout.low) / (layout.high - layout.low) * plot.Height());
      layout.valueTicks.push_back({v, y});
      PushRect(tri, {plot.min.x, y - 0.5f}, {plot.max.x, y + 0.5f}, chart.gridColor);
      layout.labels.push_back({ShortNumber(v),
                               {{area.min.x, y - font * 0.7f}, {plot.min.x - font * 0.4f, y + font * 0.7f}},
                               TextAlign::Right,
                               chart.labelColor});
    }
    const double per = std::max(chart.pointsPerIndex, 1);
    // Only complete indices count: 25 values at 10 per index give 2 steps, and fewer than 10 still
    // give 1.
    const double steps = std::max(std::floor(static_cast<double>(count) / per), 1.0);
    Scale index = NiceScale(1, steps, 6, false);
    // Indices are whole, so a short chart must not get ticks at fractions of one.
    index.step = std::max(index.step, 1.0);
    for (double v = std::ceil(1 / index.step) * index.step; v <= steps; v += index.step) {
      double at = std::max(v, 1.0);
      // At 10 values per index, tick 2 stands at value 19, counted from 0; the minimum keeps it
      // within the data.
      double point = std::min(at * per - 1, static_cast<double>(count) - 1);  // the step's last value
      float x = count < 2 ? (plot.min.x + plot.max.x) / 2
                          : static_cast<float>(plot.min.x + point / static_cast<double>(count - 1) * plot.Width());
      layout.indexTicks.push_back({at, x});
      PushRect(tri, {x - 1, plot.max.y}, {x + 1, plot.max.y + font * 0.35f}, chart.axisColor);
      layout.labels.push_back({ShortNumber(at),
                               {{x - font * 3, plot.max.y + font * 0.4f}, {x + font * 3, plot.max.y + font * 1.7f}},
                               TextAlign::Center,
                               chart.labelColor});
      // With a single value every tick would fall on the plot's centre, so one is enough.
      if (count < 2) break;
    }
    if (!chart.indexCaption.empty())
      layout.labels.push_back({chart.indexCaption,
                               {{plot.min.x, plot.max.y + font * 1.7f}, {plot.max.x, plot.max.y + font * 2.95f}},
                               TextAlign::Center,
                               chart.labelColor});
  } else {
    layout.labels.push_back({chart.emptyText, plot, TextAlign::Center, chart.labelColor});
  }
  PushRect(tri, {plot.min.x - 1, plot.min.y}, {plot.min.x + 1, plot.max.y + 1}, chart.axisColor);
  PushRect(tri, {plot.min.x - 1, plot.max.y - 1}, {plot.max.x, plot.max.y + 1}, chart.axisColor);

  if (range.any) {
    for (const auto& s : chart.series)
      for (const auto& run : SeriesRuns(s, count, layout)) {
        // A lone point has no segment to draw, so it becomes a square two line widths across.
        if (run.size() == 1) {
          float r = chart.lineWidth;
          PushRect(tri, run[0] - Vec2{r, r}, run[0] + Vec2{r, r}, s.color);
        }
        for (std::size_t i = 1; i < run.size(); ++i) PushSegment(tri, run[i - 1], run[i], chart.lineWidth, s.color);
      }
  }

  // Legend along the top: a swatch and the name of each series.
  float x = plot.min.x;
  for (const auto& s : chart.series) {
    if (s.name.empty()) continue;
    float mid = area.min.y + font * 0.8f;
    PushRect(tri, {x, mid - 3}, {x + font * 1.2f, mid + 3}, s.color);
    // The width is an estimate, 0.6 of the font size per byte of the name: at size 10 a
    // four-letter name takes 24, and the next entry starts 49 further right.
    float width = font * 0.6f * static_cast<float>(s.name.size());
    layout.labels.push_back({s.name,
                             {{x + font * 1.5f, mid - font * 0.7f}, {x + font * 1.5f + width, mid + font * 0.7f}},
                             TextAlign::Left,
                             chart.labelColor});
    x += font * 2.5f + width;
  }
  return layout;
}

}  // namespace engine
