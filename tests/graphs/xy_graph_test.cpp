// The X/Y line graph: series by absolute code, pens cycling every ten series,
// markers, lines broken at negative codes, clipping to the widened plot area,
// points without a finite value, and the entry's whole pipeline.

#include <quorl/core/graph.h>
#include <quorl/platform/objects.h>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/graph_fixture.h"

namespace quorl {
namespace {

using testing::GraphOnCanvas;
using testing::kSlotColours;
using testing::SlotText;
using testing::Words;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Segment {
  std::string pen;  // colour of the pen it was drawn with
  std::string from, to;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// Every MoveTo/LineTo line drawn, with the colour of the pen selected at the time.
std::vector<Segment> Segments(const std::vector<std::string>& lines) {
  std::vector<Segment> segments;
  std::string pen, at;
  for (const std::string& line : lines) {
    const std::vector<std::string> w = Words(line);
    // The pen colour is the fifth word of a "SelectObject Pen" line; it holds until the next pen
    // is selected, so each segment is tagged with the pen current when its LineTo was recorded.
    if (w[0] == "SelectObject" && w[1] == "Pen") pen = w[4];
    if (w[0] == "MoveTo") at = w[1] + " " + w[2];
    // LineTo moves the current point, so `at` advances to `to`. A chain MoveTo a, LineTo b, LineTo
    // c gives the segments a-b and b-c. A LineTo before any MoveTo gets an empty `from`.
    if (w[0] == "LineTo") {
      const std::string to = w[1] + " " + w[2];
      segments.push_back({pen, at, to});
      at = to;
    }
  }
  return segments;
}

// Marker kinds in drawing order: U up-triangle, D down-triangle, P another
// polygon, T a character.
std::string MarkerKinds(const std::vector<std::string>& lines) {
  std::string kinds;
  for (const std::string& line : lines) {
    const std::vector<std::string> w = Words(line);
    if (w[0] == "TextOut") kinds += 'T';
    if (w[0] != "Polygon") continue;
    // A three-vertex polygon has seven words: the name and six coordinates. Equal y for its second
    // and third vertices counts as U; any other triangle counts as D.
    if (w.size() == 7) kinds += w[4] == w[6] ? 'U' : 'D';
    else kinds += 'P';
  }
  return kinds;
}

// Point i of the plotting tests lies at (100 + 10 i, 300 - 5 i).
std::string PointText(int i) { return std::to_string(100 + 10 * i) + " " + std::to_string(300 - 5 * i); }

// A graph laid out on a recording device with its device coordinates set by
// hand, so that PlotData is seen on its own.
struct PlotScene : GraphOnCanvas {
  // SetPoints gets no x or y values, only codes. After layout, the pixel arrays are replaced by
  // hand so that point i sits at PointText(i). Each array has one element more than there are
  // codes, so zero codes still allocate one element.
  explicit PlotScene(std::vector<int> pointCodes, int autoScale = 1) : GraphOnCanvas({0, 0, 640, 480}) {
    SetPoints({}, {}, {}, std::move(pointCodes));
    descriptor.SeriesColors = kSlotColours.data();
    descriptor.AutoScale = autoScale;
    descriptor.DrawLines = 1;
    graph = LaidOut<qGraph>();
    graph->XPixels = new int[codes.size() + 1];
    graph->YPixels = new int[codes.size() + 1];
    for (std::size_t i = 0; i < codes.size(); ++i) {
      graph->XPixels[i] = 100 + 10 * static_cast<int>(i);
      graph->YPixels[i] = 300 - 5 * static_cast<int>(i);
    }
  }

  std::unique_ptr<qGraph> graph;
};

struct CodeCase {
  const char* name;
  std::vector<int> codes;
  int drawMarkers;
  std::vector<Segment> segments;
  std::string markers;
  int seriesCount;
};

// Codes 1,1,2,2,…,11,11: twenty-two points forming eleven series of two.
std::vector<int> ElevenSeriesOfTwo() {
  std::vector<int> codes;
  for (int s = 0; s < 11; ++s) codes.insert(codes.end(), {s + 1, s + 1});
  return codes;
}

std::vector<Segment> ElevenSeriesSegments() {
  std::vector<Segment> segments;
  // Series s holds points 2s and 2s+1, drawn as one line from 2s+1 back to 2s. Series 10 gets slot
  // 10 % 10 = 0, the same pen as series 0.
  for (int s = 0; s < 11; ++s) segments.push_back({SlotText(s % 10), PointText(2 * s + 1), PointText(2 * s)});
  return segments;
}

TEST(XYPlotData, SeriesFollowTheAbsoluteCode) {
  // Lines run from each point back to the one before it. In the first case, series 30 has points
  // 0-2 with two slot-0 lines and up-triangles. Series 31 has points 3-4 with one slot-1 line and
  // down-triangles. Code 42 is marked by a character. A negative code drops the line into its own
  // point, so only 2→1 remains.
  const CodeCase cases[] = {
      {"two series of triangles",
       {30, 30, 30, 31, 31},
       1,
       {{SlotText(0), PointText(1), PointText(0)},
        {SlotText(0), PointText(2), PointText(1)},
        {SlotText(1), PointText(4), PointText(3)}},
       "UUUDD",
       2},
      {"a negative code breaks the line before its point",
       {42, -42, 42},
       0,
       {{SlotText(0), PointText(2), PointText(1)}},
       "T",
       1},
      {"the break is marked twice when markers are on", {42, -42, 42}, 1, {{SlotText(0), PointText(2), PointText(1)}},
       "TTTT", 1},
      {"alternating signs are one series",
       {5, -5, 5, -5, 5, -5},
       0,
       {{SlotText(0), PointText(2), PointText(1)}, {SlotText(0), PointText(4), PointText(3)}},
       "TTT",
       1},
      {"the eleventh series reuses pen 0", ElevenSeriesOfTwo(), 0, ElevenSeriesSegments(), "", 11},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlotScene scene(c.codes);
    // DrawMarkers is set on the laid-out graph itself, after LaidOut has copied the descriptor.
    scene.graph->DrawMarkers = c.drawMarkers;
    scene.graph->PlotData();
    const std::vector<std::string> lines = scene.canvas.Lines();
    EXPECT_EQ(Segments(lines), c.segments);
    EXPECT_EQ(MarkerKinds(lines), c.markers);
    EXPECT_EQ(scene.graph->SeriesCount, c.seriesCount);
  }
}

TEST(XYPlotData, CharacterMarkerStandsAboveItsPointInTheSeriesColour) {
  PlotScene scene({42, -42, 42});
  // The break is at point 1, (110, 295). It is marked at x 106 = 110 - 8/2 and y 287 = 295 - 8.
  scene.graph->PlotData();
  // Without markers only the break is marked; CharWidth 8.
  EXPECT_EQ(scene.canvas.Calls("TextOut"), std::vector<std::string>{"TextOut 106 287 \"*\""});
  // The last text colour chosen is series slot 0's, the colour of code 42's series.
  EXPECT_EQ(scene.canvas.Calls("SetTextColor").back(), "SetTextColor " + SlotText(0));
}

struct QuietCase {
  const char* name;
  std::vector<int> codes;
  bool nullCodes;
  bool nullPixels;
  std::size_t segments;
  int seriesCount;
};

TEST(XYPlotData, CountsSeriesEvenWhenNothingCanBeDrawn) {
  // Even with no points, one series is counted. With PointCodes null, the three points form one
  // series of code 0 and give two lines. With XPixels null, nothing is drawn, yet codes 1,1,2
  // still count two series.
  const QuietCase cases[] = {
      {"no points", {}, false, false, 0, 1},
      {"no codes: one series of code 0", {1, 2, 3}, true, false, 2, 1},
      {"not scaled: no coordinates", {1, 1, 2}, false, true, 0, 2},
  };
  for (const QuietCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlotScene scene(c.codes);
    if (c.nullCodes) scene.graph->PointCodes = nullptr;
    if (c.nullPixels) {
      // The array is freed here before being nulled, so the scene does not leak it. YPixels stays
      // set.
      delete[] scene.graph->XPixels;
      scene.graph->XPixels = nullptr;
    }
    scene.graph->PlotData();
    EXPECT_EQ(Segments(scene.canvas.Lines()).size(), c.segments);
    EXPECT_EQ(scene.graph->SeriesCount, c.seriesCount);
  }
}

TEST(XYPlotData, WithoutLinesAndMarkersDrawsNothingButCountsSeries) {
  // Codes 1,1,2,3 make three series. DrawMarkers is left as laid out, so with DrawLines 0 no
  // marker or line is expected.
  PlotScene scene({1, 1, 2, 3});
  scene.graph->DrawLines = 0;
  scene.graph->PlotData();
  EXPECT_TRUE(Segments(scene.canvas.Lines()).empty());
  EXPECT_EQ(MarkerKinds(scene.canvas.Lines()), "");
  EXPECT_EQ(scene.graph->SeriesCount, 3);
}

TEST(XYPlotData, ClipsToThePlotAreaWidenedByHalfACharacterOnlyWithUserRanges) {
  // 640 x 480, legend at the left: plot area 224..544 x 72..408; CharWidth 8.
  for (int autoScale : {0, 1}) {
    SCOPED_TRACE(autoScale);
    PlotScene scene({1, 1}, autoScale);
    // Pens are made before LiveCount is read, so the equality below counts only objects that
    // PlotData itself creates and must release, such as clip regions.
    scene.graph->MakePens();  // the pens belong to the graph until EndDraw
    const int liveBefore = GdiObject::LiveCount();
    scene.graph->PlotData();
    const std::vector<std::string> clips = scene.canvas.Calls("SelectClipRgn");
    if (autoScale == 0) {
      // The plot area widened by CharWidth / 2 = 4 on every side: 224 - 4 = 220, 72 - 4 = 68, 544
      // + 4 = 548, 408 + 4 = 412.
      const std::vector<std::string> expected = {"SelectClipRgn Rectangle 220 68 548 412", "SelectClipRgn None"};
      EXPECT_EQ(clips, expected);
      const std::vector<std::string> lines = scene.canvas.Lines();
      // Index of the first recorded call starting with `prefix` (rfind at 0 is a starts-with
      // test), or lines.size() when none does.
      const auto at = [&lines](const std::string& prefix) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
          if (lines[i].rfind(prefix, 0) == 0) return i;
        }
        return lines.size();
      };
      EXPECT_LT(at("SelectClipRgn Rectangle"), at("LineTo"));
      EXPECT_GT(at("SelectClipRgn None"), at("LineTo"));
    } else {
      EXPECT_TRUE(clips.empty());
    }
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
    // After drawing, the graph keeps no pointer to the clip regions it used.
    EXPECT_EQ(scene.graph->PlotClip, nullptr);
    EXPECT_EQ(scene.graph->SavedClip, nullptr);
  }
}

TEST(XYPlotData, RestoresTheCallersClipRegion) {
  PlotScene scene({1, 1}, 0);
  HRGN callers = CreateRectRgn(10, 20, 300, 200);
  scene.canvas.Dc()->SelectClipRgn(callers);
  // Clear drops the recorded calls made so far, so the calls checked below are PlotData's alone.
  scene.canvas.Clear();
  scene.graph->PlotData();
  // Besides clearing its own clip, PlotData selects the caller's region again, leaving the device
  // clipped as before. The test still owns `callers` and deletes it.
  EXPECT_EQ(scene.canvas.Calls("SelectClipRgn").back(), "SelectClipRgn Rectangle 10 20 300 200");
  EXPECT_EQ(scene.canvas.Dc()->GetClipBox(), (RECT{10, 20, 300, 200}));
  DeleteObject(callers);
}

// The whole entry on a recording device, with the series pens told apart from
// the axis and grid pens by their colour.
struct XYScene : GraphOnCanvas {
  XYScene(std::vector<double> x, std::vector<double> y, std::vector<int> c) : GraphOnCanvas({0, 0, 640, 480}) {
    SetPoints(std::move(x), std::move(y), {}, std::move(c));
    descriptor.SeriesColors = kSlotColours.data();
    // ForeColor blue is used by the axes and grid; the series pens take their colours from
    // kSlotColours.
    descriptor.ForeColor = RGB(0, 0, 255);
    descriptor.DrawLines = 1;
    descriptor.DrawMarkers = 1;
    descriptor.DrawGrid = 1;
    descriptor.LegendMode = 2;  // no line samples in the series pens
    descriptor.XMax = 10;
    descriptor.YMax = 10;
    descriptor.XDivisions = 5;
    descriptor.YDivisions = 5;
  }
  // Only lines drawn with the slot-0 pen are kept, so axis and grid lines, which use other pens,
  // drop out.
  std::vector<Segment> SeriesSegments() const {
    std::vector<Segment> series;
    for (const Segment& s : Segments(canvas.Lines())) {
      if (s.pen == SlotText(0)) series.push_back(s);
    }
    return series;
  }
};

struct NonFiniteCase {
  const char* name;
  std::vector<double> xs, ys;
  int autoScale;
  std::size_t segments;
  std::size_t markers;
};

TEST(DrawXYGraph, PointsWithoutAFiniteValueAreNotDrawn) {
  const NonFiniteCase cases[] = {
      // Only points 0, 1 and 4 are finite: markers there, and one line, from 1 to 0.
      {"user ranges", {1, 2, kNaN, 4, 5, 6}, {1, 2, 3, kInf, 5, -kInf}, 0, 1, 3},
      {"ranges from the data", {1, 2, kNaN, 4, 5, 6}, {1, 2, 3, kInf, 5, -kInf}, 1, 1, 3},
      {"NaN first", {kNaN, 2, 3, 4}, {1, 2, 3, 4}, 1, 2, 3},
  };
  for (const NonFiniteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every point gets code 30, so all points form one series, marked with triangles that are
    // recorded as Polygon calls.
    XYScene scene(c.xs, c.ys, std::vector<int>(c.xs.size(), 30));
    scene.descriptor.AutoScale = c.autoScale;
    DrawXYGraph(&scene.descriptor);
    EXPECT_EQ(scene.SeriesSegments().size(), c.segments);
    EXPECT_EQ(scene.canvas.Calls("Polygon").size(), c.markers);
  }
}

TEST(DrawXYGraph, HugeFiniteValuesAreDrawnAtSaturatedCoordinates) {
  // Drawing runs backward, so series[0] starts at point 1 (y 1e300, at the top, INT_MIN) and
  // series[1] starts at point 2 (y -1e300, INT_MAX). After "x " is prefixed, word 2 is the y
  // coordinate. Only point 0 gets a marker.
  XYScene scene({1, 2, 3}, {1, 1e300, -1e300}, {30, 30, 30});
  DrawXYGraph(&scene.descriptor);
  const std::vector<Segment> series = scene.SeriesSegments();
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(Words("x " + series[0].from)[2], std::to_string(std::numeric_limits<int>::min()));
  EXPECT_EQ(Words("x " + series[1].from)[2], std::to_string(std::numeric_limits<int>::max()));
  EXPECT_EQ(scene.canvas.Calls("Polygon").size(), 1u);  // markers that far out would lie on no surface
}

TEST(DrawXYGraph, AlternatingSignsLeaveOneSeriesInTheLegend) {
  // Codes 5 and -5 share absolute code 5, so there is one series and only its legend text,
  // Legends[0], may appear.
  XYScene scene({1, 2, 3, 4}, {1, 2, 3, 4}, {5, -5, 5, -5});
  scene.descriptor.LegendMode = 0;
  scene.descriptor.Legends[0] = "first";
  scene.descriptor.Legends[1] = "second";
  DrawXYGraph(&scene.descriptor);
  bool first = false, second = false;
  for (const std::string& line : scene.canvas.Calls("TextOut")) {
    first = first || line.find("\"first\"") != std::string::npos;
    second = second || line.find("\"second\"") != std::string::npos;
  }
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
}

TEST(DrawXYGraph, LabelsTheXAxisWithNumbersWhateverTheCallerAsked) {
  XYScene scene({0, 10}, {0, 10}, {1, 1});
  scene.descriptor.XLabelMode = 0;
  scene.descriptor.XLabels[0] = "first label";
  DrawXYGraph(&scene.descriptor);
  const std::vector<std::string> texts = scene.canvas.Calls("TextOut");
  for (const std::string& line : texts) EXPECT_EQ(line.find("first label"), std::string::npos);
  bool ten = false;
  // The numeric label "10" at XMax shows up although the caller asked for text labels (XLabelMode
  // 0).
  for (const std::string& line : texts) ten = ten || Words(line).back() == "\"10\"";
  EXPECT_TRUE(ten);
}

struct PipelineCase {
  const char* name;
  double xMax;        // 0 makes scaling fail
  std::size_t messages;
};

TEST(DrawXYGraph, LeavesNothingBehindAndGivesTheDeviceItsPenAndBrushBack) {
  const PipelineCase cases[] = {{"complete", 10, 0}, {"scaling fails", 0, 1}};
  for (const PipelineCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ErrorCapture errors;
    // Codes 1,1,2: series 1 gives the single slot-0 line expected when drawing completes.
    XYScene scene({1, 2, 3}, {1, 2, 3}, {1, 1, 2});
    scene.descriptor.XMax = c.xMax;
    HPEN pen = CreatePen(PenStyle::Dash, 0, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    scene.canvas.Dc()->SelectObject(pen);
    scene.canvas.Dc()->SelectObject(brush);
    // The caller's pen and brush already exist here, so LiveCount compares only what DrawXYGraph
    // creates and must delete, whether drawing completes or scaling fails.
    const int liveBefore = GdiObject::LiveCount();
    DrawXYGraph(&scene.descriptor);
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
    EXPECT_EQ(scene.canvas.Dc()->State().pen, pen);
    EXPECT_EQ(scene.canvas.Dc()->State().brush, brush);
    EXPECT_EQ(errors.Messages().size(), c.messages);
    if (c.messages == 0) EXPECT_EQ(scene.SeriesSegments().size(), 1u);
    else EXPECT_TRUE(scene.SeriesSegments().empty());
    // Stock objects are selected first so the test's pen and brush are not deleted while still
    // selected into the device.
    scene.canvas.Dc()->SelectObject(GetStockObject(StockObject::BlackPen));
    scene.canvas.Dc()->SelectObject(GetStockObject(StockObject::WhiteBrush));
    DeleteObject(pen);
    DeleteObject(brush);
  }
}

}  // namespace
}  // namespace quorl
