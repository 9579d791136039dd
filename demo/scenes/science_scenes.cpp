// The 3-D surface, contour and Smith chart scenes.

#include "scenes/scene_pattern.h"
#include "scenes/scenes.h"

#include <quorl/graphs/contour_graph.h>
#include <quorl/graphs/smith_graph.h>
#include <quorl/graphs/surface_graph.h>

#include <cmath>
#include <cstring>

namespace quorl::demo {
namespace {

struct SpacePoint {
  double x;
  double y;
  double z;
  int code;
};

// An octagonal tube, one face per series: the outline of its front (A), the top
// (B), a slanted side (C), the right side (D) and the hole in the front (E).
constexpr SpacePoint kDiscretePoints[] = {
    {8, -4, 0.8, 'A'},  {8, 4, 0.8, 'A'},   {8, 8, 0.4, 'A'},   {8, 8, -0.4, 'A'},  {8, 4, -0.8, 'A'},
    {8, -4, -0.8, 'A'}, {8, -8, -0.4, 'A'}, {8, -8, 0.4, 'A'},  {8, -4, 0.8, 'B'},  {8, 4, 0.8, 'B'},
    {-8, 4, 0.8, 'B'},  {-8, -4, 0.8, 'B'}, {8, 4, 0.8, 'C'},   {-8, 4, 0.8, 'C'},  {-8, 8, 0.4, 'C'},
    {8, 8, 0.4, 'C'},   {-8, 8, 0.4, 'D'},  {8, 8, 0.4, 'D'},   {8, 8, -0.4, 'D'},  {-8, 8, -0.4, 'D'},
    {8, -2, 0.4, 'E'},  {8, 2, 0.4, 'E'},   {8, 4, 0.2, 'E'},   {8, 4, -0.2, 'E'},  {8, 2, -0.4, 'E'},
    {8, -2, -0.4, 'E'}, {8, -4, -0.2, 'E'}, {8, -4, 0.2, 'E'},
};

// Two impedances (negative Z) and two reflection coefficients (Z = 0).
constexpr SpacePoint kSmithPoints[] = {
    {1.0, 1.0, -1.0, 1},
    {0.5, -0.5, -1.0, 1},
    {0.5, 1.57079635, 0.0, 2},
    {0.5, -1.57079635, 0.0, 2},
};

template <std::size_t N>
int FillSpacePoints(DemoState& state, const SpacePoint (&points)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    state.DemoX[i] = points[i].x;
    state.DemoY[i] = points[i].y;
    state.DemoZ[i] = points[i].z;
    state.DemoCodes[i] = points[i].code;
  }
  return static_cast<int>(N);
}

// 10 rows of 51 samples of sin(sqrt(x^2 + y^2) / 2) over the descriptor's
// ranges; the steps come out so that the grid ends exactly on XMax and YMax.
void FillSurfaceGrid(DemoState& state, const GraphDescriptor& d) {
  const double dx = (d.XMax - d.XMin) * 0.02;
  const double dy = (d.YMax - d.YMin) * 0.1111111111111111;
  int n = 0;
  for (int j = 0; j < 10; ++j) {
    const double y = j * dy + d.YMin;
    for (int i = 0; i <= 50; ++i, ++n) {
      const double x = i * dx + d.XMin;
      state.DemoX[n] = x;
      state.DemoY[n] = y;
      state.DemoZ[n] = std::sin(0.5 * std::sqrt(x * x + y * y));
      state.DemoCodes[n] = 'A' + j;
    }
  }
  state.DemoCount = n;
}

}  // namespace

void SurfaceScene(DemoState& state, int id) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  // The evaluator writes the upper-cased formula back into its text, so the
  // formula lives in a writable buffer filled afresh on every paint.
  char formula[52] = {};
  GraphDescriptor& d = *descriptor;
  d.XData = state.DemoX;
  d.YData = state.DemoY;
  d.ZData = state.DemoZ;
  d.PointCodes = state.DemoCodes;
  d.BackColor = Colour(0);
  SetCityLegends(d);
  d.DrawLines = 1;
  d.DrawGrid = 1;
  d.XMin = -10.0;
  d.XMax = 10.0;
  d.YMin = -10.0;
  d.YMax = 10.0;
  d.ZMin = -1.0;
  d.ZMax = 1.0;
  d.FormulaText = formula;
  if (id == 401) {
    std::strcpy(formula, "sin(0.5 * sqrt(X * X + Y * Y))");
    d.Title = formula;  // shows the formula as the evaluator leaves it
    d.SurfaceFlags = 8;
    d.LegendMode = 2;
    // No points: the formula surface works on its own grid, and NPoints is
    // whatever count the previous scene left.
  } else if (id == 402) {
    d.Title = "3-D Discrete Points Graph";
    d.SeriesColors = state.SceneColors;
    d.LegendMode = 2;
    state.DemoCount = FillSpacePoints(state, kDiscretePoints);
  } else {
    d.Title = "Data From sin(sqrt(X*X + Y*Y)/2)";
    d.SeriesColors = state.SceneColors;
    FillSurfaceGrid(state, d);
  }
  d.NPoints = state.DemoCount;
  ApplyGradient(state, d, 4, id == 401 ? 7 : 8);
  DrawSurfaceGraph(&d);
}

void ContourScene(DemoState& state, int id) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  // One hill and four half-valleys: 10 cos(x) cos(y) on a 20 x 20 grid.
  for (int i = 0; i < 20; ++i) {
    for (int j = 0; j < 20; ++j) {
      state.DemoZ[20 * i + j] = 10.0 * std::cos(0.25 * (i - 9.5)) * std::cos(0.25 * (j - 9.5));
    }
  }
  state.DemoCount = 400;
  GraphDescriptor& d = *descriptor;
  d.ZData = state.DemoZ;
  d.PointCodes = state.DemoCodes;  // not filled: the contour graph walks no series
  d.NPoints = 400;
  d.BackColor = Colour(2);
  d.SeriesColors = state.SceneColors;
  d.Title = "Contours:  Z = 10 cos(X)cos(Y)";
  d.XTitle = "";
  d.YTitle = "";
  d.LegendMode = 2;
  d.DrawLines = 1;
  d.AutoScale = 1;
  d.DrawGrid = id == 910 ? 1 : 0;
  d.XMax = 20.0;
  d.YMax = 20.0;
  d.XDivisions = -1;
  d.YDivisions = -1;
  d.LabelFormat = 2;
  d.LabelDigits = 1;
  d.GridStyle = 2;
  ApplyGradient(state, d, 4, 14);
  DrawContourGraph(&d);
}

void SmithScene(DemoState& state, int /*id*/) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  GraphDescriptor& d = *descriptor;
  d.NPoints = FillSpacePoints(state, kSmithPoints);
  d.XData = state.DemoX;
  d.YData = state.DemoY;
  d.ZData = state.DemoZ;
  d.PointCodes = state.DemoCodes;
  d.BackColor = Colour(12);
  d.Title = "";
  d.XTitle = "";
  d.YTitle = "";
  d.LegendMode = 2;
  d.DrawLines = 1;
  d.DrawMarkers = 1;
  d.AutoScale = 1;
  ApplyGradient(state, d, 2, 7);
  DrawSmithGraph(&d);
}

}  // namespace quorl::demo
