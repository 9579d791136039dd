// Text alignment modes, text centred in a rectangle, and the fitted font.

#include "core/graph_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::GraphOnCanvas;
using testing::SelectLine;

// A graph past BeginDraw on a device whose font is 8 wide and 16 high.
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ForeColor is set before BeginDraw, which turns it into the first SetTextColor the drawing
    // calls log.
    graph.ForeColor = RGB(0x11, 0x22, 0x33);
    ASSERT_EQ(graph.BeginDraw(), 1);
    setup.canvas.Clear();
    liveBefore = GdiObject::LiveCount();
  }

  GraphOnCanvas setup;
  qGraph graph{&setup.descriptor};
  int liveBefore = 0;
};

TEST_F(TextTest, AlignmentModes) {
  // Mode 0 gives Right Top, 1 gives Left Top and 2 gives Center Baseline. Modes 3 and -1 make no
  // call, so five modes give three lines.
  for (int mode : {0, 1, 2, 3, -1}) graph.SetTextAlignMode(mode);
  const std::vector<std::string> expected = {"SetTextAlign Right Top", "SetTextAlign Left Top",
                                             "SetTextAlign Center Baseline"};
  EXPECT_EQ(setup.canvas.Lines(), expected);
}

TEST_F(TextTest, TextThatFitsIsDrawnInTheCurrentFontAtTheCentre) {
  // "Sales" measures 40 x 16 in the 8 x 16 font: it fits 41 x 17.
  graph.DrawTextInRect("Sales", "Sales!", RECT{100, 50, 141, 67}, 0, 0, 1, RGB(1, 2, 3));
  const std::vector<std::string> expected = {
      "SetTextColor #112233",
      SelectLine(graph.AxisPen),
      "SetTextColor #010203",
      "SetTextAlign Center Baseline",
      "TextOut 120 61 \"Sales!\"",  // centre (120, 58) lowered by RoundToInt(0.2 * 17) = 3
      "SetTextAlign Left Top",
  };
  EXPECT_EQ(setup.canvas.Lines(), expected);
}

TEST_F(TextTest, TextThatDoesNotFitOrMustFitGetsAFittedFontThatIsDeletedAfter) {
  const struct {
    const char* name;
    RECT rect;
    int forceFit;
    bool fitted;
  } cases[] = {
      {"fits", {0, 0, 41, 17}, 0, false},
      {"exactly as high as the text", {0, 0, 41, 16}, 0, true},
      {"exactly as wide as the text", {0, 0, 40, 17}, 0, true},
      {"forced", {0, 0, 400, 170}, 1, true},
      {"exchanged corners that fit", {41, 17, 0, 0}, 0, false},
  };
  for (const auto& c : cases) {
    setup.canvas.Clear();
    graph.DrawTextInRect("Sales", "Sales", c.rect, 0, c.forceFit, 0, 0);
    const std::vector<std::string> fonts = setup.canvas.Calls("SelectObject");
    // The axis pen, then a fitted font and the device font again when fitted.
    EXPECT_EQ(fonts.size(), c.fitted ? 3u : 1u) << c.name;
    // Whether fitted or not, the device default font is selected again afterwards, and the fitted
    // font does not outlive the call.
    EXPECT_EQ(setup.canvas.Dc()->State().font, GetStockObject(StockObject::DeviceDefaultFont)) << c.name;
    EXPECT_EQ(GdiObject::LiveCount(), liveBefore + 12) << c.name;  // only the pens MakePens made
  }
}

TEST_F(TextTest, ColourZeroMeansForeColor) {
  graph.DrawTextInRect("a", "a", RECT{0, 0, 100, 100}, 0, 0, 0, 0);
  const std::vector<std::string> colours = setup.canvas.Calls("SetTextColor");
  ASSERT_EQ(colours.size(), 2u);
  // The first SetTextColor is ForeColor at the start of the call. The second is for the text
  // itself and falls back to ForeColor when the colour argument is 0.
  EXPECT_EQ(colours[1], "SetTextColor #112233");
}

struct FittedFontCase {
  const char* name;
  RECT rect;
  std::string text;
  int bold;
  int capHeight;
  int charWidth;
  int charHeight;
  int height;
  int width;
  int weight;
};

// The height is the box height h, or CharHeight when capHeight is 1 and CharWidth < h. The width
// is the smaller of the box width per character and RoundToInt(0.6 * h). For example, 200 / 5 = 40
// against 0.6 * 40 = 24 gives 24, and the cap gives 0.6 * 16 = 9.6, which rounds to 10. Only bold
// 1 gives weight 700, and anything else gives 400.
TEST_F(TextTest, FittedFontSizeFollowsTheRectangleAndTheCap) {
  const FittedFontCase cases[] = {
      {"as high as the box, 0.6 h wide", {0, 0, 200, 40}, "Title", 1, 0, 8, 16, 40, 24, 700},
      {"narrow box: width per character", {0, 0, 30, 40}, "abcdefghij", 1, 0, 8, 16, 40, 3, 700},
      {"cap takes the cell height", {0, 0, 200, 40}, "Title", 0, 1, 8, 16, 16, 10, 400},
      // The cap compares CharWidth with h: a width of 50 keeps h at 40 although CharHeight is 16.
      {"cap skipped by a wide CharWidth", {0, 0, 200, 40}, "Title", 0, 1, 50, 16, 40, 24, 400},
      {"cap with CharWidth equal to h", {0, 0, 200, 40}, "Title", 0, 1, 40, 16, 40, 24, 400},
      {"empty text is one unit wide", {0, 0, 100, 20}, "", 1, 0, 8, 16, 20, 1, 700},
      {"only 1 means bold", {0, 0, 100, 20}, "ab", 2, 0, 8, 16, 20, 12, 400},
      {"0.6 h is rounded, not truncated", {0, 0, 200, 26}, "ab", 0, 0, 8, 16, 26, 16, 400},
  };
  for (const FittedFontCase& c : cases) {
    graph.CharWidth = c.charWidth;
    graph.CharHeight = c.charHeight;
    HFONT previous = graph.MakeFittedFont(c.rect, c.text, c.bold, c.capHeight);
    EXPECT_EQ(previous, GetStockObject(StockObject::DeviceDefaultFont)) << c.name;
    const Font* fitted = setup.canvas.Dc()->State().font;
    LogFont expected;
    expected.Height = c.height;
    expected.Width = c.width;
    expected.Weight = c.weight;
    // These are the fields every fitted font sets beside its size and weight.
    expected.OutPrecision = 4;
    expected.Quality = 2;
    expected.PitchAndFamily = 4;
    expected.FaceName = "Arial";
    EXPECT_EQ(fitted->log, expected) << c.name << ": got " << fitted->Describe();
    DeleteObject(setup.canvas.Dc()->SelectObject(previous));
  }
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
}

TEST_F(TextTest, DrawTextWritesTheWholeText) {
  // DrawText is a single TextOut at the given point, with no alignment or colour change.
  graph.DrawText(3, 4, "x = 1.5");
  EXPECT_EQ(setup.canvas.Lines(), std::vector<std::string>{"TextOut 3 4 \"x = 1.5\""});
}

}  // namespace
}  // namespace quorl
