// The 3-D surface graph's pipeline, projection and wire box with its corner
// labels. The surface itself is painted in surface_plot.cpp.

#include <quorl/graphs/surface_graph.h>

#include <quorl/core/surface.h>
#include <quorl/formula/formula.h>
#include <quorl/graphs/pixel_offset_p.h>
#include <quorl/graphs/series_codes_p.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <memory>

namespace quorl {
namespace {

// Pixels per unit of a range: extent / (max - min). An empty range (or one
// whose width is not a finite number) has no unit to divide by; its factor is
// 0, so the box collapses flat along that axis instead of reaching infinity.
double ProjectionFactor(double extent, double min, double max) {
  const double width = max - min;
  if (width == 0 || !std::isfinite(width)) return 0;
  const double factor = extent / width;
  return std::isfinite(factor) ? factor : 0;
}

// A device position summed in 64 bits and kept inside the int range.
int Position(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

qSurfaceGraph::qSurfaceGraph(const GraphDescriptor* descriptor) : qGraph(descriptor) {}

bool qSurfaceGraph::InFormulaMode() const { return FormulaText != nullptr && FormulaText[0] != '\0'; }

int qSurfaceGraph::PrepareData() {
  if (InFormulaMode()) {
    int status = 0;
    EvaluateFormula(FormulaText, &status, UserXMin, UserYMin);
    if (status != 1) {
      ReportError("Syntax Error in F(X,Y)...");
      return 0;
    }
    return 1;
  }
  qGraph::PrepareData();
  return AcceptSeriesCount(SeriesCount);
}

void qSurfaceGraph::Draw() {
  if (PrepareData() == 0) return;
  if (BeginDraw() != 0) {
    DrawAxes();
    DrawCornerLabels();
    PlotData();
    DrawAxes();  // again, so that the box edges lie on top of the surface
    DrawLegend();
    DrawTitles();
  }
  EndDraw();
}

int qSurfaceGraph::BeginDraw() {
  const int result = qGraph::BeginDraw();
  const double w = RectWidth(RWindow);
  const double h = RectHeight(RWindow);
  PlotWidth = RoundToInt(PlotRight - 0.2 * w - PlotLeft);
  PlotHeight = RoundToInt(PlotBottom - (0.25 * h + PlotTop));
  DepthShiftX = ProjectionFactor(0.2 * w, UserXMin, UserXMax);
  AcrossScale = ProjectionFactor(PlotWidth, UserYMin, UserYMax);
  DepthShiftY = ProjectionFactor(0.25 * h, UserXMin, UserXMax);
  HeightScale = ProjectionFactor(PlotHeight, UserZMin, UserZMax);
  return result;
}

// Each sum is formed in double and truncated, not rounded. An axis whose
// factor is 0 (an empty or endless range) contributes nothing, also for a
// distance along it that is itself endless.
POINT qSurfaceGraph::ProjectPoint(double x, double y, double z) const {
  const auto along = [](double distance, double factor) { return factor != 0 ? distance * factor : 0.0; };
  const double d = UserXMax - x;
  return {TruncatedOffset(PlotLeft, along(y - UserYMin, AcrossScale) + along(d, DepthShiftX)),
          TruncatedOffset(PlotBottom, -(along(z - UserZMin, HeightScale) + along(d, DepthShiftY)))};
}

// Nine of the twelve edges: the three that meet at the hidden corner
// (XMin, YMin, ZMin) are left out.
void qSurfaceGraph::DrawAxes() {
  MakePens();
  const POINT a = ProjectPoint(UserXMin, UserYMax, UserZMin);
  const POINT b = ProjectPoint(UserXMax, UserYMax, UserZMin);
  const POINT c = ProjectPoint(UserXMax, UserYMin, UserZMin);
  const POINT d = ProjectPoint(UserXMax, UserYMin, UserZMax);
  const POINT e = ProjectPoint(UserXMin, UserYMin, UserZMax);
  const POINT f = ProjectPoint(UserXMin, UserYMax, UserZMax);
  const POINT g = ProjectPoint(UserXMax, UserYMax, UserZMax);
  MoveTo(a.x, a.y);
  for (const POINT& p : {b, c, d, e, f, g, b}) LineTo(p.x, p.y);
  DrawLine(f.x, f.y, a.x, a.y);
  DrawLine(g.x, g.y, d.x, d.y);
}

// The six range values, each with its top-left corner at its place (the
// default text alignment), in the text colour the pens set.
void qSurfaceGraph::DrawCornerLabels() {
  const long long s = CharWidth;
  const long long left = PlotLeft;
  const long long front = left + PlotWidth;  // right edge of the front face
  const long long bottom = PlotBottom;
  const long long right = PlotRight;
  const long long frontTop = static_cast<long long>(PlotTop) + PlotHeight;  // back edge of the floor
  const int inset = RoundToInt(0.7 * static_cast<double>(s));
  const struct {
    double value;
    long long x, y;
  } labels[] = {
      {UserYMin, left - s, bottom + s / 4},
      {UserYMax, front - s, bottom + s / 4},
      {UserXMax, front + 3 * s, bottom - 2 * s},
      {UserXMin, right - s, frontTop + 2 * s},
      {UserZMin, right + inset, frontTop - RoundToInt(0.6 * static_cast<double>(s))},
      {UserZMax, right + inset, PlotTop - static_cast<long long>(RoundToInt(1.6 * static_cast<double>(s)))},
  };
  for (const auto& label : labels) DrawText(Position(label.x), Position(label.y), FormatCornerValue(label.value));
}

void qSurfaceGraph::DrawTitles() {
  AxisTitles = 0;
  qGraph::DrawTitles();
}

// Sized by a first measuring call, so that no value, however large, is cut.
std::string qSurfaceGraph::FormatCornerValue(double value) {
  const int length = std::snprintf(nullptr, 0, "%-4.2f", value);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%-4.2f", value);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void DrawSurfaceGraph(const GraphDescriptor* descriptor) {
  const auto graph = std::make_unique<qSurfaceGraph>(descriptor);
  graph->Draw();
}

}  // namespace quorl
