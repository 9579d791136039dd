// Drawing one pie sector: its arc, the rim below it (straight walls at its
// edges when the pie has exploded sectors, the curved wall along the arc) and
// its top face.

#include <quorl/core/surface.h>
#include <quorl/graphs/pie_graph.h>
#include <quorl/graphs/pie_graph_p.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace quorl {

using pie::kArcCapacity;
using pie::kDegree;
using pie::kFullTurn;
using pie::kHalfDegree;
using pie::kMaxArcPoints;
using pie::kMaxSectors;
using pie::kWallCapacity;

namespace {

double IntoTurn(double angle) {
  while (angle > kFullTurn) angle -= kFullTurn;
  while (angle < 0) angle += kFullTurn;
  return angle;
}

}  // namespace

POINT qPieGraph::SectorCenter() const { return {PieCenterX + ExplodeDX, PieCenterY - ExplodeDY}; }

int qPieGraph::RimDepth() const { return RoundToInt(PieAspect * SectorRadius * 0.5); }

// After a failed allocation the remaining sectors are not tried either: one
// message is enough, and nothing is drawn through the missing arrays.
int qPieGraph::DrawSector(int sector, int face, int walls, int wallOrder) {
  ArcPoints.reset(new (std::nothrow) POINT[kArcCapacity]);
  WallPoints.reset(new (std::nothrow) POINT[kWallCapacity]);
  if (!ArcPoints || !WallPoints) {
    ArcPoints.reset();
    WallPoints.reset();
    ReportError("Insufficient Memory--Piegraph Polygon Array");
    return 0;
  }
  // An exploded sector keeps the full size the others gave up.
  SectorRadius = IsExploded(sector) ? PieRadius * 1.1111111111111112 : PieRadius;
  TraceArc(sector);
  if (ThreeD == 1 && walls) DrawRim(sector, wallOrder);
  if (face) DrawFace(sector);
  ArcPoints.reset();
  WallPoints.reset();
  return 1;
}

// One point per degree from the start edge to the end edge, counter-clockwise
// on screen. The angles are those of the rounded, flattened edge vectors.
void qPieGraph::TraceArc(int sector) {
  const double start = IntoTurn(std::atan2(StartVector.y, StartVector.x));
  double end = IntoTurn(std::atan2(EndVector.y, EndVector.x));
  if (start > end) end += kFullTurn;
  // Edges that round to one vector mean an empty sector or a whole pie; a
  // sector holding more than half the total is the whole pie, not a line.
  const double share = (CumulativeValues[sector + 1] - CumulativeValues[sector]) / CumulativeValues[NPoints];
  if (end == start && share > 0.5) end += kFullTurn;

  const POINT center = SectorCenter();
  ArcPointCount = 0;
  for (double t = start; t < end + kHalfDegree && ArcPointCount < kMaxArcPoints; t += kDegree) {
    ArcPoints[ArcPointCount++] = {center.x + RoundToInt(std::cos(t) * SectorRadius),
                                  center.y - RoundToInt(std::sin(t) * SectorRadius * PieAspect)};
  }
}

// The nearer straight wall is drawn last, so it covers the curved one.
void qPieGraph::DrawRim(int sector, int wallOrder) {
  const POINT first = ArcPoints[0];
  const POINT last = ArcPoints[ArcPointCount - 1];
  const POINT firstWall = wallOrder ? first : last;
  const POINT lastWall = wallOrder ? last : first;
  if (ExplodedAny) DrawStraightWall(sector, firstWall);
  DrawCurvedWall(sector);
  if (ExplodedAny) DrawStraightWall(sector, lastWall);
}

void qPieGraph::DrawStraightWall(int sector, POINT edge) {
  const POINT center = SectorCenter();
  const int depth = RimDepth();
  WallPoints[0] = center;
  WallPoints[1] = edge;
  WallPoints[2] = {edge.x, edge.y + depth};
  WallPoints[3] = {center.x, center.y + depth};
  DrawPolygon(WallPoints.get(), 4, SeriesBrushes[sector % kMaxSectors], AxisPen);
}

// Along the arc, then back along the arc moved down by the rim depth; the
// moved last point stands twice, at the turn.
void qPieGraph::DrawCurvedWall(int sector) {
  const int n = ArcPointCount;
  const int depth = RimDepth();
  std::copy_n(ArcPoints.get(), n, WallPoints.get());
  const POINT& lastAbove = ArcPoints[n - 1];
  WallPoints[n] = {lastAbove.x, lastAbove.y + depth};
  for (int k = 0; k < n; ++k) {
    const POINT& above = ArcPoints[n - 1 - k];
    WallPoints[n + 1 + k] = {above.x, above.y + depth};
  }
  HBRUSH shaded = ShadeShift > 0 ? MakeShadedBrush(SeriesColors[sector % kMaxSectors]) : nullptr;
  DrawPolygon(WallPoints.get(), 2 * n + 1, shaded != nullptr ? shaded : SeriesBrushes[sector % kMaxSectors],
              AxisPen);
  if (shaded != nullptr) DeleteObject(shaded);
}

void qPieGraph::DrawFace(int sector) {
  const POINT center = SectorCenter();
  WallPoints[0] = center;
  std::copy_n(ArcPoints.get(), ArcPointCount, WallPoints.get() + 1);
  WallPoints[ArcPointCount + 1] = center;
  DrawPolygon(WallPoints.get(), ArcPointCount + 2, SeriesBrushes[sector % kMaxSectors], AxisPen);
}

}  // namespace quorl
