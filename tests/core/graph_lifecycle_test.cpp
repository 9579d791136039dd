// The graph object's life: layout of plot area and legend box, the checks of
// BeginDraw, series counting, and the release of everything in EndDraw.

#include "core/graph_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::GraphOnCanvas;
using testing::SelectLine;

struct LayoutCase {
  int legendMode;
  RECT window;
  RECT plot;
  RECT legend;
};

// For a 1000 x 500 window the rows expect the plot to run from 0.35 W (legend left, mode 0) or
// 0.15 W (modes 1 and 2) to 0.85 W across, and from 0.15 H to 0.85 H down, or to 0.7 H with the
// legend below (mode 1). Mode 0 puts the legend at 0.05 W..0.25 W and 0.2 H..0.8 H. The 333 x 211
// row checks rounding to nearest: 0.35 * 333 = 116.55 gives 117, and 0.8 * 211 = 168.8 gives 169.
TEST(GraphLayoutTest, PlotAreaAndLegendBoxFollowTheLegendMode) {
  const LayoutCase cases[] = {
      {0, {0, 0, 1000, 500}, {350, 75, 850, 425}, {50, 100, 250, 400}},
      {0, {100, 50, 1100, 550}, {450, 125, 950, 475}, {150, 150, 350, 450}},
      {1, {0, 0, 1000, 500}, {150, 75, 850, 350}, {150, 413, 850, 488}},  // 412.5 up, -12.5 up
      {2, {0, 0, 1000, 500}, {150, 75, 850, 425}, {0, 0, 0, 0}},
      {0, {0, 0, 333, 211}, {117, 32, 283, 179}, {17, 42, 83, 169}},
      {2, {1000, 500, 0, 0}, {150, 75, 850, 425}, {0, 0, 0, 0}},  // exchanged edges
  };
  // Each row builds its own canvas and descriptor, so no layout state carries from one row to the
  // next.
  for (const LayoutCase& c : cases) {
    GraphOnCanvas setup(c.window);
    setup.descriptor.LegendMode = c.legendMode;
    qGraph graph(&setup.descriptor);
    // An ASSERT here ends the whole test if the surface is refused, since the rectangles checked
    // below would then mean nothing.
    ASSERT_EQ(graph.BeginDraw(), 1);
    EXPECT_EQ(graph.PlotRect, c.plot) << "mode " << c.legendMode;
    // The plot area is held three ways: PlotRect, four edge fields, and a width and height. All
    // three are checked to stay in step.
    EXPECT_EQ((RECT{graph.PlotLeft, graph.PlotTop, graph.PlotRight, graph.PlotBottom}), c.plot);
    EXPECT_EQ(graph.PlotWidth, c.plot.right - c.plot.left);
    EXPECT_EQ(graph.PlotHeight, c.plot.bottom - c.plot.top);
    // Mode 2 has no legend and expects an empty LegendRect. The last row gives left > right and
    // top > bottom and still expects the mode 2 layout, so the window is normalised before the
    // proportions are taken.
    EXPECT_EQ(graph.LegendRect, c.legend) << "mode " << c.legendMode;
  }
}

// The whole X/Y graph (background, layout, axes, grid, points, legend and
// titles) comes out call for call the same.
TEST(GraphLayoutTest, ExchangedEdgesDrawTheSameAsTheNormalisedRectangle) {
  // Each variant swaps the left and right edges, the top and bottom, or both, of the same 600 x
  // 400 area.
  const RECT normal{20, 10, 620, 410};
  const RECT variants[] = {{620, 10, 20, 410}, {20, 410, 620, 10}, {620, 410, 20, 10}};
  // One full X/Y draw with lines, markers, grid, a gradient, a title and two legend names, so
  // every drawing stage works from the window rectangle.
  const auto drawXY = [](GraphOnCanvas& setup) {
    // Point codes 1, 1, 2, 2 make two series, matching the two legend names.
    setup.SetPoints({0, 1, 2, 3}, {1, 4, 2, 3}, {}, {1, 1, 2, 2});
    setup.descriptor.DrawLines = setup.descriptor.DrawMarkers = setup.descriptor.DrawGrid = 1;
    setup.descriptor.GradientMode = 4;
    setup.descriptor.Title = "Title";
    setup.descriptor.Legends[0] = "one";
    setup.descriptor.Legends[1] = "two";
    setup.descriptor.AutoScale = 1;
    DrawXYGraph(&setup.descriptor);
  };
  GraphOnCanvas reference(normal);
  drawXY(reference);
  // This keeps the comparison from passing on nothing: if nothing were drawn, two empty logs would
  // compare equal.
  ASSERT_FALSE(reference.canvas.Calls("TextOut").empty());
  for (const RECT& rect : variants) {
    GraphOnCanvas setup(rect);
    drawXY(setup);
    // Every recorded call, coordinates included, must match the reference in the same order.
    EXPECT_EQ(setup.canvas.Lines(), reference.canvas.Lines());
  }
}

TEST(BeginDrawTest, PaintsThePlainBackgroundWithStockToolsSelected) {
  RecordingOptions options;
  options.averageCharWidth = 9;
  options.charHeight = 17;
  GraphOnCanvas setup({0, 0, 300, 200}, options);
  setup.descriptor.BackColor = RGB(1, 2, 3);
  qGraph graph(&setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  // BeginDraw first selects the stock white brush and black pen. It then paints BackRect with a
  // brush of BackColor and makes the same colour the text background. Finally it puts the stock
  // white brush back before setting transparent text mode.
  const std::vector<std::string> expected = {
      "SelectObject Brush Solid #FFFFFF",
      "SelectObject Pen Solid 0 #000000",
      "SelectObject Brush Solid #010203",
      "FillRect 0 0 300 200 Brush Solid #010203",
      "SetBkColor #010203",
      "SelectObject Brush Solid #FFFFFF",
      "SetBkMode Transparent",
  };
  EXPECT_EQ(setup.canvas.Lines(), expected);
  // CharWidth and CharHeight come from the device's text metrics, here the recording options' 9
  // and 17.
  EXPECT_EQ(graph.CharWidth, 9);
  EXPECT_EQ(graph.CharHeight, 17);
  EXPECT_EQ(graph.BackRect, (RECT{0, 0, 300, 200}));
}

TEST(BeginDrawTest, RefusesAMissingSurfaceWithOneMessageAndDrawsNothing) {
  const struct {
    const char* name;
    bool dc;
    bool rectangle;
    RECT window;
    const char* message;
  } cases[] = {
      {"no HDC", false, true, {0, 0, 1000, 500}, "Error--HDC Invalid or Not Set!"},
      {"right edge 0", true, true, {0, 0, 0, 500}, "Error--Window Rectangle [RWindow] Invalid/Not Set"},
      {"edges exchanged to a right of 0", true, true, {0, 0, -40, 500},
       "Error--Window Rectangle [RWindow] Invalid/Not Set"},
      {"no RWindow", true, false, {}, "Error--Window Rectangle [RWindow] Invalid/Not Set"},
  };
  // The third case normalises to a right edge of 0 and is refused like the second. A null RWindow
  // gets the same message as an unusable one.
  for (const auto& c : cases) {
    testing::ErrorCapture errors;
    GraphOnCanvas setup(c.window);
    if (!c.dc) setup.descriptor.HDC = nullptr;
    if (!c.rectangle) setup.descriptor.RWindow = nullptr;
    {
      qGraph graph(&setup.descriptor);
      EXPECT_EQ(graph.BeginDraw(), 0) << c.name;
    }
    EXPECT_EQ(errors.Messages(), std::vector<std::string>{c.message}) << c.name;
    // A refused BeginDraw must not touch the device at all, not even to select stock objects.
    EXPECT_TRUE(setup.canvas.Lines().empty()) << c.name;
  }
}

// A bare descriptor with data but no HDC: the entry point must report the missing DC once, and no
// later stage may add a second message.
TEST(XYGraphEntryTest, MissingHdcGivesExactlyOneMessage) {
  testing::ErrorCapture errors;
  const RECT window{0, 0, 400, 300};
  double x[] = {0, 1, 2};
  double y[] = {1, 3, 2};
  int codes[] = {1, 1, 1};
  GraphDescriptor descriptor;
  descriptor.RWindow = &window;
  descriptor.XData = x;
  descriptor.YData = y;
  descriptor.PointCodes = codes;
  descriptor.NPoints = 3;
  DrawXYGraph(&descriptor);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Error--HDC Invalid or Not Set!"});
}

// A DC that holds a pen and brush of its own before the draw, to see them come back.
struct CallerTools {
  // Selects the caller's own dotted pen and grey brush before the graph exists, so the test can
  // see whether the graph restores them.
  explicit CallerTools(HDC dc)
      : dc(dc), pen(CreatePen(PenStyle::Dot, 0, RGB(9, 9, 9))), brush(CreateSolidBrush(RGB(7, 7, 7))) {
    dc->SelectObject(pen);
    dc->SelectObject(brush);
  }
  // Stock objects go back in before the pen and brush are deleted, so neither is deleted while
  // still selected in the DC.
  ~CallerTools() {
    dc->SelectObject(GetStockObject(StockObject::BlackPen));
    dc->SelectObject(GetStockObject(StockObject::WhiteBrush));
    DeleteObject(pen);
    DeleteObject(brush);
  }
  HDC dc;
  HPEN pen;
  HBRUSH brush;
};

TEST(EndDrawTest, EveryDrawLeavesNoObjectAndTheCallersToolsSelected) {
  const struct {
    const char* name;
    int fillStyle;
    int gradientMode;
    RECT window;
    bool usesTools;
  } cases[] = {
      {"solid brushes", 0, 0, {0, 0, 640, 480}, true},
      {"hatch brushes", 1, 0, {0, 0, 640, 480}, true},
      {"pattern brushes", 2, 0, {0, 0, 640, 480}, true},
      {"graded background", 0, 4, {0, 0, 640, 480}, true},
      {"stopped on the rectangle", 2, 0, {0, 0, 0, 480}, false},
  };
  // The last case has a zero right edge, so BeginDraw fails, no tools are made and only the
  // graph's destruction runs.
  for (const auto& c : cases) {
    testing::ErrorCapture errors;
    GraphOnCanvas setup(c.window);
    setup.descriptor.FillStyle = c.fillStyle;
    setup.descriptor.GradientMode = c.gradientMode;
    setup.descriptor.ShadeShift = 1;
    CallerTools tools(setup.canvas.Dc());
    // Taken after CallerTools exists, so its pen and brush are part of the baseline and only the
    // graph's objects must come and go.
    const int liveBefore = GdiObject::LiveCount();
    {
      qGraph graph(&setup.descriptor);
      // Past BeginDraw the body makes pens and brushes, a 3D box, a fitted text and a marker, and
      // attaches raw arrays that the graph's cleanup must delete.
      if (graph.BeginDraw() == 1) {
        graph.MakePens();
        graph.MakeBrushes();
        graph.DrawBox3D(10, 40, 60, 90, 8, graph.SeriesBrushes[3], graph.SeriesPens[3]);
        graph.DrawTextInRect("Title", "Title", RECT{0, 0, 100, 10}, 0, 1, 1, 0);
        graph.DrawMarker(50, 50, 254);
        graph.XPixels = new int[4];
        graph.YHeights = new double[4];
      }
      // PensMade is 1 exactly in the cases whose surface was accepted.
      EXPECT_EQ(graph.PensMade == 1, c.usesTools) << c.name;
    }
    // Once the graph's scope ends, every object it created must be gone and the caller's pen and
    // brush selected again.
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore) << c.name;
    EXPECT_EQ(setup.canvas.Dc()->State().pen, tools.pen) << c.name;
    EXPECT_EQ(setup.canvas.Dc()->State().brush, tools.brush) << c.name;
  }
}

TEST(EndDrawTest, WholeXYGraphLeavesNothingBehindAlsoWhenScalingStopsIt) {
  const struct {
    const char* name;
    std::vector<double> x;
    std::size_t messages;
  } cases[] = {
      {"complete draw", {0, 1, 2, 3}, 0},
      {"stopped by an empty X range", {2, 2, 2, 2}, 1},
  };
  // Equal X values make the X range empty, which scaling reports with one message before stopping
  // the draw. Cleanup must still leave the same state as a complete draw.
  for (const auto& c : cases) {
    testing::ErrorCapture errors;
    GraphOnCanvas setup;
    // The descriptor holds only pointers, so the data lives in locals that outlive DrawXYGraph.
    std::vector<double> x = c.x;
    std::vector<double> y = {1, 4, 2, 3};
    std::vector<int> codes = {1, 1, 2, 2};
    setup.descriptor.XData = x.data();
    setup.descriptor.YData = y.data();
    setup.descriptor.PointCodes = codes.data();
    setup.descriptor.NPoints = 4;
    setup.descriptor.AutoScale = 1;
    setup.descriptor.DrawLines = setup.descriptor.DrawMarkers = setup.descriptor.DrawGrid = 1;
    setup.descriptor.GradientMode = 2;
    const char* legends[] = {"one", "two"};
    setup.descriptor.Legends[0] = legends[0];
    setup.descriptor.Legends[1] = legends[1];
    CallerTools tools(setup.canvas.Dc());
    const int liveBefore = GdiObject::LiveCount();
    DrawXYGraph(&setup.descriptor);
    EXPECT_EQ(errors.Messages().size(), c.messages) << c.name;
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore) << c.name;
    EXPECT_EQ(setup.canvas.Dc()->State().pen, tools.pen) << c.name;
    EXPECT_EQ(setup.canvas.Dc()->State().brush, tools.brush) << c.name;
  }
}

TEST(EndDrawTest, SecondRunReleasesNothingMore) {
  GraphOnCanvas setup;
  setup.descriptor.FillStyle = 1;
  const int liveBefore = GdiObject::LiveCount();
  qGraph graph(&setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  graph.MakePens();
  graph.MakeBrushes();
  graph.XPixels = new int[3];
  graph.YPixels = new int[3];
  // With FillStyle 1, MakePens and MakeBrushes together add 22 live objects. The raw arrays are
  // not GDI objects and do not count.
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore + 22);

  // The first EndDraw releases every object, sets Live to 0 and nulls the array pointers.
  graph.EndDraw();
  EXPECT_EQ(graph.Live, 0);
  EXPECT_EQ(graph.XPixels, nullptr);
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
  setup.canvas.Clear();
  // A second EndDraw finds nothing to release: it makes no device call and leaves Live at 0, so a
  // repeated call changes nothing.
  graph.EndDraw();
  EXPECT_TRUE(setup.canvas.Lines().empty());
  EXPECT_EQ(graph.Live, 0);
}

TEST(EndDrawTest, ReselectsTheSavedBrushThenPen) {
  GraphOnCanvas setup;
  qGraph graph(&setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  graph.MakePens();
  setup.canvas.Clear();
  graph.EndDraw();
  // Only the saved brush and then the saved pen are selected, here the stock white brush and black
  // pen. No other call reaches the device.
  const std::vector<std::string> expected = {SelectLine(GetStockObject(StockObject::WhiteBrush)),
                                             SelectLine(GetStockObject(StockObject::BlackPen))};
  EXPECT_EQ(setup.canvas.Lines(), expected);
}

TEST(PrepareDataTest, CountsRunsOfEqualRawCodes) {
  const struct {
    std::vector<int> codes;
    int series;
    int firstSeriesPoints;
  } cases[] = {
      {{}, 1, 0},
      {{1, 1, 1}, 1, 3},
      {{1, 1, 2, 2, 3}, 3, 2},
      {{30, -30, 30}, 3, 1},  // raw values: a negative code is a new series here
      {{5, 6, 5}, 3, 1},
  };
  // {30, -30, 30} and {5, 6, 5} both give three series: each change between neighbours starts a
  // new one, and a return to an earlier code is not merged with it. An empty list still counts one
  // series, with no points.
  for (const auto& c : cases) {
    GraphOnCanvas setup;
    std::vector<int> codes = c.codes;
    setup.descriptor.PointCodes = codes.data();
    setup.descriptor.NPoints = static_cast<int>(codes.size());
    qGraph graph(&setup.descriptor);
    // PrepareData is called without BeginDraw; it only reads the descriptor.
    EXPECT_EQ(graph.PrepareData(), 1);
    EXPECT_EQ(graph.SeriesCount, c.series);
    EXPECT_EQ(graph.FirstSeriesPoints, c.firstSeriesPoints);
  }
}

TEST(PrepareDataTest, MissingCodesMakeOneSeries) {
  GraphOnCanvas setup;
  // PointCodes stays null, so all four points form the single series.
  setup.descriptor.NPoints = 4;
  qGraph graph(&setup.descriptor);
  EXPECT_EQ(graph.PrepareData(), 1);
  EXPECT_EQ(graph.SeriesCount, 1);
  EXPECT_EQ(graph.FirstSeriesPoints, 4);
}

}  // namespace
}  // namespace quorl
