// The polar graph: Cartesian input converted in place and given back, radius
// and angle mapped around the centre (negative radii on the opposite side),
// the circle grid and radius labels, the pixel aspect of the device, its
// messages, and the choices for radii that are all zero or negative and for
// overlong labels.
//
// The graphs use a 1000 x 500 window without a legend on a recording device
// (CharWidth 8): the plot area is 150..850 across and 75..425 down, its centre
// (500, 250), and the outer circle's radius 175.

#include <quorl/graphs/polar_graph.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/graph_fixture.h"
#include "graphs/refused_allocation.h"

namespace quorl {
namespace {

using testing::ErrorCapture;
using testing::GraphOnCanvas;
using std::numbers::pi;

struct PolarScene : GraphOnCanvas {
  PolarScene(std::vector<double> first, std::vector<double> second, std::vector<int> c = {},
             const RecordingOptions& options = {})
      : GraphOnCanvas({0, 0, 1000, 500}, options) {
    if (c.empty()) c.assign(first.size(), 1);
    SetPoints(std::move(first), std::move(second), {}, std::move(c));
    descriptor.LegendMode = 2;
  }
};

// Runs the pipeline up to the scaling, so that the device coordinates can be read.
void ScaleUp(qPolarGraph& graph) {
  ASSERT_EQ(graph.PrepareData(), 1);
  ASSERT_EQ(graph.BeginDraw(), 1);
  graph.DrawFrame();
  ASSERT_EQ(graph.ScaleData(), 1);
}

// The radius labels: the texts right-aligned at PlotLeft - CharWidth.
std::vector<std::string> RadiusLabels(const testing::RecordingCanvas& canvas) {
  std::vector<std::string> labels;
  for (const std::string& line : canvas.Calls("TextOut")) {
    if (line.starts_with("TextOut 142 ")) labels.push_back(line);
  }
  return labels;
}

std::vector<POINT> Pixels(const qPolarGraph& graph) {
  std::vector<POINT> points;
  for (int i = 0; i < graph.NPoints; ++i) points.push_back({graph.XPixels[i], graph.YPixels[i]});
  return points;
}

TEST(PolarGraphCartesian, InputIsPlottedAtRadiusAndAngleAndGivenBackUpToRounding) {
  for (const auto& [xType, yType] : {std::pair{kPolarCartesian, 0}, std::pair{0, kPolarCartesian}}) {
    PolarScene scene({3, 0}, {4, 2});
    scene.descriptor.XAxisType = xType;
    scene.descriptor.YAxisType = yType;
    {
      qPolarGraph graph(&scene.descriptor);
      ScaleUp(graph);
      // While the graph draws, the caller's arrays hold radius and angle.
      EXPECT_DOUBLE_EQ(scene.xs[0], 5);
      EXPECT_DOUBLE_EQ(scene.ys[0], std::atan2(4, 3));
      EXPECT_DOUBLE_EQ(scene.xs[1], 2);
      EXPECT_DOUBLE_EQ(scene.ys[1], pi / 2);
      EXPECT_DOUBLE_EQ(graph.MaxRadius, 5);
      // (3, 4) on the outer circle, (0, 2) straight above the centre.
      EXPECT_EQ(Pixels(graph), (std::vector<POINT>{{605, 110}, {500, 180}}));
      graph.EndDraw();
    }
    EXPECT_NEAR(scene.xs[0], 3, 1e-12);
    EXPECT_NEAR(scene.ys[0], 4, 1e-12);
    EXPECT_NEAR(scene.xs[1], 0, 1e-12);
    EXPECT_NEAR(scene.ys[1], 2, 1e-12);
  }
}

TEST(PolarGraphCartesian, WholeDrawJoinsThePointsAndRestoresTheArrays) {
  ErrorCapture errors;
  PolarScene scene({3, 0}, {4, 2});
  scene.descriptor.XAxisType = kPolarCartesian;
  scene.descriptor.DrawLines = 1;
  DrawPolarGraph(&scene.descriptor);
  EXPECT_TRUE(errors.Messages().empty());
  const std::vector<std::string> lines = scene.canvas.Lines();
  const auto join = std::find(lines.begin(), lines.end(), "MoveTo 500 180");
  ASSERT_NE(join, lines.end());
  EXPECT_EQ(*(join + 1), "LineTo 605 110");
  EXPECT_NEAR(scene.xs[0], 3, 1e-12);
  EXPECT_NEAR(scene.ys[1], 2, 1e-12);
}

TEST(PolarGraphCartesian, DestroyingTheGraphMidwayStillGivesTheArraysBack) {
  PolarScene scene({-1.5, 0}, {2.5, 0});
  scene.descriptor.YAxisType = kPolarCartesian;
  {
    qPolarGraph graph(&scene.descriptor);
    ASSERT_EQ(graph.BeginDraw(), 1);
    EXPECT_DOUBLE_EQ(scene.ys[1], 0);  // the origin has angle 0
  }
  EXPECT_NEAR(scene.xs[0], -1.5, 1e-12);
  EXPECT_NEAR(scene.ys[0], 2.5, 1e-12);
  EXPECT_EQ(scene.xs[1], 0);
}

TEST(PolarGraphMapping, NegativeRadiusLiesOnTheOppositeSide) {
  PolarScene scene({-2, 4, -2}, {0, 0, pi / 2});
  qPolarGraph graph(&scene.descriptor);
  ScaleUp(graph);
  // -87.5 rounds half up to -87.
  EXPECT_EQ(Pixels(graph), (std::vector<POINT>{{413, 250}, {675, 250}, {500, 337}}));
}

TEST(PolarGraphGrid, FiveDivisionsGiveFiveCirclesElevenLabelsAndAxesThroughTheCentre) {
  PolarScene scene({5, 2}, {pi / 4, pi});
  scene.descriptor.DrawGrid = 1;
  scene.descriptor.DrawLines = 1;
  DrawPolarGraph(&scene.descriptor);
  EXPECT_EQ(scene.canvas.Calls("Arc"),
            (std::vector<std::string>{"Arc 465 215 535 285 500 215 500 215", "Arc 430 180 570 320 500 180 500 180",
                                      "Arc 395 145 605 355 500 145 500 145", "Arc 360 110 640 390 500 110 500 110",
                                      "Arc 325 75 675 425 500 75 500 75"}));
  std::vector<std::string> labels;
  for (int i = 0; i <= 10; ++i) {
    labels.push_back("TextOut 142 " + std::to_string(425 - 35 * i - 8) + " \"" + std::to_string(i - 5) + "\"");
  }
  EXPECT_EQ(RadiusLabels(scene.canvas), labels);
  EXPECT_EQ(labels[5], "TextOut 142 242 \"0\"");
  // Besides them only the (empty) titles: no X labels.
  EXPECT_EQ(scene.canvas.Calls("TextOut").size(), 11u + 3u);

  // The grid comes before the curve: the axes through the centre, then the join.
  const std::vector<std::string> lines = scene.canvas.Lines();
  const std::vector<std::string> drawn = scene.canvas.Calls("LineTo");
  EXPECT_EQ(drawn, (std::vector<std::string>{"LineTo 500 425", "LineTo 850 250", "LineTo 624 126"}));
  EXPECT_LT(std::find(lines.begin(), lines.end(), "Arc 325 75 675 425 500 75 500 75"),
            std::find(lines.begin(), lines.end(), "MoveTo 500 75"));
}

TEST(PolarGraphGrid, NoCirclesWithoutDrawGrid) {
  PolarScene scene({1, 2}, {0, 1});
  DrawPolarGraph(&scene.descriptor);
  EXPECT_TRUE(scene.canvas.Calls("Arc").empty());
  EXPECT_TRUE(scene.canvas.Calls("LineTo").empty());
  EXPECT_EQ(RadiusLabels(scene.canvas).size(), 11u);
}

// With twice as many pixels per inch across as down, a circle needs twice as
// many pixels up as across: circles and curves are stretched the same way.
TEST(PolarGraphAspect, VerticalRadiiFollowTheDevicePixelAspect) {
  struct Case {
    int perInchX, perInchY;
    double aspect;
    std::string innerCircle;
    POINT top;  // the point of radius 5 at angle pi / 2
  } const cases[] = {
      {192, 96, 2.0, "Arc 465 180 535 320 500 180 500 180", {500, -100}},
      {96, 192, 0.5, "Arc 465 232 535 268 500 233 500 233", {500, 162}},  // 17.5 rounds up
      {96, 96, 1.0, "Arc 465 215 535 285 500 215 500 215", {500, 75}},
  };
  for (const Case& c : cases) {
    RecordingOptions options;
    options.caps.logPixelsX = c.perInchX;
    options.caps.logPixelsY = c.perInchY;
    PolarScene scene({5, 5}, {0, pi / 2}, {}, options);
    scene.descriptor.DrawGrid = 1;
    qPolarGraph graph(&scene.descriptor);
    ScaleUp(graph);
    EXPECT_DOUBLE_EQ(graph.PolarAspect, c.aspect);
    EXPECT_EQ(scene.canvas.Calls("Arc").front(), c.innerCircle);
    EXPECT_EQ(Pixels(graph), (std::vector<POINT>{{675, 250}, c.top}));  // across: not stretched
  }
}

TEST(PolarGraphMessages, MoreThanTenSeriesDrawNothingAndLeaveTheArraysAlone) {
  ErrorCapture errors;
  std::vector<double> xs(11), ys(11);
  std::vector<int> codes(11);
  for (int i = 0; i < 11; ++i) {
    xs[i] = 0.1 * i + 0.3;
    ys[i] = 0.7 * i - 1.1;
    codes[i] = i + 1;
  }
  PolarScene scene(xs, ys, codes);
  scene.descriptor.XAxisType = kPolarCartesian;
  DrawPolarGraph(&scene.descriptor);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Too Many Data Groups!"});
  EXPECT_TRUE(scene.canvas.Lines().empty());
  EXPECT_EQ(scene.xs, xs);  // exactly: no conversion took place
  EXPECT_EQ(scene.ys, ys);

  // The series are counted before the surface is looked at.
  ErrorCapture moreErrors;
  scene.descriptor.HDC = nullptr;
  DrawPolarGraph(&scene.descriptor);
  EXPECT_EQ(moreErrors.Messages(), std::vector<std::string>{"Too Many Data Groups!"});
}

TEST(PolarGraphMessages, RefusedCoordinateArraysEndTheDrawAfterTheGridAndStillConvertBack) {
  ErrorCapture errors;
  PolarScene scene({3, 0, 1, 2, 5, 6}, {4, 2, 1, 1, 1, 1});
  scene.descriptor.XAxisType = kPolarCartesian;
  scene.descriptor.DrawGrid = 1;
  const int liveBefore = GdiObject::LiveCount();
  {
    const testing::ScopedAllocationRefusal refusal((6 + 1) * sizeof(int));
    DrawPolarGraph(&scene.descriptor);
    EXPECT_EQ(refusal.Refused(), 1);
  }
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Insufficient Memory--Polar Graph"});
  EXPECT_EQ(scene.canvas.Calls("Arc").size(), 5u);
  EXPECT_TRUE(scene.canvas.Calls("TextOut").empty());
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
  EXPECT_NEAR(scene.xs[0], 3, 1e-12);
  EXPECT_NEAR(scene.ys[0], 4, 1e-12);
}

// Choices for cases the design leaves open.

// With no positive radius the largest magnitude is drawn on the outer circle,
// so the curve still fills the grid (on the opposite side); with every radius
// 0 all points lie at the centre. Nothing is divided by zero.
TEST(PolarGraphChoices, RadiiThatAreAllZeroOrNegative) {
  struct Case {
    std::vector<double> radii, angles;
    std::vector<POINT> pixels;
    std::string topLabel;
  } const cases[] = {
      {{-1, -3}, {0, pi / 2}, {{442, 250}, {500, 425}}, "3"},
      {{0, 0, 0}, {0, 1, 2}, {{500, 250}, {500, 250}, {500, 250}}, "0"},
  };
  for (const Case& c : cases) {
    ErrorCapture errors;
    PolarScene scene(c.radii, c.angles);
    qPolarGraph graph(&scene.descriptor);
    ScaleUp(graph);
    EXPECT_EQ(graph.MaxRadius, 0);
    EXPECT_EQ(Pixels(graph), c.pixels);
    scene.canvas.Clear();
    graph.DrawYLabels();
    const std::vector<std::string> labels = scene.canvas.Calls("TextOut");
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels[5], "TextOut 142 242 \"0\"");
    EXPECT_EQ(labels[10], "TextOut 142 67 \"" + c.topLabel + "\"");
    EXPECT_TRUE(errors.Messages().empty());
  }
}

TEST(PolarGraphChoices, AutomaticCircleCountMeansFive) {
  PolarScene scene({1}, {0});
  scene.descriptor.YDivisions = -1;
  scene.descriptor.DrawGrid = 1;
  DrawPolarGraph(&scene.descriptor);
  EXPECT_EQ(scene.canvas.Calls("Arc").size(), 5u);
  EXPECT_EQ(RadiusLabels(scene.canvas).size(), 11u);
}

// An absurd circle count (the largest int) is capped at 10000 circles and
// their 20001 labels, so the draw ends.
TEST(PolarGraphChoices, HugeCircleCountIsCapped) {
  PolarScene scene({1}, {0});
  scene.descriptor.YDivisions = 2147483647;
  scene.descriptor.DrawGrid = 1;
  DrawPolarGraph(&scene.descriptor);
  EXPECT_EQ(scene.canvas.Calls("Arc").size(), 10000u);
  EXPECT_EQ(RadiusLabels(scene.canvas).size(), 20001u);
}

// Radius labels are held in 100 characters: the fixed-point texts of huge radii
// are cut to 99.
TEST(PolarGraphChoices, HugeRadiusLabelsAreCutToTheirBuffer) {
  PolarScene scene({1e300, 5e299}, {0, 1});
  DrawPolarGraph(&scene.descriptor);
  const std::vector<std::string> labels = RadiusLabels(scene.canvas);
  ASSERT_EQ(labels.size(), 11u);
  const std::string& top = labels.back();
  const std::size_t open = top.find('"');
  EXPECT_EQ(top.rfind('"') - open - 1, 99u);
  EXPECT_EQ(top.substr(open, 5), "\"1000");
  EXPECT_EQ(labels[5], "TextOut 142 242 \"0\"");
}

TEST(PolarGraphPipeline, ReleasesEverythingAndRestoresTheDevice) {
  const int liveBefore = GdiObject::LiveCount();
  PolarScene scene({1, 2, 3, 1}, {0, 1, 2, 3}, {1, 1, 2, 2});
  scene.descriptor.DrawGrid = 1;
  scene.descriptor.DrawLines = 1;
  scene.descriptor.DrawMarkers = 1;
  scene.descriptor.LegendMode = 0;
  scene.descriptor.Legends[0] = "Inner";
  scene.descriptor.Legends[1] = "Outer";
  scene.descriptor.Title = "Rose";
  const Pen* pen = scene.canvas.Dc()->State().pen;
  const Brush* brush = scene.canvas.Dc()->State().brush;
  DrawPolarGraph(&scene.descriptor);
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
  EXPECT_EQ(scene.canvas.Dc()->State().pen, pen);
  EXPECT_EQ(scene.canvas.Dc()->State().brush, brush);
  const std::vector<std::string> texts = scene.canvas.Calls("TextOut");
  for (const char* name : {"\"Inner\"", "\"Outer\"", "\"Rose\""}) {
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.ends_with(name); }), 1)
        << name;
  }
}

}  // namespace
}  // namespace quorl
