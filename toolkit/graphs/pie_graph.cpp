// The pie graph: set-up, depth order, sector geometry, the drawing passes and
// the percentage labels. The sectors themselves are drawn in pie_sector.cpp.
//
// When the values add up to zero (or to no finite number) there are no
// fractions to show: the background, legend and title are drawn, no sector.

#include <quorl/graphs/pie_graph.h>

#include <quorl/core/surface.h>
#include <quorl/graphs/pie_graph_p.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quorl {

using pie::kFullTurn;
using pie::kMaxSectors;

qPieGraph::qPieGraph(const GraphDescriptor* descriptor) : qGraph(descriptor) {}

// A failed set-up skips everything after it; a failed sector check leaves the
// background, and the destructor releases what was made.
void qPieGraph::Draw() {
  if (!BeginDraw()) {
    EndDraw();
    return;
  }
  if (!PrepareData()) return;
  PlotData();
  DrawLegend();
  DrawTitles();
  EndDraw();
}

int qPieGraph::PrepareData() {
  if (NPoints < 2 || NPoints > kMaxSectors) {
    ReportError("Too Many/Too Few Pie Sectors!");
    return 0;
  }
  // No values at all end the draw like a negative one: quietly, after the background.
  if (YData == nullptr) return 0;
  for (int i = 0; i < NPoints; ++i) {
    if (YData[i] < 0.0) return 0;
  }
  return 1;
}

int qPieGraph::BeginDraw() {
  if (!qGraph::BeginDraw()) return 0;
  SetUpPie();
  return 1;
}

// The sums cover at most the ten values the table holds: this runs before the
// sector count is checked.
void qPieGraph::SetUpPie() {
  SeriesCount = NPoints;
  CumulativeValues[0] = 0.0;
  const int summed = YData == nullptr ? 0 : std::clamp(NPoints, 0, kMaxSectors);
  for (int i = 0; i < summed; ++i) CumulativeValues[i + 1] = CumulativeValues[i] + YData[i];

  PieCenterX = (PlotLeft + PlotRight) / 2;
  PieCenterY = (PlotTop + PlotBottom) / 2;
  PieRadius = std::min(std::abs(PlotRight - PlotLeft), std::abs(PlotTop - PlotBottom)) / 2;
  ExplodedAny = 0;
  for (int i = 0; i < NPoints && PointCodes != nullptr; ++i) {
    if (PointCodes[i] == 1) {
      PieRadius *= 0.9;
      ExplodedAny = 1;
      break;
    }
  }

  // Round on devices with non-square pixels; flattened to 60 % in 3-D.
  const int perInchX = HDC->GetDeviceCaps(DeviceCap::LogPixelsX);
  const int perInchY = HDC->GetDeviceCaps(DeviceCap::LogPixelsY);
  PieAspect = (perInchX > 0 && perInchY > 0) ? static_cast<double>(perInchX) / perInchY : 1.0;
  if (ThreeD != 0) PieAspect *= 0.6;
}

bool qPieGraph::HasTotal() const {
  const double total = CumulativeValues[std::clamp(NPoints, 0, kMaxSectors)];
  return std::isfinite(total) && total > 0.0;
}

bool qPieGraph::IsExploded(int sector) const { return PointCodes != nullptr && PointCodes[sector] == 1; }

// Sectors in the upper (far) half have sines near +1 and the largest keys, so
// they come first and the near ones are drawn over them.
void qPieGraph::DepthOrder(int order[11], int wallOrder[10]) const {
  const double total = CumulativeValues[NPoints];
  double keys[kMaxSectors];
  for (int i = 0; i < NPoints; ++i) {
    const double s1 = std::sin(kFullTurn * CumulativeValues[i] / total);
    const double s2 = std::sin(kFullTurn * CumulativeValues[i + 1] / total);
    keys[i] = std::min(std::abs(s1 + 1), std::abs(s2 + 1));
    wallOrder[i] = s2 < s1 ? 1 : 0;
    order[i] = i;
  }
  // Largest key first; equal keys keep the earlier sector in front.
  for (int p = 0; p < NPoints; ++p) {
    for (int q = p + 1; q < NPoints; ++q) {
      if (keys[q] > keys[p]) {
        std::swap(keys[p], keys[q]);
        std::swap(order[p], order[q]);
      }
    }
  }
  order[NPoints] = -1;
}

// The vector from the centre at the running sum `cumulative`, flattened by the aspect.
POINT qPieGraph::PieVector(double cumulative) const {
  const double angle = kFullTurn * cumulative / CumulativeValues[NPoints];
  return {RoundToInt(std::cos(angle) * PieRadius), RoundToInt(std::sin(angle) * PieAspect * PieRadius)};
}

void qPieGraph::SectorGeometry(int sector) {
  StartVector = PieVector(CumulativeValues[sector]);
  EndVector = PieVector(CumulativeValues[sector + 1]);
  const POINT mid = PieVector((CumulativeValues[sector] + CumulativeValues[sector + 1]) * 0.5);

  const bool exploded = IsExploded(sector);
  constexpr double kExplodeShare = 1.0 - 0.9;
  ExplodeDX = exploded ? RoundToInt(mid.x * kExplodeShare) : 0;
  ExplodeDY = exploded ? RoundToInt(mid.y * kExplodeShare) : 0;

  if (DrawMarkers != 0) {
    const double reach = exploded ? 1.3333333333333333 : 1.2;
    LabelInner = {RoundToInt(mid.x * 0.75), RoundToInt(mid.y * 0.75)};
    LabelOuter = {RoundToInt(reach * mid.x), RoundToInt(reach * mid.y)};
  }
}

// The first pass draws the flat faces (2-D) or the rims (ThreeD 1) and the
// labels; in 3-D a second pass lays the tops over all rims.
void qPieGraph::PlotData() {
  MakePens();
  MakeBrushes();
  if (!HasTotal()) return;
  int order[kMaxSectors + 1];
  int wallOrder[kMaxSectors];
  DepthOrder(order, wallOrder);

  for (int p = 0; order[p] >= 0; ++p) {
    const int sector = order[p];
    SectorGeometry(sector);
    if (!DrawSector(sector, ThreeD == 0, ThreeD == 1, wallOrder[sector])) return;
    if (DrawMarkers != 0) DrawSectorLabel(sector);
  }
  if (ThreeD == 0) return;
  for (int p = 0; order[p] >= 0; ++p) {
    const int sector = order[p];
    SectorGeometry(sector);
    if (!DrawSector(sector, 1, 0, wallOrder[sector])) return;
  }
}

// The leader line ignores the explosion offset; labels on the left half stand
// four characters further left, so that they end near the line.
void qPieGraph::DrawSectorLabel(int sector) {
  HDC->SelectObject(AxisPen);
  DrawLine(PieCenterX + LabelInner.x, PieCenterY - LabelInner.y, PieCenterX + LabelOuter.x,
           PieCenterY - LabelOuter.y);
  char text[32];
  std::snprintf(text, sizeof text, "%2.1lf%c", 100.0 * (YData[sector] / CumulativeValues[NPoints]), '%');
  const int x = PieCenterX + LabelOuter.x - (LabelOuter.x < 0 ? 4 * CharWidth : 0);
  const int y = PieCenterY - LabelOuter.y - CharWidth;
  DrawText(x, y, text);
}

void qPieGraph::DrawTitles() {
  AxisTitles = 0;
  qGraph::DrawTitles();
}

void DrawPieGraph(const GraphDescriptor* descriptor) {
  qPieGraph graph(descriptor);
  graph.Draw();
}

}  // namespace quorl
