// What the graph object takes from a descriptor: defaults of a zero record,
// copied colours and pointers, divisions, degenerate records, and a record
// that stays exactly as the caller wrote it.

#include "core/graph_fixture.h"

#include <gtest/gtest.h>

#include <quorl/core/surface.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::GraphOnCanvas;

// Four points whose codes 1, 1, 2, 2 split them into two series; Attach aims the descriptor at
// these arrays, so the object must outlive any graph built from it.
struct SampleData {
  double x[4] = {0, 1, 2, 3};
  double y[4] = {5, 2, 7, 1};
  int codes[4] = {1, 1, 2, 2};

  void Attach(GraphDescriptor& d) {
    d.XData = x;
    d.YData = y;
    d.PointCodes = codes;
    d.NPoints = 4;
  }
};

// A record left at zero apart from its canvas, window and data must construct, lay out and prepare
// without a message, taking the defaults checked below.
TEST(DescriptorCopyTest, ZeroRecordPlusDataIsAValidRequest) {
  testing::ErrorCapture errors;
  GraphOnCanvas setup;
  SampleData data;
  data.Attach(setup.descriptor);
  qGraph graph(&setup.descriptor);

  EXPECT_EQ(graph.Live, 1);
  EXPECT_EQ(graph.ThreeD, 0);
  EXPECT_EQ(graph.DrawLines, 0);
  EXPECT_EQ(graph.DrawMarkers, 0);
  EXPECT_EQ(graph.ForeColor, RGB(0, 0, 0));
  EXPECT_EQ(graph.BackColor, RGB(0, 0, 0));
  EXPECT_EQ(graph.LegendMode, 0);
  EXPECT_EQ(graph.XLabelMode, 0);
  // Zero divisions in the record become 5 on the graph, while zero colours and modes are kept as
  // zero.
  EXPECT_EQ(graph.XDivisions, 5);
  EXPECT_EQ(graph.YDivisions, 5);
  EXPECT_EQ(graph.AxisTitles, 1);
  for (const char* label : graph.XLabels) EXPECT_EQ(label, nullptr);
  for (double range : {graph.UserXMin, graph.UserXMax, graph.UserYMin, graph.UserYMax, graph.UserZMin,
                       graph.UserZMax})
    EXPECT_EQ(range, 0.0);
  EXPECT_EQ(graph.NPoints, 4);
  EXPECT_EQ(graph.XData, data.x);
  EXPECT_EQ(graph.PointCodes, data.codes);
  EXPECT_EQ(graph.XPixels, nullptr);
  // No pens or brushes exist until MakePens and MakeBrushes are called.
  EXPECT_EQ(graph.PensMade, 0);
  EXPECT_EQ(graph.BrushesMade, 0);

  EXPECT_EQ(graph.BeginDraw(), 1);
  EXPECT_EQ(graph.PrepareData(), 1);
  // Two distinct point codes in the data give two series.
  EXPECT_EQ(graph.SeriesCount, 2);
  EXPECT_TRUE(errors.Messages().empty());
}

TEST(DescriptorCopyTest, SeriesColoursDefaultToTableEntriesOneToTen) {
  GraphOnCanvas setup;
  qGraph graph(&setup.descriptor);
  // With no colour array given, slot i takes table entry i + 1, so slot 0 gets entry 1, not entry
  // 0.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(graph.SeriesColors[i], ColorFromIndex(i + 1)) << "series " << i;
}

TEST(DescriptorCopyTest, CallerColoursAreCopiedNotReferenced) {
  GraphOnCanvas setup;
  std::array<COLORREF, 10> colours{};
  for (int i = 0; i < 10; ++i) colours[static_cast<std::size_t>(i)] = RGB(i, 2 * i, 3 * i);
  setup.descriptor.SeriesColors = colours.data();
  qGraph graph(&setup.descriptor);
  // Overwriting the caller's array after construction must leave the graph's colours unchanged,
  // which shows the ten values were taken at construction.
  colours.fill(RGB(255, 255, 255));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(graph.SeriesColors[i], RGB(i, 2 * i, 3 * i)) << "series " << i;
}

// Only zero is replaced by the default of 5; negative and positive counts pass through unchanged.
TEST(DescriptorCopyTest, ZeroDivisionsMeanFiveOthersAreKept) {
  const struct {
    int given;
    int kept;
  } cases[] = {{0, 5}, {-1, -1}, {1, 1}, {12, 12}};
  for (const auto& c : cases) {
    GraphOnCanvas setup;
    setup.descriptor.XDivisions = c.given;
    setup.descriptor.YDivisions = c.given;
    qGraph graph(&setup.descriptor);
    EXPECT_EQ(graph.XDivisions, c.kept);
    EXPECT_EQ(graph.YDivisions, c.kept);
  }
}

// Mode 2 stops the matching pointer array from being copied. Legend modes outside 0..2 fall back
// to 0, while label modes are kept as given: for {3, 7} the legend mode becomes 0, XLabelMode
// stays 7, and both arrays are copied.
TEST(DescriptorCopyTest, LegendsAndLabelsAreCopiedUnlessTheirModeIsTwo) {
  const struct {
    int legendMode;
    int labelMode;
    bool legendsCopied;
    bool labelsCopied;
    int keptLegendMode;
  } cases[] = {
      {0, 0, true, true, 0},  {1, 1, true, true, 1},  {2, 2, false, false, 2},
      {2, 0, false, true, 2}, {3, 7, true, true, 0},  {-1, -1, true, true, 0},  // unknown legend modes: left
  };
  for (const auto& c : cases) {
    GraphOnCanvas setup;
    setup.descriptor.LegendMode = c.legendMode;
    setup.descriptor.XLabelMode = c.labelMode;
    setup.descriptor.Legends[9] = "Tenth";
    setup.descriptor.XLabels[29] = "Last";
    qGraph graph(&setup.descriptor);
    EXPECT_EQ(graph.LegendMode, c.keptLegendMode);
    EXPECT_EQ(graph.XLabelMode, c.labelMode);
    EXPECT_EQ(graph.Legends[9], c.legendsCopied ? setup.descriptor.Legends[9] : nullptr);
    EXPECT_EQ(graph.XLabels[29], c.labelsCopied ? setup.descriptor.XLabels[29] : nullptr);
  }
}

TEST(DescriptorCopyTest, ScalarsTextsAndRangesAreCopied) {
  // The window rectangle is checked by value against RWindow, so it is read into the graph rather
  // than left behind the pointer.
  GraphOnCanvas setup({5, 6, 7, 8});
  GraphDescriptor& d = setup.descriptor;
  char formula[] = "x*y";
  d.Title = "T";
  d.XTitle = "X";
  d.YTitle = "Y";
  d.FormulaText = formula;
  d.ForeColor = RGB(1, 2, 3);
  d.BackColor = RGB(4, 5, 6);
  d.FillStyle = 2;
  d.DrawLines = d.DrawMarkers = d.DrawGrid = d.AutoScale = d.ThreeD = 1;
  d.BarOption = 3;
  d.GradientMode = 8;
  d.GradientColors = 11;
  d.XAxisType = qLOG;
  d.YAxisType = 2;
  d.LabelFormat = -1;
  d.LabelDigits = 4;
  d.GridStyle = 3;
  d.ShadeShift = 2;
  d.SurfaceFlags = 6;
  d.XMin = -1;
  d.XMax = 2;
  d.YMin = -3;
  d.YMax = 4;
  d.ZMin = -5;
  d.ZMax = 6;
  qGraph g(&d);
  EXPECT_EQ(g.HDC, setup.canvas.Dc());
  EXPECT_EQ(g.RWindow, (RECT{5, 6, 7, 8}));
  // EXPECT_EQ on character pointers compares addresses, so the graph holds the caller's text
  // pointers themselves.
  EXPECT_EQ(g.Title, d.Title);
  EXPECT_EQ(g.XTitle, d.XTitle);
  EXPECT_EQ(g.YTitle, d.YTitle);
  EXPECT_EQ(g.FormulaText, formula);
  EXPECT_EQ(g.ForeColor, d.ForeColor);
  EXPECT_EQ(g.BackColor, d.BackColor);
  const std::vector<int> copied = {g.FillStyle,  g.DrawLines,   g.DrawMarkers, g.DrawGrid,     g.AutoScale,
                                   g.ThreeD,     g.BarOption,   g.GradientMode, g.GradientColors, g.XAxisType,
                                   g.YAxisType,  g.LabelFormat, g.LabelDigits, g.GridStyle,    g.ShadeShift,
                                   g.SurfaceFlags};
  // The expected values follow the order of the copied list above, field by field.
  EXPECT_EQ(copied, (std::vector<int>{2, 1, 1, 1, 1, 1, 3, 8, 11, qLOG, 2, -1, 4, 3, 2, 6}));
  const std::vector<double> ranges = {g.UserXMin, g.UserXMax, g.UserYMin, g.UserYMax, g.UserZMin, g.UserZMax};
  EXPECT_EQ(ranges, (std::vector<double>{-1, 2, -3, 4, -5, 6}));
}

TEST(DescriptorCopyTest, DegenerateRecordsNeverCrash) {
  testing::ErrorCapture errors;
  {
    // A null record still gives a usable object with an empty window and default divisions and
    // colours; PrepareData succeeds and BeginDraw refuses with the HDC message.
    qGraph graph(nullptr);
    EXPECT_EQ(graph.RWindow, RECT{});
    EXPECT_EQ(graph.XDivisions, 5);
    EXPECT_EQ(graph.SeriesColors[0], ColorFromIndex(1));
    EXPECT_EQ(graph.PrepareData(), 1);
    EXPECT_EQ(graph.BeginDraw(), 0);
  }
  GraphOnCanvas setup;
  SampleData data;
  data.Attach(setup.descriptor);
  // A negative point count is clamped to zero, so PrepareData succeeds and finds no points in the
  // first series.
  setup.descriptor.NPoints = -7;
  {
    qGraph graph(&setup.descriptor);
    EXPECT_EQ(graph.NPoints, 0);
    EXPECT_EQ(graph.PrepareData(), 1);
    EXPECT_EQ(graph.FirstSeriesPoints, 0);
  }
  // A null window pointer alone makes BeginDraw refuse, with the second message.
  setup.descriptor.RWindow = nullptr;
  {
    qGraph graph(&setup.descriptor);
    EXPECT_EQ(graph.BeginDraw(), 0);
  }
  // Only BeginDraw reports here: one message for the null record, one for the missing window, none
  // for the negative count.
  EXPECT_EQ(errors.Messages(), (std::vector<std::string>{"Error--HDC Invalid or Not Set!",
                                                         "Error--Window Rectangle [RWindow] Invalid/Not Set"}));
}

// A full lifecycle, from prepare and lay out through pens, brushes and end, must write nothing
// into the record, the point arrays, the colours or the window.
TEST(DescriptorCopyTest, RecordAndArraysStayByteForByteUnchanged) {
  GraphOnCanvas setup({640, 480, 0, 0});
  SampleData data;
  data.Attach(setup.descriptor);
  std::array<COLORREF, 10> colours{};
  colours.fill(RGB(10, 20, 30));
  setup.descriptor.SeriesColors = colours.data();
  setup.descriptor.LegendMode = 1;
  // Zero stays zero in the record even though the graph replaces it with 5.
  setup.descriptor.XDivisions = 0;

  GraphDescriptor record;
  // A byte copy, so the comparison at the end also covers padding and every pointer field.
  std::memcpy(&record, &setup.descriptor, sizeof record);
  // Copying SampleData copies its three arrays by value, giving a snapshot to compare against.
  const SampleData dataBefore = data;
  const std::array<COLORREF, 10> coloursBefore = colours;
  const RECT windowBefore = setup.window;
  {
    qGraph graph(&setup.descriptor);
    graph.PrepareData();
    graph.BeginDraw();
    graph.MakePens();
    graph.MakeBrushes();
    graph.EndDraw();
  }
  EXPECT_EQ(std::memcmp(&record, &setup.descriptor, sizeof record), 0);
  EXPECT_EQ(std::memcmp(&dataBefore, &data, sizeof data), 0);
  EXPECT_EQ(colours, coloursBefore);
  EXPECT_EQ(setup.window, windowBefore);
}

}  // namespace
}  // namespace quorl
