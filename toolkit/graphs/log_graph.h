#pragma once
// qLogGraph: an X/Y graph with one or both axes logarithmic. Each division of a
// logarithmic axis is one decade, starting at the decade base (the power of ten
// at or below the axis minimum), with grid lines at 2..10 times each decade.
// Points, lines, markers, legend and titles come from the base operations.

#include <quorl/core/descriptor.h>
#include <quorl/core/graph.h>

namespace quorl {

class qLogGraph : public qGraph {
 public:
  explicit qLogGraph(const GraphDescriptor* descriptor);

  int PrepareData() override;  // axis types, positive minimum, decade bases
  void Draw() override;        // BeginDraw, PrepareData, scale and draw, EndDraw
  void DrawFrame() override;   // linear or decade grid, always flat
  int ScaleData() override;    // the logarithmic variant of ScaleXYData
  void DrawXLabels() override;
  void DrawYLabels() override;

  // An axis is logarithmic when its type is qLOG, or when the other axis is
  // qLOG and its own type is neither linear (0) nor qLOG.
  bool IsLogX() const;
  bool IsLogY() const;
  // 10 raised to the largest integer not above log10(value).
  static double DecadeBase(double value);
  // Sets the range of each logarithmic axis to its decade exponents.
  void UseDecadeRanges();
  // Device X and Y of a value, on a linear or a logarithmic axis.
  int PixelX(double x) const;
  int PixelY(double y) const;
  // Formats `value` as a tick label into LabelBuffer, cut to fit it.
  void FormatLabel(double value);

  char LabelBuffer[256] = {};
  double XDecadeBase = 0;  // log X: decade at the left edge; else the X minimum
  double YDecadeBase = 0;  // log Y: decade at the bottom edge; else the Y minimum
};

// Log graph of the descriptor's XData and YData; XAxisType and YAxisType say
// which axes are logarithmic (qLOG).
void DrawLogGraph(const GraphDescriptor* descriptor);

}  // namespace quorl
