// The bar graph: 2-D clusters that fill the plot width, 3-D rows drawn from the
// back, the series reversal that is always undone, and data that do not fit
// the G x S shape.

#include "graphs/refused_allocation.h"
#include "graphs/shape_canvas.h"
#include "support/test_support.h"

#include <quorl/core/surface.h>
#include <quorl/graphs/bar_graph.h>
#include <quorl/platform/cairo/cairo_device.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace quorl {
namespace {

using testing::DrawnPolygon;
using testing::ErrorCapture;
using testing::ScopedAllocationRefusal;
using testing::SeriesData;
using testing::ShapeCanvas;

// G series of S values, series g holding g * 10 + s + 1 under code g + 1.
SeriesData Series(int groups, int samples) {
  SeriesData data;
  for (int g = 0; g < groups; ++g) {
    for (int s = 0; s < samples; ++s) {
      data.values.push_back(g * 10 + s + 1);
      data.codes.push_back(g + 1);
    }
  }
  return data;
}

// A fixed Y range, so heights are exact: 35 units per value in 2-D (plot
// height 350), 25 in 3-D (225 after the depth reserve) with YMax 9.
void FixedRange(GraphDescriptor& d, double yMax) {
  d.AutoScale = 0;
  d.YMin = 0;
  d.YMax = yMax;
}

// The 2-D bar of a front-face polygon: left, top, right, bottom.
RECT BarOf(const DrawnPolygon& p) { return {p.points[0].x, p.points[0].y, p.points[2].x, p.points[2].y}; }

TEST(BarGraph2DTest, OneValueSpansThePlotArea) {
  ShapeCanvas canvas;  // plot area 150..850 x 75..425
  SeriesData data{{4}, {1}};
  data.AimAt(canvas.descriptor);
  FixedRange(canvas.descriptor, 10);
  DrawBarGraph(&canvas.descriptor);

  ASSERT_EQ(canvas.drawing.polygons.size(), 1u);
  const std::vector<POINT> expected = {{150, 285}, {150, 425}, {850, 425}, {850, 285}};
  EXPECT_EQ(canvas.drawing.polygons[0].points, expected);
}

TEST(BarGraph2DTest, BarsAndGapsFillThePlotWidthExactly) {
  const struct {
    int groups, samples, windowWidth;
  } cases[] = {{1, 1, 1000}, {3, 1, 1000}, {7, 1, 997}, {3, 7, 1003}, {10, 3, 1000}, {2, 12, 641}, {1, 30, 777}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.groups << " x " << c.samples << " in " << c.windowWidth);
    ShapeCanvas canvas({0, 0, c.windowWidth, 500});
    SeriesData data = Series(c.groups, c.samples);
    data.AimAt(canvas.descriptor);
    FixedRange(canvas.descriptor, 200);
    qBarGraph graph(&canvas.descriptor);
    graph.Draw();

    const auto& bars = canvas.drawing.polygons;
    ASSERT_EQ(bars.size(), static_cast<std::size_t>(c.groups * c.samples));
    const double unit = (graph.PlotRight - graph.PlotLeft) / (c.groups * c.samples + 1.25 * (c.samples - 1));
    EXPECT_EQ(BarOf(bars.front()).left, graph.PlotLeft);
    EXPECT_EQ(BarOf(bars.back()).right, graph.PlotRight);
    for (std::size_t h = 0; h < bars.size(); ++h) {
      const RECT bar = BarOf(bars[h]);
      EXPECT_NEAR(bar.right - bar.left, unit, 1.0) << "bar " << h;
      EXPECT_EQ(bars[h].color, graph.SeriesColors[h % c.groups]) << "bar " << h;
      if (h + 1 == bars.size()) break;
      const int next = BarOf(bars[h + 1]).left;
      if ((h + 1) % c.groups != 0) {
        EXPECT_EQ(next, bar.right) << "bars of one cluster touch, bar " << h;
      } else {
        EXPECT_NEAR(next - bar.right, 1.25 * unit, 1.0) << "gap after bar " << h;
      }
    }
  }
}

// The h-th value is the h-th bar from the left; its colour is its place in the cluster.
TEST(BarGraph2DTest, ValuesAreTakenInArrayOrder) {
  ShapeCanvas canvas;
  SeriesData data{{1, 2, 3, 4, 5, 6}, {1, 1, 1, 2, 2, 2}};
  data.AimAt(canvas.descriptor);
  FixedRange(canvas.descriptor, 10);
  DrawBarGraph(&canvas.descriptor);

  const auto& bars = canvas.drawing.polygons;
  ASSERT_EQ(bars.size(), 6u);
  for (std::size_t h = 0; h < bars.size(); ++h) {
    EXPECT_EQ(425 - BarOf(bars[h]).top, 35 * static_cast<int>(h + 1)) << "bar " << h;
    EXPECT_EQ(bars[h].color, ColorFromIndex(1 + static_cast<int>(h % 2))) << "bar " << h;
  }
}

TEST(BarGraphTest, TenSeriesAreDrawnElevenAreRefusedBeforeAnythingIsDrawn) {
  for (int threeD : {0, 1}) {
    for (int groups : {10, 11}) {
      SCOPED_TRACE(::testing::Message() << groups << " series, ThreeD " << threeD);
      ErrorCapture errors;
      ShapeCanvas canvas;
      SeriesData data = Series(groups, 2);
      data.AimAt(canvas.descriptor);
      canvas.descriptor.ThreeD = threeD;
      canvas.descriptor.AutoScale = 1;
      DrawBarGraph(&canvas.descriptor);
      if (groups == 10) {
        EXPECT_TRUE(errors.Messages().empty());
        EXPECT_EQ(canvas.drawing.polygons.size(), (threeD ? 3u : 1u) * 20u);
      } else {
        EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Too Many Data Groups!"});
        EXPECT_EQ(canvas.drawing.fills, 0) << "not even the background";
        EXPECT_TRUE(canvas.drawing.polygons.empty());
        EXPECT_TRUE(canvas.drawing.lines.empty());
        EXPECT_TRUE(canvas.drawing.texts.empty());
      }
    }
  }
}

// Two series of two values in 3-D: rows 100 right and 62.5 up of each other,
// columns 250 apart, boxes 200 wide and 80 x 50 deep.
struct ThreeDBars : ::testing::Test {
  ThreeDBars() {
    data.AimAt(canvas.descriptor);
    FixedRange(canvas.descriptor, 9);
    canvas.descriptor.ThreeD = 1;
  }
  // Top, front and side face of one box, in drawing order.
  static std::vector<std::vector<POINT>> Box(POINT bottomLeft, int height) {
    const int x = bottomLeft.x, y = bottomLeft.y, top = y - height;
    return {{{x + 200, top}, {x, top}, {x + 80, top - 50}, {x + 280, top - 50}},
            {{x, y}, {x + 200, y}, {x + 200, top}, {x, top}},
            {{x + 200, y}, {x + 200, top}, {x + 280, top - 50}, {x + 280, top - 50 + height}}};
  }
  std::vector<std::vector<POINT>> DrawnBox(int index) const {
    std::vector<std::vector<POINT>> faces;
    for (int f = 0; f < 3; ++f) faces.push_back(canvas.drawing.polygons.at(3 * index + f).points);
    return faces;
  }

  ShapeCanvas canvas;
  SeriesData data{{1, 2, 3, 4}, {1, 1, 2, 2}};
};

TEST_F(ThreeDBars, GivenOrderPutsTheFirstSeriesInTheBackRow) {
  canvas.descriptor.BarOption = 1;
  DrawBarGraph(&canvas.descriptor);

  ASSERT_EQ(canvas.drawing.polygons.size(), 12u);
  EXPECT_EQ(DrawnBox(0), Box({250, 363}, 25));   // value 1, back row, first column
  EXPECT_EQ(DrawnBox(3), Box({400, 425}, 100));  // value 4, front row, second column
  for (int f = 0; f < 12; ++f) {
    EXPECT_EQ(canvas.drawing.polygons[f].color, ColorFromIndex(f < 6 ? 1 : 2)) << "face " << f;
  }
}

TEST_F(ThreeDBars, ReversalPutsTheFirstSeriesInFrontAndRestoresTheCallersArrays) {
  const SeriesData before = data;
  DrawBarGraph(&canvas.descriptor);

  ASSERT_EQ(canvas.drawing.polygons.size(), 12u);
  EXPECT_EQ(DrawnBox(0), Box({250, 363}, 75));  // value 3 now stands at the back
  EXPECT_EQ(DrawnBox(2), Box({150, 425}, 25));  // value 1 in front
  EXPECT_EQ(DrawnBox(3), Box({400, 425}, 50));
  // The colour follows the drawing order: the back row has the first brush.
  EXPECT_EQ(canvas.drawing.polygons[0].color, ColorFromIndex(1));
  EXPECT_EQ(canvas.drawing.polygons[11].color, ColorFromIndex(2));
  EXPECT_EQ(data.values, before.values);
  EXPECT_EQ(data.codes, before.codes);
}

TEST_F(ThreeDBars, CallersArraysAreRestoredWhenScalingFailsAfterTheReversal) {
  ErrorCapture errors;
  const SeriesData before = data;
  const int liveBefore = GdiObject::LiveCount();
  const DrawState stateBefore = canvas.dc->State();
  {
    // The first block of NPoints + 2 doubles is the copy of YData, the second the bar heights.
    ScopedAllocationRefusal refusal((data.values.size() + 2) * sizeof(double), 1);
    DrawBarGraph(&canvas.descriptor);
    EXPECT_EQ(refusal.Refused(), 1);
  }
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Insufficient Memory--qGraph::ScaleYData()!"});
  EXPECT_TRUE(canvas.drawing.polygons.empty());
  EXPECT_EQ(data.values, before.values);
  EXPECT_EQ(data.codes, before.codes);
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
  EXPECT_EQ(canvas.dc->State().pen, stateBefore.pen);
  EXPECT_EQ(canvas.dc->State().brush, stateBefore.brush);
}

// Without room for the copies the series are drawn in their given order and
// the caller's arrays are never touched.
TEST_F(ThreeDBars, WithoutCopiesTheGivenOrderIsDrawn) {
  const std::size_t copies[] = {(data.values.size() + 2) * sizeof(double), (data.codes.size() + 2) * sizeof(int)};
  for (std::size_t size : copies) {
    SCOPED_TRACE(size);
    ErrorCapture errors;
    canvas.drawing = {};
    const SeriesData before = data;
    {
      ScopedAllocationRefusal refusal(size);
      DrawBarGraph(&canvas.descriptor);
      EXPECT_EQ(refusal.Refused(), 1);
    }
    EXPECT_TRUE(errors.Messages().empty());
    ASSERT_EQ(canvas.drawing.polygons.size(), 12u);
    EXPECT_EQ(DrawnBox(0), Box({250, 363}, 25));
    EXPECT_EQ(data.values, before.values);
    EXPECT_EQ(data.codes, before.codes);
  }
}

// The base counts 5 and -5 as two series, but the colour compares absolute codes.
TEST_F(ThreeDBars, CodesOfOppositeSignKeepOneColour) {
  const struct {
    std::vector<int> codes;
    int colours;
  } cases[] = {{{5, 5, -5, -5}, 1}, {{5, 5, 6, 6}, 2}, {{-3, -3, 3, 3}, 1}};
  for (const auto& c : cases) {
    canvas.drawing = {};
    data.codes = c.codes;
    data.AimAt(canvas.descriptor);
    DrawBarGraph(&canvas.descriptor);
    ASSERT_EQ(canvas.drawing.polygons.size(), 12u);
    for (int f = 0; f < 12; ++f) {
      const int colour = (c.colours == 2 && f >= 6) ? 2 : 1;
      EXPECT_EQ(canvas.drawing.polygons[f].color, ColorFromIndex(colour)) << c.codes[2] << ", face " << f;
    }
  }
}

TEST_F(ThreeDBars, FillStylesFillTopAndFrontAndSidesAreShadedSolid) {
  const COLORREF colours[10] = {RGB(200, 100, 40), RGB(40, 160, 240)};
  canvas.descriptor.SeriesColors = colours;
  canvas.descriptor.ShadeShift = 2;
  canvas.descriptor.BarOption = 1;
  const struct {
    int fillStyle;
    BrushStyle style;
  } cases[] = {{0, BrushStyle::Solid}, {1, BrushStyle::Hatch}, {2, BrushStyle::Pattern}};
  for (const auto& c : cases) {
    canvas.drawing = {};
    canvas.descriptor.FillStyle = c.fillStyle;
    DrawBarGraph(&canvas.descriptor);
    ASSERT_EQ(canvas.drawing.polygons.size(), 12u);
    for (int f = 0; f < 12; ++f) {
      const DrawnPolygon& face = canvas.drawing.polygons[f];
      if (f % 3 == 2) {
        EXPECT_EQ(face.style, BrushStyle::Solid) << "side " << f;
        if (c.fillStyle != 2) {
          EXPECT_EQ(face.color, f < 6 ? RGB(50, 25, 10) : RGB(10, 40, 60)) << "side " << f;
        }
      } else {
        EXPECT_EQ(face.style, c.style) << "FillStyle " << c.fillStyle << ", face " << f;
      }
    }
  }
}

// The colours found in a block of pixels.
std::set<COLORREF> ColoursIn(const ImageDevice& image, RECT block) {
  std::set<COLORREF> colours;
  for (int y = block.top; y < block.bottom; ++y) {
    for (int x = block.left; x < block.right; ++x) colours.insert(image.Pixel(x, y));
  }
  return colours;
}

// The same boxes as pixels: the front box of value 4 has its front face at
// 400..600 x 325..425 and its side face between x = 600 and 680. Hatch lines
// leave the background between them, pattern brushes paint their 0 bits in the
// text colour (ForeColor) and their 1 bits in BackColor; the side face is solid
// in the brush colour shifted right by ShadeShift.
TEST_F(ThreeDBars, FillsAndShadedSidesInPixels) {
  const COLORREF colours[10] = {RGB(200, 100, 40), RGB(40, 160, 240)};
  const COLORREF paper = RGB(255, 255, 224);
  const COLORREF ink = RGB(0, 0, 128);
  const COLORREF shaded = RGB(10, 40, 60);
  const RECT front{460, 385, 500, 415};  // clear of the boxes behind it
  const RECT side{615, 330, 665, 370};
  for (int fillStyle : {0, 1, 2}) {
    SCOPED_TRACE(::testing::Message() << "FillStyle " << fillStyle);
    ImageDevice image(1000, 500);
    GraphDescriptor d = canvas.descriptor;
    d.HDC = image.Dc();
    d.SeriesColors = colours;
    d.ShadeShift = 2;
    d.BarOption = 1;
    d.FillStyle = fillStyle;
    d.BackColor = paper;
    d.ForeColor = ink;
    DrawBarGraph(&d);

    const std::set<COLORREF> faceColours = ColoursIn(image, front);
    const std::set<COLORREF> sideColours = ColoursIn(image, side);
    ASSERT_EQ(sideColours.size(), 1u) << "the side face is solid";
    switch (fillStyle) {
      case 0:
        EXPECT_EQ(faceColours, std::set<COLORREF>{colours[1]});
        EXPECT_EQ(*sideColours.begin(), shaded);
        break;
      case 1:
        EXPECT_EQ(faceColours, (std::set<COLORREF>{colours[1], paper}));
        EXPECT_EQ(*sideColours.begin(), shaded);
        break;
      default:
        EXPECT_EQ(faceColours, (std::set<COLORREF>{ink, paper}));
        EXPECT_NE(*sideColours.begin(), paper);
    }
  }
}

// Each quarter's graph, measured in its own rectangle, matches the graph of the
// whole window: every size derives from RWindow.
TEST(BarGraphTest, FourQuartersOfOneWindowKeepTheirProportions) {
  SeriesData data;
  for (int k = 0; k < 16; ++k) {
    data.values.push_back(k + 1);
    data.codes.push_back('A' + k / 4);
  }
  const RECT whole{0, 0, 1201, 801};
  const int w = 1201 / 2, h = 801 / 2;
  const RECT quarters[] = {{0, 0, w, h}, {w, 0, 1201, h}, {0, h, w, 801}, {w, h, 1201, 801}};
  for (int threeD : {0, 1}) {
    auto draw = [&](const RECT& rect) {
      auto canvas = std::make_unique<ShapeCanvas>(rect);
      data.AimAt(canvas->descriptor);
      canvas->descriptor.AutoScale = 1;
      canvas->descriptor.YDivisions = -1;
      canvas->descriptor.ThreeD = threeD;
      DrawBarGraph(&canvas->descriptor);
      return canvas;
    };
    const auto reference = draw(whole);
    for (const RECT& quarter : quarters) {
      const auto canvas = draw(quarter);
      const auto& expected = reference->drawing.polygons;
      const auto& drawn = canvas->drawing.polygons;
      ASSERT_EQ(drawn.size(), expected.size());
      const double sx = static_cast<double>(quarter.right - quarter.left) / whole.right;
      const double sy = static_cast<double>(quarter.bottom - quarter.top) / whole.bottom;
      for (std::size_t p = 0; p < drawn.size(); ++p) {
        ASSERT_EQ(drawn[p].points.size(), expected[p].points.size());
        EXPECT_EQ(drawn[p].color, expected[p].color);
        for (std::size_t i = 0; i < drawn[p].points.size(); ++i) {
          EXPECT_NEAR(drawn[p].points[i].x - quarter.left, expected[p].points[i].x * sx, 2.0)
              << "ThreeD " << threeD << ", polygon " << p;
          EXPECT_NEAR(drawn[p].points[i].y - quarter.top, expected[p].points[i].y * sy, 2.0)
              << "ThreeD " << threeD << ", polygon " << p;
        }
      }
    }
  }
}

// Missing codes make one series and missing values read as zero; neither is
// touched by the reversal.
TEST(BarGraphTest, MissingArraysAreHarmless) {
  for (int threeD : {0, 1}) {
    SCOPED_TRACE(::testing::Message() << "ThreeD " << threeD);
    ShapeCanvas withoutCodes;
    std::vector<double> values = {1, 2, 3};
    withoutCodes.descriptor.YData = values.data();
    withoutCodes.descriptor.NPoints = 3;
    withoutCodes.descriptor.AutoScale = 1;
    withoutCodes.descriptor.ThreeD = threeD;
    DrawBarGraph(&withoutCodes.descriptor);
    EXPECT_EQ(withoutCodes.PolygonsIn(ColorFromIndex(1)).size(), threeD ? 9u : 3u);

    ShapeCanvas withoutValues;
    std::vector<int> codes = {1, 1, 2, 2};
    withoutValues.descriptor.PointCodes = codes.data();
    withoutValues.descriptor.NPoints = 4;
    withoutValues.descriptor.AutoScale = 1;
    withoutValues.descriptor.ThreeD = threeD;
    DrawBarGraph(&withoutValues.descriptor);
    EXPECT_EQ(withoutValues.drawing.polygons.size(), threeD ? 12u : 4u);
    EXPECT_EQ(codes, (std::vector<int>{1, 1, 2, 2}));
  }
}

TEST_F(ThreeDBars, AMissingSurfaceIsReportedAndTheArraysAreNotTouched) {
  ErrorCapture errors;
  const SeriesData before = data;
  canvas.descriptor.HDC = nullptr;
  DrawBarGraph(&canvas.descriptor);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Error--HDC Invalid or Not Set!"});
  EXPECT_TRUE(canvas.drawing.polygons.empty());
  EXPECT_EQ(data.values, before.values);
  EXPECT_EQ(data.codes, before.codes);
}

// Series shorter or longer than the first: the bars that exist are drawn, no
// array is read or written beyond NPoints, and the caller's data come back.
TEST(BarGraphTest, SeriesOfUnequalLengthStayInsideTheData) {
  const std::vector<std::vector<int>> codeSets = {
      {1, 1, 1, 2, 3, 3, 3},        // 3 series of 3 expected, 7 given
      {1, 1, 2, 2, 2, 2},           // 2 of 2 expected, 6 given
      {1, 2, 2, 2, 3, 3, 3, 3, 3},  // the first series is the shortest
      {4, 4, 4, 4, 5},
  };
  for (const auto& codes : codeSets) {
    for (int threeD : {0, 1}) {
      for (int barOption : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << codes.size() << " points, ThreeD " << threeD << ", BarOption "
                                          << barOption);
        ErrorCapture errors;
        ShapeCanvas canvas;
        SeriesData data{std::vector<double>(codes.size()), codes};
        for (std::size_t i = 0; i < codes.size(); ++i) data.values[i] = 1.0 + static_cast<double>(i);
        const SeriesData before = data;
        data.AimAt(canvas.descriptor);
        canvas.descriptor.AutoScale = 1;
        canvas.descriptor.ThreeD = threeD;
        canvas.descriptor.BarOption = barOption;
        qBarGraph graph(&canvas.descriptor);
        graph.Draw();

        const std::size_t shaped = static_cast<std::size_t>(graph.SeriesCount * graph.FirstSeriesPoints);
        EXPECT_EQ(canvas.drawing.polygons.size(), std::min(shaped, codes.size()) * (threeD ? 3 : 1));
        EXPECT_TRUE(errors.Messages().empty());
        EXPECT_EQ(data.values, before.values);
        EXPECT_EQ(data.codes, before.codes);
      }
    }
  }
}

// Values far outside a fixed range give heights beyond any device; the corners
// stay defined and the bars simply leave the window.
TEST(BarGraphTest, HeightsFarOutsideTheRangeStayDefined) {
  for (int threeD : {0, 1}) {
    ShapeCanvas canvas;
    SeriesData data{{1e300, -1e300, NAN, 2}, {1, 1, 2, 2}};
    data.AimAt(canvas.descriptor);
    FixedRange(canvas.descriptor, 1e-300);
    canvas.descriptor.ThreeD = threeD;
    DrawBarGraph(&canvas.descriptor);
    ASSERT_EQ(canvas.drawing.polygons.size(), threeD ? 12u : 4u);
    for (const DrawnPolygon& p : canvas.drawing.polygons) {
      for (const POINT& point : p.points) EXPECT_LT(std::abs(point.y), 1 << 22);
    }
  }
}

}  // namespace
}  // namespace quorl
