// Marker symbols: the six polygon codes and every other code as a character.

#include "core/graph_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::GraphOnCanvas;
using testing::PolygonLine;
using testing::SelectLine;

// A graph past BeginDraw with s = CharWidth = 13, which tells apart truncating
// divisions (13/4 = 3, 3*13/5 = 7, 13/3 = 4, 2*13/3 = 8, 13/2 = 6) from
// rounding (0.6 s = 7.8 -> 8, 1.2 s = 15.6 -> 16).
class MarkerTest : public ::testing::Test {
 protected:
  // CharWidth is overwritten after BeginDraw has taken it from the device. The log is cleared so
  // each test sees only marker calls.
  void SetUp() override {
    ASSERT_EQ(graph.BeginDraw(), 1);
    graph.CharWidth = 13;
    setup.canvas.Clear();
  }

  GraphOnCanvas setup;
  // Declared after setup, so the descriptor already exists when the graph is constructed from it.
  qGraph graph{&setup.descriptor};
};

TEST_F(MarkerTest, PolygonCodesHangBelowThePoint) {
  const struct {
    int code;
    std::string polygon;
  } cases[] = {
      {1, PolygonLine({{97, 50}, {103, 50}, {103, 54}, {107, 54}, {107, 58}, {103, 58}, {103, 63}, {97, 63},
                       {97, 58}, {93, 58}, {93, 54}, {97, 54}})},
      {2, PolygonLine({{97, 50}, {103, 50}, {107, 54}, {107, 58}, {103, 63}, {97, 63}, {93, 58}, {93, 54}})},
      {4, PolygonLine({{100, 50}, {92, 58}, {100, 66}, {108, 58}})},
      {30, PolygonLine({{100, 50}, {94, 63}, {106, 63}})},
      {31, PolygonLine({{94, 50}, {106, 50}, {100, 63}})},
      {254, PolygonLine({{95, 51}, {105, 51}, {105, 62}, {95, 62}})},
  };
  // Offsets from the point (100, 50) with s = 13: the cross uses ±3 and ±7 across, and 54, 58 and
  // 63 down (50 + 4, + 8, + 13). The diamond reaches 66 = 50 + 16, and the triangles span ±6
  // across and 13 down.
  for (const auto& c : cases) {
    setup.canvas.Clear();
    graph.DrawMarker(100, 50, c.code);
    // The stock device font is selected around the polygon and the previous font, here the same
    // stock font, comes back after it. No pen or brush is selected.
    const std::vector<std::string> expected = {
        SelectLine(GetStockObject(StockObject::DeviceDefaultFont)),
        "SetPolyFillMode Alternate",
        c.polygon,
        SelectLine(GetStockObject(StockObject::DeviceDefaultFont)),
    };
    EXPECT_EQ(setup.canvas.Lines(), expected) << "code " << c.code;
  }
}

TEST_F(MarkerTest, OtherCodesAreCharactersStandingAboveThePoint) {
  const struct {
    int code;
    std::string text;
  } cases[] = {
      {0, "\"\\x00\""}, {3, "\"\\x03\""}, {255, "\"\\xFF\""}, {65, "\"A\""},
      {256 + 65, "\"A\""}, {-1, "\"\\xFF\""}, {-42, "\"\\xD6\""}, {-30, "\"\\xE2\""},
  };
  // The code is cut to its low byte: 256 + 65 draws 'A', -42 draws 0xD6 (256 - 42 = 214), and -30
  // draws a character although 30 is a polygon code. The text lands at (100 - 6, 50 - 13).
  for (const auto& c : cases) {
    setup.canvas.Clear();
    graph.DrawMarker(100, 50, c.code);
    EXPECT_TRUE(setup.canvas.Calls("Polygon").empty()) << "code " << c.code;
    EXPECT_EQ(setup.canvas.Calls("TextOut"), std::vector<std::string>{"TextOut 94 37 " + c.text})
        << "code " << c.code;
  }
}

TEST_F(MarkerTest, PointsAtTheEndsOfTheIntRangeArePulledInWithoutOverflow) {
  // The point is clamped to ±268435456 before offsets are added: the cross's first vertex is
  // (268435456 - 3, -268435456), and the character sits at (-268435456 - 6, 268435456 - 13).
  graph.DrawMarker(INT_MAX, INT_MIN, 1);
  graph.DrawMarker(INT_MIN, INT_MAX, 'x');
  const auto polygons = setup.canvas.Calls("Polygon");
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].rfind("Polygon 268435453 -268435456 ", 0), 0u) << polygons[0];
  EXPECT_EQ(setup.canvas.Calls("TextOut"), std::vector<std::string>{"TextOut -268435462 268435443 \"x\""});
}

TEST_F(MarkerTest, KeepsTheCallersPenBrushAndFont) {
  LogFont log;
  log.Height = 30;
  HFONT font = CreateFontIndirect(log);
  HDC dc = setup.canvas.Dc();
  // A 30-high caller font and a series pen are selected first. Both must still be selected after
  // two markers, and the brush stays the stock white brush.
  dc->SelectObject(font);
  graph.MakePens();
  dc->SelectObject(graph.SeriesPens[4]);
  setup.canvas.Clear();
  graph.DrawMarker(10, 10, 2);
  graph.DrawMarker(10, 10, 'x');
  EXPECT_EQ(setup.canvas.Calls("SelectObject").size(), 4u);  // the stock font and the caller's, twice
  EXPECT_EQ(dc->State().font, font);
  EXPECT_EQ(dc->State().pen, graph.SeriesPens[4]);
  EXPECT_EQ(dc->State().brush, GetStockObject(StockObject::WhiteBrush));
  // The stock font goes back in before the caller's font is deleted.
  dc->SelectObject(GetStockObject(StockObject::DeviceDefaultFont));
  DeleteObject(font);
}

}  // namespace
}  // namespace quorl
