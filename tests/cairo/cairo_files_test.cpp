// Files from the Cairo back end: PNG images and one-page PDF, SVG and
// PostScript documents come out readable, at the size asked for in device
// units; files that cannot be written are reported, not crashed on.

#include "cairo/pixel_probe.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace quorl {
namespace {

using testing::kBlack;
using testing::kWhite;
using testing::Selected;

std::string TempPath(const std::string& name) { return ::testing::TempDir() + "quorl_cairo_" + name; }

std::string FileStart(const std::string& path, std::size_t length) {
  std::ifstream file(path, std::ios::binary);
  std::string start(length, '\0');
  file.read(start.data(), static_cast<std::streamsize>(length));
  start.resize(static_cast<std::size_t>(file.gcount()));
  return start;
}

// A black block at 25..50 % across and down, framed in red, and a word below it.
void DrawBlock(HDC dc) {
  const int width = dc->GetDeviceCaps(DeviceCap::HorzRes);
  const int height = dc->GetDeviceCaps(DeviceCap::VertRes);
  Selected pen(dc, CreatePen(PenStyle::Solid, 0, RGB(255, 0, 0)));
  dc->SelectObject(GetStockObject(StockObject::BlackBrush));
  dc->Rectangle(width / 4, height / 4, width / 2, height / 2);
  dc->SetBkMode(BackgroundMode::Transparent);
  dc->TextOut(2, height * 3 / 4, "Quorl");
}

// Colour of the PNG's pixel at (x, y), or kNoPixel.
struct LoadedPng {
  explicit LoadedPng(const std::string& path) : surface(cairo_image_surface_create_from_png(path.c_str())) {}
  ~LoadedPng() { cairo_surface_destroy(surface); }
  bool Ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(surface); }
  int Height() const { return cairo_image_surface_get_height(surface); }
  COLORREF Pixel(int x, int y) const {
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const unsigned char* p = row + 4 * x;  // B, G, R, A in a little-endian word
    return RGB(p[2], p[1], p[0]);
  }
  cairo_surface_t* surface;
};

TEST(CairoFiles, PngReloadsWithItsSizeAndPixels) {
  const std::string path = TempPath("block.png");
  ImageDevice image(80, 60);
  DrawBlock(image.Dc());
  ASSERT_TRUE(image.WritePng(path));
  LoadedPng png(path);
  ASSERT_TRUE(png.Ok());
  EXPECT_EQ(png.Width(), 80);
  EXPECT_EQ(png.Height(), 60);
  EXPECT_EQ(png.Pixel(30, 20), kBlack);
  EXPECT_EQ(png.Pixel(20, 15), RGB(255, 0, 0));
  EXPECT_EQ(png.Pixel(70, 50), kWhite);
}

TEST(CairoFiles, PdfPageRendersAtItsSizeInDeviceUnits) {
  const std::string path = TempPath("block.pdf");
  // 2 x 1.5 inches at 200 units per inch.
  auto document = DocumentDevice::Create(DocumentFormat::Pdf, path, 400, 300, 200);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->Dc()->GetDeviceCaps(DeviceCap::LogPixelsY), 200);
  DrawBlock(document->Dc());
  ASSERT_TRUE(document->Finish());
  EXPECT_EQ(FileStart(path, 5), "%PDF-");
  if (std::system("pdftoppm -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";

  const std::string prefix = TempPath("block_page");
  const std::string command = "pdftoppm -r 50 -png -singlefile '" + path + "' '" + prefix + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  LoadedPng page(prefix + ".png");
  ASSERT_TRUE(page.Ok());
  EXPECT_EQ(page.Width(), 100);  // 2 inches at 50 dpi
  EXPECT_EQ(page.Height(), 75);
  EXPECT_EQ(page.Pixel(37, 28), kBlack);  // inside the block at 25..50 %
  EXPECT_EQ(page.Pixel(80, 60), kWhite);
}

TEST(CairoFiles, SvgAndPostScriptStartAsTheirFormatsDo) {
  const std::string svg = TempPath("block.svg");
  const std::string ps = TempPath("block.ps");
  for (const auto& [format, path] : {std::pair{DocumentFormat::Svg, svg}, std::pair{DocumentFormat::PostScript, ps}}) {
    auto document = DocumentDevice::Create(format, path, 400, 300, 200);
    ASSERT_NE(document, nullptr);
    DrawBlock(document->Dc());
    EXPECT_TRUE(document->Finish());
    EXPECT_TRUE(document->Finish());  // once finished, stays finished
    DrawBlock(document->Dc());        // drawing on a finished page changes nothing and is safe
  }
  const std::string svgStart = FileStart(svg, 5);
  EXPECT_TRUE(svgStart == "<?xml" || svgStart.substr(0, 4) == "<svg") << svgStart;
  EXPECT_EQ(FileStart(ps, 4), "%!PS");
}

TEST(CairoFiles, UnwritablePathsAreReportedNotCrashedOn) {
  const std::string missing = "/nonexistent-quorl-dir/out";
  for (DocumentFormat format : {DocumentFormat::Pdf, DocumentFormat::Svg, DocumentFormat::PostScript}) {
    EXPECT_EQ(DocumentDevice::Create(format, missing + ".doc", 100, 100, 96), nullptr);
  }
  EXPECT_EQ(DocumentDevice::Create(DocumentFormat::Pdf, TempPath("empty.pdf"), 0, 100, 96), nullptr);
  ImageDevice image(10, 10);
  EXPECT_FALSE(image.WritePng(missing + ".png"));
  EXPECT_FALSE(RenderToFile(missing + ".pdf", 10, 10, 96, DrawBlock));
}

TEST(CairoFiles, FormatFollowsTheExtension) {
  EXPECT_EQ(FormatFromPath("a/b.png"), OutputFormat::Png);
  EXPECT_EQ(FormatFromPath("B.PDF"), OutputFormat::Pdf);
  EXPECT_EQ(FormatFromPath("c.d/e.Svg"), OutputFormat::Svg);
  EXPECT_EQ(FormatFromPath("f.ps"), OutputFormat::PostScript);
  EXPECT_EQ(FormatFromPath("g.jpeg"), std::nullopt);
  EXPECT_EQ(FormatFromPath("png"), std::nullopt);
  EXPECT_FALSE(RenderToFile(TempPath("h.txt"), 10, 10, 96, DrawBlock));
}

TEST(CairoFiles, RenderToFileWritesEachFormat) {
  for (const char* name : {"render.png", "render.pdf", "render.svg", "render.ps"}) {
    const std::string path = TempPath(name);
    std::remove(path.c_str());
    EXPECT_TRUE(RenderToFile(path, 120, 90, 96, DrawBlock)) << name;
    EXPECT_GT(FileStart(path, 64).size(), 10u) << name;
  }
  LoadedPng png(TempPath("render.png"));
  ASSERT_TRUE(png.Ok());
  EXPECT_EQ(png.Width(), 120);
  EXPECT_EQ(png.Pixel(40, 30), kBlack);
}

}  // namespace
}  // namespace quorl
