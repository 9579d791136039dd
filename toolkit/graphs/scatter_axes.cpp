// The 3-D scatter graph's frame and labels: the base box with lines across its
// bottom plane, the Y values along the front edge, the X range at the two ends
// of the depth and the Z values up the left edge.

#include <quorl/graphs/scatter_graph.h>

#include <quorl/core/drawn_divisions_p.h>
#include <quorl/core/surface.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace quorl {
namespace {

// Tick labels are held in 20 characters (19 and the terminator): longer
// fixed-point texts of huge values are cut to that.
constexpr std::size_t kTickLabelChars = 19;

}  // namespace

void qScatterGraph::DrawFrame3D() {
  qGraph::DrawFrame3D();
  const double w = RectWidth(RWindow);
  const double h = RectHeight(RWindow);
  const int steps = DrawnDivisions(std::min(XDivisions, YDivisions));
  HDC->SelectObject(GridPen);
  for (int k = 0; k < steps; ++k) {
    const int x = PlotLeft + RoundToInt(0.2 * w * k / steps);
    const int y = PlotBottom - RoundToInt(0.25 * h * k / steps);
    DrawLine(x, y, x + PlotWidth, y);
  }
  HDC->SelectObject(AxisPen);
}

void qScatterGraph::DrawAxes() {
  if (ThreeD == 0) {
    qGraph::DrawAxes();
    return;
  }
  MakePens();
  DrawWidthLabels();
  DrawDepthLabels();
  DrawHeightLabels();
}

void qScatterGraph::DrawWidthLabels() {
  const double w = RectWidth(RWindow);
  const double span = PlotRight - RoundToInt(0.2 * w) - PlotLeft;
  const int divisions = DrawnDivisions(YDivisions);
  const double pixelStep = span / divisions;
  const double valueStep = (YMax - YMin) / divisions;
  std::string label;
  for (int i = 0; i <= divisions; ++i) {
    FormatTickLabel(i == divisions ? YMax : i * valueStep + YMin, label);
    label.resize(std::min(label.size(), kTickLabelChars));
    DrawText(PlotLeft + RoundToInt(pixelStep * i) - CharWidth, PlotBottom + 5, label);
  }
}

// The depth labels show the X range the projection uses, in 12 characters at
// most (11 and the terminator); snprintf cuts longer texts.
void qScatterGraph::DrawDepthLabels() {
  char label[12];
  std::snprintf(label, sizeof label, "%-4.2lf", UserXMax);
  DrawText(PlotLeft + PlotWidth + 3 * CharWidth, PlotBottom - 2 * CharWidth, label);
  std::snprintf(label, sizeof label, "%-4.2lf", UserXMin);
  DrawText(PlotRight - CharWidth, PlotTop + PlotHeight + 2 * CharWidth, label);
}

void qScatterGraph::DrawHeightLabels() {
  const int depth = RoundToInt(0.25 * RectHeight(RWindow));
  const int pixelStep = RoundToInt((PlotBottom - PlotTop - depth) * 0.2);
  const double valueStep = (ZMax - ZMin) * 0.2;
  SetTextAlignMode(0);
  std::string label;
  // The walk is counted in 64 bits so that no step can overflow it.
  const long long lastY = static_cast<long long>(PlotTop) + depth - pixelStep / 2;
  long long y = PlotBottom;
  for (int j = 0; y >= lastY; ++j) {
    FormatTickLabel(j < 5 ? j * valueStep + ZMin : ZMax, label);
    label.resize(std::min(label.size(), kTickLabelChars));
    if (j == 0) y -= CharWidth / 2;
    DrawText(PlotLeft - CharWidth, static_cast<int>(y - 6), label);
    // A box too low for five steps leaves no room to step: one label then,
    // instead of a walk that never ends.
    if (pixelStep <= 0) break;
    y -= pixelStep;
  }
  SetTextAlignMode(1);
}

}  // namespace quorl
