#pragma once
// qScatterGraph: points without joining lines. In 2-D every point is a 3 x 3
// pixel dot in its series colour. In 3-D every point (X, Y, Z) is projected into
// an oblique box: Y runs left to right along the front, Z upwards, and X into
// the depth with the largest X at the front; points may carry marker symbols
// and drop lines to the bottom plane.

#include <quorl/core/descriptor.h>
#include <quorl/core/graph.h>
#include <quorl/platform/types.h>

namespace quorl {

class qScatterGraph : public qGraph {
 public:
  explicit qScatterGraph(const GraphDescriptor* descriptor);

  void DrawAxes() override;     // 3-D: Y, depth and Z labels; 2-D: base
  void PlotData() override;     // dots, markers, drop lines
  void DrawFrame3D() override;  // base box plus lines across the bottom plane
  int BeginDraw() override;     // base, then the 3-D projection set-up
  int ScaleData() override;     // the base ScaleXYData

  void PlotDots2D();
  void PlotPoints3D();
  void SetUpProjection();
  // Device position of the point (x, y, z) in the 3-D box.
  POINT Project(double x, double y, double z) const;
  // The nine pixels around (x, y).
  void DrawDot(int x, int y, COLORREF color);
  // The 3-D labels: Y values along the front edge, the X range at the two
  // ends of the depth, Z values up the left edge (always five divisions).
  void DrawWidthLabels();
  void DrawDepthLabels();
  void DrawHeightLabels();

  // 3-D projection factors (BeginDraw).
  double DepthShiftX = 0;    // device X shift per unit of X below the X maximum
  double WidthScaleY = 0;    // device X per unit of Y
  double DepthShiftY = 0;    // device Y shift per unit of X below the X maximum
  double HeightScaleZ = 0;   // device Y per unit of Z
};

// Scatter graph of the descriptor's XData and YData (and ZData in 3-D).
void DrawScatterGraph(const GraphDescriptor* descriptor);

}  // namespace quorl
