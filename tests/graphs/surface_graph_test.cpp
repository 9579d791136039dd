// The 3-D surface graph: projection and box of the 640 x 480 example, corner
// labels, the formula grids painted back to front with height bands, the
// Escape poll and the wait cursor, evaluation errors, discrete points as
// polygons and markers, and the degenerate inputs (empty ranges, values that
// are not finite).

#include <quorl/graphs/surface_graph.h>
#include <quorl/platform/objects.h>
#include <quorl/platform/user_hooks.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/graph_fixture.h"
#include "graphs/refused_allocation.h"

namespace quorl {
namespace {

using testing::GraphOnCanvas;
using testing::kSlotColours;
using testing::SlotText;
using testing::Words;

// Stands for endless ranges and positions that are not finite.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct DrawnPolygon {
  std::string brush;  // colour of the brush selected when it was drawn
  std::vector<POINT> points;
};

// Reads back every Polygon in the log, tagging each with the last word of the most recent brush
// selection, or an empty string when none came before it.
std::vector<DrawnPolygon> Polygons(const std::vector<std::string>& lines) {
  std::vector<DrawnPolygon> polygons;
  std::string brush;
  for (const std::string& line : lines) {
    const std::vector<std::string> w = Words(line);
    if (w[0] == "SelectObject" && w[1] == "Brush") brush = w.back();
    if (w[0] != "Polygon") continue;
    DrawnPolygon polygon{brush, {}};
    // Coordinates are read in pairs from the second word on; i + 1 < w.size() stops before an
    // unpaired trailing word.
    for (std::size_t i = 1; i + 1 < w.size(); i += 2) polygon.points.push_back({std::stoi(w[i]), std::stoi(w[i + 1])});
    polygons.push_back(polygon);
  }
  return polygons;
}

// The one path that draws the box: MoveTo A, then B C D E F G B.
const std::vector<std::string> kBoxPath = {"MoveTo 544 288", "LineTo 416 408", "LineTo 96 408", "LineTo 96 192",
                                           "LineTo 224 72",  "LineTo 544 72",  "LineTo 416 192", "LineTo 416 408",
                                           "MoveTo 544 72",  "LineTo 544 288", "MoveTo 416 192", "LineTo 96 192"};

// Where the box path starts in the log, in order.
std::vector<std::size_t> BoxPositions(const std::vector<std::string>& lines) {
  // Returns each index at which all twelve box calls follow one another in order.
  std::vector<std::size_t> found;
  // The bound keeps the compared window within the log.
  for (std::size_t i = 0; i + kBoxPath.size() <= lines.size(); ++i) {
    if (std::equal(kBoxPath.begin(), kBoxPath.end(), lines.begin() + static_cast<long>(i))) found.push_back(i);
  }
  return found;
}

// The 640 x 480 example: no legend, X and Y from -10 to 10, Z from -1 to 1.
struct SurfaceScene : GraphOnCanvas {
  // strncpy copies at most 63 characters; the array's zero initialiser leaves the last byte zero,
  // so the text stays terminated even for a longer formula.
  explicit SurfaceScene(const char* formula = "", int surfaceFlags = 0) : GraphOnCanvas({0, 0, 640, 480}) {
    std::strncpy(text, formula, sizeof text - 1);
    descriptor.LegendMode = 2;
    // Brushes then carry the slot colours, so polygons can be checked against SlotText(n).
    descriptor.SeriesColors = kSlotColours.data();
    descriptor.XMin = -10;
    descriptor.XMax = 10;
    descriptor.YMin = -10;
    descriptor.YMax = 10;
    descriptor.ZMin = -1;
    descriptor.ZMax = 1;
    descriptor.SurfaceFlags = surfaceFlags;
    // The descriptor reads the formula from the scene's own buffer, which a poll script may
    // overwrite while drawing.
    descriptor.FormulaText = text;
    descriptor.Title = "Surface";
  }

  std::unique_ptr<qSurfaceGraph> LaidOut() { return GraphOnCanvas::LaidOut<qSurfaceGraph>(); }

  char text[64] = {};
};

// The front face is 320 wide for 20 units of Y, so AcrossScale is 16; the depth offsets 128 and
// 120 over 20 units of X give 6.4 and 6; 216 pixels for 2 units of Z give HeightScale 108.
TEST(SurfaceProjection, ExampleWindowGivesFrontFaceAndFactors) {
  SurfaceScene scene;
  const auto graph = scene.LaidOut();
  EXPECT_EQ(graph->PlotWidth, 320);
  EXPECT_EQ(graph->PlotHeight, 216);
  EXPECT_DOUBLE_EQ(graph->DepthShiftX, 6.4);
  EXPECT_DOUBLE_EQ(graph->AcrossScale, 16);
  EXPECT_DOUBLE_EQ(graph->DepthShiftY, 6);
  EXPECT_DOUBLE_EQ(graph->HeightScale, 108);
}

TEST(SurfaceProjection, CornersLandOnTheBox) {
  SurfaceScene scene;
  const auto graph = scene.LaidOut();
  struct Corner {
    double x, y, z;
    POINT at;
  };
  const Corner corners[] = {
      {-10, 10, -1, {544, 288}}, {10, 10, -1, {416, 408}}, {10, -10, -1, {96, 408}}, {10, -10, 1, {96, 192}},
      {-10, -10, 1, {224, 72}},  {-10, 10, 1, {544, 72}},  {10, 10, 1, {416, 192}},
  };
  // The corners fit px = 96 + (y + 10) * 16 + (10 - x) * 6.4 and py = 408 - (z + 1) * 108 - (10 -
  // x) * 6; for (-10, -10, 1) that is (96 + 128, 408 - 216 - 120) = (224, 72).
  for (const Corner& c : corners) EXPECT_EQ(graph->ProjectPoint(c.x, c.y, c.z), c.at) << c.x << " " << c.y << " " << c.z;
}

TEST(SurfaceProjection, TruncatesTowardsZeroRatherThanRounding) {
  SurfaceScene scene;
  const auto graph = scene.LaidOut();
  // 0.99 units across is 15.84 pixels; 0.99 units up is 106.92 pixels.
  EXPECT_EQ(graph->ProjectPoint(10, -9.01, -1), (POINT{111, 408}));
  EXPECT_EQ(graph->ProjectPoint(10, -10, -0.01), (POINT{96, 302}));
}

TEST(SurfaceBox, NineEdgesAndTheCornerLabels) {
  SurfaceScene scene;
  const auto graph = scene.LaidOut();
  graph->DrawAxes();
  graph->DrawCornerLabels();
  std::vector<std::string> lines = scene.canvas.Lines();
  // DrawAxes draws the box exactly once.
  ASSERT_EQ(BoxPositions(lines).size(), 1u);
  // Y extremes below the front edge, X extremes along the right depth edge, Z extremes beside the
  // back right vertical edge, each with two decimals.
  EXPECT_EQ(scene.canvas.Calls("TextOut"),
            (std::vector<std::string>{"TextOut 88 410 \"-10.00\"", "TextOut 408 410 \"10.00\"",
                                      "TextOut 440 392 \"10.00\"", "TextOut 536 304 \"-10.00\"",
                                      "TextOut 550 283 \"-1.00\"", "TextOut 550 59 \"1.00\""}));
}

TEST(SurfaceBox, CornerValuesAreNeverCut) {
  // Two decimals and every digit of the integer part: 1e20 comes out as 21 digits, not in exponent
  // form or shortened.
  EXPECT_EQ(qSurfaceGraph::FormatCornerValue(0.5), "0.50");
  EXPECT_EQ(qSurfaceGraph::FormatCornerValue(1e20), "100000000000000000000.00");
}

// ---- Formula mode ---------------------------------------------------------

TEST(SurfaceFormula, GridFollowsTheFlags) {
  struct Case {
    int flags;
    int cells;
  };
  // Coarse 41 rows of 25 points, medium 61 of 50 (y passes 10 just before the
  // last column), fine 201 of 101. Without bit value 4 the heights from -1 to 1
  // all take the first brush; with it (12 = 8 + 4) all six bands occur.
  for (const Case c : {Case{0, 60 * 49}, Case{8, 60 * 49}, Case{1, 40 * 24}, Case{3, 40 * 24}, Case{2, 200 * 100},
                       Case{12, 60 * 49}}) {
    // Cells are (rows - 1) * (points per row - 1): 61 rows of 50 give 60 * 49. Low values 0 and 8
    // give the medium grid, 1 and 3 the coarse, 2 the fine.
    SurfaceScene scene("X * Y / 100", c.flags);
    DrawSurfaceGraph(&scene.descriptor);
    const std::vector<DrawnPolygon> cells = Polygons(scene.canvas.Lines());
    EXPECT_EQ(cells.size(), static_cast<std::size_t>(c.cells)) << "flags " << c.flags;
    std::set<std::string> brushes;
    for (const DrawnPolygon& cell : cells) brushes.insert(cell.brush);
    // The band bit gives six brushes, one per band; without it every cell is a single colour.
    EXPECT_EQ(brushes.size(), (c.flags & kSurfaceBands) != 0 ? 6u : 1u) << "flags " << c.flags;
    if ((c.flags & kSurfaceBands) == 0) {
      EXPECT_EQ(*brushes.begin(), SlotText(0)) << "flags " << c.flags;
    }
  }
}

TEST(SurfaceFormula, PaintsBackToFrontAndDrawsTheBoxBeforeAndAfter) {
  // A flat surface at Z = 0, so every cell lies in one plane.
  SurfaceScene scene("0");
  DrawSurfaceGraph(&scene.descriptor);
  const std::vector<std::string> lines = scene.canvas.Lines();
  const std::vector<std::size_t> boxes = BoxPositions(lines);
  // The box is drawn once before the cells and once after them.
  ASSERT_EQ(boxes.size(), 2u);
  std::size_t firstPolygon = 0, lastPolygon = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("Polygon", 0) != 0) continue;
    // Zero doubles as not found, since the first box precedes every polygon.
    if (firstPolygon == 0) firstPolygon = i;
    lastPolygon = i;
  }
  EXPECT_LT(boxes[0], firstPolygon);
  EXPECT_GT(boxes[1], lastPolygon);

  // The first cell lies at the back left (X = -10 .. -10 + 1/3, Y = -10 .. -9.6),
  // the last at the front right (X = 10 - 1/3 .. 10, Y = 9.2 .. 9.6); every
  // cell goes back-left, back-right, front-right, front-left.
  const std::vector<DrawnPolygon> cells = Polygons(lines);
  // Back left corner (-10, -10, 0): px = 96 + 0 + 20 * 6.4 = 224, py = 408 - 108 - 20 * 6 = 180.
  // Steps are 20 / 60 = 1/3 in X and 20 / 50 = 0.4 in Y, so the next corner is 224 + 0.4 * 16 =
  // 230.
  EXPECT_EQ(cells.front().points, (std::vector<POINT>{{224, 180}, {230, 180}, {228, 182}, {221, 182}}));
  EXPECT_EQ(cells.back().points, (std::vector<POINT>{{405, 298}, {411, 298}, {409, 300}, {403, 300}}));
  for (const DrawnPolygon& cell : cells) EXPECT_EQ(cell.brush, SlotText(0));
}

TEST(SurfaceFormula, BandsComeFromZItself) {
  // The second argument is half the Z range. Zero falls in band 3, negative values in bands 0 to 2
  // and positive ones in 4 and 5.
  EXPECT_EQ(qSurfaceGraph::HeightBand(-0.7, 1), 0);
  EXPECT_EQ(qSurfaceGraph::HeightBand(-0.5, 1), 1);
  EXPECT_EQ(qSurfaceGraph::HeightBand(-0.1, 1), 2);
  EXPECT_EQ(qSurfaceGraph::HeightBand(0, 1), 3);
  EXPECT_EQ(qSurfaceGraph::HeightBand(0.5, 1), 4);
  EXPECT_EQ(qSurfaceGraph::HeightBand(0.9, 1), 5);
  // An empty Z range: below, at and above it.
  EXPECT_EQ(qSurfaceGraph::HeightBand(-2, 0), 0);
  EXPECT_EQ(qSurfaceGraph::HeightBand(0, 0), 3);
  EXPECT_EQ(qSurfaceGraph::HeightBand(2, 0), 5);

  // Z from 0 to 2 (half 1) with values 0 .. 2: only bands 3, 4 and 5, not the
  // six that the distance from the middle of the range would give.
  SurfaceScene scene("(Y + 10) / 10", kSurfaceBands);
  scene.descriptor.ZMin = 0;
  scene.descriptor.ZMax = 2;
  DrawSurfaceGraph(&scene.descriptor);
  std::set<std::string> brushes;
  for (const DrawnPolygon& cell : Polygons(scene.canvas.Lines())) brushes.insert(cell.brush);
  EXPECT_EQ(brushes, (std::set<std::string>{SlotText(3), SlotText(4), SlotText(5)}));
}

TEST(SurfaceFormula, SeriesCountIsSixWithBandsAndOneWithout) {
  for (const int flags : {0, kSurfaceBands}) {
    SurfaceScene scene("0", flags);
    const auto graph = scene.LaidOut();
    // SeriesCount is read after PlotData has run.
    graph->PlotData();
    EXPECT_EQ(graph->SeriesCount, flags == 0 ? 1 : 6);
  }
}

TEST(SurfaceFormula, SyntaxErrorIsReportedOnceAndDrawsNothing) {
  testing::ErrorCapture errors;
  const int live = GdiObject::LiveCount();
  // The unclosed bracket fails parsing before anything is drawn.
  SurfaceScene scene("sin(X");
  DrawSurfaceGraph(&scene.descriptor);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Syntax Error in F(X,Y)..."});
  EXPECT_TRUE(scene.canvas.Lines().empty());
  EXPECT_EQ(GdiObject::LiveCount(), live);
}

// A hook that answers the Escape poll, counts the polls and, at a chosen
// poll, either presses Escape or spoils the formula text.
struct PollScript {
  // Counts the Escape polls; the hook compares after incrementing, so the first poll is number 1.
  int polls = 0;
  // The poll that triggers the script; -1 never matches a count.
  int at = -1;
  bool escape = false;
  // When set, this buffer is overwritten with "((" at the chosen poll so the next evaluation
  // fails.
  char* spoil = nullptr;
  std::vector<bool> cursor;
};

// The lambdas hold script and messages by reference, so both must outlive the installed hooks.
UserHooks ScriptedHooks(PollScript& script, std::vector<std::string>& messages) {
  UserHooks hooks;
  hooks.showError = [&messages](std::string_view m) { messages.emplace_back(m); };
  hooks.showWaitCursor = [&script](bool busy) { script.cursor.push_back(busy); };
  hooks.escapePressed = [&script] {
    if (++script.polls != script.at) return false;
    if (script.spoil != nullptr) std::strcpy(script.spoil, "((");
    return script.escape;
  };
  return hooks;
}

TEST(SurfaceFormula, EscapeEndsThePlotQuietlyAndTheRestStillRuns) {
  SurfaceScene scene("0");
  PollScript script;
  script.at = 201;  // the first point of the fourth row after the first (50 points a row)
  script.escape = true;
  std::vector<std::string> messages;
  {
    const ScopedUserHooks hooks(ScriptedHooks(script, messages));
    DrawSurfaceGraph(&scene.descriptor);
  }
  // No poll follows the one that answered Escape.
  EXPECT_EQ(script.polls, 201);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(script.cursor, (std::vector<bool>{true, false}));
  const std::vector<std::string> lines = scene.canvas.Lines();
  EXPECT_EQ(Polygons(lines).size(), 3u * 49u);  // rows 1 to 3
  // The closing box and the title are still drawn after Escape.
  EXPECT_EQ(BoxPositions(lines).size(), 2u);
  EXPECT_NE(scene.canvas.Calls("TextOut").back().find("\"Surface\""), std::string::npos) << "the title";
}

TEST(SurfaceFormula, ErrorDuringThePlotIsShownOnceAndKeepsWhatWasPainted) {
  SurfaceScene scene("0");
  PollScript script;
  script.at = 151;  // the first point of row 3: the next evaluation fails
  script.spoil = scene.text;
  std::vector<std::string> messages;
  const int live = GdiObject::LiveCount();
  {
    const ScopedUserHooks hooks(ScriptedHooks(script, messages));
    DrawSurfaceGraph(&scene.descriptor);
  }
  // One message for the failed evaluation, not one per remaining point.
  EXPECT_EQ(messages, std::vector<std::string>{"Syntax Error in F(X,Y)..."});
  EXPECT_EQ(script.cursor, (std::vector<bool>{true, false}));
  const std::vector<std::string> lines = scene.canvas.Lines();
  EXPECT_EQ(Polygons(lines).size(), 2u * 49u);  // the cells of rows 1 and 2
  EXPECT_EQ(BoxPositions(lines).size(), 2u);
  // The early end of the plot leaves no GDI object alive.
  EXPECT_EQ(GdiObject::LiveCount(), live);
}

TEST(SurfaceFormula, ValuesThatAreNotFiniteLeaveTheirCellsOut) {
  // Everywhere: division by zero gives +inf, sqrt of a negative NaN, log(0) -inf.
  for (const char* formula : {"1/0", "SQRT(0-1)", "LOG(0)"}) {
    SurfaceScene scene(formula);
    testing::ErrorCapture errors;
    DrawSurfaceGraph(&scene.descriptor);
    // No cells, but the box is still drawn twice and no error is reported.
    EXPECT_TRUE(Polygons(scene.canvas.Lines()).empty()) << formula;
    EXPECT_EQ(BoxPositions(scene.canvas.Lines()).size(), 2u) << formula;
    EXPECT_TRUE(errors.Messages().empty()) << formula;
  }
  // Only where Y < 0: the cells of the right half are painted, inside the box.
  SurfaceScene scene("SQRT(Y) / 4");
  DrawSurfaceGraph(&scene.descriptor);
  const std::vector<DrawnPolygon> cells = Polygons(scene.canvas.Lines());
  EXPECT_EQ(cells.size(), 60u * 24u);  // right of the column at y = +4e-15
  for (const DrawnPolygon& cell : cells) {
    for (const POINT& p : cell.points) {
      // The front edge reaches Y = 0 at 96 + 10 * 16 = 256; depth only moves cells further right.
      EXPECT_GE(p.x, 96 + 160);
      EXPECT_LE(p.x, 544);
      EXPECT_GE(p.y, 72);
      EXPECT_LE(p.y, 408);
    }
  }
}

TEST(SurfaceFormula, EmptyAndEndlessRangesStillFinish) {
  struct Case {
    const char* name;
    double xMin, xMax, yMin, yMax, zMin, zMax;
    std::size_t cells;
  };
  // Empty, endless and reversed X or Y ranges give no cells; an empty Z range still paints the
  // whole grid.
  const Case cases[] = {
      {"empty X", 3, 3, -10, 10, -1, 1, 0},
      {"empty Y", -10, 10, 3, 3, -1, 1, 0},
      {"empty Z: flat on the floor", -10, 10, -10, 10, 0, 0, 60 * 49},
      {"endless X: one finite row", -10, kInf, -10, 10, -1, 1, 0},
      {"endless Y", -10, 10, -kInf, kInf, -1, 1, 0},
      {"reversed X", 10, -10, -10, 10, -1, 1, 0},
  };
  for (const Case& c : cases) {
    SurfaceScene scene("Y / 100");
    scene.descriptor.XMin = c.xMin;
    scene.descriptor.XMax = c.xMax;
    scene.descriptor.YMin = c.yMin;
    scene.descriptor.YMax = c.yMax;
    scene.descriptor.ZMin = c.zMin;
    scene.descriptor.ZMax = c.zMax;
    std::vector<std::string> messages;
    PollScript script;
    {
      const ScopedUserHooks hooks(ScriptedHooks(script, messages));
      DrawSurfaceGraph(&scene.descriptor);
    }
    const std::vector<DrawnPolygon> cells = Polygons(scene.canvas.Lines());
    EXPECT_EQ(cells.size(), c.cells) << c.name;
    EXPECT_TRUE(messages.empty()) << c.name;
    // The wait cursor still comes in a pair when nothing is plotted.
    EXPECT_EQ(script.cursor, (std::vector<bool>{true, false})) << c.name;
    // Three MoveTo calls per box, twice, and no others.
    EXPECT_EQ(scene.canvas.Calls("MoveTo").size(), 6u) << c.name << ": the box, twice";
  }
}

TEST(SurfaceFormula, AxesWithoutExtentContributeNothing) {
  SurfaceScene scene("X * Y");
  // An empty Z range and an endless X range leave no finite extent on those axes.
  scene.descriptor.ZMin = scene.descriptor.ZMax = 0;
  scene.descriptor.XMax = kInf;
  const auto graph = scene.LaidOut();
  EXPECT_EQ(graph->HeightScale, 0);
  EXPECT_EQ(graph->DepthShiftX, 0);
  EXPECT_EQ(graph->DepthShiftY, 0);
  // With zero height and depth factors neither z nor x moves the point, even for z = 1e9, while y
  // keeps its factor of 16: y = 10 gives 96 + 20 * 16 = 416.
  EXPECT_EQ(graph->ProjectPoint(-10, -10, 1e9), (POINT{96, 408})) << "an endless distance to the front";
  EXPECT_EQ(graph->ProjectPoint(0, 10, 0), (POINT{416, 408}));
}

// ---- Discrete points ------------------------------------------------------

TEST(SurfacePoints, EachSeriesIsOnePolygonInItsColour) {
  SurfaceScene scene;
  // Series 1 holds three floor points and series 2 two ceiling points.
  scene.SetPoints({10, 10, -10, 10, -10}, {-10, 10, 10, -10, -10}, {-1, -1, -1, 1, 1}, {1, 1, 1, 2, 2});
  scene.descriptor.DrawLines = 1;
  PollScript script;
  std::vector<std::string> messages;
  {
    const ScopedUserHooks hooks(ScriptedHooks(script, messages));
    DrawSurfaceGraph(&scene.descriptor);
  }
  // Discrete points are drawn without polling Escape.
  EXPECT_EQ(script.polls, 0) << "no Escape poll for discrete points";
  EXPECT_TRUE(script.cursor.empty()) << "and no wait cursor";
  const std::vector<DrawnPolygon> polygons = Polygons(scene.canvas.Lines());
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].brush, SlotText(0));
  // (10, -10, -1), (10, 10, -1) and (-10, 10, -1) are the front left, front right and back right
  // floor corners.
  EXPECT_EQ(polygons[0].points, (std::vector<POINT>{{96, 408}, {416, 408}, {544, 288}}));
  EXPECT_EQ(polygons[1].brush, SlotText(1));
  EXPECT_EQ(polygons[1].points, (std::vector<POINT>{{96, 192}, {224, 72}}));
}

TEST(SurfacePoints, LastPointOfANewSeriesIsItsOwnPolygon) {
  SurfaceScene scene;
  // The third point's code differs from the first two, so it starts a new series and, being last,
  // is drawn as a polygon of one point.
  scene.SetPoints({10, 10, -10}, {-10, 10, 10}, {-1, -1, -1}, {1, 1, -2});
  scene.descriptor.DrawLines = 1;
  DrawSurfaceGraph(&scene.descriptor);
  const std::vector<DrawnPolygon> polygons = Polygons(scene.canvas.Lines());
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].points, (std::vector<POINT>{{96, 408}, {416, 408}}));
  EXPECT_EQ(polygons[1].brush, SlotText(1));
  EXPECT_EQ(polygons[1].points, (std::vector<POINT>{{544, 288}}));
}

TEST(SurfacePoints, MarkersOnlyWithoutLines) {
  SurfaceScene scene;
  // Codes 30 draw triangle markers; code 65 draws the character 'A' instead.
  scene.SetPoints({10, 10, 10}, {-10, 0, 10}, {0, 0, 0}, {30, 30, 65});
  scene.descriptor.DrawMarkers = 1;
  DrawSurfaceGraph(&scene.descriptor);
  // Two up-triangles hanging below their points, then the character 'A'.
  EXPECT_EQ(scene.canvas.Calls("Polygon"),
            (std::vector<std::string>{"Polygon 96 300 92 308 100 308", "Polygon 256 300 252 308 260 308"}));
  const std::vector<std::string> texts = scene.canvas.Calls("TextOut");
  // The 'A' sits at (412, 292), 4 left of and 8 above its point (416, 300).
  EXPECT_NE(std::find(texts.begin(), texts.end(), "TextOut 412 292 \"A\""), texts.end());
}

TEST(SurfacePoints, PointsWithoutAFinitePositionAreLeftOut) {
  SurfaceScene scene;
  // The NaN x and the infinite y leave two finite points, (10, -10, 0) at (96, 300) and (10, 10,
  // 0) at (416, 300).
  scene.SetPoints({10, std::nan(""), 10, 10}, {-10, 0, kInf, 10}, {0, 0, 0, 0}, {30, 30, 30, 30});
  scene.descriptor.DrawLines = 1;
  scene.descriptor.DrawMarkers = 1;
  DrawSurfaceGraph(&scene.descriptor);
  const std::vector<std::string> polygons = scene.canvas.Calls("Polygon");
  // Two markers, one per finite point, then the series drawn as one polygon.
  ASSERT_EQ(polygons.size(), 3u);  // two markers, one series
  EXPECT_EQ(polygons.back(), "Polygon 96 300 416 300");
}

TEST(SurfacePoints, MoreThanTenSeriesAreRefused) {
  SurfaceScene scene;
  std::vector<double> zeros(11, 0.0);
  // Eleven distinct codes, one more than the limit of ten.
  scene.SetPoints(zeros, zeros, zeros, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  testing::ErrorCapture errors;
  DrawSurfaceGraph(&scene.descriptor);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Too Many Data Groups!"});
  EXPECT_TRUE(scene.canvas.Lines().empty());
}

TEST(SurfacePoints, WithoutCoordinateArraysNothingIsListed) {
  SurfaceScene scene;
  // A point count without coordinate arrays draws nothing and reports nothing.
  scene.descriptor.NPoints = 4;
  scene.descriptor.DrawLines = 1;
  testing::ErrorCapture errors;
  DrawSurfaceGraph(&scene.descriptor);
  EXPECT_TRUE(errors.Messages().empty());
  EXPECT_TRUE(scene.canvas.Calls("Polygon").empty());
  EXPECT_EQ(BoxPositions(scene.canvas.Lines()).size(), 2u);
}

TEST(SurfacePoints, RefusedPointListIsReportedAndTheRestIsDrawn) {
  SurfaceScene scene;
  std::vector<double> zeros(5, 0.0);
  scene.SetPoints(zeros, zeros, zeros, {1, 1, 1, 2, 2});
  scene.descriptor.DrawLines = 1;
  testing::ErrorCapture errors;
  {
    // The refused size is that of seven POINTs, two more than the five points.
    const testing::ScopedAllocationRefusal refusal(sizeof(POINT) * (5 + 2));
    DrawSurfaceGraph(&scene.descriptor);
    EXPECT_EQ(refusal.Refused(), 1);
  }
  // The refusal is reported, and the box is still drawn before and after.
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Insufficient Memory--XYZ Graph!"});
  EXPECT_TRUE(scene.canvas.Calls("Polygon").empty());
  EXPECT_EQ(BoxPositions(scene.canvas.Lines()).size(), 2u);
}

TEST(SurfaceGraph, OnlyTheMainTitleAndNothingLeftBehind) {
  SurfaceScene scene("0");
  scene.descriptor.XTitle = "x title";
  scene.descriptor.YTitle = "y title";
  const int live = GdiObject::LiveCount();
  const HGDIOBJ pen = scene.canvas.Dc()->SelectObject(GetStockObject(StockObject::WhitePen));
  DrawSurfaceGraph(&scene.descriptor);
  // The X and Y titles set above are never drawn.
  for (const std::string& text : scene.canvas.Calls("TextOut")) EXPECT_EQ(text.find("title"), std::string::npos);
  EXPECT_EQ(GdiObject::LiveCount(), live);
  // The caller's pen must be selected again after drawing.
  EXPECT_EQ(static_cast<const GdiObject*>(scene.canvas.Dc()->State().pen), GetStockObject(StockObject::WhitePen));
  scene.canvas.Dc()->SelectObject(pen);
}

}  // namespace
}  // namespace quorl
