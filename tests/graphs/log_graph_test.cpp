// The log graph: which axes are logarithmic, the decade bases, the mapping of
// values to decades, the decade grid, the tick labels of both kinds of axis,
// its three messages, and the choices for automatic counts, non-positive
// values with the caller's ranges and very long labels.
//
// The graphs use a 1000 x 500 window without a legend on a recording device
// (CharWidth 8): the plot area is 150..850 across and 75..425 down (700 x 350).

#include <quorl/graphs/log_graph.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/graph_fixture.h"
#include "graphs/refused_allocation.h"

namespace quorl {
namespace {

using testing::ErrorCapture;
using testing::GraphOnCanvas;

struct Segment {
  POINT from, to;
};

// Every line drawn, from the MoveTo and LineTo calls of the log.
std::vector<Segment> Segments(const std::vector<std::string>& lines) {
  std::vector<Segment> segments;
  POINT at;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string name;
    in >> name;
    if (name == "MoveTo") {
      in >> at.x >> at.y;
    } else if (name == "LineTo") {
      POINT to;
      in >> to.x >> to.y;
      segments.push_back({at, to});
      at = to;
    }
  }
  return segments;
}

constexpr int kYLabelX = 150 - 8;  // PlotLeft - CharWidth
constexpr int kXLabelY = 425 + 5;  // PlotBottom + 5

// The texts drawn at the places `at` accepts, in drawing order.
template <typename Where>
std::vector<std::string> TextsWhere(const testing::RecordingCanvas& canvas, Where at) {
  std::vector<std::string> found;
  for (const std::string& line : canvas.Calls("TextOut")) {
    std::istringstream in(line);
    std::string name;
    int x = 0;
    int y = 0;
    in >> name >> x >> y;
    const std::size_t open = line.find('"');
    if (at(x, y)) found.push_back(line.substr(open + 1, line.rfind('"') - open - 1));
  }
  return found;
}

// The Y labels stand at PlotLeft - CharWidth, where the first X label starts too.
std::vector<std::string> YLabels(const testing::RecordingCanvas& canvas) {
  return TextsWhere(canvas, [](int x, int y) { return x == kYLabelX && y != kXLabelY; });
}

std::vector<std::string> XLabels(const testing::RecordingCanvas& canvas) {
  return TextsWhere(canvas, [](int, int y) { return y == kXLabelY; });
}

// A log graph on a recording canvas, its data owned here.
struct LogScene : GraphOnCanvas {
  LogScene(std::vector<double> x, std::vector<double> y, int xType, int yType) {
    std::vector<int> oneSeries(x.size(), 1);
    SetPoints(std::move(x), std::move(y), {}, std::move(oneSeries));
    descriptor.LegendMode = 2;
    descriptor.AutoScale = 1;
    descriptor.XAxisType = xType;
    descriptor.YAxisType = yType;
  }
};

// Runs the pipeline up to the scaling, so that the device coordinates can be read.
void ScaleUp(qLogGraph& graph) {
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.PrepareData(), 1);
  ASSERT_EQ(graph.ScaleData(), 1);
}

TEST(LogGraphAxes, LogarithmicWhenQLogOrWhenTheOtherIsQLogAndThisIsNotLinear) {
  struct Case {
    int xType, yType;
    bool logX, logY;
  } const cases[] = {
      {qLOG, 0, true, false}, {0, qLOG, false, true}, {qLOG, qLOG, true, true},
      {qLOG, 3, true, true},  {7, qLOG, true, true},  {0, 0, false, false}, {2, 3, false, false},
  };
  for (const Case& c : cases) {
    GraphDescriptor d{};
    d.XAxisType = c.xType;
    d.YAxisType = c.yType;
    const qLogGraph graph(&d);
    EXPECT_EQ(graph.IsLogX(), c.logX) << c.xType << " " << c.yType;
    EXPECT_EQ(graph.IsLogY(), c.logY) << c.xType << " " << c.yType;
  }
}

TEST(LogGraphDecades, BaseIsThePowerOfTenAtOrBelowTheMinimum) {
  struct Case {
    double minimum, base;
  } const cases[] = {{0.05, 0.01}, {100, 100}, {1000, 1000}, {1, 1}, {0.001, 0.001}, {999, 100}, {3e-7, 1e-7}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(qLogGraph::DecadeBase(c.minimum), c.base) << c.minimum;
}

TEST(LogGraphDecades, SmallestYOfFiveHundredthsStartsAtOneHundredthAndLabelsSixDecades) {
  LogScene scene({1, 2, 3, 4, 5}, {0.05, 0.5, 5, 50, 0.01}, 0, qLOG);
  qLogGraph graph(&scene.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.PrepareData(), 1);
  EXPECT_DOUBLE_EQ(graph.YDecadeBase, 0.01);
  EXPECT_DOUBLE_EQ(graph.XDecadeBase, 1.0);  // the linear axis keeps its minimum
  ASSERT_EQ(graph.ScaleData(), 1);
  // The ranges of a logarithmic axis hold exponents, one decade below the base.
  EXPECT_DOUBLE_EQ(graph.YMin, -3.0);
  EXPECT_DOUBLE_EQ(graph.YMax, 2.0);
  // 70 pixels per decade: 0.01 on the bottom edge, 0.05 log10(5) decades up.
  EXPECT_EQ(graph.YPixels[4], 425);
  EXPECT_EQ(graph.YPixels[0], 425 - 49);
  EXPECT_EQ(graph.YPixels[3], 425 - 3 * 70 - 49);
  EXPECT_EQ(graph.XPixels[0], 150);
  EXPECT_EQ(graph.XPixels[4], 850);

  scene.canvas.Clear();
  graph.DrawAxes();
  EXPECT_EQ(YLabels(scene.canvas),
            (std::vector<std::string>{"0.01", "0.1", "1", "10", "100", "1000"}));
  // Labels stand CharWidth / 2 above their decade line, 70 apart.
  const std::vector<std::string> texts = scene.canvas.Calls("TextOut");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "TextOut 142 415 \"0.01\""), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "TextOut 142 65 \"1000\""), texts.end());
}

TEST(LogGraphDecades, LogarithmicXAxisIsLabelledFromItsDecadeBaseToTheRight) {
  LogScene scene({100, 250, 4000}, {1, 2, 3}, qLOG, 0);
  scene.descriptor.XDivisions = 3;
  qLogGraph graph(&scene.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.PrepareData(), 1);
  EXPECT_DOUBLE_EQ(graph.XDecadeBase, 100.0);  // a power of ten is its own base
  ASSERT_EQ(graph.ScaleData(), 1);
  EXPECT_EQ(graph.XPixels[0], 150);
  EXPECT_EQ(graph.XPixels[1], 150 + 93);   // log10(2.5) of 233.3 pixels
  EXPECT_EQ(graph.XPixels[2], 150 + 374);  // log10(40) of 233.3 pixels
  scene.canvas.Clear();
  graph.DrawXLabels();
  EXPECT_EQ(XLabels(scene.canvas), (std::vector<std::string>{"100", "1000", "10000", "100000"}));
  EXPECT_EQ(scene.canvas.Calls("TextOut").front(), "TextOut 142 430 \"100\"");
  EXPECT_EQ(scene.canvas.Calls("TextOut").back(), "TextOut 841 430 \"100000\"");  // steps of R(233.3)
}

// Every grid line lies where the values 2..10 times the start of its decade
// are plotted, so the grid and the points agree; on either axis.
TEST(LogGraphGrid, DecadeGridLiesOnTheValuesTwoToTenTimesEachDecade) {
  std::vector<double> values{1};
  for (int decade = 0; decade < 5; ++decade) {
    for (int k = 2; k <= 10; ++k) values.push_back(k * std::pow(10.0, decade));
  }
  std::vector<double> flat(values.size(), 1.0);
  flat.back() = 2;  // a non-empty linear range
  for (const bool logX : {false, true}) {
    SCOPED_TRACE(logX ? "log X" : "log Y");
    LogScene scene(logX ? values : flat, logX ? flat : values, logX ? qLOG : 0, logX ? 0 : qLOG);
    scene.descriptor.DrawGrid = 1;
    qLogGraph graph(&scene.descriptor);
    ScaleUp(graph);
    const int* pixels = logX ? graph.XPixels : graph.YPixels;
    const std::set<int> plotted(pixels, pixels + values.size());
    ASSERT_EQ(plotted.size(), values.size());
    scene.canvas.Clear();
    graph.DrawFrame();

    // Lines across the log axis mark its decades; the linear axis has one per division.
    std::set<int> decadeLines;
    int linearLines = 0;
    for (const Segment& s : Segments(scene.canvas.Lines())) {
      const bool vertical = s.from.x == s.to.x;
      if (vertical) {
        EXPECT_EQ(s.from.y, 75);
        EXPECT_EQ(s.to.y, 425);
      } else {
        EXPECT_EQ(s.from.y, s.to.y);
        EXPECT_EQ(s.from.x, 150);
        EXPECT_EQ(s.to.x, 850);
      }
      if (vertical == logX) {
        decadeLines.insert(vertical ? s.from.x : s.from.y);
      } else {
        ++linearLines;
      }
    }
    EXPECT_EQ(linearLines, 5);
    EXPECT_EQ(scene.canvas.Calls("LineTo").size(), 5u + 1u + 5u * 9u);
    EXPECT_EQ(decadeLines, plotted);
    // 2 times the first decade, and 10 times it: the next decade.
    EXPECT_TRUE(decadeLines.count(logX ? 150 + 42 : 425 - 21));
    EXPECT_TRUE(decadeLines.count(logX ? 150 + 140 : 425 - 70));
  }
}

TEST(LogGraphGrid, NoGridWithoutDrawGrid) {
  LogScene scene({1, 10}, {1, 10}, qLOG, qLOG);
  qLogGraph graph(&scene.descriptor);
  ScaleUp(graph);
  scene.canvas.Clear();
  graph.DrawFrame();
  EXPECT_TRUE(scene.canvas.Lines().empty());
}

TEST(LogGraphMessages, EachEndsTheDrawAfterTheBackgroundAndReleasesEverything) {
  struct Case {
    int xType, yType;
    std::vector<double> x, y;
    const char* message;
  } const cases[] = {
      {0, 0, {1, 2}, {1, 2}, "You Must Specify [qLOG] For At Least One Axis"},
      {2, 3, {1, 2}, {1, 2}, "You Must Specify [qLOG] For At Least One Axis"},
      {qLOG, 0, {0, 2}, {1, 2}, "Illegal x-coord. (x[i] <= 0.0) in data"},
      {0, qLOG, {1, 2}, {3, -1}, "Illegal y-coord. (y[i] <= 0.0) in data"},
      {qLOG, qLOG, {-1, 2}, {-1, 2}, "Illegal x-coord. (x[i] <= 0.0) in data"},  // X is tested first
      {qLOG, 5, {1, 2}, {0, 2}, "Illegal y-coord. (y[i] <= 0.0) in data"},       // both logarithmic
  };
  for (const Case& c : cases) {
    ErrorCapture errors;
    const int liveBefore = GdiObject::LiveCount();
    LogScene scene(c.x, c.y, c.xType, c.yType);
    scene.descriptor.DrawGrid = 1;
    DrawLogGraph(&scene.descriptor);
    EXPECT_EQ(errors.Messages(), std::vector<std::string>{c.message});
    EXPECT_FALSE(scene.canvas.Calls("FillRect").empty());  // the background is painted
    EXPECT_TRUE(scene.canvas.Calls("TextOut").empty());
    EXPECT_TRUE(scene.canvas.Calls("LineTo").empty());
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
  }
}

TEST(LogGraphMessages, AxisTypesAreCheckedOnlyOnASurfaceThatCanBeDrawnOn) {
  ErrorCapture errors;
  LogScene scene({1, 2}, {1, 2}, 0, 0);
  scene.descriptor.HDC = nullptr;
  DrawLogGraph(&scene.descriptor);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Error--HDC Invalid or Not Set!"});
}

TEST(LogGraphMessages, NonPositiveDataOnTheLinearAxisAreAccepted) {
  ErrorCapture errors;
  LogScene scene({-3, 0, 4}, {1, 10, 100}, 0, qLOG);
  scene.descriptor.DrawLines = 1;
  DrawLogGraph(&scene.descriptor);
  EXPECT_TRUE(errors.Messages().empty());
  EXPECT_EQ(scene.canvas.Calls("LineTo").size(), 4u + 2u);  // outline and the two joins
}

TEST(LogGraphMessages, EmptyLinearXRangeCannotBeScaled) {
  ErrorCapture errors;
  LogScene scene({2, 2}, {1, 10}, 0, qLOG);
  DrawLogGraph(&scene.descriptor);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Cannot Scale Data:  xmax = xmin"});
  EXPECT_TRUE(scene.canvas.Calls("TextOut").empty());
}

TEST(LogGraphMessages, RefusedCoordinateArraysEndTheDrawAndReleaseEverything) {
  for (int skip : {0, 1}) {  // the X array, then the Y array
    ErrorCapture errors;
    const int liveBefore = GdiObject::LiveCount();
    LogScene scene({1, 10, 100, 1000, 2, 3, 4}, {1, 2, 3, 4, 5, 6, 7}, qLOG, 0);
    {
      const testing::ScopedAllocationRefusal refusal((7 + 1) * sizeof(int), skip);
      DrawLogGraph(&scene.descriptor);
      EXPECT_EQ(refusal.Refused(), 1);
    }
    EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Insufficient Memory--qGraph::ScaleXYData()"});
    EXPECT_TRUE(scene.canvas.Calls("TextOut").empty());
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
  }
}

// The last label of a linear axis is its maximum itself, not the sum of the
// steps, which differs from it in the last digits here.
TEST(LogGraphLabels, LinearAxisEndsOnTheExactMaximum) {
  constexpr double kMin = 0.1;
  constexpr double kMax = 1.0;
  ASSERT_NE(3 * ((kMax - kMin) / 3) + kMin, kMax);
  LogScene scene({kMin, kMax}, {1, 1000}, 0, qLOG);
  scene.descriptor.XDivisions = 3;
  scene.descriptor.LabelFormat = 2;
  scene.descriptor.LabelDigits = 17;
  DrawLogGraph(&scene.descriptor);
  const std::vector<std::string> labels = XLabels(scene.canvas);
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels.front(), "0.10000000000000001");
  EXPECT_EQ(labels.back(), "1.00000000000000000");  // the sum of steps reads 0.99999999999999989
}

TEST(LogGraphLabels, LinearYAxisOfALogXGraphEndsOnTheExactMaximum) {
  LogScene scene({1, 10}, {0, 1}, qLOG, 0);
  scene.descriptor.YDivisions = 3;
  DrawLogGraph(&scene.descriptor);
  EXPECT_EQ(YLabels(scene.canvas), (std::vector<std::string>{"0", "0.33", "0.67", "1"}));
}

TEST(LogGraphLabels, LinearRangeIsUsedExactlyAndItsExtremesLieOnTheEdges) {
  LogScene scene({2, 7, 4}, {1, 10, 100}, 0, qLOG);
  qLogGraph graph(&scene.descriptor);
  ScaleUp(graph);
  EXPECT_EQ(graph.XPixels[0], 150);
  EXPECT_EQ(graph.XPixels[1], 850);
  EXPECT_EQ(graph.XPixels[2], 150 + 280);
  EXPECT_EQ(graph.YPixels[0], 425);  // 1 is the decade base
}

TEST(LogGraphLabels, EmptyLinearYRangeGivesTheMiddleLineAndOneLabel) {
  ErrorCapture errors;
  LogScene scene({1, 10, 100}, {4, 4, 4}, qLOG, 0);
  qLogGraph graph(&scene.descriptor);
  ScaleUp(graph);
  EXPECT_EQ(graph.XPixels[0], 150);
  EXPECT_EQ(graph.XPixels[1], 150);
  EXPECT_EQ(graph.XPixels[2], 850);
  EXPECT_EQ(graph.YPixels[1], 250);
  scene.canvas.Clear();
  graph.DrawYLabels();
  EXPECT_EQ(scene.canvas.Calls("TextOut"), std::vector<std::string>{"TextOut 142 250 \"4\""});
  EXPECT_TRUE(errors.Messages().empty());
}

// Choices for cases the design leaves open.

TEST(LogGraphChoices, AutomaticCountOnALogarithmicAxisMeansFiveDecades) {
  LogScene scene({1, 10}, {1, 50}, qLOG, qLOG);
  scene.descriptor.XDivisions = -1;
  scene.descriptor.YDivisions = -7;
  qLogGraph graph(&scene.descriptor);
  EXPECT_EQ(graph.XDivisions, 5);
  EXPECT_EQ(graph.YDivisions, 5);
  DrawLogGraph(&scene.descriptor);
  EXPECT_EQ(XLabels(scene.canvas).size(), 6u);
  EXPECT_EQ(YLabels(scene.canvas).size(), 6u);
}

// Automatic divisions widen a linear axis to nice ends; the points are mapped
// on the widened range, so they agree with the labels.
TEST(LogGraphChoices, AutomaticCountOnTheLinearAxisWidensItBeforeThePointsArePlaced) {
  LogScene scene({0, 97}, {1, 10}, 0, qLOG);
  scene.descriptor.XDivisions = -1;
  qLogGraph graph(&scene.descriptor);
  ScaleUp(graph);
  EXPECT_DOUBLE_EQ(graph.XMax, 100.0);
  EXPECT_EQ(graph.XDivisions, 5);
  EXPECT_EQ(graph.XPixels[1], 150 + 679);  // 97 of 100 across 700
  scene.canvas.Clear();
  graph.DrawXLabels();
  EXPECT_EQ(XLabels(scene.canvas), (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}));
}

// With the caller's ranges, values at or below 0 on a logarithmic axis are not
// rejected; they are placed one plot size beyond the low end of the axis, where
// the clip of the plot area hides them.
TEST(LogGraphChoices, NonPositiveValuesWithCallerRangesLieBeyondTheLowEnd) {
  ErrorCapture errors;
  LogScene scene({0, 10, -5, 100}, {1, -2, 10, 0}, qLOG, qLOG);
  scene.descriptor.AutoScale = 0;
  scene.descriptor.XMin = 1;
  scene.descriptor.YMin = 1;
  scene.descriptor.DrawLines = 1;
  scene.descriptor.DrawMarkers = 1;
  qLogGraph graph(&scene.descriptor);
  ScaleUp(graph);
  EXPECT_TRUE(errors.Messages().empty());
  EXPECT_EQ(graph.XPixels[0], 150 - 700);
  EXPECT_EQ(graph.XPixels[2], 150 - 700);
  EXPECT_EQ(graph.YPixels[1], 425 + 350);
  EXPECT_EQ(graph.YPixels[3], 425 + 350);
  EXPECT_EQ(graph.XPixels[1], 150 + 140);  // 10 is one decade of 140 pixels
  scene.canvas.Clear();
  graph.PlotData();
  // The points are drawn inside the clip of the plot area widened by CharWidth / 2.
  EXPECT_EQ(scene.canvas.Calls("SelectClipRgn").front(), "SelectClipRgn Rectangle 146 71 854 429");
}

// An absurd count (the largest int) is capped at 10000 divisions for the
// mapping, the grid and the labels alike, so the draw ends and stays consistent.
TEST(LogGraphChoices, HugeDivisionCountsAreCapped) {
  struct Case {
    int xType, yType;
  } const cases[] = {{qLOG, 0}, {0, qLOG}, {qLOG, qLOG}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.xType << " " << c.yType);
    LogScene scene({1, 10}, {1, 10}, c.xType, c.yType);
    scene.descriptor.XDivisions = scene.descriptor.YDivisions = 2147483647;
    qLogGraph graph(&scene.descriptor);
    EXPECT_EQ(graph.XDivisions, 10000);
    EXPECT_EQ(graph.YDivisions, 10000);
    ScaleUp(graph);
    scene.canvas.Clear();
    graph.DrawXLabels();
    EXPECT_EQ(XLabels(scene.canvas).size(), 10001u);
  }
}

// Fixed-point labels of huge values are longer than the label buffer: they are
// cut to its 255 characters.
TEST(LogGraphChoices, HugeLabelsAreCutToTheLabelBuffer) {
  LogScene scene({1, 2}, {1e295, 1e299}, 0, qLOG);
  qLogGraph graph(&scene.descriptor);
  ScaleUp(graph);
  scene.canvas.Clear();
  graph.DrawYLabels();
  const std::vector<std::string> labels = YLabels(scene.canvas);
  ASSERT_EQ(labels.size(), 6u);
  EXPECT_EQ(labels.back().size(), 255u);  // 1e300 has 301 digits
  EXPECT_EQ(labels.back().substr(0, 4), "1000");
  EXPECT_EQ(std::strlen(graph.LabelBuffer), 255u);
}

TEST(LogGraphPipeline, DrawsEveryStepAndLeavesTheDeviceAsItWas) {
  ErrorCapture errors;
  const int liveBefore = GdiObject::LiveCount();
  LogScene scene({1, 10, 100}, {0.5, 5, 50}, qLOG, qLOG);
  scene.descriptor.DrawGrid = 1;
  scene.descriptor.DrawLines = 1;
  scene.descriptor.Title = "Decades";
  const Pen* pen = scene.canvas.Dc()->State().pen;
  const Brush* brush = scene.canvas.Dc()->State().brush;
  DrawLogGraph(&scene.descriptor);
  EXPECT_TRUE(errors.Messages().empty());
  EXPECT_EQ(XLabels(scene.canvas), (std::vector<std::string>{"1", "10", "100", "1000", "10000", "100000"}));
  EXPECT_EQ(YLabels(scene.canvas), (std::vector<std::string>{"0.1", "1", "10", "100", "1000", "10000"}));
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
  EXPECT_EQ(scene.canvas.Dc()->State().pen, pen);
  EXPECT_EQ(scene.canvas.Dc()->State().brush, brush);
}

}  // namespace
}  // namespace quorl
