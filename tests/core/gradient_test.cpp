// The graded background: band colours of every colour scheme, band geometry of
// every gradient mode, and the palette that is realised around the painting.

#include <quorl/core/graph.h>
#include <quorl/platform/objects.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "core/graph_fixture.h"

// The next throwing allocation of exactly this many bytes is refused, to drive
// the palette's out-of-memory path; every other request is served as usual.
namespace {
std::size_t g_refusedSize = 0;
}  // namespace

// Kept out of line, so the compiler does not pair an inlined free() with a
// call of operator new and warn about a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (size != 0 && size == g_refusedSize) {
    g_refusedSize = 0;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace quorl {
namespace {

using testing::GraphOnCanvas;

struct Band {
  std::string colour;  // as the log prints it, "P#RRGGBB" for a palette-relative colour
  RECT box;
};

// The bands in painting order: each is a brush selection followed by a rectangle.
std::vector<Band> PaintedBands(const std::vector<std::string>& lines) {
  std::vector<Band> bands;
  std::string colour;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string call, kind, style;
    words >> call;
    if (call == "SelectObject") {
      words >> kind >> style;
      if (kind == "Brush") words >> colour;
    } else if (call == "Rectangle") {
      Band band{colour, {}};
      words >> band.box.left >> band.box.top >> band.box.right >> band.box.bottom;
      bands.push_back(band);
    }
  }
  return bands;
}

// Paints the graded background of `window` and returns the bands.
std::vector<Band> DrawBands(const RECT& window, int mode, int colours) {
  GraphOnCanvas setup(window);
  setup.descriptor.GradientMode = mode;
  setup.descriptor.GradientColors = colours;
  qGraph graph(&setup.descriptor);
  graph.DrawGradedBackground();
  return PaintedBands(setup.canvas.Lines());
}

struct SchemeCase {
  int colours;
  const char* first;  // band 0, intensity 255
  const char* last;   // band 63, intensity 3
};

TEST(GradedBackground, EachSchemeRampsFromFullToIntensityThree) {
  const SchemeCase cases[] = {
      {0, "P#FFFFFF", "P#030303"},  {1, "P#0000FF", "P#000003"},  {2, "P#00FF00", "P#000300"},
      {3, "P#00FFFF", "P#000303"},  {4, "P#FF0000", "P#030000"},  {5, "P#FF00FF", "P#030003"},
      {6, "P#FFFF00", "P#030300"},  {7, "P#FF00FF", "P#FF0003"},  {8, "P#FF00FF", "P#0300FF"},
      {9, "P#00FFFF", "P#0003FF"},  {10, "P#00FFFF", "P#00FF03"}, {11, "P#FFFF00", "P#03FF00"},
      {12, "P#FFFF00", "P#FF0300"}, {13, "P#FF0000", "P#0300FC"}, {14, "P#0000FF", "P#00FC03"},
      {15, "P#00FF00", "P#FC0300"}, {16, "P#FFFFFF", "P#030303"}, {-3, "P#FFFFFF", "P#030303"},
  };
  for (const SchemeCase& c : cases) {
    SCOPED_TRACE(c.colours);
    const std::vector<Band> bands = DrawBands(RECT{0, 0, 320, 640}, 1, c.colours);
    ASSERT_EQ(bands.size(), 64u);
    EXPECT_EQ(bands.front().colour, c.first);
    EXPECT_EQ(bands.back().colour, c.last);
  }
}

struct ModeCase {
  int mode;
  std::size_t rectangles;
  RECT first;
  const char* firstColour;
  RECT last;
  const char* lastColour;
};

TEST(GradedBackground, EachModePlacesItsBrightestBand) {
  // A 640 x 64 window: one band is 10 units wide (rings) and 1 unit high.
  const ModeCase cases[] = {
      // from the top: brightest band at the top, each band overlapping its neighbours
      {1, 64, {0, 0, 640, 2}, "P#FFFFFF", {0, 62, 640, 64}, "P#030303"},
      {3, 64, {0, 0, 640, 2}, "P#FFFFFF", {0, 62, 640, 64}, "P#030303"},
      // from the bottom: brightest band at the bottom
      {2, 64, {0, 62, 640, 64}, "P#FFFFFF", {0, 0, 640, 2}, "P#030303"},
      // rings: four strips each, brightest in the centre; the last ring's bottom strip
      {4, 256, {314, 30, 321, 34}, "P#FFFFFF", {-1, 63, 641, 65}, "P#030303"},
      // rings rising outwards: darkest in the centre, brightest at the edges
      {8, 256, {314, 30, 321, 34}, "P#000000", {-1, 63, 641, 65}, "P#FCFCFC"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    const std::vector<Band> bands = DrawBands(RECT{0, 0, 640, 64}, c.mode, 0);
    ASSERT_EQ(bands.size(), c.rectangles);
    EXPECT_EQ(bands.front().box, c.first);
    EXPECT_EQ(bands.front().colour, c.firstColour);
    EXPECT_EQ(bands.back().box, c.last);
    EXPECT_EQ(bands.back().colour, c.lastColour);
  }
}

TEST(GradedBackground, RingIsFourOverlappingStripsAroundTheCentre) {
  const std::vector<Band> bands = DrawBands(RECT{0, 0, 640, 64}, 4, 0);
  ASSERT_EQ(bands.size(), 256u);
  // Ring 1 (k = 1): inner half-sizes 5 and 1, outer 10 and 1, centre (320, 32).
  const RECT expected[] = {{309, 30, 316, 34}, {309, 30, 331, 32}, {324, 30, 331, 34}, {309, 32, 331, 34}};
  for (int strip = 0; strip < 4; ++strip) {
    EXPECT_EQ(bands[4 + strip].box, expected[strip]) << "strip " << strip;
    EXPECT_EQ(bands[4 + strip].colour, "P#FBFBFB");
  }
}

TEST(GradedBackground, BandsOfA64HighWindowAreOneUnitPlusOverlapClampedToTheWindow) {
  const RECT window{10, 20, 650, 84};
  const std::vector<Band> bands = DrawBands(window, 1, 2);
  ASSERT_EQ(bands.size(), 64u);
  for (int k = 0; k < 64; ++k) {
    const RECT expected{10, std::max(20 + k - 1, 20), 650, std::min(20 + k + 2, 84)};
    EXPECT_EQ(bands[k].box, expected) << "band " << k;
  }
}

TEST(GradedBackground, RealisesItsPaletteAndLeavesTheDefaultPaletteAndTheNullPen) {
  GraphOnCanvas setup({0, 0, 200, 100});
  setup.descriptor.GradientMode = 2;
  const int liveBefore = GdiObject::LiveCount();
  {
    qGraph graph(&setup.descriptor);
    graph.DrawGradedBackground();
  }
  const std::vector<std::string> lines = setup.canvas.Lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "SelectPalette 64 0");
  EXPECT_EQ(lines[1], "RealizePalette");
  EXPECT_EQ(lines[2].rfind("SelectObject Pen Null", 0), 0u) << lines[2];
  EXPECT_EQ(lines[lines.size() - 2].rfind("SelectPalette", 0), 0u);
  EXPECT_EQ(lines[lines.size() - 2].back(), '1');  // as a background palette
  EXPECT_EQ(lines.back(), "RealizePalette");
  EXPECT_EQ(setup.canvas.Dc()->State().palette, GetStockObject(StockObject::DefaultPalette));
  ASSERT_NE(setup.canvas.Dc()->State().pen, nullptr);
  EXPECT_EQ(setup.canvas.Dc()->State().pen->style, PenStyle::Null);
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);  // palette and band brushes are gone
}

// Without its palette the background is left unpainted, with one message, and
// BeginDraw goes on to lay out the graph.
TEST(GradedBackground, WithoutItsPaletteReportsAndPaintsNoBand) {
  testing::ErrorCapture errors;
  GraphOnCanvas setup({0, 0, 200, 100});
  setup.descriptor.GradientMode = 1;
  const int liveBefore = GdiObject::LiveCount();
  {
    qGraph graph(&setup.descriptor);
    g_refusedSize = 64 * sizeof(COLORREF);  // the palette's 64 entries
    EXPECT_EQ(graph.BeginDraw(), 1);
    EXPECT_EQ(g_refusedSize, 0u);
    g_refusedSize = 0;
    EXPECT_EQ(graph.PlotRect, (RECT{70, 15, 170, 85}));
  }
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Unable to Create Graded Color Palette!"});
  EXPECT_TRUE(setup.canvas.Calls("Rectangle").empty());
  EXPECT_TRUE(setup.canvas.Calls("SelectPalette").empty());
  EXPECT_EQ(GdiObject::LiveCount(), liveBefore);
}

}  // namespace
}  // namespace quorl
