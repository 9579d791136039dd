// Lines, polygons, 3-D boxes, prism faces, ellipses and palette-relative fills.

#include "core/graph_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::GraphOnCanvas;
using testing::PolygonLine;
using testing::SelectLine;

// A graph past BeginDraw with its tools made and an empty log.
class ShapesTest : public ::testing::Test {
 protected:
  // BeginDraw must return 1 before the tools are made. MakePens and MakeBrushes run here, and the
  // log is cleared after them, so each test sees only its own calls. liveBefore counts the GDI
  // objects alive at that point, so a test that makes and deletes its own brush can check that
  // nothing else was left alive.
  void SetUp() override {
    ASSERT_EQ(graph.BeginDraw(), 1);
    graph.MakePens();
    graph.MakeBrushes();
    setup.canvas.Clear();
    liveBefore = GdiObject::LiveCount();
  }
  std::vector<std::string> Lines() const { return setup.canvas.Lines(); }
  std::vector<std::string> Polygons() const { return setup.canvas.Calls("Polygon"); }

  GraphOnCanvas setup;
  qGraph graph{&setup.descriptor};
  int liveBefore = 0;
};

TEST_F(ShapesTest, PolygonSelectsPenThenBrushAndPutsBothBack) {
  const POINT triangle[] = {{0, 0}, {10, 0}, {5, 8}};
  HBRUSH brush = graph.SeriesBrushes[2];
  HPEN pen = graph.SeriesPens[2];
  // DrawPolygon selects the pen and then the brush, sets Alternate fill, and draws. It then
  // selects the stock white brush and the axis pen, not whatever was selected before the call.
  graph.DrawPolygon(triangle, 3, brush, pen);
  const std::vector<std::string> expected = {
      SelectLine(pen),
      SelectLine(brush),
      "SetPolyFillMode Alternate",
      PolygonLine({{0, 0}, {10, 0}, {5, 8}}),
      SelectLine(GetStockObject(StockObject::WhiteBrush)),
      SelectLine(graph.AxisPen),
  };
  EXPECT_EQ(Lines(), expected);

  setup.canvas.Clear();
  // A count of zero, or a null point array, makes DrawPolygon return before any selection, so the
  // log stays empty.
  graph.DrawPolygon(triangle, 0, brush, pen);
  graph.DrawPolygon(nullptr, 3, brush, pen);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ShapesTest, FlatBoxDrawsOnlyItsFrontFace) {
  // Depth 0 draws only the front face, traced as (left, top), (left, bottom), (right, bottom),
  // (right, top).
  graph.DrawBox3D(10, 20, 50, 80, 0, graph.SeriesBrushes[0], graph.SeriesPens[0]);
  EXPECT_EQ(Polygons(), std::vector<std::string>{PolygonLine({{10, 20}, {10, 80}, {50, 80}, {50, 20}})});
}

TEST_F(ShapesTest, DeepBoxDrawsTopThenShadedSideThenFront) {
  const struct {
    int shadeShift;
    std::string sideBrush;
  } cases[] = {{0, "SelectObject Brush Solid #C86432"}, {1, "SelectObject Brush Solid #643219"}};
  for (const auto& c : cases) {
    graph.ShadeShift = c.shadeShift;
    HBRUSH brush = CreateSolidBrush(RGB(200, 100, 50));
    setup.canvas.Clear();
    graph.DrawBox3D(10, 20, 50, 80, 6, brush, graph.SeriesPens[0]);
    // A depth of 6 moves the back edge 6 right and 6 up. The top face runs from (10, 20) to (16,
    // 14), and the right edge goes from (50, 20) to (56, 14) and from (50, 80) to (56, 74).
    const std::vector<std::string> expected = {
        PolygonLine({{10, 20}, {16, 14}, {56, 14}, {50, 20}}),
        PolygonLine({{56, 14}, {50, 20}, {50, 80}, {56, 74}}),
        PolygonLine({{10, 20}, {10, 80}, {50, 80}, {50, 20}}),
    };
    EXPECT_EQ(Polygons(), expected);
    const std::vector<std::string> brushes = setup.canvas.Calls("SelectObject");
    // Each face: pen, brush, then the previous brush and pen again.
    ASSERT_EQ(brushes.size(), 12u);
    // Each face takes four selections, so indexes 1, 5 and 9 are the brushes of the top, side and
    // front faces in turn.
    EXPECT_EQ(brushes[1], SelectLine(brush));
    EXPECT_EQ(brushes[5], c.sideBrush) << "ShadeShift " << c.shadeShift;
    EXPECT_EQ(brushes[9], SelectLine(brush));
    DeleteObject(brush);
    // Only the test's own brush is deleted before this check, so DrawBox3D must delete the shaded
    // side brush it made.
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
  }
}

TEST_F(ShapesTest, PrismDrawsItsFrontAloneOrAllThreeFaces) {
  const POINT p1{0, 0}, p2{10, 0}, p3{14, 4}, p4{4, 4}, p5{4, 30}, p6{14, 30};
  graph.ShadeShift = 1;
  HBRUSH brush = CreateSolidBrush(RGB(200, 100, 50));
  // A last argument of 0 draws only the front face p3 p4 p5 p6. A last argument of 1 also draws
  // the top and the side faces.
  graph.DrawPrismFaces(p1, p2, p3, p4, p5, p6, brush, graph.AxisPen, 0);
  EXPECT_EQ(Polygons(), std::vector<std::string>{PolygonLine({p3, p4, p5, p6})});

  setup.canvas.Clear();
  graph.DrawPrismFaces(p1, p2, p3, p4, p5, p6, brush, graph.AxisPen, 1);
  const std::vector<std::string> expected = {
      PolygonLine({p3, p4, p5, p6}),
      PolygonLine({p1, p2, p3, p4}),
      PolygonLine({p2, p3, p6, {14, 34}}),  // p6 lowered by |p3.y - p2.y|
  };
  EXPECT_EQ(Polygons(), expected);
  const std::vector<std::string> selects = setup.canvas.Calls("SelectObject");
  ASSERT_EQ(selects.size(), 12u);
  // The third face drawn is the side face, and index 9 is its brush. It is shaded with ShadeShift
  // 1, so RGB(200, 100, 50) becomes #643219.
  EXPECT_EQ(selects[9], "SelectObject Brush Solid #643219");
  DeleteObject(brush);
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
}

// The bounding box spans cx ± r across and cy ± r * ratio down. The start and end points are both
// the top (cx, cy - r * ratio), so the arc closes on itself. For example, 40 * 0.5 = 20 gives the
// box 60 80 140 120.
TEST_F(ShapesTest, EllipseIsOneWholeArcFromItsTop) {
  const struct {
    int cx, cy, r;
    double ratio;
    std::string arc;
  } cases[] = {
      {100, 100, 40, 0.5, "Arc 60 80 140 120 100 80 100 80"},
      // r * ratio = 12.5: the half height rounds up to 13, the top 87.5 rounds up to 88
      {100, 100, 40, 0.3125, "Arc 60 87 140 113 100 88 100 88"},
      {0, 0, 10, 1.0, "Arc -10 -10 10 10 0 -10 0 -10"},
  };
  for (const auto& c : cases) {
    setup.canvas.Clear();
    graph.DrawEllipse(c.cx, c.cy, c.r, c.ratio);
    EXPECT_EQ(Lines(), std::vector<std::string>{c.arc});
  }
}

TEST_F(ShapesTest, FillRectUsesAPaletteRelativeBrushAndDeletesIt) {
  // The brush is palette-relative, which the recording logs with a "P#" prefix. The hex digits are
  // simply 10, 20 and 30. After the Rectangle call the white stock brush is selected, and
  // LiveCount shows the brush was deleted.
  graph.FillRectRGB(1, 2, 30, 40, 10, 20, 30);
  const std::vector<std::string> expected = {
      "SelectObject Brush Solid P#0A141E",
      "Rectangle 1 2 30 40",
      SelectLine(GetStockObject(StockObject::WhiteBrush)),
  };
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
}

TEST_F(ShapesTest, RectOutlineAndLinesUseTheCurrentPosition) {
  // DrawRectOutline selects the axis pen, then traces the corners clockwise from top-left back to
  // the start. DrawLine is one MoveTo and one LineTo. MoveTo and LineTo use the current position
  // and select no pen.
  graph.DrawRectOutline(RECT{1, 2, 30, 40});
  graph.DrawLine(5, 6, 7, 8);
  graph.MoveTo(9, 10);
  graph.LineTo(11, 12);
  const std::vector<std::string> expected = {
      SelectLine(graph.AxisPen), "MoveTo 1 2",  "LineTo 30 2", "LineTo 30 40", "LineTo 1 40", "LineTo 1 2",
      "MoveTo 5 6",              "LineTo 7 8", "MoveTo 9 10", "LineTo 11 12",
  };
  EXPECT_EQ(Lines(), expected);
}

}  // namespace
}  // namespace quorl
