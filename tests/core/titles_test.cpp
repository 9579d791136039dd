// Titles: the main title fitted into the space above the plot area, the axis
// titles beside the axes (the X title under the front face in 3-D).

#include <quorl/core/graph.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/graph_fixture.h"

namespace quorl {
namespace {

using testing::GraphOnCanvas;

struct TitleCase {
  const char* name;
  RECT window;
  int threeD;
  int axisTitles;
  // Without titles, the descriptor keeps null title pointers, which DrawTitles draws as empty
  // strings.
  bool titled;  // false: every title pointer is null
  std::vector<std::string> texts;
};

// Each title is centred by subtracting half its width at CharWidth 8. "Horizontal" has 10
// characters, so 500 - 40 = 460, and "Vertical" has 8, so 150 - 32 = 118. Empty titles therefore
// sit at the plain centre, 500 or 150. Moving the window by (100, 40) shifts every text by the
// same amount.
TEST(Titles, AreDrawnAboveAndBesideThePlotArea) {
  // LegendMode 2 in 1000 x 500: plot area 150..850 across, 75..425 down; CharWidth 8.
  const TitleCase cases[] = {
      {"2-D",
       {0, 0, 1000, 500},
       0,
       1,
       true,
       {"TextOut 500 44 \"Sample X/Y Graph\"", "TextOut 460 447 \"Horizontal\"", "TextOut 118 48 \"Vertical\""}},
      {"3-D centres the X title under the front face",
       {0, 0, 1000, 500},
       1,
       1,
       true,
       {"TextOut 500 44 \"Sample X/Y Graph\"", "TextOut 360 447 \"Horizontal\"", "TextOut 118 48 \"Vertical\""}},
      {"without axis titles", {0, 0, 1000, 500}, 0, 0, true, {"TextOut 500 44 \"Sample X/Y Graph\""}},
      {"missing titles are empty",
       {0, 0, 1000, 500},
       0,
       1,
       false,
       {"TextOut 500 44 \"\"", "TextOut 500 447 \"\"", "TextOut 150 48 \"\""}},
      {"window away from the origin",
       {100, 40, 1100, 540},
       0,
       1,
       true,
       {"TextOut 600 84 \"Sample X/Y Graph\"", "TextOut 560 487 \"Horizontal\"", "TextOut 218 88 \"Vertical\""}},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.name);
    GraphOnCanvas setup(c.window);
    setup.descriptor.LegendMode = 2;
    setup.descriptor.ThreeD = c.threeD;
    if (c.titled) {
      setup.descriptor.Title = "Sample X/Y Graph";
      setup.descriptor.XTitle = "Horizontal";
      setup.descriptor.YTitle = "Vertical";
    }
    qGraph graph(&setup.descriptor);
    ASSERT_EQ(graph.BeginDraw(), 1);
    // AxisTitles is set after BeginDraw, and 0 leaves only the main title.
    graph.AxisTitles = c.axisTitles;
    setup.canvas.Clear();
    graph.DrawTitles();
    EXPECT_EQ(setup.canvas.Calls("TextOut"), c.texts);
  }
}

TEST(Titles, MainTitleGetsAnArialFontAsHighAsItsBox) {
  GraphOnCanvas setup({0, 0, 1000, 500});
  setup.descriptor.LegendMode = 2;
  setup.descriptor.Title = "Sample X/Y Graph";
  qGraph graph(&setup.descriptor);
  ASSERT_EQ(graph.BeginDraw(), 1);
  setup.canvas.Clear();
  graph.DrawTitles();
  // Box 255..745 x 19..56: 37 high; 490 / 16 = 30 per character, capped at 0.6 * 37.
  const std::vector<std::string> selections = setup.canvas.Calls("SelectObject");
  ASSERT_FALSE(selections.empty());
  bool found = false;
  for (const std::string& line : selections) {
    const bool arial = line.find("\"Arial\"") != std::string::npos;
    // rfind with position 0 is a prefix test. The font must be 37 high, 22 wide (0.6 * 37 = 22.2,
    // rounded) and weight 400, in Arial.
    if (line.rfind("SelectObject Font 37 22 0 0 400 ", 0) == 0 && arial) found = true;
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace quorl
