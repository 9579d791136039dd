// The drawing tools of a graph: pens and brushes made once, stock tools kept
// and given back, the font measures and the shaded side-face brush.

#include "core/graph_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::GraphOnCanvas;
using testing::SelectLine;

// The twelve pens are created on the first call only, and PensMade stays 1. Every call still sets
// the text colour to ForeColor and selects the axis pen, a solid pen of width 0 in ForeColor.
// EndDraw deletes all twelve pens.
TEST(MakePensTest, CreatesOnceButSelectsAndSetsTheTextColourEveryTime) {
  GraphOnCanvas setup;
  setup.descriptor.ForeColor = RGB(0x12, 0x34, 0x56);
  const int liveBefore = GdiObject::LiveCount();
  qGraph graph(&setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  for (int call = 0; call < 2; ++call) {
    setup.canvas.Clear();
    graph.MakePens();
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore + 12) << "call " << call;
    const std::vector<std::string> expected = {"SetTextColor #123456", "SelectObject Pen Solid 0 #123456"};
    EXPECT_EQ(setup.canvas.Lines(), expected) << "call " << call;
    EXPECT_EQ(setup.canvas.Dc()->State().pen, graph.AxisPen);
    EXPECT_EQ(graph.PensMade, 1);
  }
  graph.EndDraw();
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
}

TEST(MakePensTest, GridStyleChoosesTheGridPenAndSeriesPensTakeTheSeriesColours) {
  const struct {
    int gridStyle;
    PenStyle style;
  } cases[] = {{0, PenStyle::Solid}, {1, PenStyle::Dash},       {2, PenStyle::Dot},
               {3, PenStyle::DashDot}, {4, PenStyle::DashDotDot}, {5, PenStyle::Solid}, {-1, PenStyle::Solid}};
  for (const auto& c : cases) {
    GraphOnCanvas setup;
    setup.descriptor.GridStyle = c.gridStyle;
    setup.descriptor.ForeColor = RGB(200, 0, 0);
    qGraph graph(&setup.descriptor);
    ASSERT_EQ(graph.BeginDraw(), 1);
    graph.MakePens();
    EXPECT_EQ(graph.GridPen->style, c.style) << "GridStyle " << c.gridStyle;
    EXPECT_EQ(graph.GridPen->color, RGB(200, 0, 0));
    EXPECT_EQ(graph.GridPen->width, 0);
    EXPECT_EQ(graph.AxisPen->style, PenStyle::Solid);
    for (int i = 0; i < 10; ++i) {
      // Each of the ten series pens is solid, in the series colour at the same index.
      EXPECT_EQ(graph.SeriesPens[i]->color, graph.SeriesColors[i]);
      EXPECT_EQ(graph.SeriesPens[i]->style, PenStyle::Solid);
    }
  }
}

TEST(MakeBrushesTest, FillStyleChoosesSolidHatchOrPatternBrushes) {
  // The expected 8 x 8 bit pattern of each pattern brush, in series order.
  const Pattern8x8 patterns[10] = {
      {0xF7, 0xFB, 0xFD, 0xFE, 0x7F, 0xBF, 0xDF, 0xEF}, {0xFF, 0x99, 0x99, 0xFF, 0xFF, 0x99, 0x99, 0xFF},
      {0xFF, 0xFF, 0xFF, 0xE7, 0xE7, 0xFF, 0xFF, 0xFF}, {0xFF, 0xBD, 0xE7, 0xFF, 0xBD, 0xE7, 0xBD, 0xFF},
      {0xFF, 0xFF, 0xC7, 0xC7, 0xC7, 0xFF, 0xFF, 0xFF}, {0xEF, 0xDF, 0xBF, 0x7F, 0xFE, 0xFD, 0xFB, 0xF7},
      {0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33}, {0xFF, 0xFF, 0xC3, 0xDB, 0xDB, 0xC3, 0xFF, 0xFF},
      {0xE7, 0xDB, 0xBD, 0x7E, 0x7E, 0xBD, 0xDB, 0xE7}, {0xDB, 0xDB, 0x00, 0xDB, 0xDB, 0x00, 0xDB, 0xDB},
  };
  for (int fillStyle : {0, 1, 2, 3, -2}) {
    GraphOnCanvas setup;
    setup.descriptor.FillStyle = fillStyle;
    const int liveBefore = GdiObject::LiveCount();
    qGraph graph(&setup.descriptor);
    graph.MakeBrushes();
    // Calling MakeBrushes twice still leaves exactly ten brushes alive, with no pattern bitmap
    // kept and nothing selected into the DC.
    graph.MakeBrushes();
    // Ten brushes, no bitmap left behind, nothing selected.
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore + 10) << "FillStyle " << fillStyle;
    EXPECT_TRUE(setup.canvas.Calls("SelectObject").empty());
    for (int i = 0; i < 10; ++i) {
      const Brush& brush = *graph.SeriesBrushes[i];
      EXPECT_EQ(graph.PatternBitmaps[i], nullptr);
      if (fillStyle == 1) {
        EXPECT_EQ(brush.style, BrushStyle::Hatch);
        // Hatch brushes cycle through six hatch styles, so series 6 reuses the style of series 0.
        EXPECT_EQ(brush.hatch, static_cast<HatchStyle>(i % 6));
        EXPECT_EQ(brush.color, graph.SeriesColors[i]);
      } else if (fillStyle == 2) {
        EXPECT_EQ(brush.style, BrushStyle::Pattern);
        EXPECT_EQ(brush.pattern, patterns[i]) << "pattern " << i;
      } else {
        EXPECT_EQ(brush.style, BrushStyle::Solid);
        EXPECT_EQ(brush.color, graph.SeriesColors[i]);
      }
    }
    graph.EndDraw();
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
  }
}

TEST(StockToolsTest, SelectKeepsTheCallersToolsAndRestoreGivesThemBack) {
  GraphOnCanvas setup;
  HPEN pen = CreatePen(PenStyle::Dash, 0, RGB(1, 1, 1));
  HBRUSH brush = CreateHatchBrush(HatchStyle::Cross, RGB(2, 2, 2));
  HDC dc = setup.canvas.Dc();
  dc->SelectObject(pen);
  dc->SelectObject(brush);
  {
    qGraph graph(&setup.descriptor);
    // SelectStockTools records the DC's current pen and brush in SavedPen and SavedBrush, then
    // selects the black pen and the white brush.
    graph.SelectStockTools();
    EXPECT_EQ(dc->State().pen, GetStockObject(StockObject::BlackPen));
    EXPECT_EQ(dc->State().brush, GetStockObject(StockObject::WhiteBrush));
    EXPECT_EQ(graph.SavedPen, pen);
    EXPECT_EQ(graph.SavedBrush, brush);
    setup.canvas.Clear();
    // RestoreTools selects the saved brush first and then the saved pen.
    graph.RestoreTools();
    EXPECT_EQ(setup.canvas.Lines(), (std::vector<std::string>{SelectLine(brush), SelectLine(pen)}));
    EXPECT_EQ(dc->State().pen, pen);
    EXPECT_EQ(dc->State().brush, brush);
  }
  // The stock tools go back in before the test's own pen and brush are deleted, so neither is
  // still selected in the DC at deletion.
  dc->SelectObject(GetStockObject(StockObject::BlackPen));
  dc->SelectObject(GetStockObject(StockObject::WhiteBrush));
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST(ReadTextMetricsTest, TakesAverageWidthAndCellHeightOfTheCurrentFont) {
  RecordingOptions options;
  options.averageCharWidth = 7;
  options.charHeight = 15;
  GraphOnCanvas setup({0, 0, 100, 100}, options);
  qGraph graph(&setup.descriptor);
  // CharWidth comes from the average character width and CharHeight from the cell height of the
  // font currently selected.
  graph.ReadTextMetrics();
  EXPECT_EQ(graph.CharWidth, 7);
  EXPECT_EQ(graph.CharHeight, 15);

  LogFont log;
  log.Height = 30;
  log.Width = 11;
  HFONT font = CreateFontIndirect(log);
  HGDIOBJ previous = setup.canvas.Dc()->SelectObject(font);
  // Reading again after selecting a 30 x 11 font gives the new measures, so ReadTextMetrics keeps
  // nothing from its previous call.
  graph.ReadTextMetrics();
  EXPECT_EQ(graph.CharWidth, 11);
  EXPECT_EQ(graph.CharHeight, 30);
  setup.canvas.Dc()->SelectObject(previous);
  DeleteObject(font);
}

TEST(MakeShadedBrushTest, ShiftsEachColourByteRight) {
  const struct {
    int shift;
    COLORREF shaded;
  } cases[] = {{1, RGB(100, 50, 25)}, {2, RGB(50, 25, 12)}, {0, RGB(200, 100, 50)},
               {-3, RGB(200, 100, 50)}, {8, RGB(0, 0, 0)},    {40, RGB(0, 0, 0)}};
  for (const auto& c : cases) {
    GraphOnCanvas setup;
    setup.descriptor.ShadeShift = c.shift;
    qGraph graph(&setup.descriptor);
    HBRUSH brush = graph.MakeShadedBrush(RGB(200, 100, 50));
    EXPECT_EQ(brush->style, BrushStyle::Solid);
    EXPECT_EQ(brush->color, c.shaded) << "shift " << c.shift;
    // The shaded brush belongs to the caller, so the test deletes it.
    DeleteObject(brush);
  }
}

}  // namespace
}  // namespace quorl
