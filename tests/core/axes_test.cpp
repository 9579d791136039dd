// The plot frame, its grid and the tick-label walks, read from the recording log.
//
// The graphs below use a 1000 x 500 window without a legend, so the plot area
// is 150..850 across and 75..425 down, with the recording font's character
// width 8: X labels stand at x - 8 and y 430, Y labels right-aligned at x 142.
// In 3-D the back of the box lies 200 to the right and 125 above.

#include "core/graph_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::GraphOnCanvas;

std::vector<std::string> TextsOf(const std::vector<std::string>& textOutLines) {
  std::vector<std::string> texts;
  for (const std::string& line : textOutLines) {
    const std::size_t open = line.find('"');
    texts.push_back(line.substr(open + 1, line.size() - open - 2));
  }
  return texts;
}

// A laid-out graph with the given ranges and division counts, pens made,
// ready for the drawing steps; the log starts empty.
struct AxesGraph {
  AxesGraph(double xMin, double xMax, int xDivisions, double yMin, double yMax, int yDivisions)
      : xMin(xMin), xMax(xMax), yMin(yMin), yMax(yMax) {
    setup.descriptor.LegendMode = 2;
    setup.descriptor.XLabelMode = 1;
    setup.descriptor.XDivisions = xDivisions;
    setup.descriptor.YDivisions = yDivisions;
  }
  void Begin() {
    graph = std::make_unique<qGraph>(&setup.descriptor);
    EXPECT_EQ(graph->BeginDraw(), 1);
    graph->XMin = xMin;
    graph->XMax = xMax;
    graph->YMin = yMin;
    graph->YMax = yMax;
    graph->MakePens();
    setup.canvas.Clear();
  }
  std::vector<std::string> Texts() const { return TextsOf(setup.canvas.Calls("TextOut")); }

  double xMin, xMax, yMin, yMax;
  GraphOnCanvas setup;
  std::unique_ptr<qGraph> graph;
};

std::unique_ptr<AxesGraph> MakeAxes(double xMin, double xMax, int xDivisions, double yMin, double yMax,
                                    int yDivisions) {
  return std::make_unique<AxesGraph>(xMin, xMax, xDivisions, yMin, yMax, yDivisions);
}

TEST(XLabelsTest, NumericLabelsDivideTheRangeEvenly) {
  struct Case {
    double max;
    int divisions;
    std::vector<std::string> texts;
  } const cases[] = {
      {5, 5, {"0", "1", "2", "3", "4", "5"}},
      {1, 3, {"0", "0.33", "0.67", "1"}},
  };
  for (const Case& c : cases) {
    auto axes = MakeAxes(0, c.max, c.divisions, 0, 1, 5);
    axes->Begin();
    axes->graph->DrawXLabels();
    EXPECT_EQ(axes->Texts(), c.texts);
  }
}

TEST(XLabelsTest, TheLastLabelIsXMaxItselfNotTheSumOfSteps) {
  auto axes = MakeAxes(0, 0.3, 3, 0, 1, 5);  // 3 x 0.1 is 0.30000000000000004
  axes->setup.descriptor.LabelFormat = 2;
  axes->setup.descriptor.LabelDigits = 17;
  axes->Begin();
  axes->graph->DrawXLabels();
  EXPECT_EQ(axes->Texts().back(), "0.29999999999999999");
}

TEST(XLabelsTest, LabelsStandOneCharacterLeftOfTheirDivisionBelowThePlot) {
  auto axes = MakeAxes(0, 5, 5, 0, 1, 5);
  axes->Begin();
  axes->graph->DrawXLabels();
  EXPECT_EQ(axes->setup.canvas.Calls("TextOut"),
            (std::vector<std::string>{"TextOut 142 430 \"0\"", "TextOut 282 430 \"1\"", "TextOut 422 430 \"2\"",
                                      "TextOut 562 430 \"3\"", "TextOut 702 430 \"4\"", "TextOut 842 430 \"5\""}));
}

TEST(XLabelsTest, TextLabelsAreQuestionMarksWhereNoneIsGiven) {
  const char* names[30] = {"Jan", "Feb", nullptr, "Apr"};
  auto axes = MakeAxes(0, 40, 40, 0, 1, 5);
  std::copy(std::begin(names), std::end(names), std::begin(axes->setup.descriptor.XLabels));
  axes->setup.descriptor.XLabelMode = 0;
  axes->Begin();
  axes->graph->DrawXLabels();
  const std::vector<std::string> texts = axes->Texts();
  ASSERT_EQ(texts.size(), 41u);
  EXPECT_EQ((std::vector<std::string>(texts.begin(), texts.begin() + 5)),
            (std::vector<std::string>{"Jan", "Feb", "?", "Apr", "?"}));
  EXPECT_TRUE(std::all_of(texts.begin() + 30, texts.end(), [](const std::string& t) { return t == "?"; }));
}

TEST(XLabelsTest, NoLabelsInModeTwoOrWithNegativeDivisions) {
  auto none = MakeAxes(0, 5, 5, 0, 10, 5);
  none->setup.descriptor.XLabelMode = 2;
  none->Begin();
  none->graph->DrawAxes();
  EXPECT_EQ(none->setup.canvas.Calls("TextOut").size(), 6u);  // the Y labels only

  auto negative = MakeAxes(0, 5, -1, 0, 10, 5);
  negative->Begin();
  negative->graph->DrawXLabels();
  EXPECT_TRUE(negative->setup.canvas.Calls("TextOut").empty());
}

TEST(XLabelsTest, AbsurdDivisionCountsAreCappedConsistently) {
  auto axes = MakeAxes(0, 1e6, 1000000, 0, 10, 5);
  axes->Begin();
  axes->graph->DrawXLabels();
  const std::vector<std::string> lines = axes->setup.canvas.Calls("TextOut");
  ASSERT_EQ(lines.size(), 10001u);  // 10000 divisions drawn
  EXPECT_EQ(lines[5000], "TextOut 492 430 \"500000\"");  // the middle value at the middle
  EXPECT_EQ(lines.back(), "TextOut 842 430 \"1000000\"");
}

TEST(YLabelsTest, WalkUpFromTheBottomRightAligned) {
  auto axes = MakeAxes(0, 5, 5, 0, 10, 5);
  axes->Begin();
  axes->graph->DrawYLabels();
  const std::vector<std::string> lines = axes->setup.canvas.Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "SetTextAlign Right Top");
  EXPECT_EQ(lines.back(), "SetTextAlign Left Top");
  // Raised by half a character (4) once, then 70 per division, drawn 6 higher.
  EXPECT_EQ(axes->setup.canvas.Calls("TextOut"),
            (std::vector<std::string>{"TextOut 142 415 \"0\"", "TextOut 142 345 \"2\"", "TextOut 142 275 \"4\"",
                                      "TextOut 142 205 \"6\"", "TextOut 142 135 \"8\"", "TextOut 142 65 \"10\""}));
}

TEST(YLabelsTest, AnEmptyRangeHasOneLabelHalfADivisionBelowTheTop) {
  struct Case {
    int divisions;
    std::string line;
  } const cases[] = {
      {5, "TextOut 142 110 \"3\""},
      {-1, "TextOut 142 250 \"3\""},  // no division count was chosen: on the middle line
  };
  for (const Case& c : cases) {
    auto axes = MakeAxes(0, 5, 5, 3, 3, c.divisions);
    axes->Begin();
    axes->graph->DrawYLabels();
    EXPECT_EQ(axes->setup.canvas.Calls("TextOut"), std::vector<std::string>{c.line});
  }
}

TEST(YLabelsTest, WalksThatCouldNeverEndAreBounded) {
  // A million divisions become 10000, less than a pixel each: one label per pixel.
  auto fine = MakeAxes(0, 5, 5, 0, 10, 1000000);
  fine->Begin();
  fine->graph->DrawYLabels();
  EXPECT_EQ(fine->setup.canvas.Calls("TextOut").size(), 347u);  // y 425, then 420 .. 75

  // An upside-down axis or a negative division count draws no walk at all.
  auto inverted = MakeAxes(0, 5, 5, 0, 10, 5);
  inverted->Begin();
  inverted->graph->YLabelsAlong(75, 425);
  EXPECT_TRUE(inverted->setup.canvas.Calls("TextOut").empty());

  auto negative = MakeAxes(0, 5, 5, 0, 10, -2);
  negative->Begin();
  negative->graph->DrawYLabels();
  EXPECT_TRUE(negative->setup.canvas.Calls("TextOut").empty());
}

TEST(AxesTest, TwoDimensionalAxesAreLabelsThenThePlotOutline) {
  auto axes = MakeAxes(0, 5, 5, 0, 10, 5);
  axes->Begin();
  axes->graph->DrawAxes();
  const std::vector<std::string> lines = axes->setup.canvas.Lines();
  const std::vector<std::string> outline = {"MoveTo 150 75", "LineTo 850 75", "LineTo 850 425", "LineTo 150 425",
                                            "LineTo 150 75"};
  ASSERT_GE(lines.size(), outline.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()), outline);
  const std::vector<std::string> texts = axes->Texts();
  EXPECT_EQ(texts.front(), "0");
  EXPECT_EQ(texts[5], "10");  // the Y labels come first
  EXPECT_EQ(texts[6], "0");
  EXPECT_EQ(texts.back(), "5");
}

TEST(AxesTest, ThreeDimensionalLabelsFollowTheFrontFaceWithoutOutline) {
  auto axes = MakeAxes(0, 5, 5, 0, 10, 5);
  axes->setup.descriptor.ThreeD = 1;
  axes->Begin();
  axes->graph->DrawAxes();
  EXPECT_TRUE(axes->setup.canvas.Calls("LineTo").empty());
  const std::vector<std::string> lines = axes->setup.canvas.Calls("TextOut");
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "TextOut 142 415 \"0\"");   // Y from the bottom ...
  EXPECT_EQ(lines[5], "TextOut 142 190 \"10\"");  // ... 45 per division up to 200
  EXPECT_EQ(lines[11], "TextOut 642 430 \"5\"");  // X ends 200 short of the right edge
}

}  // namespace
}  // namespace quorl
