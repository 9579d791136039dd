// The contour tracer. Cells, corners, edges, directions, cursors and marks are
// explained at the top of contour_tracing.h; this is how the walk uses them.
//
// Levels. Each level is traced on its own: its marks are cleared, then
// contours are started on the border and afterwards inside the grid.
//
// Border starts. The border is walked once around, anticlockwise as drawn
// (down column 0, right along the last row, up the last column, left along
// row 0). A contour starts on every border edge where the values drop from at
// or above the level to below it in that sense of travel. Every contour that
// reaches the border leaves it on a rising edge, so none is started twice.
//
// Interior starts. What is left are closed contours. Every vertical edge of
// the inner columns is tried, top to bottom; a falling edge whose mark is not
// set starts one.
//
// One step of a trace. The crossing on the cursor's edge 0 is appended, the
// edge is marked, and corners 2 and 3 decide where the contour leaves (the
// edges it does not cross are marked too, except in a saddle):
//   case 0: corner 2 below, corner 3 at or above  -> straight on, edge 2
//   case 1: both at or above                      -> edge 1 (turn by 3)
//   case 2: both at or below                      -> edge 3 (turn by 1)
//   case 3: corner 2 at or above, 3 at or below   -> a saddle: edge 3 when
//           the mean of the grid is at or below the level (the two high
//           corners stay apart), else edge 1 (they are joined through the cell).
// The cursor then moves into the neighbouring cell across that edge, whose
// edge 0 it is. A trace ends
//   - when it steps into a cell with a corner outside the grid (its last
//     point lies on the border),
//   - when it enters an edge that is already marked: a closed contour comes
//     back to its first edge, whose crossing is then appended once more, so
//     the trace ends on its first point,
//   - on an edge whose two corners are equal, or when the trace array is full.
// Every step sets a mark that was not set before, so every trace ends.
//
// Labels. One counter for the whole program counts every contour point ever
// computed; the points counted at a multiple of 11 are offered as labels.

#include <quorl/graphs/contour_tracing.h>

#include <algorithm>
#include <atomic>

namespace quorl {
namespace {

std::atomic<std::uint64_t> g_contourPoints{0};

constexpr int kLabelInterval = 11;

struct Offset {
  int di;
  int dj;
};

// Where corner c of a cell lies, relative to the cell's corner 0.
constexpr Offset kCornerOffsets[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// One step of a walk in each direction.
constexpr Offset kDirectionSteps[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};

struct GridPosition {
  int i;
  int j;
};

GridPosition CornerPosition(const CellCursor& cursor, int k) {
  const Offset o = kCornerOffsets[(cursor.direction + k) & 3];
  return {cursor.i + o.di, cursor.j + o.dj};
}

void Shift(CellCursor& cursor, Offset by) {
  cursor.i = static_cast<std::int16_t>(cursor.i + by.di);
  cursor.j = static_cast<std::int16_t>(cursor.j + by.dj);
}

// Turns the cursor to the direction and steps into the next cell that way.
void Move(CellCursor& cursor, int direction) {
  cursor.direction = direction & 3;
  Shift(cursor, kDirectionSteps[cursor.direction]);
}

// A walk along one border side: first cell and direction, step between
// positions, number of positions.
struct BorderWalk {
  CellCursor start;
  Offset step;
  int positions;
};

void ScanBorder(ContourWork& work, const BorderWalk& walk, double level, ContourSink& sink) {
  CellCursor cursor = walk.start;
  double a = CornerValue(work, cursor, 0);
  for (int n = 0; n < walk.positions; ++n) {
    const double b = CornerValue(work, cursor, 1);
    if (a >= level && b < level) TraceContour(work, cursor, level, sink);
    a = b;
    Shift(cursor, walk.step);
  }
}

// The last row is not tried: the edge below it lies outside the grid.
void ScanInterior(ContourWork& work, double level, ContourSink& sink) {
  for (int i = 1; i <= work.Columns - 2; ++i) {
    CellCursor cursor{static_cast<std::int16_t>(i), 0, 0};
    double a = CornerValue(work, cursor, 0);
    for (int j = 0; j <= work.Rows - 2; ++j) {
      cursor.j = static_cast<std::int16_t>(j);
      const double b = CornerValue(work, cursor, 1);
      if (a >= level && b < level && !EdgeMark(work, cursor, 2)) TraceContour(work, cursor, level, sink);
      a = b;
    }
  }
}

}  // namespace

bool CornerInside(const ContourWork& work, const CellCursor& cursor, int k) {
  const GridPosition p = CornerPosition(cursor, k);
  return p.i >= 0 && p.i < work.Columns && p.j >= 0 && p.j < work.Rows;
}

double CornerValue(const ContourWork& work, const CellCursor& cursor, int k) {
  if (!CornerInside(work, cursor, k)) return kOutsideGrid;
  const GridPosition p = CornerPosition(cursor, k);
  return work.Values[p.j * work.Columns + p.i];
}

EdgeMarkPosition EdgeMarkIndex(const ContourWork& work, const CellCursor& cursor, int k) {
  const long long i = cursor.i;
  const long long j = cursor.j;
  const long long columns = work.Columns;
  long long byte = 0;
  std::uint8_t bit = 0;
  switch ((cursor.direction + k) & 3) {
    case 0: byte = j * columns + i + 2; bit = 1; break;
    case 1: byte = j * columns + i + 1; bit = 2; break;
    case 2: byte = j * columns + i + 1; bit = 1; break;
    default: byte = (j + 1) * columns + i + 1; bit = 2; break;
  }
  // Only cursors far outside the grid give a negative position; it is mapped
  // past every real one, where EdgeMark treats it as visited.
  return {byte >= 0 ? static_cast<std::size_t>(byte) : work.MarkBytes, bit};
}

// The tracer's own cursors never leave the marks; any other position counts
// as visited, so a trace through it ends instead of writing out of bounds.
bool EdgeMark(const ContourWork& work, const CellCursor& cursor, int k) {
  const EdgeMarkPosition at = EdgeMarkIndex(work, cursor, k);
  if (at.byte >= work.MarkBytes) return true;
  return (work.EdgeMarks[at.byte] & at.bit) != 0;
}

void SetEdgeMark(ContourWork& work, const CellCursor& cursor, int k) {
  const EdgeMarkPosition at = EdgeMarkIndex(work, cursor, k);
  if (at.byte < work.MarkBytes) work.EdgeMarks[at.byte] = static_cast<std::uint8_t>(work.EdgeMarks[at.byte] | at.bit);
}

bool ContourCrossing(ContourWork& work, const CellCursor& cursor, double level, ContourSink& sink) {
  const double c0 = CornerValue(work, cursor, 0);
  const double c1 = CornerValue(work, cursor, 1);
  if (c0 == c1) return false;
  if (work.TraceCount >= work.TraceCapacity) return false;

  const double t = (c0 - level) / (c0 - c1);
  double x = cursor.i;
  double y = cursor.j;
  switch (cursor.direction & 3) {
    case 0: y += t; break;
    case 1: x += t; y += 1; break;
    case 2: x += 1; y += 1 - t; break;
    default: x += 1 - t; break;
  }
  const UnitPoint point{x / (work.Columns - 1), y / (work.Rows - 1)};
  work.TracePoints[work.TraceCount] = point;
  if (g_contourPoints.fetch_add(1, std::memory_order_relaxed) % kLabelInterval == 0) sink.LabelPoint(point, level);
  ++work.TraceCount;
  return true;
}

void TraceContour(ContourWork& work, CellCursor cursor, double level, ContourSink& sink) {
  work.TraceCount = 0;
  for (;;) {
    if (!ContourCrossing(work, cursor, level, sink)) break;
    if (EdgeMark(work, cursor, 2)) break;
    SetEdgeMark(work, cursor, 2);
    // The border is recognised by position, not by value, so grid values
    // as large as kOutsideGrid are traced like any other.
    if (!CornerInside(work, cursor, 3) || !CornerInside(work, cursor, 2)) break;

    const double c3 = CornerValue(work, cursor, 3);
    const double c2 = CornerValue(work, cursor, 2);
    int turn = 0;
    switch ((c3 <= level ? 2 : 0) + (c2 >= level ? 1 : 0)) {
      case 0:
        SetEdgeMark(work, cursor, 1);
        SetEdgeMark(work, cursor, 3);
        turn = 0;
        break;
      case 1:
        SetEdgeMark(work, cursor, 1);
        SetEdgeMark(work, cursor, 0);
        turn = 3;
        break;
      case 2:
        SetEdgeMark(work, cursor, 0);
        SetEdgeMark(work, cursor, 3);
        turn = 1;
        break;
      default:
        turn = work.SaddleLow == 1 ? 1 : 3;
        break;
    }
    Move(cursor, cursor.direction + turn);
  }
  if (work.TraceCount != 0) sink.FlushPolyline(work.TracePoints.get(), work.TraceCount, level);
}

void TraceLevel(ContourWork& work, double level, ContourSink& sink) {
  work.SaddleLow = work.MeanValue <= level ? 1 : 0;
  std::fill_n(work.EdgeMarks.get(), work.MarkBytes, std::uint8_t{0});

  const auto columns = work.Columns;
  const auto rows = work.Rows;
  const auto at = [](int i, int j, int direction) {
    return CellCursor{static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), direction};
  };
  const BorderWalk sides[4] = {
      {at(0, 0, 0), {0, 1}, rows - 1},                      // down column 0
      {at(0, rows - 2, 1), {1, 0}, columns - 1},            // right along the last row
      {at(columns - 2, rows - 2, 2), {0, -1}, rows - 1},    // up the last column
      {at(columns - 2, 0, 3), {-1, 0}, columns - 1},        // left along row 0
  };
  for (const BorderWalk& side : sides) ScanBorder(work, side, level, sink);
  ScanInterior(work, level, sink);
}

void TraceLevels(ContourWork& work, ContourSink& sink) {
  for (double level = work.FirstLevel; level < work.MaxValue;) {
    TraceLevel(work, level, sink);
    const double next = level + work.LevelStep;
    // A step lost in rounding would trace the same level for ever.
    if (!(next > level)) break;
    level = next;
  }
}

std::uint64_t ContourLabelCount() { return g_contourPoints.load(std::memory_order_relaxed); }

}  // namespace quorl
