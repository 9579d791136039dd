// Painting the 3-D surface: the formula on a grid, or the discrete points.
//
// Formula mode walks the grid from the back row (X = XMin) to the front row
// (X = XMax), each row from left (Y = YMin) to right. Both coordinates advance
// by repeated addition, so the number of rows and points follows from the
// floating-point sums. A cell is painted as soon as its front-right corner is
// known, from the previous row's two points and the current row's two points;
// later cells overpaint earlier ones, which is all the hidden-surface handling
// there is. Only two rows of projected points exist at a time.

#include <quorl/graphs/surface_graph.h>

#include <quorl/core/surface.h>
#include <quorl/formula/formula.h>
#include <quorl/graphs/series_codes_p.h>
#include <quorl/platform/user_hooks.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace quorl {
namespace {

constexpr int kBandCount = 6;

// The widest row the grids make (the fine grid's 100 steps give 101 points)
// and room for one more that the floating-point sums may let in. The rows are
// small enough to live on the stack, so they cannot fail to be allocated.
constexpr int kRowCapacity = 102;

struct GridPoint {
  POINT at;
  bool placed = false;  // x, y and F(x, y) are finite; otherwise the point has no position
};
using GridRow = std::array<GridPoint, kRowCapacity>;

bool EscapePressed() {
  const UserHooks& hooks = CurrentUserHooks();
  return hooks.escapePressed && hooks.escapePressed();
}

// Shows the wait cursor for the life of the formula plot, whichever way it ends.
class WaitCursorScope {
 public:
  WaitCursorScope() { WaitCursor(1); }
  WaitCursorScope(const WaitCursorScope&) = delete;
  WaitCursorScope& operator=(const WaitCursorScope&) = delete;
  ~WaitCursorScope() { WaitCursor(0); }
};

}  // namespace

SurfaceGridSteps qSurfaceGraph::GridSteps(int surfaceFlags) {
  if ((surfaceFlags & kSurfaceCoarseGrid) != 0) return {25, 40};
  if ((surfaceFlags & kSurfaceFineGrid) != 0) return {100, 200};
  return {50, 60};
}

// The band follows z itself, not its distance from the middle of the range.
// With an empty Z range (half 0) z / half is taken as its limit: -inf, 0 or +inf.
int qSurfaceGraph::HeightBand(double z, double half) {
  double t = 0;
  if (half != 0) t = z / half;
  else if (z != 0) t = z > 0 ? HUGE_VAL : -HUGE_VAL;
  if (t < -0.667) return 0;
  if (t < -0.333) return 1;
  if (t < 0) return 2;
  if (t < 0.333) return 3;
  if (t < 0.667) return 4;
  return 5;
}

void qSurfaceGraph::PlotData() {
  if (InFormulaMode()) {
    PlotFormula();
  } else {
    PlotDiscretePoints();
  }
}

// Ends early, quietly on Escape and with one message on an evaluation error;
// what was painted so far stays. A value that is not finite has no place in
// the box: the cells around it are left out. A step that no longer moves its
// coordinate (an empty or infinite range, or one too narrow for its own
// doubles) ends that walk, so the loops always finish.
void qSurfaceGraph::PlotFormula() {
  const bool bands = (SurfaceFlags & kSurfaceBands) != 0;
  SeriesCount = bands ? kBandCount : 1;
  MakePens();
  MakeBrushes();
  const WaitCursorScope wait;

  const SurfaceGridSteps steps = GridSteps(SurfaceFlags);
  const double stepY = (UserYMax - UserYMin) / steps.across;
  const double stepX = (UserXMax - UserXMin) / steps.deep;
  const double half = (UserZMax - UserZMin) * 0.5;

  GridRow rows[2];
  GridRow* previous = &rows[0];
  GridRow* current = &rows[1];
  for (double x = UserXMin; x <= UserXMax;) {
    int j = 0;
    for (double y = UserYMin; y <= UserYMax && j < kRowCapacity; ++j) {
      int status = 0;
      const double z = EvaluateFormula(FormulaText, &status, x, y);
      if (status != 1) {
        ReportError("Syntax Error in F(X,Y)...");
        return;
      }
      (*current)[j] = {ProjectPoint(x, y, z), std::isfinite(x) && std::isfinite(y) && std::isfinite(z)};
      if (EscapePressed()) return;

      if (x > UserXMin && y > UserYMin) {
        const GridPoint& backLeft = (*previous)[j - 1];
        const GridPoint& backRight = (*previous)[j];
        const GridPoint& frontRight = (*current)[j];
        const GridPoint& frontLeft = (*current)[j - 1];
        if (backLeft.placed && backRight.placed && frontRight.placed && frontLeft.placed) {
          const POINT cell[] = {backLeft.at, backRight.at, frontRight.at, frontLeft.at};
          const int band = bands ? HeightBand(z, half) : 0;
          DrawPolygon(cell, 4, SeriesBrushes[band % kSeriesSlots], AxisPen);
        }
      }
      const double nextY = y + stepY;
      if (!(nextY > y)) break;
      y = nextY;
    }
    std::swap(previous, current);
    const double nextX = x + stepX;
    if (!(nextX > x)) break;
    x = nextX;
  }
}

// With DrawLines every series becomes one filled polygon through its points
// in data order, drawn when the next series begins or the data end, in the
// series' own colour. Points without a finite position get no marker and no
// corner. Discrete mode needs all three coordinate arrays.
void qSurfaceGraph::PlotDiscretePoints() {
  MakePens();
  MakeBrushes();
  if (XData == nullptr || YData == nullptr || ZData == nullptr || NPoints <= 0) return;
  const std::unique_ptr<POINT[]> polygon(new (std::nothrow) POINT[static_cast<std::size_t>(NPoints) + 2]);
  if (polygon == nullptr) {
    ReportError("Insufficient Memory--XYZ Graph!");
    return;
  }

  int corners = 0;
  const auto fill = [&](int colour) {
    DrawPolygon(polygon.get(), corners, SeriesBrushes[colour % kSeriesSlots], AxisPen);
    corners = 0;
  };
  int colour = 0;
  for (int i = 0; i < NPoints; ++i) {
    const bool placed = std::isfinite(XData[i]) && std::isfinite(YData[i]) && std::isfinite(ZData[i]);
    const POINT p = ProjectPoint(XData[i], YData[i], ZData[i]);
    if (DrawMarkers != 0 && placed) DrawMarker(p.x, p.y, MarkerCode(CodeAt(PointCodes, i)));

    if (StartsNewSeries(PointCodes, i)) {
      // The previous series is closed before this point joins the next one,
      // also when this is the last point, which then forms its own series.
      if (DrawLines != 0) fill(colour);
      ++colour;
    }
    if (DrawLines != 0 && placed) polygon[corners++] = p;
    if (DrawLines != 0 && i == NPoints - 1) fill(colour);
  }
}

}  // namespace quorl
