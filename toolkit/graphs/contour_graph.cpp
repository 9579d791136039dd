// The contour graph: its pipeline, the checks of the grid, the choice of the
// levels and one tracing pass with its work arrays.

#include <quorl/graphs/contour_graph.h>

#include <quorl/core/surface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>

namespace quorl {
namespace {

constexpr int kMaxLevelColors = 10;
constexpr const char* kNoMemory = "Insufficient Memory--Contour Graph";

// Hands the tracer's findings to the graph.
class GraphSink final : public ContourSink {
 public:
  explicit GraphSink(qContourGraph& graph) : graph_(graph) {}
  void FlushPolyline(const UnitPoint* points, int count, double level) override {
    graph_.FlushPolyline(points, count, level);
  }
  void LabelPoint(UnitPoint point, double level) override { graph_.DrawLevelLabel(point, level); }

 private:
  qContourGraph& graph_;
};

// floor(log10(x)) for a finite positive x; 0 for anything else (a largest
// value of 0 gets one digit before the point).
int DecimalExponent(double x) {
  if (!(x > 0) || !std::isfinite(x)) return 0;
  return static_cast<int>(std::floor(std::log10(x)));
}

}  // namespace

qContourGraph::qContourGraph(const GraphDescriptor* descriptor) : qGraph(descriptor) {}

// The base destructor can only run the base release.
qContourGraph::~qContourGraph() { qContourGraph::EndDraw(); }

const char* qContourGraph::GridFault() const {
  if (GridRows < 1 || GridColumns < 1) return "Did Not Specify Number of Rows or Columns In Data!";
  const long long values = static_cast<long long>(GridRows) * GridColumns;
  if (values > kMaxGridValues) return "Contour Grid Too Large: Rows x Columns Must Be Less Than 65536!";
  if (ZData == nullptr) return "No Contour Data: ZData Is Not Set!";
  if (NPoints < values) return "Too Few Contour Values: NPoints Is Less Than Rows x Columns!";
  return nullptr;
}

int qContourGraph::PrepareData() {
  GridRows = RoundToInt(UserXMax);
  GridColumns = RoundToInt(UserYMax);
  if (const char* fault = GridFault()) {
    ReportError(fault);
    return 0;
  }
  if (SurfaceFlags > 0) {
    LevelCount = SurfaceFlags;
    if (LevelCount > kMaxLevelColors) {
      ReportError("You Requested Too Many Contour Levels!");
      LevelCount = kMaxLevelColors;
    }
  }
  SeriesCount = LevelCount;
  return 1;
}

int qContourGraph::BeginDraw() {
  const int result = qGraph::BeginDraw();
  Work.reset(new (std::nothrow) ContourWork());
  PolylineStore.reset(new (std::nothrow) ContourPolyline[kContourStoreSize]);
  if (Work == nullptr || PolylineStore == nullptr) {
    ReportError(kNoMemory);
    return 0;
  }
  PolylineCount = 0;
  return result;
}

void qContourGraph::EndDraw() {
  Work.reset();
  PolylineStore.reset();
  PolylineCount = 0;
  qGraph::EndDraw();
}

void qContourGraph::DrawAxes() {
  MakePens();
  if (ThreeD == 0) DrawRectOutline(RECT{PlotLeft, PlotTop, PlotRight, PlotBottom});
}

void qContourGraph::PlotData() {
  MakePens();
  MakeBrushes();
  if (DrawGrid == 0) FillContourRegions();
  DrawContourLines = 1;
  TraceAllLevels();
}

void qContourGraph::TraceAllLevels() {
  PolylineCount = 0;
  // A faulty grid was reported by PrepareData; a single row or column has no
  // cells, so there is nothing to trace (and no unit square to map into).
  if (Work == nullptr || GridFault() != nullptr || GridRows < 2 || GridColumns < 2) return;

  ContourWork& work = *Work;
  work.Values = ZData;
  work.Columns = static_cast<std::int16_t>(GridColumns);
  work.Rows = static_cast<std::int16_t>(GridRows);
  const std::size_t values = static_cast<std::size_t>(GridRows) * static_cast<std::size_t>(GridColumns);
  work.MarkBytes = static_cast<std::size_t>(GridRows) * static_cast<std::size_t>(GridColumns + 1);
  work.EdgeMarks.reset(new (std::nothrow) std::uint8_t[work.MarkBytes]);
  // Two points per grid value, as far as the 16-bit point count reaches.
  work.TraceCapacity = static_cast<std::uint16_t>(std::min<std::size_t>(2 * values, UINT16_MAX));
  work.TracePoints.reset(new (std::nothrow) UnitPoint[work.TraceCapacity]);

  if (work.EdgeMarks == nullptr || work.TracePoints == nullptr) {
    ReportError(kNoMemory);
  } else if (ChooseLevels()) {
    GraphSink sink(*this);
    TraceLevels(work, sink);
  }
  work.EdgeMarks.reset();
  work.TracePoints.reset();
  work.MarkBytes = 0;
  work.TraceCapacity = 0;
  work.TraceCount = 0;
}

bool qContourGraph::ChooseLevels() {
  ContourWork& w = *Work;
  const int count = w.Rows * w.Columns;
  const double* z = w.Values;

  // The sums are taken of the differences from the first value: the same
  // deviation as from raw sums, without their cancellation for data far from 0.
  const double origin = z[0];
  double sum = 0;
  double sumOfSquares = 0;
  w.MaxValue = w.MinValue = origin;
  for (int k = 0; k < count; ++k) {
    if (z[k] > w.MaxValue) {
      w.MaxValue = z[k];
    } else if (z[k] < w.MinValue) {
      w.MinValue = z[k];
    }
    const double d = z[k] - origin;
    sum += d;
    sumOfSquares += d * d;
  }
  w.MeanValue = origin + sum / count;
  if (w.MaxValue == w.MinValue) return false;

  w.StdDev = std::sqrt((sumOfSquares - sum * sum / count) / (count - 1));
  // Non-finite values (NaN, infinities) leave no range to divide into levels.
  if (!std::isfinite(w.MaxValue) || !std::isfinite(w.MinValue) || !std::isfinite(w.MeanValue) ||
      !(w.StdDev > 0) || !std::isfinite(w.StdDev)) {
    return false;
  }

  // Half the deviation, rounded to one significant digit (halves upward).
  const double raw = w.StdDev / 8 * 4;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  w.LevelStep = std::floor(raw / magnitude + 0.5) * magnitude;
  if (!(w.LevelStep > 0) || !std::isfinite(w.LevelStep)) return false;

  const std::string format = LevelLabelFormatFor(w.MaxValue, w.LevelStep);
  std::snprintf(w.LevelLabelFormat, sizeof w.LevelLabelFormat, "%s", format.c_str());

  // Data that change sign start from their mean, so that 0 is a level.
  const double base = (w.MaxValue > 0 && w.MinValue < 0) ? w.MeanValue : w.MinValue;
  w.FirstLevel = std::floor(base / w.LevelStep) * w.LevelStep - 3 * w.LevelStep;
  while (w.FirstLevel - w.LevelStep > w.MinValue) {
    const double lower = w.FirstLevel - w.LevelStep;
    if (!(lower < w.FirstLevel)) break;  // a step lost in rounding
    w.FirstLevel = lower;
  }
  return true;
}

std::string qContourGraph::LevelLabelFormatFor(double maxValue, double levelStep) {
  const int e = DecimalExponent(std::fabs(maxValue));
  const int d = -DecimalExponent(levelStep);
  char format[32];
  if (d > 0) {
    std::snprintf(format, sizeof format, "%%%d.%df", e + d + 2, d);
  } else {
    std::snprintf(format, sizeof format, "%%%d.0f", e + 1);
  }
  return format;
}

void DrawContourGraph(const GraphDescriptor* descriptor) {
  // The graph lives here for the call; its destructor releases what an early
  // return leaves behind.
  qContourGraph graph(descriptor);
  if (graph.BeginDraw() == 0) return;
  if (graph.PrepareData() == 0) return;
  graph.DrawAxes();
  graph.PlotData();
  graph.DrawLegend();
  graph.DrawTitles();
  graph.EndDraw();
}

}  // namespace quorl
