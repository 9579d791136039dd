// Filled shapes on the Cairo back end, read back pixel by pixel: rectangles,
// polygons and their fill rules, hatch and pattern brushes, clip regions.

#include "cairo/pixel_probe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace quorl {
namespace {

using testing::InkBox;
using testing::kBlack;
using testing::kWhite;
using testing::PixelsOfColour;
using testing::Selected;

// Fill colours distinct from the black pen and the white ground, so PixelsOfColour can count brush
// pixels apart from frame pixels.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

TEST(CairoRectangle, CoversLeftToRightMinusOneWithTheFrameOnItsEdge) {
  // The same box given with its corners in three different orders; each must normalise to left 3,
  // top 4, right 9, bottom 12 and draw identically.
  for (const RECT& corners : {RECT{3, 4, 9, 12}, RECT{9, 12, 3, 4}, RECT{3, 12, 9, 4}}) {
    ImageDevice image(16, 16);
    HDC dc = image.Dc();
    Selected brush(dc, CreateSolidBrush(kRed));
    dc->Rectangle(corners.left, corners.top, corners.right, corners.bottom);
    EXPECT_EQ(InkBox(image), (RECT{3, 4, 9, 12}));
    // The frame lies on the box's own edge: rows 4 and 11 and columns 3 and 8, one less than the
    // right and bottom coordinates.
    for (int x = 3; x < 9; ++x) {
      EXPECT_EQ(image.Pixel(x, 4), kBlack);
      EXPECT_EQ(image.Pixel(x, 11), kBlack);
    }
    for (int y = 4; y < 12; ++y) {
      EXPECT_EQ(image.Pixel(3, y), kBlack);
      EXPECT_EQ(image.Pixel(8, y), kBlack);
    }
    EXPECT_EQ(PixelsOfColour(image, kRed).size(), 4u * 6u);  // the inside, 4..7 x 5..10
  }
}

TEST(CairoRectangle, WithoutAPenTheBrushCoversTheWholeBox) {
  ImageDevice image(16, 16);
  HDC dc = image.Dc();
  // With the stock null pen nothing is framed, so the brush alone reaches the box edge.
  dc->SelectObject(GetStockObject(StockObject::NullPen));
  Selected brush(dc, CreateSolidBrush(PaletteRGB(255, 0, 0)));  // palette-relative: drawn as its RGB
  dc->Rectangle(3, 4, 9, 12);
  // The whole box, (9 - 3) by (12 - 4), is brush colour, unlike the framed case where only the 4
  // by 6 inside is.
  EXPECT_EQ(PixelsOfColour(image, kRed).size(), 6u * 8u);
  EXPECT_EQ(InkBox(image), (RECT{3, 4, 9, 12}));
}

TEST(CairoFillRect, PaintsTheBoxWithoutAFrame) {
  ImageDevice image(16, 16);
  HBRUSH red = CreateSolidBrush(kRed);
  image.Dc()->FillRect(RECT{2, 3, 7, 5}, red);
  // Zero width (left equals right) paints nothing, so only the first box's 5 by 2 pixels count.
  image.Dc()->FillRect(RECT{10, 10, 10, 14}, red);  // empty
  DeleteObject(red);
  EXPECT_EQ(PixelsOfColour(image, kRed).size(), 5u * 2u);
  EXPECT_EQ(InkBox(image), (RECT{2, 3, 7, 5}));
}

TEST(CairoPolygon, FillsPixelsWhoseCentresLieInsideAndFramesEveryVertex) {
  const std::array<POINT, 4> square = {POINT{2, 2}, POINT{12, 2}, POINT{12, 12}, POINT{2, 12}};
  ImageDevice filled(16, 16);
  filled.Dc()->SelectObject(GetStockObject(StockObject::NullPen));
  {
    Selected brush(filled.Dc(), CreateSolidBrush(kRed));
    filled.Dc()->Polygon(square);
  }
  EXPECT_EQ(InkBox(filled), (RECT{2, 2, 12, 12}));

  ImageDevice framed(16, 16);
  framed.Dc()->SelectObject(GetStockObject(StockObject::NullBrush));
  framed.Dc()->Polygon(square);
  // The frame reaches one pixel past the fill, to column and row 12, because the pen's lines land
  // on the vertices themselves; each side steps 10 pixels, so the closed outline has 4 * 10 = 40
  // pixels.
  EXPECT_EQ(InkBox(framed), (RECT{2, 2, 13, 13}));
  EXPECT_EQ(PixelsOfColour(framed, kBlack).size(), 40u);
}

// Vertices 144 degrees apart, starting straight up (-90 degrees, since y grows downwards), so
// consecutive edges skip a point and cross to form a pentagram.
std::vector<POINT> FivePointStar(double centreX, double centreY, double radius) {
  std::vector<POINT> points;
  for (int k = 0; k < 5; ++k) {
    const double angle = (-90.0 + 144.0 * k) * std::numbers::pi / 180.0;
    points.push_back(POINT{static_cast<int>(std::lround(centreX + radius * std::cos(angle))),
                           static_cast<int>(std::lround(centreY + radius * std::sin(angle)))});
  }
  return points;
}

TEST(CairoPolygon, SelfCrossingStarKeepsItsCentreOnlyWithTheAlternateRule) {
  for (PolyFillMode mode : {PolyFillMode::Alternate, PolyFillMode::Winding}) {
    ImageDevice image(100, 100);
    HDC dc = image.Dc();
    dc->SelectObject(GetStockObject(StockObject::NullPen));
    Selected brush(dc, CreateSolidBrush(kRed));
    dc->SetPolyFillMode(mode);
    dc->Polygon(FivePointStar(50, 52, 40));
    // The inner pentagon is enclosed twice: the alternate rule leaves it empty, the winding rule
    // fills it.
    EXPECT_EQ(image.Pixel(50, 52), mode == PolyFillMode::Alternate ? kWhite : kRed);
    // The top vertex lies at 52 - 40 = 12, so (50, 20) sits inside the top point, outside the
    // inner pentagon.
    EXPECT_EQ(image.Pixel(50, 20), kRed);  // the top point is filled either way
    EXPECT_EQ(image.Pixel(5, 5), kWhite);
  }
}

// perCell 15 for Cross means its two lines share one pixel per cell, while 16 for DiagonalCross
// means its diagonals share none.
struct HatchCase {
  HatchStyle style;
  std::size_t perCell;               // line pixels in each 8 x 8 cell
  std::vector<POINT> lineNeighbours;  // a line pixel has a line pixel at one of these offsets
};

// Hatches in transparent mode over a red ground: only hatch lines and the red
// ground; in opaque mode over the same ground: hatch lines and the background
// colour. Lines repeat every 8 pixels from the device origin.
TEST(CairoHatchBrush, PaintsOnlyItsLinesInTransparentModeAndItsGapsInOpaqueMode) {
  const std::vector<HatchCase> cases = {
      {HatchStyle::Horizontal, 8, {{1, 0}}},
      {HatchStyle::Vertical, 8, {{0, 1}}},
      {HatchStyle::ForwardDiagonal, 8, {{1, 1}}},
      {HatchStyle::BackwardDiagonal, 8, {{1, -1}}},
      {HatchStyle::Cross, 15, {{1, 0}, {0, 1}}},
      {HatchStyle::DiagonalCross, 16, {{1, 1}, {1, -1}}},
  };
  for (const HatchCase& hatch : cases) {
    for (BackgroundMode mode : {BackgroundMode::Transparent, BackgroundMode::Opaque}) {
      // A single number, style times ten plus mode, tells the twelve runs apart in failure
      // messages.
      SCOPED_TRACE(static_cast<int>(hatch.style) * 10 + static_cast<int>(mode));
      ImageDevice image(32, 32);
      HDC dc = image.Dc();
      HBRUSH ground = CreateSolidBrush(kRed);
      dc->FillRect(RECT{0, 0, 32, 32}, ground);
      DeleteObject(ground);
      dc->SetBkMode(mode);
      dc->SetBkColor(kYellow);
      HBRUSH brush = CreateHatchBrush(hatch.style, kBlue);
      dc->FillRect(RECT{0, 0, 32, 32}, brush);
      DeleteObject(brush);

      const COLORREF gap = mode == BackgroundMode::Opaque ? kYellow : kRed;
      const std::vector<POINT> lines = PixelsOfColour(image, kBlue);
      // A 32 x 32 fill holds 16 cells of 8 x 8.
      EXPECT_EQ(lines.size(), hatch.perCell * 16);
      // Every pixel is either hatch line or gap colour; no third colour may appear.
      EXPECT_EQ(lines.size() + PixelsOfColour(image, gap).size(), 32u * 32u);
      for (const POINT& p : lines) {
        // Wrapping by 32 is exact because 32 is a multiple of the period 8.
        EXPECT_EQ(image.Pixel((p.x + 8) % 32, p.y), kBlue);  // period 8 across
        EXPECT_EQ(image.Pixel(p.x, (p.y + 8) % 32), kBlue);  // and down
        bool continues = false;
        for (const POINT& step : hatch.lineNeighbours) {
          // Adding 32 before the modulo keeps offsets of -1 from giving a negative index.
          continues = continues || image.Pixel((p.x + step.x + 32) % 32, (p.y + step.y + 32) % 32) == kBlue;
        }
        EXPECT_TRUE(continues) << p.x << "," << p.y;
      }
    }
  }
}

TEST(CairoHatchBrush, IsAlignedToTheDeviceOrigin) {
  ImageDevice whole(32, 32);
  ImageDevice part(32, 32);
  HBRUSH brush = CreateHatchBrush(HatchStyle::DiagonalCross, kBlue);
  whole.Dc()->FillRect(RECT{0, 0, 32, 32}, brush);
  // The sub-rectangle starts off the 8-pixel grid; matching the whole fill pixel for pixel shows
  // the pattern is not re-anchored at the rectangle's corner.
  part.Dc()->FillRect(RECT{3, 5, 29, 27}, brush);
  DeleteObject(brush);
  for (int y = 5; y < 27; ++y) {
    for (int x = 3; x < 29; ++x) ASSERT_EQ(part.Pixel(x, y), whole.Pixel(x, y)) << x << "," << y;
  }
}

TEST(CairoPatternBrush, PaintsZeroBitsInTextColourAndOneBitsInBackgroundColour) {
  const std::array<std::uint8_t, 8> rows = {0x81, 0x42, 0x24, 0x18, 0xF0, 0x0F, 0xAA, 0x55};
  // Row i goes into byte 2 * i; the odd bytes stay zero as padding.
  std::array<std::uint8_t, 16> bits{};  // each row padded to 16 bits
  for (std::size_t i = 0; i < rows.size(); ++i) bits[2 * i] = rows[i];
  const COLORREF text = RGB(0, 160, 0);
  const COLORREF back = RGB(200, 0, 200);
  for (BackgroundMode mode : {BackgroundMode::Transparent, BackgroundMode::Opaque}) {
    ImageDevice image(20, 20);
    HDC dc = image.Dc();
    dc->SetTextColor(text);
    dc->SetBkColor(back);
    dc->SetBkMode(mode);
    HBITMAP bitmap = CreateBitmap(8, 8, bits.data());
    HBRUSH brush = CreatePatternBrush(bitmap);
    DeleteObject(bitmap);  // the brush keeps its own copy
    dc->FillRect(RECT{2, 1, 18, 17}, brush);
    DeleteObject(brush);
    for (int y = 1; y < 17; ++y) {
      for (int x = 2; x < 18; ++x) {
        // Bit 7 - x % 8 of row y % 8, so the leftmost pixel of each 8-pixel span reads the row's
        // highest bit, and the pattern repeats from the device origin.
        const bool one = (rows[static_cast<std::size_t>(y % 8)] >> (7 - x % 8) & 1) != 0;
        ASSERT_EQ(image.Pixel(x, y), one ? back : text) << x << "," << y;
      }
    }
  }
}

TEST(CairoClip, EllipticRegionKeepsDrawingInsideTheEllipse) {
  ImageDevice image(60, 40);
  HDC dc = image.Dc();
  HRGN region = CreateEllipticRgn(10, 10, 50, 30);
  dc->SelectClipRgn(region);
  DeleteObject(region);
  HBRUSH black = CreateSolidBrush(kBlack);
  dc->FillRect(RECT{0, 0, 60, 40}, black);
  DeleteObject(black);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      // u is the squared normalised distance of the pixel centre from the ellipse centre (30, 20)
      // with radii 20 and 10; the band 0.9 to 1.1 is left unchecked for edge rounding.
      const double u = std::pow((x + 0.5 - 30) / 20, 2) + std::pow((y + 0.5 - 20) / 10, 2);
      if (u < 0.9) {
        EXPECT_EQ(image.Pixel(x, y), kBlack) << x << "," << y;
      } else if (u > 1.1) {
        EXPECT_EQ(image.Pixel(x, y), kWhite) << x << "," << y;
      }
    }
  }
}

TEST(CairoClip, RectangleRegionCutsShapesAndRemovingItFreesTheSurface) {
  ImageDevice image(30, 30);
  HDC dc = image.Dc();
  HRGN region = CreateRectRgn(5, 6, 20, 25);
  dc->SelectClipRgn(region);
  DeleteObject(region);
  dc->SelectObject(GetStockObject(StockObject::BlackBrush));
  dc->Rectangle(0, 0, 30, 30);
  // The 30 x 30 rectangle is cut down to exactly the clip box, right and bottom exclusive.
  EXPECT_EQ(InkBox(image), (RECT{5, 6, 20, 25}));
  // A null region removes the clip, so a pixel outside the former clip at (29, 29) is painted.
  dc->SelectClipRgn(nullptr);
  dc->SetPixel(29, 29, kRed);
  EXPECT_EQ(image.Pixel(29, 29), kRed);
}

}  // namespace
}  // namespace quorl
