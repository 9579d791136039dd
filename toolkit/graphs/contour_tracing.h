#pragma once
// Contour tracing: follows the contour lines of a regular grid of values, level
// by level, through the cells of the grid.
//
// Notation
// --------
// Grid. Column i runs 0 .. Columns - 1 (left to right), row j runs
// 0 .. Rows - 1 (top to bottom); the value at (i, j) is Values[j * Columns + i].
//
// Cell. Cell (i, j) is the square between the grid positions (i, j) and
// (i + 1, j + 1). Its corners, in this fixed order, are
//     corner 0 = (i, j)        corner 3 = (i + 1, j)
//     corner 1 = (i, j + 1)    corner 2 = (i + 1, j + 1)
// and its edge e joins corner e to corner (e + 1) mod 4: edge 0 is the column-i
// side, edge 1 the row-(j + 1) side, edge 2 the column-(i + 1) side and edge 3
// the row-j side.
//
// Direction. A walk moves from cell to cell in one of four directions:
// 0 = i + 1, 1 = j - 1, 2 = i - 1, 3 = j + 1.
//
// Cursor. A CellCursor is a cell seen turned by its direction: the cursor's
// corner k is corner (direction + k) mod 4 and its edge k is edge
// (direction + k) mod 4. A contour always enters a cell through the cursor's
// edge 0, with the cursor's corner 0 on the high side of the level (at or
// above it) and corner 1 on the low side (below it). Leaving through the
// cursor's edge 2 keeps the direction; edge 1 turns it by 3, edge 3 by 1.
// A cursor may stand on a cell just outside the grid; the corners there that
// lie outside have no value (CornerValue gives kOutsideGrid).
//
// Marks. Every edge of the grid has one visited bit in EdgeMarks: the
// vertical edge on column x between rows y and y + 1 is bit 1 of byte
// y * Columns + x + 1, the horizontal edge on row y between columns x and
// x + 1 is bit 2 of that byte. EdgeMark(cursor, k) is the mark of the cursor's
// edge (k + 2) mod 4, so EdgeMark(cursor, 2) is the edge the cursor entered
// through. Inside the grid a contour starts only on an edge not yet marked.
//
// Unit square. Contour points are handed out as (u, v) in 0 .. 1:
// u = column position / (Columns - 1), v = row position / (Rows - 1).
//
// The walk itself is described at the top of contour_tracing.cpp.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace quorl {

// A contour point in the unit square of the grid.
struct UnitPoint {
  double u = 0;  // column position / (Columns - 1)
  double v = 0;  // row position / (Rows - 1)

  friend bool operator==(const UnitPoint&, const UnitPoint&) = default;
};

// What CornerValue gives for a position outside the grid (2^32 - 1).
inline constexpr double kOutsideGrid = 4294967295.0;

// A grid must have fewer values than this: positions are 16-bit numbers.
inline constexpr long long kMaxGridValues = 65535;

// The working record of one contour graph: the grid, its statistics, the
// chosen levels and the tracer's scratch arrays.
struct ContourWork {
  std::int16_t Columns = 0;          // values per row
  std::int16_t Rows = 0;             // rows of the grid
  double MaxValue = 0;               // largest grid value
  double MinValue = 0;               // smallest grid value
  double MeanValue = 0;              // mean of the grid values
  double StdDev = 0;                 // sample standard deviation of the grid values
  std::int16_t SaddleLow = 0;        // saddle tie-break of the current level: 1 = mean at or below it
  double FirstLevel = 0;             // lowest contour level
  double LevelStep = 0;              // distance between successive levels
  char LevelLabelFormat[20] = {};    // printf format of the level labels
  const double* Values = nullptr;    // the grid, row after row (the caller's ZData)
  std::unique_ptr<std::uint8_t[]> EdgeMarks;  // visited-edge marks, MarkBytes of them
  std::size_t MarkBytes = 0;
  std::unique_ptr<UnitPoint[]> TracePoints;   // points of the current trace
  std::uint16_t TraceCapacity = 0;   // room in TracePoints; a trace ends when it is full
  std::uint16_t TraceCount = 0;      // points of the current trace
};

// A cell and the direction it is seen in.
struct CellCursor {
  std::int16_t i = 0;    // column of the cell's corner 0
  std::int16_t j = 0;    // row of the cell's corner 0
  int direction = 0;     // 0 .. 3, see the notation above
};

// Receives what the tracer finds.
class ContourSink {
 public:
  virtual ~ContourSink() = default;
  // A finished trace: count unit points (count > 0) at the level.
  virtual void FlushPolyline(const UnitPoint* points, int count, double level) = 0;
  // A contour point that carries the level as a label (every eleventh point
  // computed in the program, counted by ContourLabelCount).
  virtual void LabelPoint(UnitPoint point, double level) = 0;
};

// The value at the cursor's corner k, or kOutsideGrid outside the grid.
double CornerValue(const ContourWork& work, const CellCursor& cursor, int k);
// Whether the cursor's corner k lies inside the grid.
bool CornerInside(const ContourWork& work, const CellCursor& cursor, int k);

// The byte of EdgeMarks and the bit value that hold the mark of the cursor's edge k.
struct EdgeMarkPosition {
  std::size_t byte = 0;
  std::uint8_t bit = 0;
};
EdgeMarkPosition EdgeMarkIndex(const ContourWork& work, const CellCursor& cursor, int k);
bool EdgeMark(const ContourWork& work, const CellCursor& cursor, int k);
void SetEdgeMark(ContourWork& work, const CellCursor& cursor, int k);

// Appends the point where the level crosses the cursor's edge 0 to the trace
// and counts it for the labels. False, with nothing appended, when the edge's
// two corner values are equal or the trace is full.
bool ContourCrossing(ContourWork& work, const CellCursor& cursor, double level, ContourSink& sink);

// Follows one contour that enters the cursor's cell through its edge 0, then
// hands the trace to the sink when it has any point.
void TraceContour(ContourWork& work, CellCursor cursor, double level, ContourSink& sink);

// All contours of one level: sets SaddleLow, clears the marks, starts contours
// on the four border sides and then inside the grid. The grid must have at
// least 2 rows and 2 columns and the marks and trace arrays must be allocated.
void TraceLevel(ContourWork& work, double level, ContourSink& sink);

// Every level FirstLevel, FirstLevel + LevelStep, ... below MaxValue.
void TraceLevels(ContourWork& work, ContourSink& sink);

// The program-wide count of contour points computed so far, by every contour
// graph in both of its passes. Points counted at a multiple of 11 get a label.
std::uint64_t ContourLabelCount();

}  // namespace quorl
