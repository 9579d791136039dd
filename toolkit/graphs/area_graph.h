#pragma once
// qAreaGraph: each series as a band in a 3-D frame, its points joined by
// ribbons one row deep; with ThreeD the area under every segment is filled
// down to the row's baseline, so each series becomes a solid slab. The rows
// stand one behind the other as in the 3-D bar graph.

#include <quorl/core/descriptor.h>
#include <quorl/graphs/bar_graph.h>

namespace quorl {

class qAreaGraph : public qBarGraph {
 public:
  // Keeps the caller's ThreeD in AreaThreeD and draws every inherited step in
  // its 3-D form (reversal, depth reserve, frame, label spans).
  explicit qAreaGraph(const GraphDescriptor* descriptor);

  int PrepareData() override;  // at least 2 samples, at most 10 series
  void PlotData() override;    // ribbons, and slabs when AreaThreeD is set

  // The caller's ThreeD: nonzero draws solid slabs, 0 only the ribbons.
  int AreaThreeD = 0;
};

// Area graph of the descriptor's YData, one series per run of equal PointCodes.
void DrawAreaGraph(const GraphDescriptor* descriptor);

}  // namespace quorl
