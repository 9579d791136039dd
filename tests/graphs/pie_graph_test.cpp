// The pie graph: sectors in depth order, exploded sectors, rims and tops in
// 3-D, percentage labels with leader lines, and the values it declines.
// The pie of a 1000 x 500 window without legend has its centre at (500, 250)
// and a radius of 175.

#include "graphs/refused_allocation.h"
#include "graphs/shape_canvas.h"
#include "support/test_support.h"

#include <quorl/core/surface.h>
#include <quorl/graphs/pie_graph.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::DrawnPolygon;
using testing::DrawnText;
using testing::ErrorCapture;
using testing::ScopedAllocationRefusal;
using testing::SeriesData;
using testing::ShapeCanvas;

SeriesData Equal(int sectors) { return {std::vector<double>(sectors, 12.5), std::vector<int>(sectors, 0)}; }

double Distance(POINT a, POINT b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::vector<DrawnText> Labels(const ShapeCanvas& canvas) {
  std::vector<DrawnText> labels;
  for (const DrawnText& t : canvas.drawing.texts) {
    if (!t.text.empty() && t.text.back() == '%') labels.push_back(t);
  }
  return labels;
}

TEST(PieGraphTest, TwoEqualValuesAreTwoHalfDiscsTheFirstOnTop) {
  ShapeCanvas canvas;
  SeriesData data{{3, 3}, {0, 0}};
  data.AimAt(canvas.descriptor);
  DrawPieGraph(&canvas.descriptor);

  const auto& faces = canvas.drawing.polygons;
  ASSERT_EQ(faces.size(), 2u);
  for (int s = 0; s < 2; ++s) {
    const std::vector<POINT>& points = faces[s].points;
    EXPECT_EQ(faces[s].color, ColorFromIndex(1 + s));
    ASSERT_EQ(points.size(), 183u) << "centre, 181 arc points, centre";
    EXPECT_EQ(points.front(), (POINT{500, 250}));
    EXPECT_EQ(points.back(), (POINT{500, 250}));
    EXPECT_EQ(points[1], (POINT{s == 0 ? 675 : 325, 250}));
    EXPECT_EQ(points[91], (POINT{500, s == 0 ? 75 : 425}));
    EXPECT_EQ(points[181], (POINT{s == 0 ? 325 : 675, 250}));
    for (const POINT& p : points) EXPECT_TRUE(s == 0 ? p.y <= 250 : p.y >= 250) << "sector " << s;
  }
}

// On a device with twice as many dots per inch down as across the pie is half as high as wide.
TEST(PieGraphTest, NonSquarePixelsFlattenTheVerticalRadius) {
  ShapeCanvas canvas({0, 0, 1000, 500}, {1000, 500, 96, 192});
  SeriesData data{{3, 3}, {0, 0}};
  data.AimAt(canvas.descriptor);
  DrawPieGraph(&canvas.descriptor);

  ASSERT_EQ(canvas.drawing.polygons.size(), 2u);
  const auto& top = canvas.drawing.polygons[0].points;
  EXPECT_EQ(std::min_element(top.begin(), top.end(), [](POINT a, POINT b) { return a.y < b.y; })->y, 162);
  EXPECT_EQ(top[1], (POINT{675, 250}));
}

TEST(PieGraphTest, AZeroValueDegeneratesToALineAndReadsZeroPercent) {
  ShapeCanvas canvas;
  SeriesData data{{1, 0, 1}, {0, 0, 0}};
  data.AimAt(canvas.descriptor);
  canvas.descriptor.DrawMarkers = 1;
  DrawPieGraph(&canvas.descriptor);

  const auto& faces = canvas.drawing.polygons;
  ASSERT_EQ(faces.size(), 3u);
  const auto zero = std::find_if(faces.begin(), faces.end(), [](const DrawnPolygon& p) { return p.color == ColorFromIndex(2); });
  ASSERT_NE(zero, faces.end());
  const std::vector<POINT> line = {{500, 250}, {325, 250}, {500, 250}};
  EXPECT_EQ(zero->points, line);

  std::vector<std::string> texts;
  for (const DrawnText& t : Labels(canvas)) texts.push_back(t.text);
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"0.0%", "50.0%", "50.0%"}));
}

// Sector 1 (90 to 180 degrees) of four is exploded: the others shrink to a
// radius of 157.5, it keeps 175 and moves out by 0.1 of its mid vector
// (-111, 111), to the centre (489, 239); its leader line reaches 4/3 of the
// mid vector instead of 1.2.
TEST(PieGraphTest, AnExplodedSectorMovesOutAndTheOthersShrink) {
  ShapeCanvas canvas;
  SeriesData data = Equal(4);
  data.codes[1] = 1;
  data.AimAt(canvas.descriptor);
  canvas.descriptor.DrawMarkers = 1;
  DrawPieGraph(&canvas.descriptor);

  const auto& faces = canvas.drawing.polygons;
  ASSERT_EQ(faces.size(), 4u);
  for (const DrawnPolygon& face : faces) {
    const bool exploded = face.color == ColorFromIndex(2);
    const POINT centre = exploded ? POINT{489, 239} : POINT{500, 250};
    const double radius = exploded ? 175.0 : 157.5;
    EXPECT_EQ(face.points.front(), centre);
    for (std::size_t i = 1; i + 1 < face.points.size(); ++i) {
      EXPECT_NEAR(Distance(face.points[i], centre), radius, 1.0) << (exploded ? "exploded" : "normal");
    }
  }

  const auto& lines = canvas.drawing.lines;
  const std::pair<POINT, POINT> explodedLeader{{417, 167}, {352, 102}};
  const std::pair<POINT, POINT> normalLeader{{583, 167}, {633, 117}};
  EXPECT_NE(std::find(lines.begin(), lines.end(), explodedLeader), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), normalLeader), lines.end());
}

// Every label stands one character width above its leader line's outer end;
// on the left half it starts four character widths further left.
TEST(PieGraphTest, LabelsOnTheLeftHalfMoveLeftByFourCharacters) {
  for (int threeD : {0, 1}) {
    ShapeCanvas canvas;
    SeriesData data = Equal(8);
    data.AimAt(canvas.descriptor);
    canvas.descriptor.DrawMarkers = 1;
    canvas.descriptor.ThreeD = threeD;
    DrawPieGraph(&canvas.descriptor);

    const auto labels = Labels(canvas);
    const auto& lines = canvas.drawing.lines;
    ASSERT_EQ(labels.size(), 8u);
    ASSERT_EQ(lines.size(), 8u);
    int left = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const POINT outer = lines[i].second;
      const int shift = outer.x < 500 ? 4 * testing::ShapeBackend::kCharWidth : 0;
      left += shift != 0;
      EXPECT_EQ(labels[i].text, "12.5%");
      EXPECT_EQ(labels[i].at, (POINT{outer.x - shift, outer.y - testing::ShapeBackend::kCharWidth}));
    }
    EXPECT_EQ(left, 4);
  }
}

// The sectors of the upper half are drawn first, so the near ones cover them.
TEST(PieGraphTest, FarSectorsAreDrawnFirst) {
  ShapeCanvas canvas;
  SeriesData data = Equal(4);
  data.AimAt(canvas.descriptor);
  DrawPieGraph(&canvas.descriptor);

  ASSERT_EQ(canvas.drawing.polygons.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const COLORREF colour = canvas.drawing.polygons[i].color;
    const bool upper = colour == ColorFromIndex(1) || colour == ColorFromIndex(2);
    EXPECT_EQ(upper, i < 2) << "polygon " << i;
  }
}

// In 3-D the rims come first (curved walls, and straight walls only when a
// sector is exploded), then the tops; the rim is 0.6 * 175 / 2 deep.
TEST(PieGraphTest, ThreeDDrawsRimsThenTops) {
  for (bool explode : {false, true}) {
    ShapeCanvas canvas;
    SeriesData data = Equal(4);
    if (explode) data.codes[2] = 1;
    data.AimAt(canvas.descriptor);
    canvas.descriptor.ThreeD = 1;
    DrawPieGraph(&canvas.descriptor);

    const auto& polygons = canvas.drawing.polygons;
    const std::size_t rims = explode ? 12 : 4;
    ASSERT_EQ(polygons.size(), rims + 4);
    std::size_t straight = 0;
    for (std::size_t p = 0; p < rims; ++p) {
      const auto& points = polygons[p].points;
      if (points.size() == 4) {
        ++straight;
        continue;
      }
      const std::size_t n = (points.size() - 1) / 2;
      ASSERT_EQ(points.size(), 2 * n + 1);
      const int depth = explode ? (polygons[p].color == ColorFromIndex(3) ? 53 : 47) : 53;
      EXPECT_EQ(points[n], (POINT{points[n - 1].x, points[n - 1].y + depth}));
      for (std::size_t k = 0; k < n; ++k) {
        EXPECT_EQ(points[n + 1 + k], (POINT{points[n - 1 - k].x, points[n - 1 - k].y + depth})) << k;
      }
    }
    EXPECT_EQ(straight, explode ? 8u : 0u);
    for (std::size_t p = rims; p < polygons.size(); ++p) {
      EXPECT_EQ(polygons[p].points.size(), 93u) << "top " << p;
    }
  }
}

TEST(PieGraphTest, OneOrElevenValuesAreRefusedAfterTheBackground) {
  for (int count : {1, 2, 10, 11}) {
    ErrorCapture errors;
    ShapeCanvas canvas;
    SeriesData data = Equal(count);
    data.AimAt(canvas.descriptor);
    DrawPieGraph(&canvas.descriptor);
    EXPECT_EQ(canvas.drawing.fills, 1) << count;
    if (count == 1 || count == 11) {
      EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Too Many/Too Few Pie Sectors!"});
      EXPECT_TRUE(canvas.drawing.polygons.empty());
    } else {
      EXPECT_TRUE(errors.Messages().empty());
      EXPECT_EQ(canvas.drawing.polygons.size(), static_cast<std::size_t>(count));
    }
  }
}

// A negative value ends the draw silently; values without a finite positive
// total (all zero, NaN) draw no sector. Either way nothing is left behind.
TEST(PieGraphTest, ValuesWithoutAPieDrawNoSector) {
  const std::vector<std::vector<double>> cases = {{1, -1, 2}, {0, 0, 0}, {0, 0}, {1, NAN}, {1e308, 1e308}};
  for (const auto& values : cases) {
    ErrorCapture errors;
    ShapeCanvas canvas;
    SeriesData data{values, std::vector<int>(values.size(), 0)};
    data.AimAt(canvas.descriptor);
    canvas.descriptor.DrawMarkers = 1;
    canvas.descriptor.ThreeD = 1;
    const int liveBefore = GdiObject::LiveCount();
    const DrawState before = canvas.dc->State();
    DrawPieGraph(&canvas.descriptor);

    EXPECT_TRUE(errors.Messages().empty()) << values.size() << " values, first " << values[0];
    EXPECT_EQ(canvas.drawing.fills, 1);
    EXPECT_TRUE(canvas.drawing.polygons.empty());
    EXPECT_TRUE(Labels(canvas).empty());
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
    EXPECT_EQ(canvas.dc->State().pen, before.pen);
    EXPECT_EQ(canvas.dc->State().brush, before.brush);
  }
}

// A value that is the whole total has edges on one vector; it is drawn as the
// whole disc rather than as a line.
TEST(PieGraphTest, ASectorHoldingTheWholeTotalIsAFullDisc) {
  ShapeCanvas canvas;
  SeriesData data{{5, 0}, {0, 0}};
  data.AimAt(canvas.descriptor);
  DrawPieGraph(&canvas.descriptor);

  const auto& faces = canvas.drawing.polygons;
  ASSERT_EQ(faces.size(), 2u);
  const auto whole = std::find_if(faces.begin(), faces.end(), [](const DrawnPolygon& p) { return p.color == ColorFromIndex(1); });
  ASSERT_NE(whole, faces.end());
  EXPECT_EQ(whole->points.size(), 363u);
  EXPECT_EQ(whole->points[1], (POINT{675, 250}));
  EXPECT_EQ(whole->points[181], (POINT{325, 250}));
  EXPECT_EQ(whole->points[361], (POINT{675, 250}));
}

TEST(PieGraphTest, WithoutPointArraysOneMessageAndNoSector) {
  ErrorCapture errors;
  ShapeCanvas canvas;
  SeriesData data = Equal(5);
  data.AimAt(canvas.descriptor);
  canvas.descriptor.ThreeD = 1;
  canvas.descriptor.LegendMode = 1;
  const int liveBefore = GdiObject::LiveCount();
  {
    ScopedAllocationRefusal refusal(800 * sizeof(POINT));
    DrawPieGraph(&canvas.descriptor);
    EXPECT_EQ(refusal.Refused(), 1);
  }
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Insufficient Memory--Piegraph Polygon Array"});
  // Only the five legend swatches.
  EXPECT_EQ(canvas.drawing.polygons.size(), 5u);
  for (const DrawnPolygon& p : canvas.drawing.polygons) EXPECT_EQ(p.points.size(), 4u);
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
}

}  // namespace
}  // namespace quorl
