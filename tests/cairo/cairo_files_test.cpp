// Files from the Cairo back end: PNG images and one-page PDF, SVG and
// PostScript documents come out readable, at the size asked for in device
// units with the drawing where it was drawn, as outside renderers see it;
// files that cannot be written are reported, not crashed on.

#include "cairo/pixel_probe.h"

#include <quorl/platform/cairo/png_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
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

// The box (right and bottom exclusive) around the pixels of exactly `colour` in
// the rows above `rowLimit`; all zero when there is none.
RECT BoxOfColour(const RgbImage& image, COLORREF colour, int rowLimit) {
  RECT box{image.width, image.height, 0, 0};
  for (int y = 0; y < std::min(rowLimit, image.height); ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) != colour) continue;
      box = RECT{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
  }
  return box.right == 0 ? RECT{} : box;
}

TEST(CairoFiles, PngReloadsWithItsSizeAndPixels) {
  const std::string path = TempPath("block.png");
  ImageDevice image(80, 60);
  DrawBlock(image.Dc());
  ASSERT_TRUE(image.WritePng(path));
  const auto png = ReadPng(path);
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width, 80);
  EXPECT_EQ(png->height, 60);
  EXPECT_EQ(png->At(30, 20), kBlack);
  EXPECT_EQ(png->At(20, 15), RGB(255, 0, 0));
  EXPECT_EQ(png->At(70, 50), kWhite);
}

// A document format, how an outside program turns its page into a PNG file,
// and the size in pixels that page should come out at.
struct PageFormat {
  const char* name;
  DocumentFormat format;
  const char* extension;  // renderers tell the format by it
  const char* fileStart;
  const char* toolProbe;  // succeeds when the rendering program is installed
  std::string (*renderCommand)(const std::string& document, const std::string& png);
  SIZE raster;
  // The SVG renderer behind `convert` differs between machines (some have only
  // a stand-in), so a page it cannot render at the expected size says nothing
  // about our file: that case is skipped rather than failed.
  bool rendererVaries;
};

// Names the format in test listings instead of dumping its bytes.
void PrintTo(const PageFormat& page, std::ostream* out) { *out << page.name; }

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// Pages are 400 x 300 units at 200 units per inch: 2 x 1.5 inches, 144 x 108 points.
const PageFormat kPageFormats[] = {
    {"Pdf", DocumentFormat::Pdf, ".pdf", "%PDF-", "pdftoppm -v",
     [](const std::string& document, const std::string& png) {
       // pdftoppm adds ".png" to the name it is given.
       return "pdftoppm -r 50 -png -singlefile " + Quoted(document) + " " + Quoted(png.substr(0, png.size() - 4));
     },
     SIZE{100, 75}, false},
    {"PostScript", DocumentFormat::PostScript, ".ps", "%!PS", "gs --version",
     [](const std::string& document, const std::string& png) {
       return "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r50 -sOutputFile=" + Quoted(png) + " " + Quoted(document);
     },
     SIZE{100, 75}, false},
    {"Svg", DocumentFormat::Svg, ".svg", "<?xml", "convert -version",
     [](const std::string& document, const std::string& png) { return "convert " + Quoted(document) + " " + Quoted(png); },
     SIZE{144, 108}, true},  // one pixel per point
};

class CairoDocumentPage : public ::testing::TestWithParam<PageFormat> {};

TEST_P(CairoDocumentPage, RendersTheBlockWhereItWasDrawn) {
  const PageFormat& page = GetParam();
  const std::string path = TempPath(std::string("block") + page.extension);
  auto document = DocumentDevice::Create(page.format, path, 400, 300, 200);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->Dc()->GetDeviceCaps(DeviceCap::LogPixelsY), 200);
  DrawBlock(document->Dc());
  ASSERT_TRUE(document->Finish());
  EXPECT_TRUE(document->Finish());  // once finished, stays finished
  DrawBlock(document->Dc());        // drawing on a finished page changes nothing and is safe
  EXPECT_EQ(FileStart(path, std::string(page.fileStart).size()), page.fileStart);

  const std::string probe = std::string(page.toolProbe) + " > /dev/null 2>&1";
  if (std::system(probe.c_str()) != 0) GTEST_SKIP() << "no renderer: '" << page.toolProbe << "' failed";
  const std::string png = TempPath(std::string("block_") + page.name + ".png");
  std::remove(png.c_str());
  const bool rendered = std::system(page.renderCommand(path, png).c_str()) == 0;
  const auto raster = ReadPng(png);
  const bool expectedSize = raster && raster->width == page.raster.cx && raster->height == page.raster.cy;
  if (page.rendererVaries && !(rendered && expectedSize)) {
    GTEST_SKIP() << "this machine's " << page.name << " renderer gave no " << page.raster.cx << " x "
                 << page.raster.cy << " picture";
  }
  ASSERT_TRUE(rendered);
  ASSERT_TRUE(raster.has_value());
  EXPECT_EQ(raster->width, page.raster.cx);
  EXPECT_EQ(raster->height, page.raster.cy);

  // The black inside of the block fills 25..50 % across and down, give or take
  // the frame and a pixel of rounding; the word below it is left out.
  const int w = page.raster.cx;
  const int h = page.raster.cy;
  const RECT block = BoxOfColour(*raster, kBlack, h * 7 / 10);
  EXPECT_NEAR(block.left, w / 4, 2);
  EXPECT_NEAR(block.right, w / 2, 2);
  EXPECT_NEAR(block.top, h / 4, 2);
  EXPECT_NEAR(block.bottom, h / 2, 2);
  EXPECT_EQ(raster->At(w * 4 / 5, h / 5), kWhite);
  EXPECT_EQ(raster->At(w * 4 / 5, h * 4 / 5), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Formats, CairoDocumentPage, ::testing::ValuesIn(kPageFormats),
                         [](const ::testing::TestParamInfo<PageFormat>& info) { return std::string(info.param.name); });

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
  const auto png = ReadPng(TempPath("render.png"));
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width, 120);
  EXPECT_EQ(png->At(40, 30), kBlack);
}

}  // namespace
}  // namespace quorl
