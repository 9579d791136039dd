#pragma once
// qSurfaceGraph: a function of two variables in a fixed oblique projection
// inside a wire box. Y runs left to right across the front face, Z upwards,
// and X into the depth: X = XMax lies on the front face, X = XMin on the back
// face, which is shifted 0.2 of the window's width to the right and 0.25 of
// its height upwards. The ranges are the descriptor's own; nothing is scaled.
//
// Two modes, chosen by FormulaText:
// - formula mode (non-empty text): F(X,Y) is evaluated on a grid and the cells
//   are painted as quadrilaterals from the back row to the front row, so nearer
//   cells cover farther ones;
// - discrete-points mode (null or empty text): the caller's points are
//   projected; each series can be filled as one polygon and carry markers.

#include <quorl/core/descriptor.h>
#include <quorl/core/graph.h>
#include <quorl/platform/types.h>

#include <string>

namespace quorl {

// SurfaceFlags bits.
inline constexpr int kSurfaceCoarseGrid = 1;  // 25 x 40 cells (tested first)
inline constexpr int kSurfaceFineGrid = 2;    // 100 x 200 cells
inline constexpr int kSurfaceBands = 4;       // colour the cells by height, six bands

// The formula grid: steps across (Y) and into the depth (X).
struct SurfaceGridSteps {
  int across = 50;
  int deep = 60;
  friend bool operator==(const SurfaceGridSteps&, const SurfaceGridSteps&) = default;
};

class qSurfaceGraph : public qGraph {
 public:
  explicit qSurfaceGraph(const GraphDescriptor* descriptor);

  int PrepareData() override;  // formula: checks it once; points: at most 10 series
  void Draw() override;        // the box is drawn before and after the surface
  void DrawAxes() override;    // the wire box
  void PlotData() override;    // the formula surface or the discrete points
  int BeginDraw() override;    // base, then the front face and projection factors
  void DrawTitles() override;  // the main title only

  bool InFormulaMode() const;
  POINT ProjectPoint(double x, double y, double z) const;
  void DrawCornerLabels();
  void PlotFormula();
  void PlotDiscretePoints();

  static SurfaceGridSteps GridSteps(int surfaceFlags);
  // Colour band 0..5 of a height z, with half the Z range's width.
  static int HeightBand(double z, double half);
  // A range value as the corner labels show it ("%-4.2lf").
  static std::string FormatCornerValue(double value);

  double DepthShiftX = 0;  // pixels to the right per unit of X behind the front
  double AcrossScale = 0;  // pixels per unit of Y across the front face
  double DepthShiftY = 0;  // pixels upwards per unit of X behind the front
  double HeightScale = 0;  // pixels per unit of Z up the front face
};

// 3-D surface graph of FormulaText, or of the discrete points when it is empty.
void DrawSurfaceGraph(const GraphDescriptor* descriptor);

}  // namespace quorl
