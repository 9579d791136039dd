#pragma once
// qSmithGraph: reflection coefficients in the unit circle of the complex plane,
// over circles of constant resistance and arcs of constant reactance, with a
// ring scale of wavelengths around it. Each point is read by the sign of its
// ZData value:
// - ZData < 0: XData is the normalised resistance r and YData the normalised
//   reactance x of an impedance z = r + jx, plotted at (z - 1) / (z + 1);
// - ZData >= 0 (or no ZData): XData is the magnitude and YData the angle in
//   radians of the reflection coefficient itself.
// The points are drawn by the base plotter as series lines and markers.
// Vertical distances are stretched by the device's LOGPIXELSX / LOGPIXELSY, so
// the chart stays round on devices with non-square pixels.

#include <quorl/core/descriptor.h>
#include <quorl/core/graph.h>
#include <quorl/platform/types.h>

#include <string_view>

namespace quorl {

class qSmithGraph : public qGraph {
 public:
  explicit qSmithGraph(const GraphDescriptor* descriptor);
  ~qSmithGraph() override;

  int PrepareData() override;  // series count, at most 10
  void Draw() override;        // the grid is drawn before the points are scaled
  void PlotData() override;    // the base plotter, never clipped
  void DrawFrame() override;   // DrawChartGrid
  int BeginDraw() override;    // wait cursor, base, chart geometry
  int ScaleData() override;    // points to reflection coefficients to device units
  void EndDraw() override;     // base release, then the wait cursor off

  void DrawChartGrid();
  void DrawWavelengthScale();
  void DrawRadialTick(int x, int y, double r1, double r2, double angle);
  void DrawRotatedLabel(int x, int y, double distance, double angle, std::string_view text);

  int ChartRadius = 0;       // radius R of the unit circle, horizontal device units
  double PixelAspect = 1;    // LOGPIXELSX / LOGPIXELSY: vertical radii are R times this
  int ChartCenterX = 0;
  int ChartCenterY = 0;
  int ResistanceCircleCount = 0;
  int ReactanceArcCount = 0;
  // Real and imaginary parts of every point's reflection coefficient (ScaleData).
  double* ReflectionReal = nullptr;
  double* ReflectionImag = nullptr;
  bool WaitCursorShown = false;  // BeginDraw showed it; EndDraw restores it once
};

// Smith chart of the descriptor's points (see qSmithGraph for how they are read).
void DrawSmithGraph(const GraphDescriptor* descriptor);

}  // namespace quorl
