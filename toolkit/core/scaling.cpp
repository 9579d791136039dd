// Scaling: the axis ranges (from the data or from the descriptor), nice
// divisions on request, and the mapping of every point into the plot area.
//
// Values that cannot be placed on an axis (NaN and infinities) are left out of
// the ranges found from the data, so one bad point does not spoil the scale of
// the others. Every device coordinate goes through TruncToInt or RoundToInt,
// which saturate and give 0 for NaN, so neither such values nor values far
// outside the range reach an undefined conversion. A missing array reads as
// zeros, and a point count below 1 reads nothing.

#include <quorl/core/graph.h>
#include <quorl/core/surface.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

namespace quorl {
namespace {

double ValueAt(const double* data, int i) { return data != nullptr ? data[i] : 0.0; }

// [min, max] of the finite values among the first `count`; 0 and 0 when there are none.
void FindFiniteRange(const double* data, int count, double& min, double& max) {
  min = max = 0.0;
  if (data == nullptr) return;
  bool found = false;
  for (int i = 0; i < count; ++i) {
    const double value = data[i];
    if (!std::isfinite(value)) continue;
    if (!found) {
      min = max = value;
      found = true;
    } else {
      if (value > max) max = value;
      if (value < min) min = value;
    }
  }
}

// One zeroed slot per point plus `extra`; null when the allocator refuses.
template <typename T>
T* AllocatePerPoint(int points, std::size_t extra) {
  return new (std::nothrow) T[static_cast<std::size_t>(std::max(points, 0)) + extra]();
}

}  // namespace

int qGraph::ScaleData() { return ScaleXYData(); }

void qGraph::FindRanges() {
  if (AutoScale == 0) {
    XMin = UserXMin;
    XMax = UserXMax;
    YMin = UserYMin;
    YMax = UserYMax;
    ZMin = UserZMin;
    ZMax = UserZMax;
    return;
  }
  FindFiniteRange(XData, NPoints, XMin, XMax);
  FindFiniteRange(YData, NPoints, YMin, YMax);
  FindFiniteRange(ZData, NPoints, ZMin, ZMax);
}

void qGraph::AutoDivisions() {
  if (XDivisions < 0 && XData != nullptr) NiceRange(XMin, XMax, XDivisions);
  if (YDivisions < 0 && YData != nullptr) NiceRange(YMin, YMax, YDivisions);
}

// The magnitude of the range is used, so a reversed range gets a positive step.
// A range that is empty, NaN or infinite has no nice step: step and divisions are 0.
void qGraph::NiceStep(double min, double max, int& divisions, double& step) {
  const double range = std::fabs(max - min);
  const double rough = range * 0.1;
  step = 0.0;
  divisions = 0;
  if (!std::isfinite(rough) || !(rough > 0.0)) return;
  const double exponent = std::floor(std::log10(rough));
  const double power = std::pow(10.0, exponent);
  double nice = std::pow(10.0, exponent + 1.0);
  for (const double mantissa : {1.0, 2.0, 5.0}) {
    if (mantissa * power >= rough) {
      nice = mantissa * power;
      break;
    }
  }
  // Near the ends of the double range the power itself can underflow or overflow.
  if (!std::isfinite(nice) || !(nice > 0.0)) return;
  step = nice;
  divisions = RoundToInt(range / step);
}

void qGraph::NiceRange(double& min, double& max, int& divisions) {
  // Too narrow a range, or one that is not finite, keeps its ends.
  const double span = std::fabs(max - min);
  if (!std::isfinite(span) || span < 1e-7) {
    divisions = 5;
    return;
  }
  double step = 0.0;
  int roughDivisions = 0;
  NiceStep(min, max, roughDivisions, step);
  const double niceMin = std::floor(min / step) * step;
  const double niceMax = std::ceil(max / step) * step;
  // Widening next to the largest doubles can overflow; the ends are kept then.
  if (!std::isfinite(niceMin) || !std::isfinite(niceMax)) {
    divisions = 5;
    return;
  }
  min = niceMin;
  max = niceMax;
  NiceStep(min, max, divisions, step);
  if (divisions == 8 || divisions == 10) divisions /= 2;
}

int qGraph::ScaleXYData() {
  FindRanges();
  // A second scaling replaces the arrays of the first.
  delete[] XPixels;
  delete[] YPixels;
  XPixels = AllocatePerPoint<int>(NPoints, 1);
  YPixels = AllocatePerPoint<int>(NPoints, 1);
  if (XPixels == nullptr || YPixels == nullptr) {
    ReportError("Insufficient Memory--qGraph::ScaleXYData()");
    return 0;
  }
  const int count = std::max(NPoints, 0);

  if (YMin == YMax) {
    const int middle = RectCenter(RECT{PlotLeft, PlotTop, PlotRight, PlotBottom}).y;
    std::fill_n(XPixels, count, PlotLeft);
    std::fill_n(YPixels, count, middle);
    if (count > 0) XPixels[count - 1] = PlotRight;
    return 1;
  }

  AutoDivisions();
  const double w = std::fabs(static_cast<double>(PlotRight) - PlotLeft);
  const double h = std::fabs(static_cast<double>(PlotTop) - PlotBottom);
  if (XMin == XMax) {
    ReportError("Cannot Scale Data:  xmax = xmin");
    return 0;
  }
  const double sx = w / (XMax - XMin);
  const double bx = PlotLeft - sx * XMin;
  const double sy = h / (YMin - YMax);
  const double by = PlotTop - sy * YMax;
  for (int i = 0; i < count; ++i) {
    XPixels[i] = TruncToInt(ValueAt(XData, i) * sx + bx);
    YPixels[i] = TruncToInt(ValueAt(YData, i) * sy + by);
  }
  return 1;
}

// YHeights stay doubles: data that cannot be placed (NaN, infinities) gives a
// NaN or infinite height, which the bar drawing converts through RoundToInt.
int qGraph::ScaleYData(int depth) {
  FindRanges();
  const int available = RoundToInt(static_cast<double>(PlotBottom) - PlotTop - depth);
  double scale = 0.0;
  double offset = 0.5 * available;
  if (YMin != YMax) {
    AutoDivisions();
    scale = available / (YMax - YMin);
    offset = -scale * YMin;
  }
  delete[] YHeights;
  YHeights = AllocatePerPoint<double>(NPoints, 2);
  if (YHeights == nullptr) {
    ReportError("Insufficient Memory--qGraph::ScaleYData()!");
    return 0;
  }
  for (int i = 0; i < NPoints; ++i) YHeights[i] = ValueAt(YData, i) * scale + offset;
  return 1;
}

int qGraph::ScaleYData3D() { return ScaleYData(RoundToInt(0.25 * RectHeight(RWindow))); }

}  // namespace quorl
