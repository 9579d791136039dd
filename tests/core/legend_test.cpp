// The legend box: its size and place in both placements, the entries' swatches,
// line samples and markers, the common font of the names, and the ten-entry cap.

#include <quorl/core/graph.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/graph_fixture.h"

namespace quorl {
namespace {

using testing::GraphOnCanvas;
using testing::Words;

// A graph laid out on a recording device (CharWidth 8, CharHeight 16), ready
// for its legend; the log starts empty after the layout.
struct LegendScene : GraphOnCanvas {
  LegendScene(RECT window, int legendMode, int series, std::vector<int> pointCodes = {}) : GraphOnCanvas(window) {
    SetPoints({}, {}, {}, std::move(pointCodes));
    descriptor.LegendMode = legendMode;
    for (int i = 0; i < 10; ++i) descriptor.Legends[i] = kNames[i];
    graph = std::make_unique<qGraph>(&descriptor);
    graph->BeginDraw();
    graph->MakePens();
    graph->SeriesCount = series;
    canvas.Clear();
  }

  static constexpr const char* kNames[10] = {"Paris", "Rome", "Oslo", "Bern", "Kyiv",
                                             "Riga",  "Baku", "Lima", "Doha", "Suva"};
  std::unique_ptr<qGraph> graph;
};

struct BoxCase {
  RECT window;
  int legendMode;
  int series;
  RECT box;
};

TEST(Legend, BoxIsSizedForTheSeriesAndCentredOnTheWindow) {
  const BoxCase cases[] = {
      // left: height RoundToInt((1.5 n + 0.5) * 0.05 * H), so 0.1 H for one series
      {{0, 0, 1000, 500}, 0, 1, {50, 225, 250, 275}},
      {{0, 0, 1000, 333}, 0, 1, {50, 150, 250, 182}},
      {{0, 0, 1000, 500}, 0, 3, {50, 188, 250, 312}},
      {{0, 0, 1000, 500}, 0, 12, {50, 19, 250, 481}},  // still sized for all twelve
      // below: Lw = RoundToInt(210 + 52.5) = 263, half 131, plus 3 CharWidth each side
      {{0, 0, 1000, 500}, 1, 3, {345, 413, 655, 488}},
      {{100, 50, 1100, 550}, 1, 3, {445, 463, 755, 538}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.legendMode << ", " << c.series << " series");
    LegendScene scene(c.window, c.legendMode, c.series);
    scene.graph->DrawLegend();
    EXPECT_EQ(scene.graph->LegendRect, c.box);
    EXPECT_EQ(scene.graph->LegendWork, c.box);
    const std::vector<std::string> moves = scene.canvas.Calls("MoveTo");
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front(), "MoveTo " + std::to_string(c.box.left) + " " + std::to_string(c.box.top));
  }
}

TEST(Legend, NoLegendModeDrawsNothing) {
  LegendScene scene({0, 0, 1000, 500}, 2, 3);
  scene.graph->DrawLegend();
  EXPECT_TRUE(scene.canvas.Lines().empty());
  EXPECT_EQ(scene.graph->LegendRect, RECT{});
}

TEST(Legend, EntriesBelowThePlotAre96UnitsApartInA1000WideWindow) {
  LegendScene scene({0, 0, 1000, 500}, 1, 3);
  scene.graph->DrawLegend();
  // Line samples a quarter row below the entry top; the outline is the first move.
  const std::vector<std::string> moves = scene.canvas.Calls("MoveTo");
  const std::vector<std::string> lines = scene.canvas.Calls("LineTo");
  ASSERT_EQ(moves.size(), 4u);
  const int starts[] = {369, 465, 561};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(moves[i + 1], "MoveTo " + std::to_string(starts[i]) + " 451");
    EXPECT_EQ(lines[4 + i], "LineTo " + std::to_string(starts[i] + 70) + " 451");
  }
  // Names centred over their samples, in the same fitted font.
  const std::vector<std::string> texts = scene.canvas.Calls("TextOut");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "TextOut 404 433 \"Paris\"");
  EXPECT_EQ(texts[1], "TextOut 500 433 \"Rome\"");
  EXPECT_EQ(texts[2], "TextOut 596 433 \"Oslo\"");
}

TEST(Legend, LeftEntriesStackDownTheBoxWithLineSamples) {
  LegendScene scene({0, 0, 1000, 500}, 0, 3);
  scene.graph->DrawLegend();
  const std::vector<std::string> moves = scene.canvas.Calls("MoveTo");
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_EQ(moves[1], "MoveTo 79 213");
  EXPECT_EQ(moves[2], "MoveTo 79 251");
  EXPECT_EQ(moves[3], "MoveTo 79 289");
  EXPECT_EQ(scene.canvas.Calls("LineTo")[4], "LineTo 146 213");
}

TEST(Legend, ShowsOnlyTenOfTwelveSeries) {
  for (int mode : {0, 1}) {
    LegendScene scene({0, 0, 1000, 500}, mode, 12);
    scene.graph->DrawLegend();
    EXPECT_EQ(scene.canvas.Calls("TextOut").size(), 10u) << "mode " << mode;
    EXPECT_EQ(scene.canvas.Calls("MoveTo").size(), 11u) << "mode " << mode;  // outline and ten samples
  }
}

TEST(Legend, LineSamplesCarryTheMarkerOfEachSeriesAtBothEnds) {
  LegendScene scene({0, 0, 1000, 500}, 0, 3, {30, 30, 31, 254, 254});
  scene.graph->DrawMarkers = 1;
  scene.graph->DrawLegend();
  const std::vector<std::string> polygons = scene.canvas.Calls("Polygon");
  ASSERT_EQ(polygons.size(), 6u);
  EXPECT_EQ(polygons[0], "Polygon 79 209 75 217 83 217");     // up-triangle at the left end
  EXPECT_EQ(polygons[1], "Polygon 146 209 142 217 150 217");  // and at the right end
  EXPECT_EQ(polygons[2], "Polygon 75 247 83 247 79 255");     // down-triangle of series 1
  EXPECT_EQ(Words(polygons[4]).size(), 9u);                   // square of series 2
}

TEST(Legend, MarkersAreLeftOutWhereTheSeriesHasNoPoint) {
  // Three legend entries but one point, or no codes at all: nothing is read past the data.
  for (const std::vector<int>& codes : {std::vector<int>{30}, std::vector<int>{}}) {
    LegendScene scene({0, 0, 1000, 500}, 0, 3, codes);
    scene.graph->DrawMarkers = 1;
    scene.graph->DrawLegend();
    EXPECT_EQ(scene.canvas.Calls("Polygon").size(), codes.empty() ? 0u : 2u);
    EXPECT_EQ(scene.canvas.Calls("TextOut").size(), 3u);
  }
}

TEST(Legend, SeriesStartSearchStopsAtPoint1024) {
  std::vector<int> codes(1100, 30);
  codes.resize(1110, 31);
  LegendScene scene({0, 0, 1000, 500}, 0, 2, codes);
  scene.graph->DrawMarkers = 1;
  scene.graph->DrawLegend();
  const std::vector<std::string> polygons = scene.canvas.Calls("Polygon");
  ASSERT_EQ(polygons.size(), 4u);
  // The second entry starts at point 1025, still an up-triangle (both lower
  // corners on one row; a down-triangle has its top corners on one row).
  EXPECT_EQ(Words(polygons[2])[4], Words(polygons[2])[6]);
  EXPECT_NE(Words(polygons[2])[2], Words(polygons[2])[4]);
}

TEST(Legend, BrushGraphsGetFilledSwatches) {
  LegendScene scene({0, 0, 1000, 500}, 0, 2);
  scene.graph->MakeBrushes();
  scene.graph->DrawLegend();
  const std::vector<std::string> polygons = scene.canvas.Calls("Polygon");
  ASSERT_EQ(polygons.size(), 2u);
  // Rows of 25 with gaps of 13 below a box top of 206 (height 88 for two series).
  EXPECT_EQ(polygons[0], "Polygon 79 219 79 244 146 244 146 219");
  EXPECT_EQ(polygons[1], "Polygon 79 257 79 282 146 282 146 257");
  EXPECT_EQ(scene.canvas.Calls("MoveTo").size(), 1u);  // only the outline
}

TEST(Legend, AllNamesShareTheFontFittedToTheLongest) {
  LegendScene scene({0, 0, 1000, 500}, 0, 3);
  scene.graph->Legends[0] = "Amsterdam-Noord";
  scene.graph->Legends[2] = nullptr;  // a missing name is an empty one
  scene.graph->DrawLegend();
  std::vector<std::string> fonts;
  for (const std::string& line : scene.canvas.Calls("SelectObject")) {
    if (line.find("\"Arial\"") != std::string::npos) fonts.push_back(line);
  }
  // 15 characters in an 80-wide box: 16 high (the DC's cell), 80 / 15 = 5 wide.
  ASSERT_EQ(fonts.size(), 3u);
  EXPECT_EQ(Words(fonts[0])[2], "16");
  EXPECT_EQ(Words(fonts[0])[3], "5");
  EXPECT_EQ(fonts[1], fonts[0]);
  EXPECT_EQ(fonts[2], fonts[0]);
  EXPECT_EQ(Words(scene.canvas.Calls("TextOut")[2]).back(), "\"\"");
}

TEST(Legend, ShortNamesKeepTheDeviceFont) {
  LegendScene scene({0, 0, 1000, 500}, 0, 3);
  scene.graph->DrawLegend();
  for (const std::string& line : scene.canvas.Calls("SelectObject")) EXPECT_EQ(line.find("Font"), std::string::npos);
}

struct SampleCase {
  std::vector<const char*> names;
  int series;
  std::size_t length;
};

TEST(Legend, LongestSampleCountsTheShownNamesUpTo80) {
  const std::string hundred(100, 'x');
  const SampleCase cases[] = {
      {{"ab", "abcde", nullptr}, 3, 5},
      {{"ab", "abcde"}, 1, 2},                      // only the first n names count
      {{"ab", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, 12, 2},
      {{"ab", hundred.c_str()}, 2, 80},             // capped
      {{"ab"}, 0, 0},
      {{nullptr}, 1, 0},
  };
  for (const SampleCase& c : cases) {
    LegendScene scene({0, 0, 1000, 500}, 0, c.series);
    for (int i = 0; i < 10; ++i) {
      scene.graph->Legends[i] = i < static_cast<int>(c.names.size()) ? c.names[i] : nullptr;
    }
    EXPECT_EQ(scene.graph->LongestLegendSample(), std::string(c.length, 'A'));
  }
}

}  // namespace
}  // namespace quorl
