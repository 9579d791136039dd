// The contour tracer on tiny hand-built grids: corner values and the outside
// marker, the edge marks, crossings in every direction, whole traces compared
// point by point (saddles both ways, closed and open contours, corners exactly
// at the level), the level loop, the label count and the full trace array.
// Grids are written row by row; a 3 x 4 grid has 3 rows of 4 values.

#include <quorl/graphs/contour_tracing.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace quorl {

void PrintTo(const UnitPoint& p, std::ostream* os) { *os << "(" << p.u << ", " << p.v << ")"; }

namespace {

struct Trace {
  std::vector<UnitPoint> points;
  double level = 0;
};

class CollectingSink final : public ContourSink {
 public:
  void FlushPolyline(const UnitPoint* points, int count, double level) override {
    traces.push_back({{points, points + count}, level});
  }
  void LabelPoint(UnitPoint point, double) override { labels.push_back(point); }

  std::vector<Trace> traces;
  std::vector<UnitPoint> labels;
};

// A grid with its marks and trace array, ready for the tracer.
class Grid {
 public:
  Grid(int rows, int columns, std::vector<double> values) : values_(std::move(values)) {
    work.Values = values_.data();
    work.Rows = static_cast<std::int16_t>(rows);
    work.Columns = static_cast<std::int16_t>(columns);
    work.MarkBytes = static_cast<std::size_t>(rows * (columns + 1));
    work.EdgeMarks = std::make_unique<std::uint8_t[]>(work.MarkBytes);
    SetTraceCapacity(2 * rows * columns);
    work.MeanValue = std::accumulate(values_.begin(), values_.end(), 0.0) / static_cast<double>(values_.size());
  }
  // The array is exactly this large, so a write past it shows under the sanitizers.
  void SetTraceCapacity(int points) {
    work.TraceCapacity = static_cast<std::uint16_t>(points);
    work.TracePoints = std::make_unique<UnitPoint[]>(static_cast<std::size_t>(points));
  }

  ContourWork work;

 private:
  std::vector<double> values_;
};

CellCursor At(int i, int j, int direction) {
  return {static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), direction};
}

// ---- Corner values -------------------------------------------------------

struct CornerCase {
  CellCursor cursor;
  int k;
  double expected;
};

// The 3 x 4 grid whose value at (i, j) is 10 * j + i.
std::vector<double> TensAndOnes() { return {0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23}; }

TEST(ContourCornerValueTest, CursorCornersFollowTheDirectionAndOutsideGivesTheMarker) {
  const CornerCase cases[] = {
      {At(0, 0, 0), 0, 0},  {At(0, 0, 0), 1, 10}, {At(0, 0, 0), 2, 11}, {At(0, 0, 0), 3, 1},
      {At(0, 0, 1), 0, 10}, {At(0, 0, 1), 3, 0},  {At(1, 1, 2), 0, 22}, {At(1, 1, 2), 3, 21},
      {At(2, 1, 3), 0, 13}, {At(2, 1, 3), 1, 12}, {At(2, 1, 0), 2, 23},  // the last corner of the grid
      {At(3, 0, 0), 2, kOutsideGrid},   // right of the last column
      {At(-1, 0, 0), 0, kOutsideGrid},  // left of column 0
      {At(0, -1, 0), 0, kOutsideGrid},  // above row 0
      {At(0, 2, 0), 1, kOutsideGrid},   // below the last row
  };
  Grid grid(3, 4, TensAndOnes());
  for (const CornerCase& c : cases) {
    SCOPED_TRACE("cursor (" + std::to_string(c.cursor.i) + ", " + std::to_string(c.cursor.j) + ") direction " +
                 std::to_string(c.cursor.direction) + " corner " + std::to_string(c.k));
    EXPECT_EQ(CornerValue(grid.work, c.cursor, c.k), c.expected);
    EXPECT_EQ(CornerInside(grid.work, c.cursor, c.k), c.expected != kOutsideGrid);
  }
}

// ---- Edge marks ------------------------------------------------------------

struct MarkCase {
  CellCursor cursor;
  int k;
  std::size_t byte;
  std::uint8_t bit;
};

TEST(ContourEdgeMarkTest, EachCursorEdgeHasItsByteAndBit) {
  const MarkCase cases[] = {
      {At(1, 1, 0), 0, 7, 1},  {At(1, 1, 0), 1, 6, 2}, {At(1, 1, 0), 2, 6, 1}, {At(1, 1, 0), 3, 10, 2},
      {At(1, 1, 2), 0, 6, 1},  {At(1, 1, 3), 2, 6, 2},
      {At(-1, 0, 2), 2, 1, 1},  // the cell left of the grid, entered moving left
      {At(0, -1, 1), 2, 1, 2},  // the cell above the grid, entered moving up
  };
  for (const MarkCase& c : cases) {
    Grid grid(3, 4, TensAndOnes());
    SCOPED_TRACE("cursor (" + std::to_string(c.cursor.i) + ", " + std::to_string(c.cursor.j) + ") direction " +
                 std::to_string(c.cursor.direction) + " edge " + std::to_string(c.k));
    const EdgeMarkPosition at = EdgeMarkIndex(grid.work, c.cursor, c.k);
    EXPECT_EQ(at.byte, c.byte);
    EXPECT_EQ(at.bit, c.bit);

    EXPECT_FALSE(EdgeMark(grid.work, c.cursor, c.k));
    SetEdgeMark(grid.work, c.cursor, c.k);
    EXPECT_TRUE(EdgeMark(grid.work, c.cursor, c.k));
    for (std::size_t b = 0; b < grid.work.MarkBytes; ++b) {
      EXPECT_EQ(grid.work.EdgeMarks[b], b == c.byte ? c.bit : 0) << "byte " << b;
    }
  }
}

// A contour crossing an edge from either side must find it marked, or the
// interior scan would start a traced contour a second time.
TEST(ContourEdgeMarkTest, AnEdgeEnteredFromEitherSideHasOneMark) {
  Grid grid(3, 4, TensAndOnes());
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 4; ++i) {  // vertical edge at column i: cells i - 1 and i
      EXPECT_EQ(EdgeMarkIndex(grid.work, At(i, j, 0), 2).byte, EdgeMarkIndex(grid.work, At(i - 1, j, 2), 2).byte);
    }
  }
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {  // horizontal edge at row j: cells j - 1 and j
      const EdgeMarkPosition down = EdgeMarkIndex(grid.work, At(i, j, 3), 2);
      const EdgeMarkPosition up = EdgeMarkIndex(grid.work, At(i, j - 1, 1), 2);
      EXPECT_EQ(down.byte, up.byte);
      EXPECT_EQ(down.bit, up.bit);
      EXPECT_LT(down.byte, grid.work.MarkBytes);
    }
  }
}

// ---- Crossings ---------------------------------------------------------------

struct CrossingCase {
  CellCursor cursor;
  UnitPoint expected;
};

// The 2 x 2 grid 8 0 / 0 8 at level 2: three quarters of the way from 8 to 0.
TEST(ContourCrossingTest, CrossingsLieOnTheCursorsEdgeZeroInEveryDirection) {
  const CrossingCase cases[] = {
      {At(0, 0, 0), {0, 0.75}},   // column 0, from (0, 0) down
      {At(0, -1, 1), {0.75, 0}},  // row 0 seen from above, from (0, 0) right
      {At(0, 0, 2), {1, 0.25}},   // column 1, from (1, 1) up
      {At(0, 0, 3), {0.75, 0}},   // row 0 from (1, 0) left: the same point as from above
      {At(-1, 0, 2), {0, 0.75}},  // column 0 seen from its left: the same point as from the right
  };
  for (const CrossingCase& c : cases) {
    Grid grid(2, 2, {8, 0, 0, 8});
    CollectingSink sink;
    ASSERT_TRUE(ContourCrossing(grid.work, c.cursor, 2, sink));
    ASSERT_EQ(grid.work.TraceCount, 1);
    EXPECT_EQ(grid.work.TracePoints[0], c.expected);
  }
}

TEST(ContourCrossingTest, AnEdgeWithEqualCornersHasNoCrossing) {
  Grid grid(2, 2, {5, 0, 5, 8});
  CollectingSink sink;
  const std::uint64_t before = ContourLabelCount();
  EXPECT_FALSE(ContourCrossing(grid.work, At(0, 0, 0), 5, sink));
  EXPECT_EQ(grid.work.TraceCount, 0);
  EXPECT_EQ(ContourLabelCount(), before);
}

// ---- Whole levels ------------------------------------------------------------------

struct LevelCase {
  std::string name;
  int rows;
  int columns;
  std::vector<double> values;
  double level;
  std::vector<std::vector<UnitPoint>> traces;
};

void ExpectTraces(const std::vector<Trace>& actual, const std::vector<std::vector<UnitPoint>>& expected,
                  double tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t t = 0; t < expected.size(); ++t) {
    ASSERT_EQ(actual[t].points.size(), expected[t].size()) << "trace " << t;
    for (std::size_t p = 0; p < expected[t].size(); ++p) {
      EXPECT_NEAR(actual[t].points[p].u, expected[t][p].u, tolerance) << "trace " << t << " point " << p;
      EXPECT_NEAR(actual[t].points[p].v, expected[t][p].v, tolerance) << "trace " << t << " point " << p;
    }
  }
}

TEST(ContourTraceLevelTest, TracesOfTinyGridsArePointForPoint) {
  const double third = 1.0 / 3;
  const LevelCase cases[] = {
      // One saddle cell, mean 4. Below the mean the two high corners are
      // joined through the cell; at and above it they are kept apart.
      {"saddle below the mean", 2, 2, {8, 0, 0, 8}, 2, {{{0, 0.75}, {0.25, 1}}, {{1, 0.25}, {0.75, 0}}}},
      {"saddle at the mean", 2, 2, {8, 0, 0, 8}, 4, {{{0, 0.5}, {0.5, 0}}, {{1, 0.5}, {0.5, 1}}}},
      {"saddle above the mean", 2, 2, {8, 0, 0, 8}, 6, {{{0, 0.25}, {0.25, 0}}, {{1, 0.75}, {0.75, 1}}}},
      // A single peak inside: one closed contour, found by the interior scan,
      // ending on its first point.
      {"peak", 3, 3, {0, 0, 0, 0, 8, 0, 0, 0, 0}, 4,
       {{{0.5, 0.75}, {0.75, 0.5}, {0.5, 0.25}, {0.25, 0.5}, {0.5, 0.75}}}},
      // Values rising to the right: one contour from the top border to the bottom.
      {"ramp", 3, 4, {0, 2, 4, 6, 0, 2, 4, 6, 0, 2, 4, 6}, 3, {{{0.5, 0}, {0.5, 0.5}, {0.5, 1}}}},
      // A low corner: a contour from the top border to the left border.
      {"low corner", 3, 3, {0, 8, 8, 8, 8, 8, 8, 8, 8}, 4, {{{0.25, 0}, {0, 0.25}}}},
      // Corner 3 exactly at the level counts as at or below: the contour runs
      // into that corner.
      {"corner 3 at the level", 2, 2, {8, 4, 0, 0}, 4, {{{0, 0.5}, {1, 0}}}},
      // Corner 2 exactly at the level counts as at or above.
      {"corner 2 at the level", 2, 2, {8, 8, 0, 4}, 4, {{{0, 0.5}, {1, 1}}}},
      // Values as large as the outside marker are grid values like any other.
      {"values at the marker", 3, 4,
       {0, kOutsideGrid, kOutsideGrid, kOutsideGrid, 0, kOutsideGrid, kOutsideGrid, kOutsideGrid, 0, kOutsideGrid,
        kOutsideGrid, kOutsideGrid},
       kOutsideGrid / 2, {{{third / 2, 0}, {third / 2, 0.5}, {third / 2, 1}}}},
      // Far above the marker: the last row is not taken for the outside.
      {"values above the marker", 3, 3, {5e9, 5e9, 5e9, 5e9, 5e9, 5e9, 5e9 + 8, 5e9 + 8, 5e9 + 8}, 5e9 + 4,
       {{{1, 0.75}, {0.5, 0.75}, {0, 0.75}}}},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Grid grid(c.rows, c.columns, c.values);
    CollectingSink sink;
    const std::uint64_t before = ContourLabelCount();
    TraceLevel(grid.work, c.level, sink);

    ExpectTraces(sink.traces, c.traces, 1e-12);
    std::size_t points = 0;
    for (const Trace& t : sink.traces) {
      EXPECT_EQ(t.level, c.level);
      points += t.points.size();
    }
    EXPECT_EQ(ContourLabelCount() - before, points) << "every point computed is counted once";
  }
}

// The worked example: 1 0 / 0 1, mean 0.5, level 0.3.
TEST(ContourTraceLevelTest, SaddleExampleJoinsTheHighCornersBelowTheMean) {
  Grid grid(2, 2, {1, 0, 0, 1});
  CollectingSink sink;
  TraceLevel(grid.work, 0.3, sink);
  EXPECT_EQ(grid.work.SaddleLow, 0);
  ExpectTraces(sink.traces, {{{0, 0.7}, {0.3, 1}}, {{1, 0.3}, {0.7, 0}}}, 1e-15);

  CollectingSink above;
  TraceLevel(grid.work, 0.5, above);
  EXPECT_EQ(grid.work.SaddleLow, 1);
  ExpectTraces(above.traces, {{{0, 0.5}, {0.5, 0}}, {{1, 0.5}, {0.5, 1}}}, 1e-15);
}

TEST(ContourTraceLevelsTest, LevelsRunFromTheFirstWhileBelowTheLargestValue) {
  Grid grid(2, 2, {8, 0, 0, 8});
  grid.work.MinValue = 0;
  grid.work.MaxValue = 8;
  grid.work.FirstLevel = -2;
  grid.work.LevelStep = 2;
  CollectingSink sink;
  TraceLevels(grid.work, sink);

  // -2 and 0 are not above the smallest value, 8 is not below the largest.
  std::vector<double> levels;
  for (const Trace& t : sink.traces) levels.push_back(t.level);
  EXPECT_EQ(levels, (std::vector<double>{2, 2, 4, 4, 6, 6}));
}

// ---- Labels and the trace array ------------------------------------------------------

TEST(ContourLabelTest, EveryEleventhPointComputedInTheProgramIsALabel) {
  // Five peaks in a row give enough points to pass several multiples of 11.
  std::vector<double> values(3 * 11, 0);
  for (int i = 1; i < 11; i += 2) values[11 + i] = 8;
  Grid grid(3, 11, values);
  CollectingSink sink;
  const std::uint64_t before = ContourLabelCount();
  TraceLevel(grid.work, 4, sink);

  std::vector<UnitPoint> computed;
  for (const Trace& t : sink.traces) computed.insert(computed.end(), t.points.begin(), t.points.end());
  ASSERT_EQ(sink.traces.size(), 5u);
  ASSERT_EQ(ContourLabelCount() - before, computed.size());
  std::vector<UnitPoint> expected;
  for (std::size_t k = 0; k < computed.size(); ++k) {
    if ((before + k) % 11 == 0) expected.push_back(computed[k]);
  }
  EXPECT_GE(expected.size(), 2u);
  EXPECT_EQ(sink.labels, expected);
}

TEST(ContourTraceContourTest, AFullTraceArrayEndsTheTraceThere) {
  Grid grid(3, 3, {0, 0, 0, 0, 8, 0, 0, 0, 0});
  grid.SetTraceCapacity(3);
  CollectingSink sink;
  TraceContour(grid.work, At(1, 1, 0), 4, sink);
  ExpectTraces(sink.traces, {{{0.5, 0.75}, {0.75, 0.5}, {0.5, 0.25}}}, 0);
}

}  // namespace
}  // namespace quorl
