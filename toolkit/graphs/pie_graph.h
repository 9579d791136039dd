#pragma once
// qPieGraph: the values as sectors of a disc (2-D) or of a flattened disc with
// a visible rim (ThreeD 1). A point code of exactly 1 pulls its sector out of
// the pie; DrawMarkers adds a percentage label at the end of a leader line.
// The pie has no axes, frame, scaling or axis titles.

#include <quorl/core/descriptor.h>
#include <quorl/core/graph.h>

#include <memory>

namespace quorl {

class qPieGraph : public qGraph {
 public:
  explicit qPieGraph(const GraphDescriptor* descriptor);

  int PrepareData() override;  // 2 to 10 sectors, none negative
  void Draw() override;        // background first, then the sector check
  void PlotData() override;    // sectors in depth order, rims before tops
  int BeginDraw() override;    // base set-up, then centre, radius and aspect
  void DrawTitles() override;  // the main title only

  void SetUpPie();
  bool HasTotal() const;  // the values add up to a positive, finite total
  bool IsExploded(int sector) const;
  // Sector numbers from the farthest to the nearest, ended by -1, and for each
  // sector whether its start edge lies nearer than its end edge.
  void DepthOrder(int order[11], int wallOrder[10]) const;
  void SectorGeometry(int sector);
  // 0 when the point arrays cannot be had (already reported).
  int DrawSector(int sector, int face, int walls, int wallOrder);
  void TraceArc(int sector);
  void DrawRim(int sector, int wallOrder);
  void DrawStraightWall(int sector, POINT edge);
  void DrawCurvedWall(int sector);
  void DrawFace(int sector);
  void DrawSectorLabel(int sector);
  POINT SectorCenter() const;  // the centre, moved out for an exploded sector
  int RimDepth() const;        // thickness of the rim below the top
  POINT PieVector(double cumulative) const;

  int PieCenterX = 0;
  int PieCenterY = 0;
  double PieRadius = 0;
  int ExplodedAny = 0;
  double PieAspect = 1;
  double CumulativeValues[11] = {};
  POINT StartVector;
  POINT EndVector;
  int ExplodeDX = 0;
  int ExplodeDY = 0;
  POINT LabelInner;
  POINT LabelOuter;
  double SectorRadius = 0;
  std::unique_ptr<POINT[]> ArcPoints;   // the current sector's arc
  std::unique_ptr<POINT[]> WallPoints;  // polygon work array for faces and walls
  int ArcPointCount = 0;
};

// Pie graph of the descriptor's YData, one sector per value.
void DrawPieGraph(const GraphDescriptor* descriptor);

}  // namespace quorl
