// The log graph's data steps: which axes are logarithmic, the decade bases, and
// the mapping of values to device coordinates. The grid and tick labels are in
// log_axes.cpp.

#include <quorl/graphs/log_graph.h>

#include <quorl/core/drawn_divisions_p.h>
#include <quorl/core/surface.h>
#include <quorl/graphs/pixel_offset_p.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

namespace quorl {

qLogGraph::qLogGraph(const GraphDescriptor* descriptor) : qGraph(descriptor) {
  // The decade count of a logarithmic axis is needed before any automatic
  // choice of divisions could run, so an automatic (negative) count there
  // means the default five decades.
  if (IsLogX() && XDivisions < 0) XDivisions = 5;
  if (IsLogY() && YDivisions < 0) YDivisions = 5;
  // The counts also set the mapping of a logarithmic axis, so they are capped
  // here, once, for the points, the grid and the labels alike.
  XDivisions = DrawnDivisions(XDivisions);
  YDivisions = DrawnDivisions(YDivisions);
}

bool qLogGraph::IsLogX() const { return XAxisType == qLOG || (YAxisType == qLOG && XAxisType != 0); }

bool qLogGraph::IsLogY() const { return YAxisType == qLOG || (XAxisType == qLOG && YAxisType != 0); }

double qLogGraph::DecadeBase(double value) { return std::pow(10.0, std::floor(std::log10(value))); }

int qLogGraph::PrepareData() {
  qGraph::PrepareData();
  FindRanges();
  if (XAxisType != qLOG && YAxisType != qLOG) {
    ReportError("You Must Specify [qLOG] For At Least One Axis");
    return 0;
  }
  XDecadeBase = XMin;
  YDecadeBase = YMin;
  // Only the minimum is tested; a NaN minimum has no logarithm either.
  if (IsLogX()) {
    if (!(XMin > 0.0)) {
      ReportError("Illegal x-coord. (x[i] <= 0.0) in data");
      return 0;
    }
    XDecadeBase = DecadeBase(XMin);
  }
  if (IsLogY()) {
    if (!(YMin > 0.0)) {
      ReportError("Illegal y-coord. (y[i] <= 0.0) in data");
      return 0;
    }
    YDecadeBase = DecadeBase(YMin);
  }
  return 1;
}

void qLogGraph::Draw() {
  if (BeginDraw() != 0 && PrepareData() != 0 && ScaleData() != 0) DrawAfterScaling();
  EndDraw();
}

int qLogGraph::ScaleData() {
  delete[] XPixels;
  delete[] YPixels;
  XPixels = new (std::nothrow) int[static_cast<std::size_t>(NPoints) + 1];
  YPixels = new (std::nothrow) int[static_cast<std::size_t>(NPoints) + 1];
  if (XPixels == nullptr || YPixels == nullptr) {
    ReportError("Insufficient Memory--qGraph::ScaleXYData()");
    return 0;
  }

  UseDecadeRanges();
  // Automatic divisions can only concern a linear axis by now. They widen its
  // range, so they run before the mapping: points and labels then agree.
  AutoDivisions();

  if (YMin == YMax) {
    for (int i = 0; i < NPoints; ++i) {
      XPixels[i] = PlotLeft;
      YPixels[i] = RectCenter(PlotRect).y;
    }
    if (NPoints > 0) XPixels[NPoints - 1] = PlotRight;
    return 1;
  }
  if (XMin == XMax) {
    ReportError("Cannot Scale Data:  xmax = xmin");
    return 0;
  }
  for (int i = 0; i < NPoints; ++i) {
    XPixels[i] = PixelX(XData != nullptr ? XData[i] : 0.0);
    YPixels[i] = PixelY(YData != nullptr ? YData[i] : 0.0);
  }
  return 1;
}

// A logarithmic range holds exponents: from one decade below the base to the
// last decade shown. Adding the count to the exponent cannot overflow the way
// 10^count would.
void qLogGraph::UseDecadeRanges() {
  if (IsLogX()) {
    XMin = std::log10(XDecadeBase) - 1.0;
    XMax = XMin + XDivisions;
  }
  if (IsLogY()) {
    YMin = std::log10(YDecadeBase) - 1.0;
    YMax = YMin + YDivisions;
  }
}

// The logarithm of a value at or below 0 does not exist. Such values can only
// come with the caller's own ranges (AutoScale 0), where the plot is clipped:
// they are placed one plot size beyond the low end of the axis, so their
// markers are cut away and their lines run out of the plot towards them.
int qLogGraph::PixelX(double x) const {
  const double w = std::fabs(static_cast<double>(PlotRight) - PlotLeft);
  if (!IsLogX()) return TruncToInt(PlotLeft + (x - XMin) * w / (XMax - XMin));
  if (!(x > 0.0)) return RoundedOffset(PlotLeft, -1, w);
  return RoundedOffset(PlotLeft, 1, std::log10(x / XDecadeBase) * (w / XDivisions));
}

int qLogGraph::PixelY(double y) const {
  const double h = std::fabs(static_cast<double>(PlotBottom) - PlotTop);
  if (!IsLogY()) return TruncToInt(PlotTop + (YMax - y) * h / (YMax - YMin));
  if (!(y > 0.0)) return RoundedOffset(PlotBottom, 1, h);
  return RoundedOffset(PlotBottom, -1, std::log10(y / YDecadeBase) * (h / YDivisions));
}

void DrawLogGraph(const GraphDescriptor* descriptor) {
  const auto graph = std::make_unique<qLogGraph>(descriptor);
  graph->Draw();
}

}  // namespace quorl
