#pragma once
// qBarGraph: every series as vertical bars, flat clusters side by side (2-D) or
// rows of boxes stepping back up and to the right (3-D). The data are G series
// of S values each, stored series after series.

#include <quorl/core/descriptor.h>
#include <quorl/core/graph.h>

#include <memory>

namespace quorl {

class qBarGraph : public qGraph {
 public:
  explicit qBarGraph(const GraphDescriptor* descriptor);
  ~qBarGraph() override;

  int PrepareData() override;  // series count, at most 10
  void Draw() override;        // the whole pipeline
  void PlotData() override;    // the bars
  int BeginDraw() override;    // base set-up, then the 3-D series reversal
  int ScaleData() override;    // bar heights, with the depth reserve in 3-D
  void EndDraw() override;     // undo the reversal, then release everything

  void PlotBars2D();
  void PlotBars3D();
  // Reorders the caller's YData and PointCodes so that the first series stands
  // in the front row; the originals wait in SavedYData and SavedPointCodes.
  void ReverseSeries();
  void RestoreSeries();
  // True when `point` starts a new colour: its absolute code differs from the
  // previous point's, so codes +c and -c keep one colour.
  bool ColourStepsAt(int point) const;
  // A bar height within a million device units either way: far beyond any
  // device, yet small enough that the corner arithmetic never overflows.
  static double BoundedHeight(double height);

  // The caller's values while the series order is reversed (3-D, BarOption 0).
  std::unique_ptr<double[]> SavedYData;
  std::unique_ptr<int[]> SavedPointCodes;
};

// Bar graph of the descriptor's YData, one series per run of equal PointCodes.
void DrawBarGraph(const GraphDescriptor* descriptor);

}  // namespace quorl
