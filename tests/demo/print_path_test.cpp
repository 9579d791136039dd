// The print path: the print commands redraw their scene on the window, adjust
// the stored descriptor for paper and draw it over a whole page.

#include "demo_canvas.h"

#include "scenes/print_path.h"

#include <quorl/core/surface.h>
#include <quorl/platform/cairo/cairo_device.h>

#include "cairo/pixel_probe.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace quorl::testing {
namespace {

// A small page at 100 dpi keeps the pixel checks quick.
constexpr int kPageWidth = 850;
constexpr int kPageHeight = 1100;

struct PrintCase {
  int printId;
  int sceneId;
  COLORREF foreColor;
  int fillStyle;
  const char* title;
};

constexpr PrintCase kPrintCases[] = {
    {1301, 802, RGB(128, 0, 0), 2, "3-D Bar Graph"},
    {1302, 802, RGB(0, 0, 0), 0, "3-D Bar Graph"},
    {1303, 301, RGB(128, 0, 0), 2, "Sample X/Y Graph"},
};

RecordingOptions PageOptions() {
  RecordingOptions options;
  options.caps = DeviceCaps{kPageWidth, kPageHeight, 100, 100};
  return options;
}

TEST(PrintPath, RedrawsTheSceneMakesItCurrentAndAdjustsTheDescriptorForPaper) {
  for (const PrintCase& c : kPrintCases) {
    SCOPED_TRACE(c.printId);
    DemoCanvas window;
    window.Paint(101);  // another scene was showing
    RecordingCanvas page(PageOptions());
    demo::DemoState& state = window.State();
    ASSERT_TRUE(demo::PrintScene(state, c.printId, window.Dc(), RECT{0, 0, 800, 600}, page.Dc()));

    EXPECT_EQ(state.CurrentScene, c.sceneId);
    const GraphDescriptor& d = state.PrintDescriptor;
    EXPECT_EQ(d.ForeColor, c.foreColor);
    EXPECT_EQ(d.BackColor, ColorFromIndex(15));
    EXPECT_EQ(d.FillStyle, c.fillStyle);
    EXPECT_EQ(d.GradientMode, 0);
    EXPECT_STREQ(d.Title, c.title);
    // The stored descriptor keeps the window's device and rectangle.
    EXPECT_EQ(d.HDC, window.Dc());
    EXPECT_EQ(d.RWindow, &state.SceneRect);

    // The page is filled plain white from corner to corner before anything else.
    const auto fills = page.Calls("FillRect");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front(), "FillRect 0 0 850 1100 Brush Solid #FFFFFF");
    // No graded bands: no rectangle reaches across the whole page.
    for (const std::string& line : page.Calls("Rectangle")) {
      int left = 0, top = 0, right = 0, bottom = 0;
      ASSERT_EQ(std::sscanf(line.c_str(), "Rectangle %d %d %d %d", &left, &top, &right, &bottom), 4) << line;
      EXPECT_FALSE(left <= 0 && right >= kPageWidth) << line;
    }
  }
}

TEST(PrintPath, BlackAndWhiteBarsUseOnlyPatternBrushes) {
  DemoCanvas window;
  RecordingCanvas mono(PageOptions());
  demo::PrintScene(window.State(), 1301, window.Dc(), RECT{0, 0, 800, 600}, mono.Dc());
  for (const std::string& line : mono.Calls("SelectObject")) {
    if (line.rfind("SelectObject Brush", 0) != 0) continue;
    const bool plain = line == "SelectObject Brush Solid #FFFFFF" || line == "SelectObject Brush Solid #000000";
    EXPECT_TRUE(plain || line.rfind("SelectObject Brush Pattern", 0) == 0) << line;
  }
  RecordingCanvas colour(PageOptions());
  demo::PrintScene(window.State(), 1302, window.Dc(), RECT{0, 0, 800, 600}, colour.Dc());
  EXPECT_TRUE(HasLine(colour.Calls("SelectObject"), "SelectObject Brush Solid #FF00FF"));  // series A in colour
}

TEST(PrintPath, GraphFillsThePageOnPlainWhite) {
  for (const PrintCase& c : kPrintCases) {
    SCOPED_TRACE(c.printId);
    DemoCanvas window;
    ImageDevice page(kPageWidth, kPageHeight, DeviceCaps{kPageWidth, kPageHeight, 100, 100});
    demo::PrintScene(window.State(), c.printId, window.Dc(), RECT{0, 0, 800, 600}, page.Dc());
    // No band of a graded background anywhere along the edges.
    for (int x = 0; x < kPageWidth; x += 7) {
      EXPECT_EQ(page.Pixel(x, 0), kWhite);
      EXPECT_EQ(page.Pixel(x, kPageHeight - 1), kWhite);
    }
    const RECT ink = InkBox(page);
    EXPECT_GT(RectWidth(ink), kPageWidth * 6 / 10);
    EXPECT_GT(RectHeight(ink), kPageHeight * 8 / 10);
    EXPECT_LT(ink.top, kPageHeight / 10);
  }
}

TEST(PrintPath, OtherIdsPrintNothingAndChangeNothing) {
  DemoCanvas window;
  window.Paint(701);
  RecordingCanvas page(PageOptions());
  for (const int id : {0, 802, 1304, 1601}) {
    EXPECT_FALSE(demo::PrintScene(window.State(), id, window.Dc(), RECT{0, 0, 10, 10}, page.Dc())) << id;
  }
  EXPECT_EQ(window.State().CurrentScene, 701);
  EXPECT_EQ(window.State().SceneRect, (RECT{0, 0, 800, 600}));
  EXPECT_TRUE(page.Lines().empty());
}

}  // namespace
}  // namespace quorl::testing
