// The contour graph: levels chosen from the grid's statistics, polylines
// stored and closed along the border, the fill pass largest first, labels,
// and the grids it declines. Without legend a 1000 x 500 window has the plot
// area 150..850 across and 75..425 down, so a unit point (u, v) lies at
// (150 + 700 u, 75 + 350 v), truncated.

#include "graphs/shape_canvas.h"

#include <quorl/core/surface.h>
#include <quorl/graphs/contour_graph.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::ShapeCanvas;

struct ContourData {
  int rows = 0;
  int columns = 0;
  std::vector<double> values;

  void AimAt(GraphDescriptor& d) {
    d.ZData = values.data();
    d.NPoints = static_cast<int>(values.size());
    d.XMax = rows;
    d.YMax = columns;
  }
};

// The worked example: 10 cos((r - 9.5) / 4) cos((c - 9.5) / 4) on 20 x 20.
ContourData Example() {
  ContourData data{20, 20, {}};
  for (int r = 0; r < 20; ++r) {
    for (int c = 0; c < 20; ++c) data.values.push_back(10 * std::cos((r - 9.5) / 4) * std::cos((c - 9.5) / 4));
  }
  return data;
}

// The steps of the entry function up to the plot, on an object the test keeps.
void PlotUpToTheData(qContourGraph& graph) {
  ASSERT_EQ(graph.BeginDraw(), 1);
  ASSERT_EQ(graph.PrepareData(), 1);
  graph.DrawAxes();
  graph.PlotData();
}

// ---- Levels ------------------------------------------------------------------------

TEST(ContourLevelsTest, TheExampleGridGivesItsStatisticsStepFormatAndLevels) {
  ShapeCanvas canvas;
  ContourData data = Example();
  data.AimAt(canvas.descriptor);
  canvas.descriptor.DrawGrid = 1;
  qContourGraph graph(&canvas.descriptor);
  PlotUpToTheData(graph);

  const ContourWork& w = *graph.Work;
  EXPECT_NEAR(w.MaxValue, 9.845, 5e-4);
  EXPECT_NEAR(w.MinValue, -7.147, 5e-4);
  EXPECT_NEAR(w.MeanValue, 0.576, 5e-4);
  EXPECT_NEAR(w.StdDev, 3.995, 5e-4);
  EXPECT_EQ(w.LevelStep, 2);
  EXPECT_STREQ(w.LevelLabelFormat, "%1.0f");
  EXPECT_EQ(w.FirstLevel, -6);

  std::set<double> levels;
  for (int k = 0; k < graph.PolylineCount; ++k) levels.insert(graph.PolylineStore[k].Level);
  EXPECT_EQ(levels, (std::set<double>{-6, -4, -2, 0, 2, 4, 6, 8}));
}

struct FormatCase {
  double maxValue;
  double levelStep;
  const char* format;
};

TEST(ContourLevelsTest, TheLabelFormatFollowsTheLargestValueAndTheStep) {
  const FormatCase cases[] = {
      {9.845, 2, "%1.0f"},  {8.5, 0.25, "%3.1f"}, {123, 2, "%3.0f"}, {12, 0.3, "%4.1f"},
      {12, 2, "%2.0f"},     {-50, 0.05, "%5.2f"},  // the size of the largest value counts, not its sign
      {0, 0.5, "%3.1f"},    // a largest value of 0 counts as one digit
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(qContourGraph::LevelLabelFormatFor(c.maxValue, c.levelStep), c.format)
        << c.maxValue << " in steps of " << c.levelStep;
  }
}

struct GridLevelsCase {
  double first;      // twelve values evenly from first to last, on a 3 x 4 grid
  double last;
  double step;
  double firstLevel;
  const char* format;
};

TEST(ContourLevelsTest, StepFirstLevelAndFormatComeFromTheGrid) {
  const GridLevelsCase cases[] = {
      {7.3, 8.5, 0.2, 6.6, "%3.1f"},     // deviation 0.39: step 0.2, one decimal
      {113, 123, 2, 106, "%3.0f"},       // deviation 3.28: step 2, three digits
      {-9, 13, 4, -12, "%2.0f"},         // the data change sign: levels start from the mean
  };
  for (const GridLevelsCase& c : cases) {
    SCOPED_TRACE(c.format);
    ShapeCanvas canvas;
    ContourData data{3, 4, {}};
    for (int k = 0; k < 12; ++k) data.values.push_back(c.first + (c.last - c.first) * k / 11);
    data.AimAt(canvas.descriptor);
    qContourGraph graph(&canvas.descriptor);
    PlotUpToTheData(graph);
    EXPECT_NEAR(graph.Work->LevelStep, c.step, 1e-12);
    EXPECT_NEAR(graph.Work->FirstLevel, c.firstLevel, 1e-9);
    EXPECT_STREQ(graph.Work->LevelLabelFormat, c.format);
  }
}

// ---- Fill pass --------------------------------------------------------------------

TEST(ContourFillTest, RegionsArePaintedLargestFirstInTheBrushOfTheirLevel) {
  ShapeCanvas canvas;
  ContourData data = Example();
  data.AimAt(canvas.descriptor);
  qContourGraph graph(&canvas.descriptor);
  PlotUpToTheData(graph);

  // The line pass stored the same polylines as the fill pass, in the same order.
  const auto& painted = canvas.drawing.polygons;
  ASSERT_FALSE(painted.empty());
  ASSERT_LE(painted.size(), static_cast<std::size_t>(graph.PolylineCount));
  std::set<int> brushesUsed;
  double previousArea = std::numeric_limits<double>::infinity();
  for (const auto& polygon : painted) {
    const ContourPolyline* source = nullptr;
    for (int k = 0; k < graph.PolylineCount && source == nullptr; ++k) {
      const ContourPolyline& p = graph.PolylineStore[k];
      if (std::equal(polygon.points.begin(), polygon.points.end(), p.Points, p.Points + p.PointCount) &&
          polygon.points.size() == static_cast<std::size_t>(p.PointCount)) {
        source = &p;
      }
    }
    ASSERT_NE(source, nullptr);
    EXPECT_LE(source->Area, previousArea);
    EXPECT_GT(source->Area, 0);
    previousArea = source->Area;
    const int brush = static_cast<int>(std::find(graph.SeriesColors, graph.SeriesColors + 10, polygon.color) -
                                       graph.SeriesColors);
    EXPECT_EQ(brush, RoundToInt((source->Level + 6) / 2)) << "level " << source->Level;
    brushesUsed.insert(brush);
  }
  EXPECT_EQ(brushesUsed, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// ---- Polylines ------------------------------------------------------------------------

TEST(ContourPolylineTest, ASinglePeakGivesOnlyClosedContoursEachEndingOnItsFirstPoint) {
  ShapeCanvas canvas;
  ContourData data{7, 7, {}};
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) data.values.push_back(10 * std::exp(-((r - 3) * (r - 3) + (c - 3) * (c - 3)) / 2.0));
  }
  data.AimAt(canvas.descriptor);
  canvas.descriptor.DrawGrid = 1;
  qContourGraph graph(&canvas.descriptor);
  PlotUpToTheData(graph);

  ASSERT_GT(graph.PolylineCount, 2);
  std::set<double> levels;
  for (int k = 0; k < graph.PolylineCount; ++k) {
    const ContourPolyline& p = graph.PolylineStore[k];
    EXPECT_TRUE(levels.insert(p.Level).second) << "one contour per level";
    EXPECT_TRUE(p.Points[0].x > 150 && p.Points[0].x < 850 && p.Points[0].y > 75 && p.Points[0].y < 425);
    EXPECT_EQ(p.Points[p.PointCount - 1], p.Points[0]);
    EXPECT_EQ(p.Points[p.PointCount - 2], p.Points[0]) << "the trace itself ends on its first point";
  }
}

TEST(ContourPolylineTest, AnOpenContourIsClosedAlongTheBorderThroughTheCorner) {
  ShapeCanvas canvas;
  ContourData data{3, 3, {8, 0, 0, 0, 0, 0, 0, 0, 0}};  // a high corner at (0, 0)
  data.AimAt(canvas.descriptor);
  canvas.descriptor.DrawGrid = 1;
  qContourGraph graph(&canvas.descriptor);
  PlotUpToTheData(graph);

  const ContourPolyline* at4 = nullptr;
  for (int k = 0; k < graph.PolylineCount; ++k) {
    if (graph.PolylineStore[k].Level == 4) at4 = &graph.PolylineStore[k];
  }
  ASSERT_NE(at4, nullptr);
  // From (0, 0.25) on the left to (0.25, 0) on the top; then the last point
  // again, the corner (0, 0) and the first point.
  const std::vector<POINT> expected = {{150, 162}, {325, 75}, {325, 75}, {150, 75}, {150, 162}};
  EXPECT_EQ(std::vector<POINT>(at4->Points, at4->Points + at4->PointCount), expected);
}

struct BorderCase {
  UnitPoint last;
  UnitPoint first;
  std::vector<UnitPoint> corners;  // between last and first
  bool empty = false;
};

TEST(ContourPolylineTest, CloseAlongBorderTakesTheShorterWayRound) {
  const BorderCase cases[] = {
      {{0, 0.2}, {0, 0.8}, {}},
      {{0, 0.2}, {1, 0.3}, {{0, 0}, {1, 0}}},
      {{0, 0.7}, {1, 0.8}, {{0, 1}, {1, 1}}},
      {{0, 0.5}, {1, 0.5}, {{0, 1}, {1, 1}}},  // tie, left to right: below
      {{0, 0.5}, {0.3, 0}, {{0, 0}}},
      {{0, 0.5}, {0.3, 1}, {{0, 1}}},
      {{0, 0.5}, {0, 0}, {}},                  // a corner counts as left first
      {{0, 0.5}, {0.5, 0.5}, {}, true},        // the first point is not on the border
      {{1, 0.5}, {1, 0.1}, {}},
      {{1, 0.5}, {0, 0.5}, {{1, 0}, {0, 0}}},  // tie, right to left: above
      {{1, 0.8}, {0, 0.9}, {{1, 1}, {0, 1}}},
      {{1, 0.5}, {0.3, 0}, {{1, 0}}},
      {{1, 0.5}, {0.3, 1}, {{1, 1}}},
      {{0.5, 0}, {0.2, 0}, {}},
      {{0.5, 0}, {0.5, 1}, {{0, 0}, {0, 1}}},  // tie, top to bottom: left
      {{0.8, 0}, {0.9, 1}, {{1, 0}, {1, 1}}},
      {{0.5, 0}, {1, 0.4}, {{1, 0}}},
      {{0.5, 0}, {0, 0.4}, {{0, 0}}},
      {{0.5, 1}, {0.7, 1}, {}},
      {{0.5, 1}, {0.5, 0}, {{1, 1}, {1, 0}}},  // tie, bottom to top: right
      {{0.2, 1}, {0.1, 0}, {{0, 1}, {0, 0}}},
      {{0.5, 1}, {1, 0.4}, {{1, 1}}},
      {{0.5, 1}, {0, 0.4}, {{0, 1}}},
      {{0.5, 0.5}, {0, 0.5}, {}, true},        // the last point is not on the border
  };
  for (const BorderCase& c : cases) {
    const BorderPath path = qContourGraph::CloseAlongBorder(c.first, c.last);
    std::vector<UnitPoint> expected;
    if (!c.empty) {
      expected.push_back(c.last);
      expected.insert(expected.end(), c.corners.begin(), c.corners.end());
      expected.push_back(c.first);
    }
    EXPECT_EQ(std::vector<UnitPoint>(path.Points, path.Points + path.Count), expected)
        << "from (" << c.last.u << ", " << c.last.v << ") to (" << c.first.u << ", " << c.first.v << ")";
  }
}

TEST(ContourPolylineTest, TracesLongerThan100PointsAreDrawnAndStoredUpToTheir100th) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "closed");
    ShapeCanvas canvas;
    qContourGraph graph(&canvas.descriptor);
    ASSERT_EQ(graph.BeginDraw(), 1);
    std::vector<UnitPoint> trace;
    for (int k = 0; k < 150; ++k) trace.push_back({open ? k / 149.0 : 0.2 + k / 500.0, 0.5});
    graph.FlushPolyline(trace.data(), 150, 1.0);

    ASSERT_EQ(graph.PolylineCount, 1);
    const ContourPolyline& stored = graph.PolylineStore[0];
    ASSERT_EQ(stored.PointCount, open ? 100 : 101);
    for (int k = 0; k < 100; ++k) EXPECT_EQ(stored.Points[k], graph.UnitToDevice(trace[k])) << k;
    if (!open) {
      EXPECT_EQ(stored.Points[100], stored.Points[0]);
    }
    ASSERT_EQ(canvas.drawing.lines.size(), 99u);
    EXPECT_EQ(canvas.drawing.lines.back().second, graph.UnitToDevice(trace[99]));
  }
}

// The store keeps the first 100 polylines of a pass; later ones are still drawn.
TEST(ContourPolylineTest, The101stPolylineOfAPassIsDrawnButNotStored) {
  ShapeCanvas canvas;
  qContourGraph graph(&canvas.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  const UnitPoint triangle[] = {{0.2, 0.2}, {0.4, 0.2}, {0.3, 0.4}, {0.2, 0.2}};
  for (int n = 0; n < 101; ++n) graph.FlushPolyline(triangle, 4, n);

  EXPECT_EQ(graph.PolylineCount, 100);
  EXPECT_EQ(graph.PolylineStore[99].Level, 99);
  EXPECT_EQ(canvas.drawing.lines.size(), 101u * 3);
}

TEST(ContourPolylineTest, UnitPointsAreTruncatedIntoThePlotArea) {
  ShapeCanvas canvas;
  qContourGraph graph(&canvas.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  EXPECT_EQ(graph.UnitToDevice({0, 0}), (POINT{150, 75}));
  EXPECT_EQ(graph.UnitToDevice({1, 1}), (POINT{850, 425}));
  EXPECT_EQ(graph.UnitToDevice({1.0 / 3, 1.0 / 3}), (POINT{383, 191}));
}

}  // namespace
}  // namespace quorl
