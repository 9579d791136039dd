// qGraph's life: copying the descriptor, counting series, preparing the DC and
// laying out the plot area and legend box, and releasing everything at the end.

#include <quorl/core/graph.h>
#include <quorl/core/surface.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace quorl {
namespace {

RECT Normalised(RECT r) {
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
  return r;
}

// edge + RoundToInt(delta), kept inside the int range.
int MovedEdge(int edge, double delta) {
  const long long moved = static_cast<long long>(edge) + RoundToInt(delta);
  return static_cast<int>(std::clamp<long long>(moved, INT_MIN, INT_MAX));
}

// Moves each edge of r by the given fractions of W and H: left and top inwards
// by leftFrac and topFrac, right and bottom to rightFrac and bottomFrac of the size.
RECT Inset(RECT r, double w, double h, double leftFrac, double topFrac, double rightFrac, double bottomFrac) {
  return {MovedEdge(r.left, leftFrac * w), MovedEdge(r.top, topFrac * h), MovedEdge(r.right, rightFrac * w - w),
          MovedEdge(r.bottom, bottomFrac * h - h)};
}

void CopyDescriptor(const GraphDescriptor& d, qGraph& g) {
  g.HDC = d.HDC;
  // A missing rectangle counts as an empty one: BeginDraw then reports it.
  g.RWindow = Normalised(d.RWindow != nullptr ? *d.RWindow : RECT{});
  g.GradientMode = d.GradientMode;
  g.GradientColors = d.GradientColors;

  for (int i = 0; i < 10; ++i) {
    g.SeriesColors[i] = d.SeriesColors != nullptr ? d.SeriesColors[i] : ColorFromIndex(i + 1);
  }
  g.ForeColor = d.ForeColor;
  g.BackColor = d.BackColor;

  g.Title = d.Title;
  g.XTitle = d.XTitle;
  g.YTitle = d.YTitle;
  g.AxisTitles = 1;

  // Unknown legend modes become 0, the legend at the left, so that layout and
  // legend agree on one placement.
  g.LegendMode = (d.LegendMode >= 0 && d.LegendMode <= 2) ? d.LegendMode : 0;
  g.XLabelMode = d.XLabelMode;
  if (g.LegendMode != 2) std::copy(std::begin(d.Legends), std::end(d.Legends), std::begin(g.Legends));
  if (g.XLabelMode != 2) std::copy(std::begin(d.XLabels), std::end(d.XLabels), std::begin(g.XLabels));

  // A negative count would index before the arrays; it means no points.
  g.NPoints = std::max(0, d.NPoints);
  g.XData = d.XData;
  g.YData = d.YData;
  g.ZData = d.ZData;
  g.PointCodes = d.PointCodes;

  g.UserXMin = d.XMin;
  g.UserXMax = d.XMax;
  g.UserYMin = d.YMin;
  g.UserYMax = d.YMax;
  g.UserZMin = d.ZMin;
  g.UserZMax = d.ZMax;

  g.FormulaText = d.FormulaText;
  g.DrawMarkers = d.DrawMarkers;
  g.DrawLines = d.DrawLines;
  g.DrawGrid = d.DrawGrid;
  g.AutoScale = d.AutoScale;
  g.ThreeD = d.ThreeD;
  g.FillStyle = d.FillStyle;
  g.GridStyle = d.GridStyle;
  g.SurfaceFlags = d.SurfaceFlags;
  g.BarOption = d.BarOption;
  g.XAxisType = d.XAxisType;
  g.YAxisType = d.YAxisType;
  g.LabelFormat = d.LabelFormat;
  g.LabelDigits = d.LabelDigits;
  g.ShadeShift = d.ShadeShift;

  g.XDivisions = d.XDivisions != 0 ? d.XDivisions : 5;
  g.YDivisions = d.YDivisions != 0 ? d.YDivisions : 5;
}

}  // namespace

qGraph::qGraph(const GraphDescriptor* descriptor) {
  PlotRect = LegendRect = RWindow = RECT{};
  XPixels = YPixels = nullptr;
  YHeights = nullptr;
  PensMade = BrushesMade = 0;
  const GraphDescriptor none{};
  CopyDescriptor(descriptor != nullptr ? *descriptor : none, *this);
  Live = 1;
}

// Only the base release can run here; a graph type whose EndDraw does more
// runs it from its own destructor.
qGraph::~qGraph() { qGraph::EndDraw(); }

// Without point codes every point counts as one series.
int qGraph::PrepareData() {
  SeriesCount = 1;
  FirstSeriesPoints = 0;
  for (int i = 0; i < NPoints; ++i) {
    if (i > 0 && PointCodes != nullptr && PointCodes[i] != PointCodes[i - 1]) ++SeriesCount;
    if (SeriesCount == 1) ++FirstSeriesPoints;
  }
  return 1;
}

void qGraph::Draw() {}

void qGraph::DrawAfterScaling() {
  DrawAxes();
  DrawFrame();
  PlotData();
  DrawLegend();
  DrawTitles();
}

int qGraph::BeginDraw() {
  if (HDC == nullptr) {
    ReportError("Error--HDC Invalid or Not Set!");
    return 0;
  }
  if (RWindow.right == 0) {
    ReportError("Error--Window Rectangle [RWindow] Invalid/Not Set");
    return 0;
  }
  SelectStockTools();
  ReadTextMetrics();

  HBRUSH background = CreateSolidBrush(BackColor);
  HGDIOBJ previous = HDC->SelectObject(background);
  BackRect = RWindow;
  if (GradientMode != 0) {
    DrawGradedBackground();
  } else {
    HDC->FillRect(BackRect, background);
  }
  HDC->SetBkColor(BackColor);
  HDC->SelectObject(previous);
  DeleteObject(background);

  LayOutPlotArea();
  LayOutLegendBox();
  HDC->SetBkMode(BackgroundMode::Transparent);
  return 1;
}

void qGraph::LayOutPlotArea() {
  RWindow = Normalised(RWindow);
  BackRect = RWindow;
  const double w = RectWidth(RWindow);
  const double h = RectHeight(RWindow);
  switch (LegendMode) {
    case 1: PlotRect = Inset(RWindow, w, h, 0.15, 0.15, 0.85, 0.7); break;
    case 2: PlotRect = Inset(RWindow, w, h, 0.15, 0.15, 0.85, 0.85); break;
    default: PlotRect = Inset(RWindow, w, h, 0.35, 0.15, 0.85, 0.85); break;
  }
  PlotLeft = PlotRect.left;
  PlotRight = PlotRect.right;
  PlotTop = PlotRect.top;
  PlotBottom = PlotRect.bottom;
  PlotHeight = RectHeight(PlotRect);
  PlotWidth = RectWidth(PlotRect);
}

void qGraph::LayOutLegendBox() {
  const double w = RectWidth(RWindow);
  const double h = RectHeight(RWindow);
  switch (LegendMode) {
    case 1: LegendRect = Inset(RWindow, w, h, 0.15, 0.825, 0.85, 0.975); break;
    case 2: LegendRect = RECT{}; break;
    default: LegendRect = Inset(RWindow, w, h, 0.05, 0.2, 0.25, 0.8); break;
  }
}

// Coordinate arrays are allocated with new[] by the scaling steps.
void qGraph::EndDraw() {
  if (Live == 1) {
    delete[] XPixels;
    delete[] YPixels;
    delete[] YHeights;
    XPixels = YPixels = nullptr;
    YHeights = nullptr;
    // Nothing was selected or made on a missing DC.
    if (HDC != nullptr) RestoreTools();
    DeletePens();
    DeleteBrushes();
  }
  Live = 0;
}

}  // namespace quorl
