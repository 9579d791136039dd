// The plot frame and its grid lines in 2-D and 3-D, segment by segment.
//
// The graphs below use a 1000 x 500 window without a legend: the plot area is
// 150..850 across and 75..425 down; in 3-D the back of the box lies 200 to the
// right and 125 above the front.

#include "core/graph_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::GraphOnCanvas;
using testing::SelectLine;

// Pen selections and line segments, the lines of the log a frame consists of.
std::vector<std::string> FrameLines(const testing::RecordingCanvas& canvas) {
  std::vector<std::string> lines;
  for (const std::string& line : canvas.Lines()) {
    if (line.starts_with("MoveTo") || line.starts_with("LineTo") || line.starts_with("SelectObject Pen")) {
      lines.push_back(line);
    }
  }
  return lines;
}

struct FrameGraph {
  FrameGraph(int threeD, int drawGrid, int xDivisions = 5, int yDivisions = 5) {
    setup.descriptor.LegendMode = 2;
    setup.descriptor.ThreeD = threeD;
    setup.descriptor.DrawGrid = drawGrid;
    setup.descriptor.GridStyle = 1;  // dashed, to tell the grid pen from the axis pen
    setup.descriptor.XDivisions = xDivisions;
    setup.descriptor.YDivisions = yDivisions;
    graph = std::make_unique<qGraph>(&setup.descriptor);
    EXPECT_EQ(graph->BeginDraw(), 1);
    graph->MakePens();
    setup.canvas.Clear();
  }
  GraphOnCanvas setup;
  std::unique_ptr<qGraph> graph;
};

TEST(Frame3DTest, WithoutGridOnlyTheOutlineIsDrawn) {
  FrameGraph frame(1, 0);
  frame.graph->DrawFrame();
  EXPECT_EQ(FrameLines(frame.setup.canvas),
            (std::vector<std::string>{SelectLine(frame.graph->AxisPen), "MoveTo 150 425", "LineTo 650 425",
                                      "LineTo 850 300", "LineTo 850 75", "LineTo 350 75", "LineTo 150 200",
                                      "LineTo 150 425"}));
  EXPECT_EQ(frame.graph->PlotWidth, 500);  // the front face from now on
  EXPECT_EQ(frame.graph->PlotHeight, 225);
}

TEST(Frame3DTest, TheGridAddsFloorWallsAndInnerBackEdgesInTheGridPen) {
  FrameGraph frame(1, 1);
  frame.graph->DrawFrame();
  const std::vector<std::string> expected = {
      SelectLine(frame.graph->AxisPen),
      "MoveTo 150 425", "LineTo 650 425", "LineTo 850 300", "LineTo 850 75", "LineTo 350 75", "LineTo 150 200",
      "LineTo 150 425",
      SelectLine(frame.graph->GridPen),
      // floor, 100 apart on the 500 wide front face
      "MoveTo 150 425", "LineTo 350 300", "MoveTo 250 425", "LineTo 450 300", "MoveTo 350 425", "LineTo 550 300",
      "MoveTo 450 425", "LineTo 650 300", "MoveTo 550 425", "LineTo 750 300",
      // left and back walls, 45 apart on the 225 high front face
      "MoveTo 150 425", "LineTo 350 300", "LineTo 850 300", "MoveTo 150 380", "LineTo 350 255", "LineTo 850 255",
      "MoveTo 150 335", "LineTo 350 210", "LineTo 850 210", "MoveTo 150 290", "LineTo 350 165", "LineTo 850 165",
      "MoveTo 150 245", "LineTo 350 120", "LineTo 850 120",
      // inner back edges
      "MoveTo 850 300", "LineTo 350 300", "LineTo 350 75"};
  EXPECT_EQ(FrameLines(frame.setup.canvas), expected);
}

TEST(Frame2DTest, WithoutGridNothingIsDrawn) {
  FrameGraph frame(0, 0);
  frame.graph->DrawFrame();
  EXPECT_TRUE(frame.setup.canvas.Lines().empty());
}

TEST(Frame2DTest, GridLinesStandAtRoundedDivisionsInTheGridPen) {
  struct Case {
    int xDivisions, yDivisions;
    std::vector<int> xs, ys;
  } const cases[] = {
      {5, 5, {150, 290, 430, 570, 710}, {425, 355, 285, 215, 145}},
      {3, 4, {150, 383, 617}, {425, 337, 250, 162}},  // offsets of 233.3 and 87.5 rounded half up
  };
  for (const Case& c : cases) {
    FrameGraph frame(0, 1, c.xDivisions, c.yDivisions);
    frame.graph->DrawFrame();
    std::vector<std::string> expected = {SelectLine(frame.graph->GridPen)};
    for (int x : c.xs) {
      expected.push_back("MoveTo " + std::to_string(x) + " 75");
      expected.push_back("LineTo " + std::to_string(x) + " 425");
    }
    for (int y : c.ys) {
      expected.push_back("MoveTo 150 " + std::to_string(y));
      expected.push_back("LineTo 850 " + std::to_string(y));
    }
    expected.push_back(SelectLine(frame.graph->AxisPen));
    EXPECT_EQ(FrameLines(frame.setup.canvas), expected) << c.xDivisions << " x " << c.yDivisions;
  }
}

TEST(Frame2DTest, AbsurdDivisionCountsAreCapped) {
  FrameGraph frame(0, 1, 1000000, 5);
  frame.graph->DrawFrame();
  EXPECT_EQ(frame.setup.canvas.Calls("MoveTo").size(), 10000u + 5u);
}

}  // namespace
}  // namespace quorl
