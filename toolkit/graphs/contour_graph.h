#pragma once
// qContourGraph: the contour lines of a regular grid of values, optionally over
// filled regions. The grid is the descriptor's ZData, row after row; XMax gives
// the number of rows and YMax the number of values per row (each rounded half
// up), NPoints how many values ZData holds. Row 0 lies along the top of the plot
// area and value 0 of each row on its left edge.
//
// The levels come from the statistics of the grid: their step is half the
// standard deviation rounded to one significant digit. DrawGrid nonzero draws
// the lines only; 0 first fills the regions the contours enclose, the largest
// first, in series brushes chosen by level. SurfaceFlags asks for a number of
// fill colours (legend entries), 8 by default and at most 10. Every eleventh
// contour point computed in the program carries its level as a label.
//
// A grid must have at least one row and one column and fewer than 65 536
// values, and ZData must hold all of them; otherwise an error is reported and
// only the background is drawn. A grid of one row or one column has no cells,
// so it draws the frame without contours, as flat data do.

#include <quorl/core/descriptor.h>
#include <quorl/core/graph.h>
#include <quorl/graphs/contour_tracing.h>

#include <memory>
#include <string>

namespace quorl {

// Polylines kept by one tracing pass, and points kept of each.
inline constexpr int kContourStoreSize = 100;
inline constexpr int kContourPolylinePoints = 101;

// One traced contour in device coordinates, closed for filling.
struct ContourPolyline {
  POINT Points[kContourPolylinePoints] = {};
  int PointCount = 0;  // points used
  double Level = 0;    // contour level
  double Area = 0;     // area of the closed polygon (fill pass)
  int Filled = 0;      // already filled (fill pass)
};

// The way along the border from a contour's last point to its first: the last
// point, the corners of the unit square passed on the way, the first point.
struct BorderPath {
  UnitPoint Points[4];
  int Count = 0;  // 0 when the two points do not both lie on the border
};

class qContourGraph : public qGraph {
 public:
  explicit qContourGraph(const GraphDescriptor* descriptor);
  ~qContourGraph() override;

  int PrepareData() override;  // grid size and data checks, number of fill colours
  void DrawAxes() override;    // the plot-area outline, no tick labels
  void PlotData() override;    // fill pass when DrawGrid is 0, then the line pass
  int BeginDraw() override;    // base, then the Work record and the polyline store
  void EndDraw() override;     // Work record and store, then the base release

  // The error message for a grid this graph cannot read, or null.
  const char* GridFault() const;
  // One tracing pass over all levels; draws only while DrawContourLines is 1.
  void TraceAllLevels();
  // Statistics, level step, first level and label format of the grid in Work;
  // false when there is nothing to trace (flat or non-finite data).
  bool ChooseLevels();
  // Draws (line pass) and stores one finished trace of unit points.
  void FlushPolyline(const UnitPoint* points, int count, double level);
  // The level as a label at the point (line pass only).
  void DrawLevelLabel(UnitPoint point, double level);
  // Paints the stored polylines of a storing pass, the largest first.
  void FillContourRegions();
  POINT UnitToDevice(UnitPoint point) const;

  static BorderPath CloseAlongBorder(UnitPoint first, UnitPoint last);
  // The printf format of the level labels for the grid's largest value and the level step.
  static std::string LevelLabelFormatFor(double maxValue, double levelStep);

  int LevelCount = 8;        // fill colours and legend entries, at most 10
  int PolylineCount = 0;     // polylines in PolylineStore
  int GridRows = 0;          // RoundToInt(XMax of the descriptor)
  int GridColumns = 0;       // RoundToInt(YMax of the descriptor)
  int DrawContourLines = 1;  // 0 while the fill pass only stores polylines
  std::unique_ptr<ContourPolyline[]> PolylineStore;  // kContourStoreSize polylines of one pass
  std::unique_ptr<ContourWork> Work;
  // Where a polyline beyond the store is built while it is drawn: the lines of
  // a pass are all drawn, the fill pass fills the first kContourStoreSize.
  ContourPolyline OverflowPolyline;
};

// Contour graph of the descriptor's ZData grid.
void DrawContourGraph(const GraphDescriptor* descriptor);

}  // namespace quorl
