// The X/Y line graph: the base graph object draws it by itself. Its PlotData is
// the point plotter that the log, polar and Smith graphs reuse: consecutive
// points with the same absolute code form a series, drawn as a polyline in the
// series pen with the code as marker symbol; a negative code breaks the line
// before its point.

#include <quorl/core/graph.h>
#include <quorl/graphs/series_codes_p.h>

#include <climits>
#include <cmath>
#include <memory>

namespace quorl {

namespace {

// A point whose X or Y value is NaN or infinite has no place on the graph: it
// gets no marker and no line to or from it. (Scaling has already saturated its
// device coordinates, so they are defined, but they mean nothing.)
bool IsPlottable(const qGraph& g, int i) {
  return (g.XData == nullptr || std::isfinite(g.XData[i])) && (g.YData == nullptr || std::isfinite(g.YData[i]));
}

// A marker is drawn around its point with small offsets. A point this far out
// lies on no surface, and its marker's offsets could overflow, so it gets none;
// lines towards it are still drawn (and clipped).
bool MarkerFits(int x, int y) {
  constexpr int kFarAway = INT_MAX / 2;
  return x >= -kFarAway && x <= kFarAway && y >= -kFarAway && y <= kFarAway;
}

}  // namespace

void qGraph::PlotData() {
  MakePens();
  HDC->SelectObject(SeriesPens[0]);
  HDC->SetTextColor(SeriesColors[0]);  // colours character markers

  // With the caller's own ranges, data may lie outside the plot area: cut the
  // lines at the plot area widened by half a character on each side.
  const bool clip = AutoScale == 0;
  if (clip) {
    // A DC without a clip region gets none back afterwards: its clip box is
    // only the surface's nominal size, which must not limit the later steps.
    const RECT box = HDC->GetClipBox();
    SavedClip = HDC->State().clip != nullptr ? CreateRectRgn(box.left, box.top, box.right, box.bottom) : nullptr;
    const int h = CharWidth / 2;
    PlotClip = CreateRectRgn(PlotLeft - h, PlotTop - h, PlotRight + h, PlotBottom + h);
    HDC->SelectClipRgn(PlotClip);
  }

  // Without coordinates (scaling did not run) nothing can be placed, but the
  // series are still counted; a graph without codes is one series of code 0.
  const bool placed = XPixels != nullptr && YPixels != nullptr;
  int series = 0;
  for (int i = 0; i < NPoints; ++i) {
    const int code = CodeAt(PointCodes, i);
    const bool sameSeries = i > 0 && !StartsNewSeries(PointCodes, i);
    if (i > 0 && !sameSeries) {
      ++series;
      HDC->SelectObject(SeriesPens[series % kSeriesSlots]);
      HDC->SetTextColor(SeriesColors[series % kSeriesSlots]);
    }
    if (!placed || !IsPlottable(*this, i)) continue;
    const bool marked = MarkerFits(XPixels[i], YPixels[i]);
    if (DrawMarkers != 0 && marked) DrawMarker(XPixels[i], YPixels[i], MarkerCode(code));
    if (DrawLines == 0) continue;
    if (code < 0) {
      // A break in the line is always marked (a second time when markers are on).
      if (marked) DrawMarker(XPixels[i], YPixels[i], MarkerCode(code));
    } else if (sameSeries && IsPlottable(*this, i - 1)) {
      DrawLine(XPixels[i], YPixels[i], XPixels[i - 1], YPixels[i - 1]);
    }
  }

  if (clip) {
    HDC->SelectClipRgn(SavedClip);  // null removes clipping
    DeleteObject(PlotClip);
    if (SavedClip != nullptr) DeleteObject(SavedClip);
    PlotClip = nullptr;
    SavedClip = nullptr;
  }
  SeriesCount = series + 1;
}

void DrawXYGraph(const GraphDescriptor* descriptor) {
  const auto graph = std::make_unique<qGraph>(descriptor);
  if (graph->BeginDraw() != 0 && graph->ScaleData() != 0) {
    graph->XLabelMode = 1;  // this graph always labels X with numbers
    graph->DrawAfterScaling();
  }
  graph->EndDraw();
}

}  // namespace quorl
