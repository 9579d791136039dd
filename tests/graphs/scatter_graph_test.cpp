// The scatter graph: 2-D dots of nine pixels in the series colour (also as
// pixels on the Cairo back end), series by absolute code, the 3-D projection
// with markers and drop lines, the 3-D frame and labels, and the choices for
// empty ranges and overlong labels.
//
// The graphs use a 1000 x 500 window without a legend on a recording device
// (CharWidth 8): the plot area is 150..850 across and 75..425 down. In 3-D the
// front face is 500 x 225 and the depth is 200 across and 125 up.

#include <quorl/graphs/scatter_graph.h>

#include <quorl/platform/cairo/cairo_device.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/graph_fixture.h"

namespace quorl {
namespace {

using testing::ErrorCapture;
using testing::GraphOnCanvas;

constexpr COLORREF kColors[10] = {RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255),   RGB(1, 2, 3),
                                  RGB(4, 5, 6),     RGB(7, 8, 9),     RGB(10, 11, 12),  RGB(13, 14, 15),
                                  RGB(16, 17, 18),  RGB(19, 20, 21)};

struct ScatterScene : GraphOnCanvas {
  ScatterScene(std::vector<double> x, std::vector<double> y, std::vector<double> z, std::vector<int> c) {
    SetPoints(std::move(x), std::move(y), std::move(z), std::move(c));
    descriptor.LegendMode = 2;
    descriptor.AutoScale = 1;
    descriptor.SeriesColors = kColors;
  }
};

// The nine SetPixel lines of a dot at (x, y), rows from the top, left to right.
std::vector<std::string> Dot(int x, int y, const char* color) {
  std::vector<std::string> lines;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      lines.push_back("SetPixel " + std::to_string(x + dx) + " " + std::to_string(y + dy) + " " + color);
    }
  }
  return lines;
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The index of `line` in `lines`, or -1.
long IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  const auto at = std::find(lines.begin(), lines.end(), line);
  return at == lines.end() ? -1 : at - lines.begin();
}

TEST(ScatterGraph2D, EveryPointIsANinePixelDotInItsSeriesColour) {
  ErrorCapture errors;
  ScatterScene scene({0, 5, 10}, {0, 5, 10}, {}, {3, 3, 4});
  scene.descriptor.DrawLines = 1;    // no part in 2-D
  scene.descriptor.DrawMarkers = 1;  // no part in 2-D
  DrawScatterGraph(&scene.descriptor);
  EXPECT_TRUE(errors.Messages().empty());
  EXPECT_EQ(scene.canvas.Calls("SetPixel"),
            Concat({Dot(150, 425, "#FF0000"), Dot(500, 250, "#FF0000"), Dot(850, 75, "#00FF00")}));
  EXPECT_TRUE(scene.canvas.Calls("Polygon").empty());
  // Only the plot outline is drawn with lines.
  EXPECT_EQ(scene.canvas.Calls("LineTo").size(), 4u);
}

TEST(ScatterGraph2D, SeriesChangeOnlyWithTheAbsoluteCode) {
  struct Case {
    std::vector<int> codes;
    std::vector<const char*> colors;
    int seriesCount;
  } const cases[] = {
      {{7, -7, 7}, {"#FF0000", "#FF0000", "#FF0000"}, 1},
      {{7, 8, 7}, {"#FF0000", "#00FF00", "#0000FF"}, 3},
      {{-2, 2, -3}, {"#FF0000", "#FF0000", "#00FF00"}, 2},
  };
  for (const Case& c : cases) {
    ScatterScene scene({0, 5, 10}, {0, 5, 10}, {}, c.codes);
    qScatterGraph graph(&scene.descriptor);
    ASSERT_EQ(graph.BeginDraw(), 1);
    ASSERT_EQ(graph.ScaleData(), 1);
    scene.canvas.Clear();
    graph.PlotData();
    EXPECT_EQ(scene.canvas.Calls("SetPixel"),
              Concat({Dot(150, 425, c.colors[0]), Dot(500, 250, c.colors[1]), Dot(850, 75, c.colors[2])}));
    EXPECT_EQ(graph.SeriesCount, c.seriesCount);
  }
}

TEST(ScatterGraph2D, PointsWithoutAPlaceAreLeftOut) {
  ScatterScene scene({0, NAN, 10}, {0, 5, INFINITY}, {}, {1, 1, 2});
  scene.descriptor.AutoScale = 0;
  scene.descriptor.XMax = 10;
  scene.descriptor.YMax = 10;
  qScatterGraph graph(&scene.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleData(), 1);
  scene.canvas.Clear();
  graph.PlotData();
  EXPECT_EQ(scene.canvas.Calls("SetPixel"), Dot(150, 425, "#FF0000"));
  EXPECT_EQ(graph.SeriesCount, 2);
}

TEST(ScatterGraph2D, DotsAreRealPixelsOnTheCairoBackEnd) {
  ImageDevice image(400, 300);
  std::vector<double> xs{0, 5, 10};
  std::vector<double> ys{0, 5, 10};
  std::vector<int> codes{1, 1, 2};
  const RECT window{0, 0, 400, 300};
  GraphDescriptor d{};
  d.HDC = image.Dc();
  d.RWindow = &window;
  d.LegendMode = 2;
  d.XData = xs.data();
  d.YData = ys.data();
  d.PointCodes = codes.data();
  d.NPoints = 3;
  d.AutoScale = 1;
  d.SeriesColors = kColors;
  d.BackColor = RGB(255, 255, 255);
  DrawScatterGraph(&d);
  // Plot area 60..340 across and 45..255 down: the middle point is at (200, 150).
  const POINT middle{200, 150};
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const bool inDot = std::abs(dx) <= 1 && std::abs(dy) <= 1;
      EXPECT_EQ(image.Pixel(middle.x + dx, middle.y + dy), inDot ? kColors[0] : RGB(255, 255, 255))
          << dx << " " << dy;
    }
  }
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(image.Pixel(340 + dx, 45 + dy), kColors[1]) << dx << " " << dy;
  }
}

// The 3-D scene: X 1..3 into the depth, Y 10..20 across, Z 100..200 upwards.
// Projection factors: 50 per unit of Y, 2.25 per unit of Z, and per unit of X
// below 3 a shift of 100 across and 62.5 up.
struct Scene3D : ScatterScene {
  explicit Scene3D(std::vector<int> codes = {1, 1, 1})
      : ScatterScene({3, 2, 1}, {10, 15, 20}, {100, 150, 200}, std::move(codes)) {
    descriptor.ThreeD = 1;
  }
};

TEST(ScatterGraph3D, ProjectsTheBoxCornersOntoTheFrame) {
  Scene3D scene;
  qScatterGraph graph(&scene.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  EXPECT_EQ(graph.PlotWidth, 500);
  EXPECT_EQ(graph.PlotHeight, 225);
  EXPECT_DOUBLE_EQ(graph.WidthScaleY, 50);
  EXPECT_DOUBLE_EQ(graph.HeightScaleZ, 2.25);
  EXPECT_DOUBLE_EQ(graph.DepthShiftX, 100);
  EXPECT_DOUBLE_EQ(graph.DepthShiftY, 62.5);
  // (UserXMax, UserYMin, UserZMin) is the front bottom left corner.
  EXPECT_EQ(graph.Project(graph.UserXMax, graph.UserYMin, graph.UserZMin), (POINT{150, 425}));
  // (UserXMin, UserYMax, UserZMax) is the back top right corner.
  EXPECT_EQ(graph.Project(graph.UserXMin, graph.UserYMax, graph.UserZMax), (POINT{850, 75}));
  EXPECT_EQ(graph.Project(3, 20, 200), (POINT{650, 200}));  // front top right
  EXPECT_EQ(graph.Project(2, 15, 150), (POINT{500, 250}));  // 175 up, truncated from 175.0
  EXPECT_EQ(graph.Project(2, 15, 100), (POINT{500, 363}));  // 62.5 up truncates to 62
}

TEST(ScatterGraph3D, MarkersAndDropLinesToTheBottomPlane) {
  Scene3D scene({30, 30, 65});
  scene.descriptor.DrawMarkers = 1;
  scene.descriptor.DrawLines = 1;
  qScatterGraph graph(&scene.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleData(), 1);
  scene.canvas.Clear();
  graph.PlotData();
  const std::vector<std::string> lines = scene.canvas.Lines();
  // The up-triangle hangs below its point; the drop line runs straight down
  // to the bottom plane, in the series pen.
  const long triangle = IndexOf(lines, "Polygon 500 250 496 258 504 258");
  const long drop = IndexOf(lines, "MoveTo 500 250");
  ASSERT_GE(triangle, 0);
  ASSERT_GT(drop, triangle);
  EXPECT_EQ(lines[drop - 1], "SelectObject " + graph.SeriesPens[0]->Describe());
  EXPECT_EQ(lines[drop + 1], "LineTo 500 363");
  // The point on the floor has a drop line of no length.
  EXPECT_TRUE(Contains(lines, "MoveTo 150 425"));
  EXPECT_EQ(lines[IndexOf(lines, "MoveTo 150 425") + 1], "LineTo 150 425");
  // The second series is a character marker in its own colour, its line in its own pen.
  const long character = IndexOf(lines, "TextOut 846 67 \"A\"");
  ASSERT_GE(character, 0);
  EXPECT_TRUE(Contains(lines, "SetTextColor #00FF00"));
  const long secondPen = IndexOf(lines, "SelectObject " + graph.SeriesPens[1]->Describe());
  EXPECT_GT(secondPen, drop);
  EXPECT_LT(secondPen, character);
  EXPECT_TRUE(scene.canvas.Calls("SetPixel").empty());
  EXPECT_EQ(graph.SeriesCount, 2);
}

TEST(ScatterGraph3D, WithoutMarkersEveryPointIsADot) {
  Scene3D scene;
  qScatterGraph graph(&scene.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleData(), 1);
  scene.canvas.Clear();
  graph.PlotData();
  EXPECT_EQ(scene.canvas.Calls("SetPixel"),
            Concat({Dot(150, 425, "#FF0000"), Dot(500, 250, "#FF0000"), Dot(850, 75, "#FF0000")}));
  EXPECT_TRUE(scene.canvas.Calls("LineTo").empty());
}

TEST(ScatterGraph3D, FrameCarriesLinesAcrossTheBottomPlaneInTheGridPen) {
  Scene3D scene;
  scene.descriptor.XDivisions = 4;
  scene.descriptor.YDivisions = 6;
  scene.descriptor.GridStyle = 1;  // a dashed grid pen, told apart from the axis pen
  qScatterGraph graph(&scene.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleData(), 1);
  graph.MakePens();
  scene.canvas.Clear();
  graph.DrawFrame();
  const std::vector<std::string> lines = scene.canvas.Lines();
  // The base box (no grid), then four steps into the depth: 200 / 4 across,
  // 125 / 4 up (31.25 and 62.5 round to 31 and 63).
  const long gridPen = IndexOf(lines, "SelectObject " + graph.GridPen->Describe());
  ASSERT_GE(gridPen, 0);
  const std::vector<std::string> bottomPlane(lines.begin() + gridPen + 1, lines.end());
  EXPECT_EQ(bottomPlane, (std::vector<std::string>{"MoveTo 150 425", "LineTo 650 425", "MoveTo 200 394",
                                                    "LineTo 700 394", "MoveTo 250 362", "LineTo 750 362",
                                                    "MoveTo 300 331", "LineTo 800 331",
                                                    "SelectObject " + graph.AxisPen->Describe()}));
}

TEST(ScatterGraph3D, LabelsTheFrontEdgeTheDepthAndTheHeight) {
  Scene3D scene;
  DrawScatterGraph(&scene.descriptor);
  const std::vector<std::string> texts = scene.canvas.Calls("TextOut");
  // Y along the front edge, 100 pixels apart.
  for (int i = 0; i <= 5; ++i) {
    const std::string label = "TextOut " + std::to_string(142 + 100 * i) + " 430 \"" + std::to_string(10 + 2 * i) + "\"";
    EXPECT_TRUE(Contains(texts, label)) << label;
  }
  // The X range at the front and at the back of the depth.
  EXPECT_TRUE(Contains(texts, "TextOut 674 409 \"3.00\""));
  EXPECT_TRUE(Contains(texts, "TextOut 842 316 \"1.00\""));
  // Z up the left edge, right-aligned, 45 pixels apart, ending on ZMax.
  std::vector<std::string> heights;
  for (const std::string& t : texts) {
    if (t.rfind("TextOut 142 ", 0) == 0 && t.find(" 430 ") == std::string::npos) heights.push_back(t);
  }
  EXPECT_EQ(heights, (std::vector<std::string>{"TextOut 142 415 \"100\"", "TextOut 142 370 \"120\"",
                                                "TextOut 142 325 \"140\"", "TextOut 142 280 \"160\"",
                                                "TextOut 142 235 \"180\"", "TextOut 142 190 \"200\""}));
}

// Choices for cases the design leaves open.

// An empty range has no extent: its factor is 0, so the points sit where that
// axis starts, and nothing is infinite or undefined.
TEST(ScatterGraphChoices, EmptyRangeIn3DPutsThePointsWhereItsAxisStarts) {
  struct Case {
    std::vector<double> x, y, z;
    POINT second;                 // where the point (x[1], y[1], z[1]) lands
    const char* message;          // of the base scaling, or null
  } const cases[] = {
      {{3, 2, 1}, {10, 15, 20}, {5, 5, 5}, {500, 425 - 62}, nullptr},   // on the floor
      {{3, 2, 1}, {7, 7, 7}, {100, 150, 200}, {250, 250}, nullptr},      // on the left wall
      {{2, 2, 2}, {10, 15, 20}, {100, 150, 200}, {400, 313}, "Cannot Scale Data:  xmax = xmin"},  // front plane
  };
  for (const Case& c : cases) {
    ErrorCapture errors;
    ScatterScene scene(c.x, c.y, c.z, {1, 1, 1});
    scene.descriptor.ThreeD = 1;
    qScatterGraph graph(&scene.descriptor);
    ASSERT_EQ(graph.BeginDraw(), 1);
    for (double factor : {graph.DepthShiftX, graph.DepthShiftY, graph.WidthScaleY, graph.HeightScaleZ}) {
      EXPECT_TRUE(std::isfinite(factor));
    }
    EXPECT_EQ(graph.Project(c.x[1], c.y[1], c.z[1]), c.second);
    EXPECT_EQ(graph.ScaleData(), c.message == nullptr ? 1 : 0);
    EXPECT_EQ(errors.Messages(), c.message == nullptr ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.message});
  }
}

TEST(ScatterGraphChoices, EqualUserRangesDrawWithoutUndefinedValues) {
  ScatterScene scene({1, 2}, {1, 2}, {1, 2}, {1, 1});
  scene.descriptor.ThreeD = 1;
  scene.descriptor.AutoScale = 0;  // every user range is 0..0
  ErrorCapture errors;
  DrawScatterGraph(&scene.descriptor);
  EXPECT_TRUE(errors.Messages().empty());  // an empty Y range is not an error
  EXPECT_EQ(scene.canvas.Calls("SetPixel"), Concat({Dot(150, 425, "#FF0000"), Dot(150, 425, "#FF0000")}));
}

// An absurd division count (the largest int) is capped at 10000: the front
// edge gets 10001 labels and the bottom plane 10000 lines, and the draw ends.
TEST(ScatterGraphChoices, HugeDivisionCountsAreCappedIn3D) {
  Scene3D scene;
  scene.descriptor.XDivisions = scene.descriptor.YDivisions = 2147483647;
  scene.descriptor.GridStyle = 1;  // a dashed grid pen, told apart from the axis pen
  qScatterGraph graph(&scene.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleData(), 1);
  graph.MakePens();
  scene.canvas.Clear();
  graph.DrawAxes();
  const std::vector<std::string> texts = scene.canvas.Calls("TextOut");
  const auto onFrontEdge = [](const std::string& t) { return t.find(" 430 ") != std::string::npos; };
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), onFrontEdge), 10001);
  EXPECT_TRUE(Contains(texts, "TextOut 642 430 \"20\""));  // the last one ends the front edge on YMax
  scene.canvas.Clear();
  graph.DrawFrame();
  const std::vector<std::string> lines = scene.canvas.Lines();
  const long gridPen = IndexOf(lines, "SelectObject " + graph.GridPen->Describe());
  ASSERT_GE(gridPen, 0);
  const auto isLine = [](const std::string& l) { return l.starts_with("LineTo"); };
  EXPECT_EQ(std::count_if(lines.begin() + gridPen, lines.end(), isLine), 10000);
}

// Tick labels are held in 20 characters and depth labels in 12: the fixed-point
// texts of huge values are cut to 19 and 11 characters.
TEST(ScatterGraphChoices, HugeLabelsAreCutToTheirBuffers) {
  ScatterScene scene({1, 1e300}, {0, 1e300}, {0, 1e300}, {1, 1});
  scene.descriptor.ThreeD = 1;
  DrawScatterGraph(&scene.descriptor);
  std::size_t longest = 0;
  bool depthLabel = false;
  for (const std::string& line : scene.canvas.Calls("TextOut")) {
    const std::size_t open = line.find('"');
    const std::string text = line.substr(open + 1, line.rfind('"') - open - 1);
    longest = std::max(longest, text.size());
    depthLabel = depthLabel || text == std::string("1") + std::string(10, '0');
  }
  EXPECT_EQ(longest, 19u);
  EXPECT_TRUE(depthLabel);  // 1e300 as "%-4.2f", cut to 11 characters
}

TEST(ScatterGraphPipeline, ReleasesEverythingAndRestoresTheDevice) {
  for (int threeD : {0, 1}) {
    const int liveBefore = GdiObject::LiveCount();
    Scene3D scene;
    scene.descriptor.ThreeD = threeD;
    scene.descriptor.DrawGrid = 1;
    scene.descriptor.LegendMode = 1;
    scene.descriptor.Legends[0] = "Points";
    const Pen* pen = scene.canvas.Dc()->State().pen;
    const Brush* brush = scene.canvas.Dc()->State().brush;
    DrawScatterGraph(&scene.descriptor);
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
    EXPECT_EQ(scene.canvas.Dc()->State().pen, pen);
    EXPECT_EQ(scene.canvas.Dc()->State().brush, brush);
    const std::vector<std::string> texts = scene.canvas.Calls("TextOut");
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.ends_with(" \"Points\""); }),
              1);
  }
}

TEST(ScatterGraphPipeline, StopsAfterAFailedBeginDraw) {
  ErrorCapture errors;
  Scene3D scene;
  scene.descriptor.HDC = nullptr;
  DrawScatterGraph(&scene.descriptor);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Error--HDC Invalid or Not Set!"});
  EXPECT_TRUE(scene.canvas.Lines().empty());
}

}  // namespace
}  // namespace quorl
