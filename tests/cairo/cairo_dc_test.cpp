// Device contexts on a cairo_t handed in (a window, a print page): drawing
// honours the context's transformation and clip, stays unsmoothed on any
// target, and leaves the caller's context as it found it.

#include "cairo/pixel_probe.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <set>

namespace quorl {
namespace {

using testing::kBlack;
using testing::kWhite;
using testing::Selected;

// A white image surface with a context on it.
struct Canvas {
  Canvas(int width, int height, cairo_format_t format = CAIRO_FORMAT_RGB24)
      : surface(cairo_image_surface_create(format, width, height)), cr(cairo_create(surface)) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
  }
  ~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  // Black and white (and pure red in 32 bits) read back exactly in either format.
  COLORREF Pixel(int x, int y) const {
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB16_565) {
      const int word = row[2 * x] | row[2 * x + 1] << 8;
      return word == 0 ? kBlack : word == 0xFFFF ? kWhite : RGB(1, 1, 1);
    }
    const unsigned char* p = row + 4 * x;
    return RGB(p[2], p[1], p[0]);
  }
  cairo_surface_t* surface;
  cairo_t* cr;
};

TEST(CairoDC, ImageContextWithShiftAndClipDrawsInTheShiftedClippedPixels) {
  Canvas canvas(40, 30);
  cairo_translate(canvas.cr, 10, 5);
  cairo_rectangle(canvas.cr, 0, 0, 20, 15);
  cairo_clip(canvas.cr);
  {
    auto dc = CreateCairoDC(canvas.cr, DeviceCaps{20, 15, 96, 96});
    dc->MoveTo(-5, 0);
    dc->LineTo(35, 0);   // device row 5, cut to x 10..29
    dc->SetPixel(3, 4, kBlack);
    dc->SetPixel(25, 4, kBlack);  // outside the clip
    dc->Flush();
  }
  for (int x = 0; x < 40; ++x) EXPECT_EQ(canvas.Pixel(x, 5), x >= 10 && x < 30 ? kBlack : kWhite) << x;
  EXPECT_EQ(canvas.Pixel(13, 9), kBlack);
  EXPECT_EQ(canvas.Pixel(35, 9), kWhite);
}

TEST(CairoDC, ScaledContextDrawsThroughCairoInDeviceUnits) {
  Canvas canvas(30, 30);
  cairo_scale(canvas.cr, 2, 2);
  {
    auto dc = CreateCairoDC(canvas.cr, DeviceCaps{15, 15, 96, 96});
    dc->SelectObject(GetStockObject(StockObject::NullPen));
    dc->SelectObject(GetStockObject(StockObject::BlackBrush));
    dc->Rectangle(2, 3, 6, 5);
    dc->Flush();
  }
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      const bool inside = x >= 4 && x < 12 && y >= 6 && y < 10;
      ASSERT_EQ(canvas.Pixel(x, y), inside ? kBlack : kWhite) << x << "," << y;
    }
  }
}

// On a target that is not an image (here a recording, played back into one),
// lines and fills go through Cairo and are still not smoothed.
TEST(CairoDC, VectorTargetDrawsUnsmoothedLinesAndShapes) {
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  {
    auto dc = CreateCairoDC(cr, DeviceCaps{50, 50, 96, 96});
    dc->MoveTo(2, 3);
    dc->LineTo(45, 20);
    dc->MoveTo(5, 40);
    dc->LineTo(45, 40);
    Selected brush(dc.get(), CreateSolidBrush(RGB(255, 0, 0)));
    const std::array<POINT, 3> triangle = {POINT{10, 25}, POINT{30, 28}, POINT{18, 36}};
    dc->Polygon(triangle);
    dc->Flush();
  }
  cairo_destroy(cr);
  Canvas canvas(50, 50);
  cairo_set_source_surface(canvas.cr, recording, 0, 0);
  cairo_paint(canvas.cr);
  cairo_surface_destroy(recording);

  std::set<COLORREF> colours;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) colours.insert(canvas.Pixel(x, y));
  }
  EXPECT_EQ(colours, (std::set<COLORREF>{kBlack, kWhite, RGB(255, 0, 0)}));
  for (int x = 6; x < 44; ++x) EXPECT_EQ(canvas.Pixel(x, 40), kBlack) << x;
  EXPECT_EQ(canvas.Pixel(19, 30), RGB(255, 0, 0));
}

// Cairo's own coordinates wrap around far beyond a few million units; the back
// end cuts far-away geometry first, so it still draws its visible part. (A
// 16-bit image is drawn through Cairo paths, as a window or a page would be.)
TEST(CairoDC, FarAwayGeometryDrawnThroughCairoShowsItsVisiblePart) {
  Canvas canvas(40, 40, CAIRO_FORMAT_RGB16_565);
  {
    auto dc = CreateCairoDC(canvas.cr, DeviceCaps{40, 40, 96, 96});
    dc->SelectObject(GetStockObject(StockObject::NullPen));
    dc->SelectObject(GetStockObject(StockObject::BlackBrush));
    dc->Rectangle(10, -2000000000, 20, 30);
    HRGN clip = CreateEllipticRgn(-2000000000, -1000000000, 5, 1000000000);  // its right edge at x = 5
    dc->SelectClipRgn(clip);
    DeleteObject(clip);
    const std::array<POINT, 3> triangle = {POINT{-2000000000, 32}, POINT{2000000000, 32}, POINT{0, 2000000000}};
    dc->Polygon(triangle);
    dc->SelectClipRgn(nullptr);
    dc->SelectObject(GetStockObject(StockObject::BlackPen));
    dc->MoveTo(-2000000000, 36);
    dc->LineTo(2000000000, 36);
    dc->Flush();
  }
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool bar = x >= 10 && x < 20 && y < 30;
      const bool triangle = x < 5 && y >= 32;
      const bool line = y == 36;
      ASSERT_EQ(canvas.Pixel(x, y), bar || triangle || line ? kBlack : kWhite) << x << "," << y;
    }
  }
}

TEST(CairoDC, LeavesTheCallersContextAsItWasAndOutlivesIt) {
  Canvas canvas(20, 20);
  cairo_translate(canvas.cr, 1, 2);
  cairo_set_line_width(canvas.cr, 7);
  cairo_matrix_t before;
  cairo_get_matrix(canvas.cr, &before);
  auto dc = CreateCairoDC(canvas.cr, DeviceCaps{20, 20, 96, 96});
  HRGN clip = CreateEllipticRgn(0, 0, 10, 10);
  dc->SelectClipRgn(clip);
  DeleteObject(clip);
  dc->TextOut(0, 0, "x");
  dc->SelectObject(GetStockObject(StockObject::BlackBrush));
  dc->Rectangle(0, 0, 15, 15);
  EXPECT_EQ(canvas.Pixel(1 + 5, 2 + 5), kBlack);
  EXPECT_EQ(canvas.Pixel(1 + 12, 2 + 12), kWhite);  // outside the elliptic region

  cairo_matrix_t after;
  cairo_get_matrix(canvas.cr, &after);
  EXPECT_EQ(cairo_status(canvas.cr), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(after.x0, before.x0);
  EXPECT_EQ(after.y0, before.y0);
  EXPECT_EQ(cairo_get_line_width(canvas.cr), 7.0);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(canvas.cr, &x1, &y1, &x2, &y2);
  EXPECT_EQ(x2 - x1, 20.0);  // the region clipped only the device's own drawing

  // The device holds its own reference: the caller may let go of the context first.
  cairo_destroy(canvas.cr);
  canvas.cr = cairo_create(canvas.surface);
  dc->SetPixel(4, 4, RGB(1, 2, 3));
  dc->Flush();
  dc.reset();
  EXPECT_EQ(canvas.Pixel(1 + 4, 2 + 4), RGB(1, 2, 3));
}

}  // namespace
}  // namespace quorl
