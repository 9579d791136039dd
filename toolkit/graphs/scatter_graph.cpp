// The scatter graph's pipeline and points: the 3-D projection set-up, the 2-D
// dots and the 3-D markers with their drop lines. The 3-D frame and labels are
// in scatter_axes.cpp.

#include <quorl/graphs/scatter_graph.h>

#include <quorl/core/surface.h>
#include <quorl/graphs/pixel_offset_p.h>
#include <quorl/graphs/series_codes_p.h>

#include <climits>
#include <cmath>
#include <memory>

namespace quorl {
namespace {

// A missing array reads as zeros (a 2-D graph has no Z, for example).
double ValueAt(const double* data, int i) { return data != nullptr ? data[i] : 0.0; }

// An empty range has no extent to spread the points over. Its factor is 0, so
// every point sits where that axis starts: the front plane for X, the left
// wall for Y, the floor for Z.
double Factor(double extent, double range) { return range != 0.0 ? extent / range : 0.0; }

}  // namespace

qScatterGraph::qScatterGraph(const GraphDescriptor* descriptor) : qGraph(descriptor) {}

int qScatterGraph::BeginDraw() {
  if (qGraph::BeginDraw() == 0) return 0;
  if (ThreeD != 0) SetUpProjection();
  return 1;
}

// The projection and the depth labels use the ranges as found here; scaling
// may later widen YMin..ZMax for the tick labels.
void qScatterGraph::SetUpProjection() {
  FindRanges();
  UserXMin = XMin;
  UserXMax = XMax;
  UserYMin = YMin;
  UserYMax = YMax;
  UserZMin = ZMin;
  UserZMax = ZMax;
  const double w = RectWidth(RWindow);
  const double h = RectHeight(RWindow);
  PlotWidth = RoundToInt(PlotRight - 0.2 * w - PlotLeft);
  PlotHeight = RoundToInt(PlotBottom - (0.25 * h + PlotTop));
  DepthShiftX = Factor(0.2 * w, UserXMax - UserXMin);
  WidthScaleY = Factor(PlotWidth, UserYMax - UserYMin);
  DepthShiftY = Factor(0.25 * h, UserXMax - UserXMin);
  HeightScaleZ = Factor(PlotHeight, UserZMax - UserZMin);
}

POINT qScatterGraph::Project(double x, double y, double z) const {
  const double depth = UserXMax - x;
  return {TruncatedOffset(PlotLeft, (y - UserYMin) * WidthScaleY + depth * DepthShiftX),
          TruncatedOffset(PlotBottom, -((z - UserZMin) * HeightScaleZ + depth * DepthShiftY))};
}

int qScatterGraph::ScaleData() { return ScaleXYData(); }

void qScatterGraph::DrawDot(int x, int y, COLORREF color) {
  for (long long dy = -1; dy <= 1; ++dy) {
    for (long long dx = -1; dx <= 1; ++dx) {
      const long long px = x + dx;
      const long long py = y + dy;
      // A saturated coordinate lies far off any surface; its neighbours past
      // the int range are simply not there.
      if (px < INT_MIN || px > INT_MAX || py < INT_MIN || py > INT_MAX) continue;
      HDC->SetPixel(static_cast<int>(px), static_cast<int>(py), color);
    }
  }
}

void qScatterGraph::PlotData() {
  MakePens();
  HDC->SelectObject(SeriesPens[0]);
  HDC->SetTextColor(SeriesColors[0]);
  if (ThreeD != 0) {
    PlotPoints3D();
  } else {
    PlotDots2D();
  }
}

// A point with a NaN or infinite value has no place on the graph and is left
// out, as the line plotter does; it still belongs to its series.
void qScatterGraph::PlotDots2D() {
  const bool placed = XPixels != nullptr && YPixels != nullptr;
  int series = 0;
  for (int i = 0; i < NPoints; ++i) {
    if (StartsNewSeries(PointCodes, i)) ++series;
    if (!placed || !std::isfinite(ValueAt(XData, i)) || !std::isfinite(ValueAt(YData, i))) continue;
    DrawDot(XPixels[i], YPixels[i], SeriesColors[series % kSeriesSlots]);
  }
  SeriesCount = series + 1;
}

void qScatterGraph::PlotPoints3D() {
  int series = 0;
  for (int i = 0; i < NPoints; ++i) {
    if (StartsNewSeries(PointCodes, i)) {
      ++series;
      // The pen outlines polygon markers and the text colour draws character
      // markers, both in the colour of the series.
      HDC->SelectObject(SeriesPens[series % kSeriesSlots]);
      HDC->SetTextColor(SeriesColors[series % kSeriesSlots]);
    }
    const double x = ValueAt(XData, i);
    const double y = ValueAt(YData, i);
    const double z = ValueAt(ZData, i);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) continue;
    const POINT at = Project(x, y, z);
    if (DrawMarkers != 0) {
      DrawMarker(at.x, at.y, MarkerCode(CodeAt(PointCodes, i)));
    } else {
      DrawDot(at.x, at.y, SeriesColors[series % kSeriesSlots]);
    }
    if (DrawLines != 0) {
      HDC->SelectObject(SeriesPens[series % kSeriesSlots]);
      const POINT foot = Project(x, y, UserZMin);
      DrawLine(at.x, at.y, foot.x, foot.y);
    }
  }
  SeriesCount = series + 1;
}

void DrawScatterGraph(const GraphDescriptor* descriptor) {
  const auto graph = std::make_unique<qScatterGraph>(descriptor);
  if (graph->BeginDraw() != 0 && graph->ScaleData() != 0) graph->DrawAfterScaling();
  graph->EndDraw();
}

}  // namespace quorl
