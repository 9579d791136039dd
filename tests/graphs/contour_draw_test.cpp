// DrawContourGraph as a caller sees it: the messages, the grids it declines or
// has nothing to trace in, the level labels and the program-wide point count,
// allocation failures, and that nothing is left behind.

#include "graphs/refused_allocation.h"
#include "graphs/shape_canvas.h"
#include "support/test_support.h"

#include <quorl/graphs/contour_graph.h>
#include <quorl/platform/objects.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::ErrorCapture;
using testing::ScopedAllocationRefusal;
using testing::ShapeCanvas;

constexpr const char* kNoMemory = "Insufficient Memory--Contour Graph";
constexpr const char* kNoRowsOrColumns = "Did Not Specify Number of Rows or Columns In Data!";
constexpr const char* kTooLarge = "Contour Grid Too Large: Rows x Columns Must Be Less Than 65536!";
constexpr const char* kNoZData = "No Contour Data: ZData Is Not Set!";
constexpr const char* kTooFewValues = "Too Few Contour Values: NPoints Is Less Than Rows x Columns!";

// The 20 x 20 example grid.
std::vector<double> Example() {
  // Values are pushed row by row, r outer and c inner, so the value for row r and column c sits at
  // index 20 r + c; both cosines peak midway between rows 9 and 10, giving one central hill.
  std::vector<double> values;
  for (int r = 0; r < 20; ++r) {
    for (int c = 0; c < 20; ++c) values.push_back(10 * std::cos((r - 9.5) / 4) * std::cos((c - 9.5) / 4));
  }
  return values;
}

// XMax carries the row count and YMax the column count; the test cases below pass fractional,
// negative and huge values through these doubles.
void Aim(GraphDescriptor& d, const std::vector<double>& values, double rows, double columns) {
  // An empty vector gives a null ZData rather than whatever data() returns for no elements.
  d.ZData = values.empty() ? nullptr : values.data();
  // NPoints reports the real length, so a short vector shows up as fewer values than rows x
  // columns.
  d.NPoints = static_cast<int>(values.size());
  d.XMax = rows;
  d.YMax = columns;
}

// Texts with no characters are skipped, so only texts that carry something count as labels.
std::vector<std::string> NonEmptyTexts(const ShapeCanvas& canvas) {
  std::vector<std::string> texts;
  for (const auto& t : canvas.drawing.texts) {
    if (!t.text.empty()) texts.push_back(t.text);
  }
  return texts;
}

// Counts k in the half-open range [from, to) divisible by 11; for example, from 20 to 34 counts 22
// and 33, giving 2.
int MultiplesOf11(std::uint64_t from, std::uint64_t to) {
  int n = 0;
  for (std::uint64_t k = from; k < to; ++k) n += k % 11 == 0 ? 1 : 0;
  return n;
}

// ---- Grids that are declined -----------------------------------------------------------

struct DeclinedCase {
  std::string name;
  double rows;
  double columns;
  // Sizes the vector built in the test; it may differ from rows x columns on purpose.
  int values;       // values the caller hands over
  // When set, ZData is cleared after Aim has pointed it at the values.
  bool noZData;
  const char* message;
};

// Nothing is drawn after the background: no frame, no contour, no fill.
TEST(ContourDrawTest, GridsThatCannotBeReadAreReportedAndNothingIsDrawn) {
  // 0.4 rows rounds to 0; 256 x 256 is 65536, not less than the limit; 1e300 rows is reported as
  // too large; 399 is one short of 20 x 20.
  const DeclinedCase cases[] = {
      {"rows round to 0", 0.4, 20, 400, false, kNoRowsOrColumns},
      {"no columns", 20, 0, 400, false, kNoRowsOrColumns},
      {"negative rows", -3, 20, 400, false, kNoRowsOrColumns},
      {"65 536 values", 256, 256, 65536, false, kTooLarge},
      {"rows beyond the int range", 1e300, 2, 4, false, kTooLarge},
      {"no ZData", 20, 20, 400, true, kNoZData},
      {"one value short", 20, 20, 399, false, kTooFewValues},
  };
  for (const DeclinedCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeCanvas canvas;
    std::vector<double> values(static_cast<std::size_t>(c.values), 1.0);
    // Every case has at least four values, so index 0 exists; the one differing value keeps the
    // grid from being flat.
    values[0] = 2.0;
    Aim(canvas.descriptor, values, c.rows, c.columns);
    if (c.noZData) canvas.descriptor.ZData = nullptr;
    ErrorCapture errors;
    DrawContourGraph(&canvas.descriptor);
    // Exactly one message is expected, and it must be the listed one.
    EXPECT_EQ(errors.Messages(), std::vector<std::string>{c.message});
    // Not even the four frame lines appear, unlike a grid with nothing to trace.
    EXPECT_TRUE(canvas.drawing.lines.empty());
    EXPECT_TRUE(canvas.drawing.polygons.empty());
  }
}

TEST(ContourDrawTest, TheLargestGridIsDrawn) {
  ShapeCanvas canvas;
  std::vector<double> values;
  // 3 rows of 21845 values is 65535, one less than 65536; within each row the values rise from 0.5
  // to 21844.5.
  for (int k = 0; k < 65535; ++k) values.push_back(k % 21845 + 0.5);  // 3 rows rising to the right
  Aim(canvas.descriptor, values, 3, 21845);
  // DrawGrid 1 skips the fill pass, so only lines are drawn.
  canvas.descriptor.DrawGrid = 1;
  ErrorCapture errors;
  DrawContourGraph(&canvas.descriptor);
  EXPECT_TRUE(errors.Messages().empty());
  // More than the four frame lines means contours were traced.
  EXPECT_GT(canvas.drawing.lines.size(), 4u);
}

// ---- The number of fill colours --------------------------------------------------------------

struct ColoursCase {
  int surfaceFlags;
  int levelCount;
  bool tooMany;
};

TEST(ContourDrawTest, SurfaceFlagsAskForUpToTenFillColours) {
  // Zero and negative flags give 8 levels, 5 and 10 are taken as they are, and 12 is capped at 10
  // with a message.
  const ColoursCase cases[] = {{0, 8, false}, {-3, 8, false}, {5, 5, false}, {10, 10, false}, {12, 10, true}};
  const std::vector<double> values = Example();
  for (const ColoursCase& c : cases) {
    SCOPED_TRACE("SurfaceFlags " + std::to_string(c.surfaceFlags));
    ShapeCanvas canvas;
    Aim(canvas.descriptor, values, 20, 20);
    canvas.descriptor.SurfaceFlags = c.surfaceFlags;
    ErrorCapture errors;
    qContourGraph graph(&canvas.descriptor);
    ASSERT_EQ(graph.BeginDraw(), 1);
    ASSERT_EQ(graph.PrepareData(), 1) << "too many colours is not a reason to stop";
    EXPECT_EQ(graph.LevelCount, c.levelCount);
    EXPECT_EQ(graph.SeriesCount, c.levelCount);
    EXPECT_EQ(errors.Messages(),
              c.tooMany ? std::vector<std::string>{"You Requested Too Many Contour Levels!"} : std::vector<std::string>{});
  }
}

// ---- Grids with nothing to trace ------------------------------------------------------------------

struct NothingCase {
  std::string name;
  int rows;
  int columns;
  std::vector<double> values;
};

// Only the frame: four lines, no fill, no label, no message.
TEST(ContourDrawTest, GridsWithNothingToTraceDrawOnlyTheFrame) {
  // One NaN or infinity anywhere, including the first value, leaves nothing to trace.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const NothingCase cases[] = {
      {"flat", 3, 4, std::vector<double>(12, 5.0)},
      {"one row", 1, 5, {1, 2, 3, 4, 5}},           // no cells between rows
      {"one column", 5, 1, {1, 2, 3, 4, 5}},
      {"one value", 1, 1, {7}},
      {"a NaN", 2, 2, {1, 2, nan, 4}},
      {"an infinity", 2, 2, {1, 2, inf, 4}},
      {"a NaN first", 2, 2, {nan, 2, 3, 4}},
  };
  for (const NothingCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeCanvas canvas;
    Aim(canvas.descriptor, c.values, c.rows, c.columns);
    ErrorCapture errors;
    DrawContourGraph(&canvas.descriptor);
    EXPECT_TRUE(errors.Messages().empty());
    // These four lines are the frame.
    EXPECT_EQ(canvas.drawing.lines.size(), 4u);
    EXPECT_TRUE(canvas.drawing.polygons.empty());
    EXPECT_TRUE(NonEmptyTexts(canvas).empty());
  }
}

// ---- Labels --------------------------------------------------------------------------------------------

// Every point computed counts, in both passes; only the line pass draws labels.
TEST(ContourDrawTest, TheLinePassLabelsThePointsCountedAtMultiplesOf11) {
  const std::vector<double> values = Example();
  const std::set<std::string> levelTexts = {"-6", "-4", "-2", "0", "2", "4", "6", "8"};
  for (const int drawGrid : {1, 0}) {
    SCOPED_TRACE(drawGrid == 1 ? "lines only" : "fills, then lines");
    ShapeCanvas canvas;
    Aim(canvas.descriptor, values, 20, 20);
    canvas.descriptor.DrawGrid = drawGrid;
    // The count is shared by the whole program, so only the difference between the readings before
    // and after the draw is used.
    const std::uint64_t before = ContourLabelCount();
    DrawContourGraph(&canvas.descriptor);
    const std::uint64_t after = ContourLabelCount();

    const std::uint64_t passes = drawGrid == 1 ? 1 : 2;
    ASSERT_EQ((after - before) % passes, 0u) << "both passes compute the same points";
    // With before 100, after 300 and two passes, the line pass starts at 100 + 200 / 2 x 1 = 200;
    // with one pass it starts at before.
    const std::uint64_t linePassStart = before + (after - before) / passes * (passes - 1);
    const std::vector<std::string> labels = NonEmptyTexts(canvas);
    // A label is drawn exactly when the program-wide count is a multiple of 11 during the line
    // pass.
    EXPECT_EQ(static_cast<int>(labels.size()), MultiplesOf11(linePassStart, after));
    for (const std::string& label : labels) EXPECT_TRUE(levelTexts.count(label)) << label;
  }
}

// ---- Allocation failures and resources -----------------------------------------------------------------

TEST(ContourDrawTest, WithoutRoomForTheStoreTheDrawStopsAfterTheBackground) {
  ShapeCanvas canvas;
  const std::vector<double> values = Example();
  Aim(canvas.descriptor, values, 20, 20);
  const int liveBefore = GdiObject::LiveCount();
  ErrorCapture errors;
  // Only an allocation of exactly the store's byte size is refused; Refused reports how many were.
  ScopedAllocationRefusal refusal(kContourStoreSize * sizeof(ContourPolyline));
  DrawContourGraph(&canvas.descriptor);
  EXPECT_EQ(refusal.Refused(), 1);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{kNoMemory});
  EXPECT_TRUE(canvas.drawing.lines.empty());
  // No object created before the failure outlives the draw.
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
}

// The fill pass asks first: it traces nothing, the line pass still draws.
TEST(ContourDrawTest, WithoutRoomForTheWorkArraysOnePassTracesNothing) {
  // Sizes matching the tracer's work arrays: rows x (columns + 1) mark bytes, and 2 x rows x
  // columns trace points.
  const std::size_t marks = 20 * 21;
  const std::size_t tracePoints = 2 * 400 * sizeof(UnitPoint);
  for (const std::size_t size : {marks, tracePoints}) {
    ShapeCanvas canvas;
    const std::vector<double> values = Example();
    Aim(canvas.descriptor, values, 20, 20);
    ErrorCapture errors;
    // One refusal is expected; the fill pass asks first and is the one refused, so the line pass
    // gets its array.
    ScopedAllocationRefusal refusal(size);
    DrawContourGraph(&canvas.descriptor);
    EXPECT_EQ(refusal.Refused(), 1);
    EXPECT_EQ(errors.Messages(), std::vector<std::string>{kNoMemory});
    EXPECT_TRUE(canvas.drawing.polygons.empty());
    EXPECT_GT(canvas.drawing.lines.size(), 4u);
  }
}

TEST(ContourDrawTest, AFilledDrawLeavesNoObjectBehind) {
  for (const int fillStyle : {0, 1, 2}) {
    ShapeCanvas canvas;
    const std::vector<double> values = Example();
    Aim(canvas.descriptor, values, 20, 20);
    canvas.descriptor.FillStyle = fillStyle;
    canvas.descriptor.LegendMode = 0;
    // Ten names fill the legend entries the draw may read with LegendMode 0.
    const char* names[10] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    std::copy(names, names + 10, canvas.descriptor.Legends);
    const int liveBefore = GdiObject::LiveCount();
    // The pen and brush selected now must be selected again after the draw.
    const DrawState before = canvas.dc->State();
    DrawContourGraph(&canvas.descriptor);
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
    EXPECT_EQ(canvas.dc->State().pen, before.pen);
    EXPECT_EQ(canvas.dc->State().brush, before.brush);
  }
}

// With more than 100 contours in a pass the fill pass paints the 100 it kept
// and the line pass draws them all. 25 separate bumps give 25 contours a level.
TEST(ContourDrawTest, APassOfMoreThan100ContoursFillsTheFirst100AndDrawsAll) {
  std::vector<double> values;
  const double pi = std::acos(-1.0);
  // Each factor is 0 where the index is a multiple of 6 and 2 at 3 mod 6, so indexes 0 to 30 give
  // 5 peaks along each axis, 25 bumps in all.
  for (int r = 0; r < 31; ++r) {
    for (int c = 0; c < 31; ++c) values.push_back((1 - std::cos(pi * r / 3)) * (1 - std::cos(pi * c / 3)));
  }
  ShapeCanvas canvas;
  Aim(canvas.descriptor, values, 31, 31);
  // DrawAxes is skipped, so the recorded lines are contour lines only.
  qContourGraph graph(&canvas.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.PrepareData(), 1);
  graph.PlotData();

  EXPECT_EQ(graph.PolylineCount, kContourStoreSize);
  EXPECT_EQ(canvas.drawing.polygons.size(), static_cast<std::size_t>(kContourStoreSize));
  // Every closed contour of the line pass ends where it began; count those ends.
  int contoursDrawn = 0;
  // A line that does not start where the previous one ended opens a new contour; each such break
  // counts one.
  for (std::size_t k = 0; k + 1 < canvas.drawing.lines.size(); ++k) {
    const auto& line = canvas.drawing.lines[k];
    if (line.second != canvas.drawing.lines[k + 1].first) ++contoursDrawn;
  }
  // The first contour has no break before it, hence the + 1.
  EXPECT_GT(contoursDrawn + 1, kContourStoreSize);
}

}  // namespace
}  // namespace quorl
