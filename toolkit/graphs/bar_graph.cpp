// The bar graph: G series of S values, drawn as clusters of flat bars or as
// rows of 3-D boxes, one row per series, the back row first.
//
// Data whose series do not all have S values (NPoints other than G x S) are
// drawn as far as they go: every loop stops at the last given value, and the
// 3-D reversal moves only entries that exist, so no array is read or written
// beyond its NPoints entries.

#include <quorl/graphs/bar_graph.h>

#include <quorl/core/surface.h>
#include <quorl/graphs/series_codes_p.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace quorl {
namespace {

constexpr double kClusterGap = 1.25;  // gap between 2-D clusters, in bar widths
constexpr double kBarFill = 0.8;      // share of a 3-D column, and of a row's depth, a box takes

}  // namespace

qBarGraph::qBarGraph(const GraphDescriptor* descriptor) : qGraph(descriptor) {}

// The base destructor can only reach the base EndDraw; the caller's arrays must
// be put back by ours.
qBarGraph::~qBarGraph() { EndDraw(); }

int qBarGraph::PrepareData() {
  qGraph::PrepareData();
  return AcceptSeriesCount(SeriesCount);
}

void qBarGraph::Draw() {
  if (!PrepareData()) return;
  if (BeginDraw() && ScaleData()) DrawAfterScaling();
  EndDraw();
}

// The reversal runs only on a prepared surface: a failed set-up draws nothing,
// so the caller's arrays are then never touched.
int qBarGraph::BeginDraw() {
  if (!qGraph::BeginDraw()) return 0;
  if (ThreeD != 0 && BarOption == 0) ReverseSeries();
  return 1;
}

int qBarGraph::ScaleData() { return ThreeD != 0 ? ScaleYData3D() : ScaleYData(0); }

void qBarGraph::EndDraw() {
  RestoreSeries();
  qGraph::EndDraw();
}

void qBarGraph::PlotData() {
  if (YHeights == nullptr) return;
  if (ThreeD != 0) {
    PlotBars3D();
  } else {
    PlotBars2D();
  }
}

bool qBarGraph::ColourStepsAt(int point) const { return StartsNewSeries(PointCodes, point); }

double qBarGraph::BoundedHeight(double height) {
  constexpr double kFar = 1 << 20;
  return std::clamp(height, -kFar, kFar);
}

// When the copies cannot be made the series are drawn in their given order:
// the picture is mirrored front to back, but the caller's data stay untouched.
void qBarGraph::ReverseSeries() {
  if (YData == nullptr || PointCodes == nullptr || NPoints <= 0) return;
  const std::size_t count = static_cast<std::size_t>(NPoints);
  SavedYData.reset(new (std::nothrow) double[count + 2]);
  SavedPointCodes.reset(new (std::nothrow) int[count + 2]);
  if (!SavedYData || !SavedPointCodes) {
    SavedYData.reset();
    SavedPointCodes.reset();
    return;
  }
  std::copy_n(YData, count, SavedYData.get());
  std::copy_n(PointCodes, count, SavedPointCodes.get());

  // Series i of the copies (counted from the end) goes to block i of the arrays.
  const std::int64_t total = NPoints;
  const std::int64_t samples = FirstSeriesPoints;
  for (std::int64_t i = 0; i < SeriesCount; ++i) {
    const std::int64_t source = total - (i + 1) * samples;
    const std::int64_t target = i * samples;
    for (std::int64_t k = 0; k < samples; ++k) {
      const std::int64_t from = source + k;
      const std::int64_t to = target + k;
      if (from < 0 || from >= total || to >= total) continue;
      YData[to] = SavedYData[static_cast<std::size_t>(from)];
      PointCodes[to] = SavedPointCodes[static_cast<std::size_t>(from)];
    }
  }
}

void qBarGraph::RestoreSeries() {
  if (SavedYData && SavedPointCodes) {
    const std::size_t count = static_cast<std::size_t>(NPoints);
    std::copy_n(SavedYData.get(), count, YData);
    std::copy_n(SavedPointCodes.get(), count, PointCodes);
  }
  SavedYData.reset();
  SavedPointCodes.reset();
}

// Clusters of G bars, one cluster per sample; bars and gaps fill the plot width
// exactly, the last bar ending on PlotRight whatever the rounding before it.
void qBarGraph::PlotBars2D() {
  MakeBrushes();
  const int groups = SeriesCount;
  const int samples = FirstSeriesPoints;
  if (samples <= 0) return;
  const double unit = (PlotRight - PlotLeft) / (static_cast<double>(groups) * samples + kClusterGap * (samples - 1));

  int bar = 0;
  double x = PlotLeft;
  for (int s = 1; s <= samples; ++s) {
    for (int g = 1; g <= groups; ++g) {
      if (bar >= NPoints) return;
      const bool last = (g == groups && s == samples);
      const int left = RoundToInt(x + bar * unit);
      const int right = last ? PlotRight : RoundToInt(x + (bar + 1) * unit);
      const int top = RoundToInt(PlotBottom - BoundedHeight(YHeights[bar]));
      DrawBox3D(left, top, right, PlotBottom, 0, SeriesBrushes[(g - 1) % kSeriesSlots], AxisPen);
      ++bar;
    }
    x += kClusterGap * unit;
  }
}

// One row of boxes per series, from the back row (shifted furthest right and
// up) to the front, so that nearer boxes cover farther ones. The colour steps
// with every change of the absolute code, in drawing order.
void qBarGraph::PlotBars3D() {
  MakeBrushes();
  const int groups = SeriesCount;
  const int samples = FirstSeriesPoints;
  if (samples <= 0) return;
  const double width = RectWidth(RWindow);
  const double height = RectHeight(RWindow);
  const double rowDx = 0.2 * width / groups;
  const double rowDy = 0.25 * height / groups;
  const double step = (PlotRight - (PlotLeft + 0.2 * width)) / samples;
  const double barWidth = kBarFill * step;
  const int depthX = RoundToInt(kBarFill * rowDx);
  const int depthY = RoundToInt(kBarFill * rowDy);

  int point = 0;
  int colour = 0;
  for (int row = groups - 1; row >= 0; --row) {
    for (int i = 0; i < samples; ++i) {
      if (point >= NPoints) return;
      if (ColourStepsAt(point)) ++colour;
      const double x0 = PlotLeft + i * step + row * rowDx;
      const double y0 = PlotBottom - row * rowDy;
      const double value = BoundedHeight(YHeights[point]);
      const POINT bottomLeft{RoundToInt(x0), RoundToInt(y0)};
      const POINT bottomRight{RoundToInt(x0 + barWidth), RoundToInt(y0)};
      const POINT topRight{RoundToInt(x0 + barWidth), RoundToInt(y0 - value)};
      const POINT topLeft{RoundToInt(x0), RoundToInt(y0 - value)};
      const POINT backLeft{topLeft.x + depthX, topLeft.y - depthY};
      const POINT backRight{topLeft.x + depthX + RoundToInt(barWidth), topLeft.y - depthY};
      DrawPrismFaces(bottomLeft, bottomRight, topRight, topLeft, backLeft, backRight,
                     SeriesBrushes[colour % kSeriesSlots], AxisPen, 1);
      ++point;
    }
  }
}

void DrawBarGraph(const GraphDescriptor* descriptor) {
  qBarGraph graph(descriptor);
  graph.Draw();
}

}  // namespace quorl
