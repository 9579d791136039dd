// Pen lines on the Cairo back end, read back pixel by pixel: the classic line
// pixels, clipping that cuts a line without moving its pixels, far-away
// endpoints, pen styles and widths, single pixels and elliptic arcs.

#include "cairo/pixel_probe.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::InkBox;
using testing::kBlack;
using testing::kWhite;
using testing::PixelsOfColour;
using testing::Selected;

struct LineCase {
  std::string name;
  POINT from;
  POINT to;
  std::vector<POINT> pixels;  // row by row
};

void PrintTo(const LineCase& line, std::ostream* out) { *out << line.name; }

class LinePixels : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinePixels, AreTheStepsFromTheStartUpToButExcludingTheEnd) {
  const LineCase& line = GetParam();
  ImageDevice image(12, 12);
  image.Dc()->MoveTo(line.from.x, line.from.y);
  image.Dc()->LineTo(line.to.x, line.to.y);
  EXPECT_EQ(PixelsOfColour(image, kBlack), line.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Cairo, LinePixels,
    ::testing::Values(
        LineCase{"Rightwards", {2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        LineCase{"Leftwards", {6, 3}, {2, 3}, {{3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        LineCase{"Downwards", {4, 1}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}}},
        LineCase{"Upwards", {4, 4}, {4, 1}, {{4, 2}, {4, 3}, {4, 4}}},
        LineCase{"DiagonalDownRight", {1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        LineCase{"DiagonalUpLeft", {5, 5}, {1, 1}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        LineCase{"DiagonalUpRight", {1, 5}, {4, 2}, {{3, 3}, {2, 4}, {1, 5}}},
        // Half-way steps round towards the start.
        LineCase{"Shallow", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        LineCase{"Steep", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
        LineCase{"ZeroLength", {3, 3}, {3, 3}, {}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// The lines below cross the clip's edges in every direction.
const std::vector<std::pair<POINT, POINT>> kCrossingLines = {
    {{0, 0}, {39, 29}},   {{39, 0}, {0, 29}},  {{20, -5}, {21, 40}}, {{-10, 15}, {50, 16}},
    {{3, 28}, {37, 2}},   {{35, 27}, {1, 1}},  {{12, 0}, {30, 29}},  {{-100, -7}, {140, 41}},
    {{0, 14}, {39, 14}},  {{17, 29}, {17, 0}}, {{5, 9}, {33, 21}},   {{38, 3}, {2, 26}},
};

void DrawLines(HDC dc) {
  for (const auto& [from, to] : kCrossingLines) {
    dc->MoveTo(from.x, from.y);
    dc->LineTo(to.x, to.y);
  }
}

// With a clip, a line keeps exactly its unclipped pixels inside the clip (the
// same pixels a fill inside that clip paints) and loses all others.
TEST(CairoLineClip, CutsLinesWithoutMovingTheirPixels) {
  for (RegionShape shape : {RegionShape::Rectangle, RegionShape::Ellipse}) {
    SCOPED_TRACE(shape == RegionShape::Rectangle ? "rectangle" : "ellipse");
    const RECT clip{6, 4, 31, 23};
    ImageDevice unclipped(40, 30);
    DrawLines(unclipped.Dc());

    ImageDevice clipped(40, 30);
    ImageDevice clipArea(40, 30);
    for (ImageDevice* image : {&clipped, &clipArea}) {
      HRGN region = shape == RegionShape::Rectangle ? CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom)
                                                    : CreateEllipticRgn(clip.left, clip.top, clip.right, clip.bottom);
      image->Dc()->SelectClipRgn(region);
      DeleteObject(region);
    }
    DrawLines(clipped.Dc());
    HBRUSH black = CreateSolidBrush(kBlack);
    clipArea.Dc()->FillRect(RECT{0, 0, 40, 30}, black);
    DeleteObject(black);

    int kept = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        const bool inside = clipArea.Pixel(x, y) == kBlack;
        const bool drawn = unclipped.Pixel(x, y) == kBlack;
        ASSERT_EQ(clipped.Pixel(x, y) == kBlack, inside && drawn) << x << "," << y;
        kept += inside && drawn ? 1 : 0;
      }
    }
    EXPECT_GT(kept, 100);
  }
}

// Endpoints far outside the surface (even at the ends of the int range) cost
// only the visible pixels and land them where the exact line runs.
TEST(CairoLineClip, FarAwayEndpointsDrawTheirVisiblePart) {
  struct FarLine {
    POINT from, to;
    std::vector<POINT> expected;  // on a 6 x 6 image
  };
  const std::vector<POINT> diagonal = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
  const std::vector<POINT> row2 = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}};
  const std::vector<FarLine> lines = {
      {{-2000000000, -2000000000}, {2000000000, 2000000000}, diagonal},
      {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, diagonal},
      {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, diagonal},
      {{-2000000000, 2}, {2000000000, 2}, row2},
      // Rises by 2 over 4e9 units: near x = 0 it runs at height 1.
      {{-2000000000, 0}, {2000000000, 2}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
      {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {}},
  };
  for (const FarLine& line : lines) {
    ImageDevice image(6, 6);
    image.Dc()->MoveTo(line.from.x, line.from.y);
    image.Dc()->LineTo(line.to.x, line.to.y);
    EXPECT_EQ(PixelsOfColour(image, kBlack), line.expected) << line.from.x << "," << line.from.y;
  }
}

// One row of a styled line: 'x' pen, '-' background colour, '.' untouched.
std::string StyledRow(PenStyle style, BackgroundMode mode, int length) {
  const COLORREF background = RGB(255, 0, 0);
  ImageDevice image(length + 2, 3);
  HDC dc = image.Dc();
  dc->SetBkMode(mode);
  dc->SetBkColor(background);
  Selected pen(dc, CreatePen(style, 0, kBlack));
  dc->MoveTo(0, 1);
  dc->LineTo(length, 1);
  std::string row;
  for (int x = 0; x < length; ++x) {
    const COLORREF pixel = image.Pixel(x, 1);
    row += pixel == kBlack ? 'x' : pixel == background ? '-' : '.';
  }
  return row;
}

TEST(CairoPenStyle, StyledPensLeaveGapsThatOpaqueModePaints) {
  EXPECT_EQ(StyledRow(PenStyle::Dash, BackgroundMode::Transparent, 30), std::string(18, 'x') + "......xxxxxx");
  EXPECT_EQ(StyledRow(PenStyle::Dot, BackgroundMode::Transparent, 12), "xxx...xxx...");
  EXPECT_EQ(StyledRow(PenStyle::DashDot, BackgroundMode::Opaque, 24), "xxxxxxxxx------xxx------");
  EXPECT_EQ(StyledRow(PenStyle::DashDotDot, BackgroundMode::Opaque, 24), "xxxxxxxxx---xxx---xxx---");
  EXPECT_EQ(StyledRow(PenStyle::Solid, BackgroundMode::Opaque, 5), "xxxxx");
  EXPECT_EQ(StyledRow(PenStyle::Null, BackgroundMode::Opaque, 5), ".....");
}

TEST(CairoPenStyle, PolylineDrawnLineByLineKeepsItsRhythm) {
  ImageDevice whole(60, 3);
  ImageDevice pieces(60, 3);
  for (ImageDevice* image : {&whole, &pieces}) {
    HDC dc = image->Dc();
    dc->SetBkMode(BackgroundMode::Transparent);
    Selected pen(dc, CreatePen(PenStyle::DashDot, 0, kBlack));
    dc->MoveTo(0, 1);
    if (image == &pieces) {
      for (int x : {7, 13, 29, 41}) dc->LineTo(x, 1);
    }
    dc->LineTo(55, 1);
  }
  EXPECT_EQ(PixelsOfColour(pieces, kBlack), PixelsOfColour(whole, kBlack));
}

TEST(CairoPenStyle, WidePenCoversItsWidthAcrossTheLine) {
  ImageDevice image(30, 20);
  Selected pen(image.Dc(), CreatePen(PenStyle::Solid, 5, kBlack));
  image.Dc()->MoveTo(5, 10);
  image.Dc()->LineTo(25, 10);
  for (int y = 8; y <= 12; ++y) EXPECT_EQ(image.Pixel(15, y), kBlack) << y;
  EXPECT_EQ(image.Pixel(15, 7), kWhite);
  EXPECT_EQ(image.Pixel(15, 13), kWhite);
}

TEST(CairoSetPixel, SetsOnePixelInsideTheClipOnly) {
  ImageDevice image(10, 10);
  HDC dc = image.Dc();
  HRGN clip = CreateRectRgn(0, 0, 5, 10);
  dc->SelectClipRgn(clip);
  DeleteObject(clip);
  dc->SetPixel(2, 3, PaletteRGB(10, 20, 30));  // palette-relative: drawn as its RGB
  dc->SetPixel(7, 3, kBlack);                   // outside the clip
  dc->SetPixel(-1, 3, kBlack);                  // outside the image
  dc->SetPixel(3, 2000000000, kBlack);
  EXPECT_EQ(image.Pixel(2, 3), RGB(10, 20, 30));
  EXPECT_EQ(PixelsOfColour(image, kWhite).size(), 99u);
}

TEST(CairoArc, WholeEllipseSpansItsBoxLikeARectangle) {
  ImageDevice image(30, 20);
  image.Dc()->Arc(22, 14, 2, 2, 5, 5, 5, 5);  // corners exchanged; start = end
  EXPECT_EQ(InkBox(image), (RECT{2, 2, 22, 14}));
  // An outline: every row has ink left and right of the middle, and the middle is clear.
  for (int y = 2; y < 14; ++y) {
    int left = 0, right = 0;
    for (int x = 0; x < 30; ++x) {
      if (image.Pixel(x, y) != kBlack) continue;
      (x < 12 ? left : right) += 1;
    }
    EXPECT_TRUE(left > 0 && right > 0) << "row " << y;
  }
  EXPECT_EQ(image.Pixel(12, 8), kWhite);
  // Symmetric about the box's middle lines.
  for (const POINT& p : PixelsOfColour(image, kBlack)) {
    EXPECT_EQ(image.Pixel(2 + 21 - p.x, p.y), kBlack) << p.x << "," << p.y;
    EXPECT_EQ(image.Pixel(p.x, 2 + 13 - p.y), kBlack) << p.x << "," << p.y;
  }
}

TEST(CairoArc, RunsCounterClockwiseFromStartRayToEndRay) {
  // Box 2..42 x 2..42, centre (22, 22). From the ray to the right to the ray upwards.
  ImageDevice quarter(44, 44);
  quarter.Dc()->Arc(2, 2, 42, 42, 40, 22, 22, 0);
  const RECT upperRight = InkBox(quarter);
  EXPECT_GE(upperRight.left, 21);
  EXPECT_LE(upperRight.bottom, 23);
  EXPECT_EQ(upperRight.right, 42);
  EXPECT_EQ(upperRight.top, 2);

  // Swapped rays: the other three quarters, and nothing in the upper right.
  ImageDevice threeQuarters(44, 44);
  threeQuarters.Dc()->Arc(2, 2, 42, 42, 22, 0, 40, 22);
  EXPECT_EQ(InkBox(threeQuarters), (RECT{2, 2, 42, 42}));
  for (const POINT& p : PixelsOfColour(threeQuarters, kBlack)) {
    EXPECT_FALSE(p.x > 23 && p.y < 20) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace quorl
