// The X/Y, function, scatter, log and polar scenes.

#include "scenes/scene_pattern.h"
#include "scenes/scenes.h"

#include <quorl/core/graph.h>
#include <quorl/graphs/log_graph.h>
#include <quorl/graphs/polar_graph.h>
#include <quorl/graphs/scatter_graph.h>

#include <cmath>

namespace quorl::demo {
namespace {

// One sample point: its coordinates and the code that puts it in a series.
struct SamplePoint {
  double x;
  double y;
  int code;
};

// y = x^2, x^3 and x^4 at a few points each, some of them rounded (2.3^4 as 27.9).
constexpr SamplePoint kPowerCurves[] = {
    {1.3, 1.69, 30},     {2.5, 6.25, 30},    {3.5, 12.25, 30},  {4.5, 20.25, 30},                     // x^2
    {1.0, 1.0, 31},      {1.5, 3.375, 31},   {2.0, 8.0, 31},    {3.0, 27.0, 31},                      // x^3
    {0.75, 0.3164, 254}, {1.5, 5.0625, 254}, {1.8, 10.4976, 254}, {2.0, 16.0, 254}, {2.3, 27.9, 254},  // x^4
};

// Two straight lines, y = 9x and y = 5x / 3, one decade per point.
constexpr SamplePoint kDecadeLines[] = {
    {1, 9, '+'},   {10, 90, '+'},   {100, 900, '+'},   {1000, 9000, '+'},
    {30, 50, 'o'}, {300, 500, 'o'}, {3000, 5000, 'o'}, {30000, 50000, 'o'},
};

// Copies the table into the state arrays from index 0 and returns its length. N must not exceed
// kDemoCapacity.
template <std::size_t N>
int FillPoints(DemoState& state, const SamplePoint (&points)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    state.DemoX[i] = points[i].x;
    state.DemoY[i] = points[i].y;
    state.DemoCodes[i] = points[i].code;
  }
  return static_cast<int>(N);
}

// The descriptor points at the state arrays, and `count` says how many entries of them are drawn.
void SetXYData(DemoState& state, GraphDescriptor& descriptor, int count) {
  descriptor.XData = state.DemoX;
  descriptor.YData = state.DemoY;
  descriptor.PointCodes = state.DemoCodes;
  descriptor.NPoints = count;
  descriptor.SeriesColors = state.SceneColors;
}

// One curve of k * sin(x) / x from x = -10 in steps of 20/99: 100 points
// starting at `first`. The running sum ends a hair above 10, so the last X is
// stored as 10.0 while its Y keeps the running x.
void FillSincCurve(DemoState& state, int first, double k, int code) {
  // The loop bound lies one step past 10, and n caps the curve at 100 points. Rounding therefore
  // cannot drop the last point near x = 10. x steps from about -0.101 to 0.101 and never lands on
  // 0, so sin(x)/x needs no special case.
  constexpr int kPointsPerCurve = 100;
  int n = 0;
  for (double x = -10.0; x <= 10.1010101010101 && n < kPointsPerCurve; x += 0.20202020202020202, ++n) {
    state.DemoX[first + n] = x > 10.0 ? 10.0 : x;
    state.DemoY[first + n] = k * std::sin(x) / x;
    state.DemoCodes[first + n] = code;
  }
}

// One curve r = sin(M * theta), 100 points starting at `first`, stored as
// radius (X) and angle (Y).
void FillRoseCurve(DemoState& state, int first, int m, int code) {
  // 100 steps of this size add up to about 6.283, one full turn, so each rose is one revolution.
  constexpr double kStep = 0.06283185307;
  double theta = 0.0;
  double phi = 0.0;
  for (int k = 0; k < 100; ++k) {
    state.DemoX[first + k] = std::sin(phi);
    state.DemoY[first + k] = theta;
    state.DemoCodes[first + k] = code;
    theta += kStep;
    // phi advances m times as fast as theta, so the stored radius is sin(m * theta).
    phi += m * kStep;
  }
}

}  // namespace

void XYScene(DemoState& state, int id) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  // The 13 table entries are kept in DemoCount, and the same 13 are passed as NPoints.
  state.DemoCount = FillPoints(state, kPowerCurves);
  GraphDescriptor& d = *descriptor;
  SetXYData(state, d, 13);
  d.BackColor = Colour(2);
  // 1201 fixes 10 X and 2 Y divisions, using label format 2 with 2 digits. 301 leaves the
  // divisions at -1 with format 0.
  d.Title = id == 1201 ? "Custom Axis Formats!" : "Sample X/Y Graph";
  d.XTitle = "Horizontal";
  d.YTitle = "Vertical";
  SetCityLegends(d);
  d.DrawLines = 1;
  d.DrawMarkers = 1;
  d.DrawGrid = 1;
  d.XMin = 0.0;
  d.XMax = 5.0;
  d.YMin = 0.0;
  d.YMax = 30.0;
  d.XDivisions = id == 1201 ? 10 : -1;
  d.YDivisions = id == 1201 ? 2 : -1;
  d.LabelFormat = id == 1201 ? 2 : 0;
  d.LabelDigits = id == 1201 ? 2 : 0;
  ApplyGradient(state, d, 2, 2);
  DrawXYGraph(&d);
  // This copy is the descriptor kPrintXY prints. It points into the state's arrays like the one
  // drawn here.
  state.PrintDescriptor = d;
}

void FunctionScene(DemoState& state, int /*id*/) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  // The three curves lie back to back at indices 0-99, 100-199 and 200-299, with amplitudes 1, 2
  // and 4.
  FillSincCurve(state, 0, 1.0, '*');
  FillSincCurve(state, 100, 2.0, '+');
  FillSincCurve(state, 200, 4.0, 'o');
  GraphDescriptor& d = *descriptor;
  SetXYData(state, d, 300);
  d.BackColor = 0x408000;
  d.Title = "Graphs of SIN(X)/X";
  d.XTitle = "X";
  d.YTitle = "F(X)";
  SetCityLegends(d);
  d.DrawLines = 1;
  d.DrawGrid = 1;
  d.AutoScale = 1;
  d.XDivisions = -1;
  d.YDivisions = -1;
  d.LabelFormat = 2;
  d.LabelDigits = 1;
  d.GridStyle = 2;
  DrawXYGraph(&d);
}

void ScatterScene(DemoState& state, int id) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  // 101 numbers are drawn on every paint, although only 100 points are passed.
  for (int i = 0; i <= 100; ++i) {
    state.DemoX[i] = i;
    // The generator advances 101 times on each paint, so every repaint shows new points, and the
    // sequence depends on how many paints came before. For example, i = 40 gives Y between 60 and
    // 79.
    state.DemoY[i] = (state.Random.Next() % 20) + (i / 4) + 50.0;
    // Z is passed only to the 3-D scene.
    state.DemoZ[i] = state.DemoY[i] - state.DemoX[i];
    // Ten series 'A' to 'J' of ten points each. i = 100 gets code 'K' but lies beyond NPoints.
    state.DemoCodes[i] = 'A' + i / 10;
  }
  const bool threeD = id == 502;
  GraphDescriptor& d = *descriptor;
  SetXYData(state, d, 100);
  if (threeD) d.ZData = state.DemoZ;
  d.BackColor = 0x400000;
  d.Title = threeD ? "3-D Scatter Graph" : "2-D Scatter Graph";
  d.XTitle = "";
  d.YTitle = "";
  SetCityLegends(d);
  d.XLabelMode = 1;
  d.DrawGrid = 1;
  d.DrawLines = threeD ? 1 : 0;
  // The 2-D scene keeps the fixed 0 to 100 ranges set below, while the 3-D scene scales itself.
  d.AutoScale = threeD ? 1 : 0;
  d.ThreeD = threeD ? 1 : 0;
  d.XMin = 0.0;
  d.XMax = 100.0;
  d.YMin = 0.0;
  d.YMax = 100.0;
  d.XDivisions = 5;
  d.YDivisions = 5;
  d.LabelFormat = -1;
  d.GridStyle = 2;
  DrawScatterGraph(&d);
}

void LogScene(DemoState& state, int id) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  const int count = FillPoints(state, kDecadeLines);
  GraphDescriptor& d = *descriptor;
  SetXYData(state, d, count);
  d.BackColor = 0x404000;
  d.Title = id == 701 ? "Linear Y vs. Log X" : id == 702 ? "Log Y vs. Linear X" : "Log Y vs. Log X";
  d.XTitle = "X";
  d.YTitle = "Y";
  SetCityLegends(d);
  d.DrawLines = 1;
  d.DrawMarkers = 1;
  d.DrawGrid = 1;
  d.AutoScale = 1;
  // 701 logs only X, 702 logs only Y, and 703 logs both axes.
  d.XAxisType = id == 702 ? 0 : qLOG;
  d.YAxisType = id == 701 ? 0 : qLOG;
  d.LabelFormat = 1;
  d.LabelDigits = 2;
  ApplyGradient(state, d, 4, 9);
  DrawLogGraph(&d);
}

void PolarScene(DemoState& state, int /*id*/) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  // Three roses of 100 points each, starting at indices 0, 100 and 200, for M = 2, 3 and 4.
  FillRoseCurve(state, 0, 2, 30);
  FillRoseCurve(state, 100, 3, 254);
  FillRoseCurve(state, 200, 4, 31);
  GraphDescriptor& d = *descriptor;
  SetXYData(state, d, 300);
  d.BackColor = 0x400040;
  d.Title = "r = sin(M * theta), M = 2, 3, 4";
  d.XTitle = "";
  d.YTitle = "";
  d.Legends[0] = "M = 2";
  d.Legends[1] = "M = 3";
  d.Legends[2] = "M = 4";
  d.DrawLines = 1;
  d.DrawMarkers = 1;
  d.DrawGrid = 1;
  d.AutoScale = 1;
  d.BarOption = 1;
  d.XAxisType = 2;
  d.YAxisType = 2;
  d.LabelFormat = 2;
  d.LabelDigits = 1;
  ApplyGradient(state, d, 4, 5);
  DrawPolarGraph(&d);
}

}  // namespace quorl::demo
