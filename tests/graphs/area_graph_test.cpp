// The area graph: ribbons and solid slabs in a 3-D frame, whatever ThreeD the
// caller gave, with the colour stepping at series changes and every access
// kept inside the data.

#include "graphs/shape_canvas.h"
#include "support/test_support.h"

#include <quorl/core/surface.h>
#include <quorl/graphs/area_graph.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace quorl {
namespace {

using testing::DrawnPolygon;
using testing::ErrorCapture;
using testing::SeriesData;
using testing::ShapeCanvas;

// Series of equal values under the given codes.
SeriesData Flat(const std::vector<int>& codes) { return {std::vector<double>(codes.size(), 1.0), codes}; }

// Plot area 150..850 x 75..425; in 3-D the heights get 225 units for 0..9, so 25 per value.
void FixedRange(GraphDescriptor& d) {
  d.AutoScale = 0;
  d.YMin = 0;
  d.YMax = 9;
}

TEST(AreaGraphTest, OneSeriesOfTwoPointsSpansTheWholeFrontRow) {
  const std::vector<POINT> ribbon = {{650, 275}, {150, 350}, {350, 225}, {850, 150}};
  const std::vector<POINT> front = {{150, 425}, {650, 425}, {650, 275}, {150, 350}};
  const std::vector<POINT> side = {{650, 425}, {650, 275}, {850, 150}, {850, 300}};
  for (int threeD : {1, 0}) {
    ShapeCanvas canvas;
    SeriesData data{{3, 6}, {1, 1}};
    data.AimAt(canvas.descriptor);
    FixedRange(canvas.descriptor);
    canvas.descriptor.ThreeD = threeD;
    DrawAreaGraph(&canvas.descriptor);

    const auto& polygons = canvas.drawing.polygons;
    if (threeD) {
      ASSERT_EQ(polygons.size(), 3u);
      EXPECT_EQ(polygons[0].points, ribbon);
      EXPECT_EQ(polygons[1].points, front);
      EXPECT_EQ(polygons[2].points, side);
    } else {
      ASSERT_EQ(polygons.size(), 1u) << "only the ribbon";
      EXPECT_EQ(polygons[0].points, ribbon);
    }
  }
}

// With ThreeD 0 the frame is still the 3-D box: its front floor edge ends 200
// (0.2 of the width) left of PlotRight and climbs 125 (0.25 of the height).
TEST(AreaGraphTest, ThreeDZeroStillDrawsTheThreeDimensionalFrame) {
  ShapeCanvas canvas;
  SeriesData data{{3, 6, 2}, {1, 1, 1}};
  data.AimAt(canvas.descriptor);
  FixedRange(canvas.descriptor);
  DrawAreaGraph(&canvas.descriptor);

  const auto& lines = canvas.drawing.lines;
  const std::pair<POINT, POINT> floorEdge{{150, 425}, {650, 425}};
  const std::pair<POINT, POINT> rightEdge{{650, 425}, {850, 300}};
  EXPECT_NE(std::find(lines.begin(), lines.end(), floorEdge), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), rightEdge), lines.end());
  EXPECT_EQ(canvas.drawing.polygons.size(), 2u);
}

// Rows in the given order (BarOption 1); ThreeD 0 gives one polygon per segment.
TEST(AreaGraphTest, TheColourStepsOnceAtEachSeriesChange) {
  const struct {
    std::vector<int> codes;
    std::vector<int> colours;  // series colour index of each segment
  } cases[] = {
      {{7, 7, 7, 8, 8, 8}, {1, 1, 2, 2}},
      {{7, 7, 7, -7, -7, -7}, {1, 1, 1, 1}},
      {{1, 1, 2, 2, 3, 3}, {1, 2, 3}},
      {{1, 1, 1, 1, 2, 2, 2, 2}, {1, 1, 1, 2, 2, 2}},
  };
  for (const auto& c : cases) {
    ShapeCanvas canvas;
    SeriesData data = Flat(c.codes);
    data.AimAt(canvas.descriptor);
    canvas.descriptor.BarOption = 1;
    DrawAreaGraph(&canvas.descriptor);

    std::vector<COLORREF> expected;
    for (int index : c.colours) expected.push_back(ColorFromIndex(index));
    std::vector<COLORREF> drawn;
    for (const DrawnPolygon& p : canvas.drawing.polygons) drawn.push_back(p.color);
    EXPECT_EQ(drawn, expected) << c.codes.size() << " points, codes " << c.codes[0] << ".." << c.codes.back();
  }
}

TEST(AreaGraphTest, TooFewSamplesIsReportedBeforeTooManyGroups) {
  auto series = [](int groups, int samples) {
    std::vector<int> codes;
    for (int g = 0; g < groups; ++g) codes.insert(codes.end(), samples, g + 1);
    return codes;
  };
  const struct {
    std::vector<int> codes;
    std::vector<std::string> messages;
  } cases[] = {
      {series(11, 1), {"ERROR--Must Have >= 2 Samples in Data!"}},
      {series(1, 1), {"ERROR--Must Have >= 2 Samples in Data!"}},
      {{1, 2, 2, 2}, {"ERROR--Must Have >= 2 Samples in Data!"}},
      {series(11, 2), {"Too Many Data Groups!"}},
      {series(10, 2), {}},
  };
  for (const auto& c : cases) {
    ErrorCapture errors;
    ShapeCanvas canvas;
    SeriesData data = Flat(c.codes);
    data.AimAt(canvas.descriptor);
    DrawAreaGraph(&canvas.descriptor);
    EXPECT_EQ(errors.Messages(), c.messages) << c.codes.size() << " points";
    if (c.messages.empty()) {
      EXPECT_EQ(canvas.drawing.polygons.size(), 10u);
    } else {
      EXPECT_EQ(canvas.drawing.fills, 0) << "nothing drawn, not even the background";
      EXPECT_TRUE(canvas.drawing.polygons.empty());
    }
  }
}

// The 3-D form is the object's own: the record, and with the series reversal
// the arrays it points to, are as they were.
TEST(AreaGraphTest, TheCallersDescriptorAndArraysAreUnchanged) {
  for (int barOption : {0, 1}) {
    ShapeCanvas canvas;
    SeriesData data{{1, 4, 2, 8, 5, 7}, {1, 1, 1, 2, 2, 2}};
    const SeriesData before = data;
    data.AimAt(canvas.descriptor);
    canvas.descriptor.BarOption = barOption;
    std::array<unsigned char, sizeof(GraphDescriptor)> bytes;
    std::memcpy(bytes.data(), &canvas.descriptor, bytes.size());

    qAreaGraph graph(&canvas.descriptor);
    EXPECT_EQ(graph.AreaThreeD, 0);
    EXPECT_EQ(graph.ThreeD, 1);
    graph.Draw();

    EXPECT_EQ(std::memcmp(bytes.data(), &canvas.descriptor, bytes.size()), 0);
    EXPECT_EQ(data.values, before.values);
    EXPECT_EQ(data.codes, before.codes);
    EXPECT_EQ(canvas.drawing.polygons.size(), 4u);
  }
}

// Later series shorter or longer than the first: the walk stops at the last
// point and never reads beyond NPoints.
TEST(AreaGraphTest, SeriesOfUnequalLengthStayInsideTheData) {
  const struct {
    std::vector<int> codes;
    std::size_t segments;
  } cases[] = {
      {{1, 1, 1, 2, 2}, 3},
      {{1, 1, 2, 2, 2, 2, 2}, 2},
      {{1, 1, 1, 1, 2}, 3},
      {{1, 1, 2, 3, 3, 3}, 3},
  };
  for (const auto& c : cases) {
    for (int barOption : {0, 1}) {
      ErrorCapture errors;
      ShapeCanvas canvas;
      SeriesData data = Flat(c.codes);
      const SeriesData before = data;
      data.AimAt(canvas.descriptor);
      canvas.descriptor.BarOption = barOption;
      DrawAreaGraph(&canvas.descriptor);
      EXPECT_TRUE(errors.Messages().empty());
      EXPECT_EQ(canvas.drawing.polygons.size(), c.segments) << c.codes.size() << " points";
      EXPECT_EQ(data.codes, before.codes);
    }
  }
}

// Without codes every point belongs to the first series and keeps its colour.
TEST(AreaGraphTest, MissingCodesMakeOneSeries) {
  ShapeCanvas canvas;
  std::vector<double> values = {1, 3, 2, 4};
  canvas.descriptor.YData = values.data();
  canvas.descriptor.NPoints = 4;
  canvas.descriptor.AutoScale = 1;
  DrawAreaGraph(&canvas.descriptor);
  EXPECT_EQ(canvas.PolygonsIn(ColorFromIndex(1)).size(), 3u);
  EXPECT_EQ(canvas.drawing.polygons.size(), 3u);
}

TEST(AreaGraphTest, SlabsAreFilledWithTheSeriesBrushAndShadedSides) {
  ShapeCanvas canvas;
  const COLORREF colours[10] = {RGB(120, 200, 80)};
  SeriesData data{{1, 5, 3}, {1, 1, 1}};
  data.AimAt(canvas.descriptor);
  canvas.descriptor.ThreeD = 1;
  canvas.descriptor.ShadeShift = 1;
  canvas.descriptor.SeriesColors = colours;
  canvas.descriptor.AutoScale = 1;
  const int liveBefore = GdiObject::LiveCount();
  DrawAreaGraph(&canvas.descriptor);

  ASSERT_EQ(canvas.drawing.polygons.size(), 6u);
  for (std::size_t f = 0; f < 6; ++f) {
    const COLORREF expected = f % 3 == 2 ? RGB(60, 100, 40) : RGB(120, 200, 80);
    EXPECT_EQ(canvas.drawing.polygons[f].color, expected) << "face " << f;
  }
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
}

}  // namespace
}  // namespace quorl
