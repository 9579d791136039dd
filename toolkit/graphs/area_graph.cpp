// The area graph: per series S - 1 segments, each a ribbon receding one row
// deep and, for solid slabs, the face under it with a shaded right side.

#include <quorl/graphs/area_graph.h>

#include <quorl/core/surface.h>
#include <quorl/graphs/series_codes_p.h>

namespace quorl {

qAreaGraph::qAreaGraph(const GraphDescriptor* descriptor) : qBarGraph(descriptor) {
  AreaThreeD = ThreeD;
  ThreeD = 1;
}

// The sample count is tested first: one point per series gives no segment.
int qAreaGraph::PrepareData() {
  qGraph::PrepareData();
  if (FirstSeriesPoints < 2) {
    ReportError("ERROR--Must Have >= 2 Samples in Data!");
    return 0;
  }
  return AcceptSeriesCount(SeriesCount);
}

// Rows from the back to the front; the first point of a row lies on the row's
// left edge and its last on the right edge. Segment E joins points E - 1 and E,
// and the walk stops at the last given point, whatever the series lengths.
void qAreaGraph::PlotData() {
  if (YHeights == nullptr) return;
  MakeBrushes();
  const int groups = SeriesCount;
  const int samples = FirstSeriesPoints;
  if (samples < 2) return;
  const double width = RectWidth(RWindow);
  const double height = RectHeight(RWindow);
  const double span = PlotRight - (PlotLeft + 0.2 * width);
  const double step = span / (samples - 1);
  const double rowDx = 0.2 * width / groups;
  const double rowDy = 0.25 * height / groups;

  int point = 1;
  int colour = 0;
  for (int row = groups - 1; row >= 0; --row) {
    for (int i = 0; i < samples; ++i) {
      if (point >= NPoints) return;
      if (ColourStepsAt(point - 1)) ++colour;
      if (i < samples - 1) {
        const int x0 = RoundToInt(PlotLeft + row * rowDx + i * step);
        const int y0 = RoundToInt(PlotBottom - row * rowDy);
        const int x1 = (i == samples - 2) ? RoundToInt(PlotLeft + row * rowDx + span) : x0 + RoundToInt(step);
        const int h0 = RoundToInt(BoundedHeight(YHeights[point - 1]));
        const int h1 = RoundToInt(BoundedHeight(YHeights[point]));
        const POINT backLeft{x0 + RoundToInt(rowDx), y0 - h0 - RoundToInt(rowDy)};
        const POINT backRight{x1 + RoundToInt(rowDx), y0 - h1 - RoundToInt(rowDy)};
        DrawPrismFaces({x0, y0}, {x1, y0}, {x1, y0 - h1}, {x0, y0 - h0}, backLeft, backRight,
                       SeriesBrushes[colour % kSeriesSlots], AxisPen, AreaThreeD);
      }
      ++point;
    }
  }
}

void DrawAreaGraph(const GraphDescriptor* descriptor) {
  qAreaGraph graph(descriptor);
  graph.Draw();
}

}  // namespace quorl
