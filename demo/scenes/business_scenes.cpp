// The bar, area, pie and multiple-graph scenes.

#include "scenes/scene_pattern.h"
#include "scenes/scenes.h"

#include <quorl/graphs/area_graph.h>
#include <quorl/graphs/bar_graph.h>
#include <quorl/graphs/pie_graph.h>

#include <cmath>

namespace quorl::demo {
namespace {

// Five series of six points, 'A' to 'E'. The level drops one index after the
// series changes, so the first value of each series stands about ten above
// the rest of it.
void FillSteppedSine(DemoState& state) {
  // For example, i = 5 gives level 6 - 10/6 = 5 and code 'A'. i = 6 still gives level 5 but code
  // 'B', and i = 7 gives level 4. The sine term only moves a value by up to 3, so the level
  // decides where each point sits.
  for (int i = 0; i < 30; ++i) {
    const int level = 6 - (i + 5) / 6;  // 6 - ceil(i / 6)
    state.DemoY[i] = 3.0 * std::sin(2.7 * i) + 10.0 * level;
    state.DemoCodes[i] = 'A' + i / 6;
  }
}

// The descriptor points at the state's own arrays rather than copies. The arrays must therefore be
// filled before the draw call, and the state must still exist when the draw runs.
void SetSeries(DemoState& state, GraphDescriptor& descriptor) {
  descriptor.YData = state.DemoY;
  descriptor.PointCodes = state.DemoCodes;
  descriptor.SeriesColors = state.SceneColors;
}

// Codes of the exploded slices: 1 pulls a slice out of the pie.
int ExplodedFrom(int id) {
  // The returned value is the first exploded slice index among the eight. 903 explodes slices 3 to
  // 7, 904 explodes slices 2 to 7, and 8 matches no index, so nothing is exploded.
  if (id == 903) return 3;
  if (id == 904) return 2;
  return 8;  // none
}

const char* PieTitle(int id) {
  switch (id) {
    case 901:
    case 903: return "2-D Pie Graph) ";
    case 902:
    case 904: return "3-D Pie Graph";
    case 1101: return "Pie--Color Hatch Fills";
    default: return "Pie--Mono Hatch Fills";
  }
}

int PieBackColour(int id) {
  if (id == 1101) return 0;
  if (id == 1102) return 1;
  return 5;
}

}  // namespace

void BarScene(DemoState& state, int id) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  FillSteppedSine(state);
  // Only 802 is 3-D. It draws all 30 points, five series of six, while the 2-D scene draws the
  // first 18, which are series 'A' to 'C'.
  const bool threeD = id == 802;
  GraphDescriptor& d = *descriptor;
  SetSeries(state, d);
  d.NPoints = threeD ? 30 : 18;
  d.BackColor = Colour(4);
  d.Title = threeD ? "3-D Bar Graph" : "2-D Bar Graph";
  d.XTitle = "";
  d.YTitle = "";
  SetCityLegends(d);
  // Twelve labels are set, one per month.
  for (int i = 0; i < 12; ++i) d.XLabels[i] = MonthNames[i];
  d.LegendMode = 1;
  d.DrawGrid = threeD ? 0 : 1;
  d.AutoScale = 1;
  d.BarOption = 1;
  d.ThreeD = threeD ? 1 : 0;
  d.YDivisions = -1;
  d.LabelFormat = -1;
  d.ShadeShift = 2;
  ApplyGradient(state, d, 2, 4);
  DrawBarGraph(&d);
  // This copy is what a print command later draws. Because it still points into the state's
  // arrays, the print shows whatever those arrays hold at that time.
  state.PrintDescriptor = d;
}

void AreaScene(DemoState& state, int id) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  int count = 30;
  // 103 plots one series 'A' of 51 points, a sine damped by e^(-0.01 i). The other ids use the
  // stepped sine, where X cycles 0 to 5 within each series of six: i = 8 gives X = 2.
  if (id == 103) {
    count = 51;
    for (int i = 0; i < count; ++i) {
      state.DemoX[i] = i;
      state.DemoY[i] = std::exp(-0.01 * i) * std::sin(0.2 * i);
      state.DemoCodes[i] = 'A';
    }
  } else {
    FillSteppedSine(state);
    for (int i = 0; i < count; ++i) state.DemoX[i] = i % 6;
  }
  GraphDescriptor& d = *descriptor;
  SetSeries(state, d);
  d.XData = state.DemoX;
  d.NPoints = count;
  d.BackColor = Colour(1);
  d.Title = id == 101 ? "Area Graph (Wedges)" : id == 102 ? "Area Graph (Ribbons)" : "Area Graph (Function)";
  d.XTitle = "";
  d.YTitle = "";
  SetCityLegends(d);
  d.LegendMode = id == 103 ? 2 : 0;
  d.XLabelMode = 1;
  d.DrawLines = 1;
  d.DrawMarkers = 1;
  d.DrawGrid = id == 103 ? 0 : 1;
  d.AutoScale = 1;
  d.BarOption = 1;
  // Only the ribbon scene, 102, is flat. It also gets grid style 2, while the other area scenes
  // use style 0.
  d.ThreeD = id == 102 ? 0 : 1;
  d.XDivisions = 5;
  d.YDivisions = -1;
  d.GridStyle = id == 102 ? 2 : 0;
  d.ShadeShift = id == 103 ? 2 : 0;
  ApplyGradient(state, d, 1, 1);
  DrawAreaGraph(&d);
}

void PieScene(DemoState& state, int id) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  const int firstExploded = ExplodedFrom(id);
  // The eight slices are equal at 12.5 each, 100 in all. A code of 1 marks a slice as exploded.
  for (int i = 0; i < 8; ++i) {
    state.DemoY[i] = 12.5;
    state.DemoCodes[i] = i >= firstExploded ? 1 : 0;
  }
  GraphDescriptor& d = *descriptor;
  SetSeries(state, d);
  // Hatch Fill #1 draws only the first six slices.
  d.NPoints = id == 1101 ? 6 : 8;
  SetCityLegends(d);
  d.ShadeShift = 2;
  d.FillStyle = id == 1101 ? 1 : id == 1102 ? 2 : 0;
  d.BackColor = Colour(PieBackColour(id));
  d.ThreeD = id == 902 || id == 904 ? 1 : 0;
  d.DrawMarkers = id == 901 || id == 903 || id == 904 ? 1 : 0;
  d.Title = PieTitle(id);
  ApplyGradient(state, d, 1, 8);
  DrawPieGraph(&d);
}

void MultipleScene(DemoState& state, int /*id*/) {
  auto descriptor = NewSceneDescriptor(state);
  if (!descriptor) return;
  // Four series 'A' to 'D' of four values each, with Y running 1 to 16.
  for (int k = 0; k < 16; ++k) {
    state.DemoY[k] = k + 1;
    state.DemoCodes[k] = 'A' + k / 4;
  }
  state.DemoCount = 16;
  // Only four series colours are set; the other six entries are zero.
  const COLORREF quadrantColours[10] = {Colour(9), Colour(13), Colour(14), Colour(12)};
  static constexpr const char* kDivisionLabels[] = {"1", "2", "3", "4", "5"};

  GraphDescriptor& d = *descriptor;
  d.YData = state.DemoY;
  d.PointCodes = state.DemoCodes;
  d.NPoints = 16;
  d.SeriesColors = quadrantColours;
  d.XTitle = "";
  d.YTitle = "";
  for (int i = 0; i < 5; ++i) d.XLabels[i] = kDivisionLabels[i];
  d.LegendMode = 2;
  d.AutoScale = 1;
  d.BarOption = 0;
  d.XDivisions = 4;
  d.YDivisions = -1;

  // The right and bottom quadrants end at the window's own edges, so they take
  // the odd pixel of an odd width or height.
  const RECT& window = state.SceneRect;
  // For example, a window 101 pixels wide from 0 gives w = 50. The left quadrants span 0 to 50 and
  // the right ones span 50 to 101.
  const int w = RectWidth(window) / 2;
  const int h = RectHeight(window) / 2;
  const int l = window.left;
  const int t = window.top;
  const struct {
    RECT rect;
    const char* title;
    int backColour;
    int threeD;
  } quadrants[4] = {
      {{l, t, l + w, t + h}, "Bar Graph #1", 2, 0},
      {{l + w, t, window.right, t + h}, "Bar Graph #2", 4, 1},
      {{l, t + h, l + w, window.bottom}, "Bar Graph #3", 1, 0},
      {{l + w, t + h, window.right, window.bottom}, "Bar Graph #4", 5, 1},
  };
  // One descriptor is drawn four times, and only the rectangle, title, background and 3-D flag
  // change between draws. RWindow points at a quadrant entry that lives until the loop ends.
  for (const auto& quadrant : quadrants) {
    d.RWindow = &quadrant.rect;
    d.Title = quadrant.title;
    d.BackColor = Colour(quadrant.backColour);
    d.ThreeD = quadrant.threeD;
    DrawBarGraph(&d);
  }
}

}  // namespace quorl::demo
