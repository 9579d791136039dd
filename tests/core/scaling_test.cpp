// Scaling: nice ranges and steps, the ranges found from the data, the mapping
// of points into the plot area, the bar heights, and data that cannot be placed.
//
// The graphs below use a 1000 x 500 window without a legend, so the plot area
// is 150..850 across and 75..425 down (700 x 350).

#include "core/graph_fixture.h"
#include "graphs/refused_allocation.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::ErrorCapture;
using testing::GraphOnCanvas;

// Used below for values that have no place on an axis.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct NiceRangeCase {
  double min, max;
  double niceMin, niceMax;
  int divisions;
};

TEST(NiceRangeTest, WidensToNiceEndsAndAvoidsEightOrTenDivisions) {
  const NiceRangeCase cases[] = {
      {0, 97, 0, 100, 5},           // step 10, 10 divisions halved
      {-10, 10, -10, 10, 5},        // step 2, range kept
      {-0.87, 4, -1, 4, 5},         // step 0.5
      {2, 7, 2, 7, 5},              // step 0.5, 10 divisions halved
      {0, 80, 0, 80, 4},            // 8 divisions halved
      {0, 5.5, 0, 6, 6},            // 6 and 7 stay
      {0, 6.5, 0, 7, 7},
      {3, 3 + 5e-8, 3, 3 + 5e-8, 5},  // narrower than 1e-7: ends kept
      {4, 4, 4, 4, 5},
  };
  // For 0..97 the step is 10, which gives 10 divisions, halved to 5. For 0..80 it gives 8, halved
  // to 4, while 6 and 7 are kept. Divisions start at -1 to show that they are written.
  for (const NiceRangeCase& c : cases) {
    double min = c.min;
    double max = c.max;
    int divisions = -1;
    qGraph::NiceRange(min, max, divisions);
    EXPECT_DOUBLE_EQ(min, c.niceMin) << c.min << ".." << c.max;
    EXPECT_DOUBLE_EQ(max, c.niceMax) << c.min << ".." << c.max;
    EXPECT_EQ(divisions, c.divisions) << c.min << ".." << c.max;
  }
}

TEST(NiceRangeTest, RangesWithoutNiceStepsKeepTheirEndsWithFiveDivisions) {
  const double ends[][2] = {{kNaN, 1}, {0, kNaN}, {-kInf, kInf}, {0, kInf}, {-1.7e308, 1.7e308},
                            {0, 1.7e308}};  // the last one would widen past the largest double
  // Non-finite ends, and ranges whose nice ends would pass the largest double, keep their ends and
  // get 5 divisions.
  for (const auto& end : ends) {
    double min = end[0];
    double max = end[1];
    int divisions = -1;
    qGraph::NiceRange(min, max, divisions);
    EXPECT_EQ(divisions, 5) << end[0] << ".." << end[1];
    // NaN never equals itself, so a NaN end is matched with isnan.
    EXPECT_TRUE(min == end[0] || (std::isnan(min) && std::isnan(end[0])));
    EXPECT_TRUE(max == end[1] || (std::isnan(max) && std::isnan(end[1])));
  }
}

TEST(NiceStepTest, PicksOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    double min, max, step;
    int divisions;
  } const cases[] = {
      {0, 97, 10, 10}, {0, 100, 10, 10}, {0, 4.87, 0.5, 10}, {0, 13, 2, 7}, {0, 0.003, 0.0005, 6},
      {0, 9e6, 1e6, 9}, {5, 0, 0.5, 10},  // a reversed range gets the step of its magnitude
  };
  // Divisions are the range over the step, rounded up: 13 / 2 = 6.5 gives 7, 0.003 / 0.0005 gives
  // 6, and 9e6 / 1e6 gives 9.
  for (const Case& c : cases) {
    int divisions = 0;
    double step = 0;
    qGraph::NiceStep(c.min, c.max, divisions, step);
    EXPECT_DOUBLE_EQ(step, c.step) << c.min << ".." << c.max;
    EXPECT_EQ(divisions, c.divisions) << c.min << ".." << c.max;
  }
}

TEST(NiceStepTest, EmptyOrNonFiniteRangesHaveNoStep) {
  const double ends[][2] = {{0, 0}, {kNaN, 1}, {0, kInf}, {-kInf, kInf}, {0, 4.9e-324}};
  // Zero, NaN, infinite or subnormal widths such as 4.9e-324 give step 0 and 0 divisions. The -7
  // starting values show that both outputs are written.
  for (const auto& end : ends) {
    int divisions = -7;
    double step = -7;
    qGraph::NiceStep(end[0], end[1], divisions, step);
    EXPECT_EQ(step, 0.0) << end[0] << ".." << end[1];
    EXPECT_EQ(divisions, 0) << end[0] << ".." << end[1];
  }
}

// A graph over the given points; AutoScale on unless the test sets a range.
struct ScaledGraph {
  // LegendMode 2 leaves no legend, so the mappings below use the full-width plot area.
  explicit ScaledGraph(std::vector<double> x, std::vector<double> y) {
    setup.descriptor.LegendMode = 2;
    setup.descriptor.AutoScale = 1;
    setup.SetPoints(std::move(x), std::move(y), {}, {});
  }
  // Turning AutoScale off makes the graph use these fixed ranges instead of the data's extremes.
  void UseRanges(double xMin, double xMax, double yMin, double yMax) {
    setup.descriptor.AutoScale = 0;
    setup.descriptor.XMin = xMin;
    setup.descriptor.XMax = xMax;
    setup.descriptor.YMin = yMin;
    setup.descriptor.YMax = yMax;
  }
  GraphOnCanvas setup;
};

TEST(FindRangesTest, AutoScaleTakesTheDataRangeAndLeavesTheDivisionsAlone) {
  ScaledGraph data({2, 7, 4}, {1, -3, 8});
  data.setup.descriptor.XDivisions = 5;
  qGraph graph(&data.setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleData(), 1);
  // With AutoScale the ranges are the exact data extremes, not widened, and the positive
  // XDivisions of 5 is kept as given.
  EXPECT_EQ(graph.XMin, 2);
  EXPECT_EQ(graph.XMax, 7);
  EXPECT_EQ(graph.YMin, -3);
  EXPECT_EQ(graph.YMax, 8);
  EXPECT_EQ(graph.XDivisions, 5);
  EXPECT_EQ(graph.YDivisions, 5);
  EXPECT_EQ(graph.ZMin, 0);  // no Z data
  EXPECT_EQ(graph.ZMax, 0);
}

// Y 0..97 becomes 0..100 with 5 divisions. X 2..7 is already nice: step 0.5 gives 10 divisions,
// halved to 5.
TEST(FindRangesTest, NegativeDivisionsAskForNiceRanges) {
  ScaledGraph data({2, 7, 4}, {0, 97, 50});
  data.setup.descriptor.XDivisions = -1;
  data.setup.descriptor.YDivisions = -1;
  qGraph graph(&data.setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleData(), 1);
  EXPECT_DOUBLE_EQ(graph.XMin, 2);
  EXPECT_DOUBLE_EQ(graph.XMax, 7);
  EXPECT_EQ(graph.XDivisions, 5);
  EXPECT_DOUBLE_EQ(graph.YMin, 0);
  EXPECT_DOUBLE_EQ(graph.YMax, 100);
  EXPECT_EQ(graph.YDivisions, 5);
}

TEST(FindRangesTest, ValuesThatCannotBePlacedAreLeftOutOfTheRanges) {
  ScaledGraph data({kNaN, 1, kInf, 4, -kInf}, {kNaN, -2, 6, kNaN, 3});
  qGraph graph(&data.setup.descriptor);
  // FindRanges works without BeginDraw. NaN and both infinities are skipped, so the finite X
  // values are 1 and 4 and the finite Y values are -2, 6 and 3.
  graph.FindRanges();
  EXPECT_EQ(graph.XMin, 1);
  EXPECT_EQ(graph.XMax, 4);
  EXPECT_EQ(graph.YMin, -2);
  EXPECT_EQ(graph.YMax, 6);

  // When no value is finite, all four ends stay 0.
  ScaledGraph nothingFinite({kNaN, kInf}, {kNaN, kNaN});
  qGraph empty(&nothingFinite.setup.descriptor);
  empty.FindRanges();
  EXPECT_EQ(empty.XMin, 0);
  EXPECT_EQ(empty.XMax, 0);
  EXPECT_EQ(empty.YMin, 0);
  EXPECT_EQ(empty.YMax, 0);
}

struct MappingCase {
  double x, y;
  int px, py;
};

TEST(ScaleXYDataTest, MapsTheRangeOntoThePlotAreaTruncatingTowardsZero) {
  // One data unit per device unit: x -> 150 + x, y -> 425 - y.
  const MappingCase cases[] = {
      {0, 0, 150, 425},       {700, 350, 850, 75},   // the range ends are the plot edges
      {0.7, 0.3, 150, 424},   {699.9, 349.9, 849, 75},  // fractions are dropped, not rounded
      {-200.5, 500.5, -50, -75},  // towards zero on the negative side too
  };
  // All cases go into one graph, so each case's index is its point's index. Worked: y 0.3 gives
  // 425 - 0.3 = 424.7, stored as 424; x -200.5 gives -50.5, stored as -50.
  std::vector<double> xs, ys;
  for (const MappingCase& c : cases) {
    xs.push_back(c.x);
    ys.push_back(c.y);
  }
  ScaledGraph data(xs, ys);
  data.UseRanges(0, 700, 0, 350);
  qGraph graph(&data.setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleXYData(), 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(graph.XPixels[i], cases[i].px) << "x " << cases[i].x;
    EXPECT_EQ(graph.YPixels[i], cases[i].py) << "y " << cases[i].y;
  }
}

TEST(ScaleXYDataTest, EqualYValuesLieOnTheMiddleLineWithoutMessage) {
  ErrorCapture errors;
  ScaledGraph data({1, 2, 3}, {3, 3, 3});
  data.setup.descriptor.XDivisions = -1;
  qGraph graph(&data.setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleXYData(), 1);
  EXPECT_EQ((std::vector<int>(graph.XPixels, graph.XPixels + 3)), (std::vector<int>{150, 150, 850}));
  // With all Y values equal, every point goes to the middle line (75 + 425) / 2 = 250.
  EXPECT_EQ((std::vector<int>(graph.YPixels, graph.YPixels + 3)), (std::vector<int>{250, 250, 250}));
  EXPECT_EQ(graph.XDivisions, -1);  // no automatic divisions in this case
  EXPECT_TRUE(errors.Messages().empty());
}

// Unlike a flat Y range, equal X ends are an error: ScaleXYData returns 0 with a message.
TEST(ScaleXYDataTest, AnEmptyXRangeIsAnError) {
  ErrorCapture errors;
  ScaledGraph data({2, 2}, {0, 10});
  data.UseRanges(2, 2, 0, 10);
  qGraph graph(&data.setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  EXPECT_EQ(graph.ScaleXYData(), 0);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Cannot Scale Data:  xmax = xmin"});
}

TEST(ScaleXYDataTest, RefusedCoordinateArraysAreReported) {
  for (int skip : {0, 1}) {  // the X array, then the Y array
    SCOPED_TRACE(skip);
    ErrorCapture errors;
    ScaledGraph data({0, 1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7});
    qGraph graph(&data.setup.descriptor);
    ASSERT_EQ(graph.BeginDraw(), 1);
    {
      // Refuses one allocation of eight ints (seven points plus one). With skip 1 the first such
      // request is let through, so the X array fails first and then the Y array.
      const testing::ScopedAllocationRefusal refusal((7 + 1) * sizeof(int), skip);
      EXPECT_EQ(graph.ScaleXYData(), 0);
      EXPECT_EQ(refusal.Refused(), 1);
    }
    EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Insufficient Memory--qGraph::ScaleXYData()"});
  }
}

TEST(ScaleXYDataTest, NoPointsOrNoDataReadNothing) {
  ErrorCapture errors;
  ScaledGraph none({}, {});
  qGraph graph(&none.setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  // With no points the Y range is empty. ScaleXYData still returns 1 and allocates the X array.
  EXPECT_EQ(graph.ScaleXYData(), 1);  // an empty Y range: nothing to place
  EXPECT_NE(graph.XPixels, nullptr);

  // Without X data every point sits at X = 0.
  ScaledGraph onlyY({}, {1, 5});
  onlyY.UseRanges(0, 10, 0, 10);
  qGraph yGraph(&onlyY.setup.descriptor);
  ASSERT_EQ(yGraph.BeginDraw(), 1);
  ASSERT_EQ(yGraph.ScaleXYData(), 1);
  EXPECT_EQ(yGraph.XPixels[0], 150);
  EXPECT_EQ(yGraph.XPixels[1], 150);
  // Y 5 in 0..10 maps to 425 - 175 = 250, and both points take the left edge, 150, for X = 0.
  EXPECT_EQ(yGraph.YPixels[1], 250);
  EXPECT_TRUE(errors.Messages().empty());
}

TEST(ScaleXYDataTest, UnplaceableValuesSaturateOrGoToZeroWithoutUndefinedConversions) {
  ScaledGraph data({0, kNaN, kInf, -kInf, 1e300, -1e300}, {350, kNaN, kInf, -kInf, 1e300, -1e300});
  data.UseRanges(0, 700, 0, 350);
  qGraph graph(&data.setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleXYData(), 1);
  const std::vector<int> xs(graph.XPixels, graph.XPixels + 6);
  const std::vector<int> ys(graph.YPixels, graph.YPixels + 6);
  // Out-of-range doubles are never converted to int directly. NaN gives 0; +inf and 1e300 give
  // INT_MAX across, but INT_MIN on the downward Y axis; the negatives are mirrored.
  EXPECT_EQ(xs, (std::vector<int>{150, 0, INT_MAX, INT_MIN, INT_MAX, INT_MIN}));
  EXPECT_EQ(ys, (std::vector<int>{75, 0, INT_MIN, INT_MAX, INT_MIN, INT_MAX}));
}

// A NaN X range puts every X at 0 rather than converting NaN.
TEST(ScaleXYDataTest, AnUndefinedRangePutsEveryPointAtZero) {
  ScaledGraph data({1, 2}, {1, 2});
  data.UseRanges(kNaN, kNaN, 0, 10);
  qGraph graph(&data.setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleXYData(), 1);
  EXPECT_EQ(graph.XPixels[0], 0);
  EXPECT_EQ(graph.XPixels[1], 0);
}

TEST(ScaleXYDataTest, ScalingAgainReplacesTheArrays) {
  ScaledGraph data({0, 10}, {0, 10});
  qGraph graph(&data.setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.ScaleXYData(), 1);
  // The values come from the second run, with x 10 mapping to the right edge 850 of the 0..10
  // range.
  ASSERT_EQ(graph.ScaleXYData(), 1);  // the sanitizer build reports a leak otherwise
  EXPECT_EQ(graph.XPixels[1], 850);
}

TEST(ScaleYDataTest, HeightsRunFromZeroAtYMinToTheAvailableHeightAtYMax) {
  struct Case {
    int threeD;
    std::vector<double> heights;
  } const cases[] = {
      {0, {0, 175, 350, 87.5}},       // 350 available
      {1, {0, 112.5, 225, 56.25}},    // less the depth 0.25 * 500
  };
  // Heights are (y - YMin) / (YMax - YMin) times the available height: 5 in 0..10 over 350 gives
  // 175. With ThreeD, 225 is left, so 5 gives 112.5.
  for (const Case& c : cases) {
    ScaledGraph data({}, {0, 5, 10, 2.5});
    data.setup.descriptor.ThreeD = c.threeD;
    qGraph graph(&data.setup.descriptor);
    ASSERT_EQ(graph.BeginDraw(), 1);
    ASSERT_EQ(c.threeD != 0 ? graph.ScaleYData3D() : graph.ScaleYData(0), 1);
    EXPECT_EQ(std::vector<double>(graph.YHeights, graph.YHeights + 4), c.heights) << "ThreeD " << c.threeD;
  }
}

TEST(ScaleYDataTest, EqualValuesGetHalfTheHeightAndNegativeDivisionsAreWidened) {
  ScaledGraph flat({}, {4, 4, 4});
  qGraph flatGraph(&flat.setup.descriptor);
  ASSERT_EQ(flatGraph.BeginDraw(), 1);
  // Equal values get half of the height left after the argument: (350 - 50) / 2 = 150.
  ASSERT_EQ(flatGraph.ScaleYData(50), 1);
  EXPECT_EQ(std::vector<double>(flatGraph.YHeights, flatGraph.YHeights + 3), (std::vector<double>{150, 150, 150}));

  ScaledGraph bars({}, {0, 97});
  bars.setup.descriptor.YDivisions = -1;
  qGraph barGraph(&bars.setup.descriptor);
  ASSERT_EQ(barGraph.BeginDraw(), 1);
  ASSERT_EQ(barGraph.ScaleYData(0), 1);
  EXPECT_EQ(barGraph.YMax, 100);
  EXPECT_EQ(barGraph.YDivisions, 5);
  // Negative YDivisions widens 0..97 to 0..100, so the value 97 stands at 97 / 100 * 350 = 339.5.
  EXPECT_DOUBLE_EQ(barGraph.YHeights[1], 339.5);
}

}  // namespace
}  // namespace quorl
