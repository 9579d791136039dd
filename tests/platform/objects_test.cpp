/*
 * Tests the object layer that creates, describes and deletes pens, brushes, fonts, regions,
 * palettes and bitmaps. The parameterised DescribeTest pairs a creator lambda with the log
 * notation that Describe must return, and the other tests cover stock objects, the live-object
 * count, deletion while selected, the normalising and refusing of bad arguments, and how pattern
 * brushes read bitmap rows. Each test compares GdiObject::LiveCount before and after, so every
 * object a test creates is deleted before it ends, and Owned does that even when an assertion
 * fails.
 */
#include <quorl/platform/device_context.h>
#include <quorl/platform/objects.h>

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

namespace quorl {
namespace {

// Deletes a created object at the end of a test, whatever the test asserted.
struct Deleter {
  // std::unique_ptr never calls its deleter for a null pointer, so an Owned that holds a failed
  // creation does nothing when it is destroyed.
  void operator()(GdiObject* object) const { DeleteObject(object); }
};
using Owned = std::unique_ptr<GdiObject, Deleter>;

// `name` becomes the test's suffix through the name generator at the end of the instantiation, and
// `create` makes a fresh object on each run.
struct DescribeCase {
  const char* name;
  std::function<HGDIOBJ()> create;
  const char* expected;
};

class DescribeTest : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeTest, WritesTheLogNotation) {
  // Owned takes the object before the checks, so it is deleted even when an assertion fails.
  const Owned object(GetParam().create());
  ASSERT_NE(object.get(), nullptr);
  EXPECT_EQ(object->Describe(), GetParam().expected);
}

// The expected notation "Font 20 12 0 0 700 0 0 0 0 4 0 2 4" lists Height, Width, Weight,
// OutPrecision, Quality and PitchAndFamily in their places, so any field left unset here has to
// default to 0.
LogFont TitleFont() {
  LogFont log;
  log.Height = 20;
  log.Width = 12;
  log.Weight = 700;
  log.OutPrecision = 4;
  log.Quality = 2;
  log.PitchAndFamily = 4;
  log.FaceName = "Arial";
  return log;
}

HBITMAP PatternBitmap(const Pattern8x8& rows) {
  // Each row is padded to 16 bits, so rows go to the even bytes and the odd bytes stay zero. Row
  // 3, for example, lands in bits[6].
  std::array<std::uint8_t, 16> bits{};  // each row padded to 16 bits
  for (std::size_t row = 0; row < rows.size(); ++row) bits[row * 2] = rows[row];
  return CreateBitmap(8, 8, bits.data());
}

HBRUSH PatternBrushOf(const Pattern8x8& rows) {
  HBITMAP bitmap = PatternBitmap(rows);
  HBRUSH brush = CreatePatternBrush(bitmap);
  // The bitmap can be deleted at once because the brush keeps describing its pattern afterwards,
  // as the CreatePatternBrush tests check. This keeps LiveCount balanced.
  DeleteObject(bitmap);
  return brush;
}

// The cases also check that PaletteRGB gives a "P#" prefix and that ellipse corners given as
// (50,30,0,0) are reordered to 0 0 50 30.
INSTANTIATE_TEST_SUITE_P(
    Objects, DescribeTest,
    ::testing::Values(
        DescribeCase{"SolidPen", [] { return CreatePen(PenStyle::Solid, 0, RGB(255, 0, 0)); }, "Pen Solid 0 #FF0000"},
        DescribeCase{"WideDashPen", [] { return CreatePen(PenStyle::DashDotDot, 3, RGB(1, 2, 3)); },
                     "Pen DashDotDot 3 #010203"},
        DescribeCase{"SolidBrush", [] { return CreateSolidBrush(RGB(0x12, 0x34, 0x56)); }, "Brush Solid #123456"},
        DescribeCase{"PaletteRelativeBrush", [] { return CreateSolidBrush(PaletteRGB(0, 0, 252)); },
                     "Brush Solid P#0000FC"},
        DescribeCase{"HatchBrush", [] { return CreateHatchBrush(HatchStyle::ForwardDiagonal, RGB(0, 255, 0)); },
                     "Brush Hatch ForwardDiagonal #00FF00"},
        DescribeCase{"PatternBrush",
                     [] { return PatternBrushOf({0xF7, 0xFB, 0xFD, 0xFE, 0x7F, 0xBF, 0xDF, 0xEF}); },
                     "Brush Pattern F7FBFDFE7FBFDFEF"},
        DescribeCase{"Font", [] { return CreateFontIndirect(TitleFont()); },
                     "Font 20 12 0 0 700 0 0 0 0 4 0 2 4 \"Arial\""},
        DescribeCase{"RectRegion", [] { return CreateRectRgn(1, 2, 3, 4); }, "Region Rectangle 1 2 3 4"},
        DescribeCase{"EllipticRegionExchanged", [] { return CreateEllipticRgn(50, 30, 0, 0); },
                     "Region Ellipse 0 0 50 30"},
        DescribeCase{"Palette", [] { return CreatePalette(std::vector<COLORREF>(64)); }, "Palette 64"},
        DescribeCase{"Bitmap", [] { return CreateBitmap(8, 8, nullptr); }, "Bitmap 8 8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StockObjects, DescribeTheDeviceDefaults) {
  EXPECT_EQ(GetStockObject(StockObject::WhiteBrush)->Describe(), "Brush Solid #FFFFFF");
  EXPECT_EQ(GetStockObject(StockObject::BlackBrush)->Describe(), "Brush Solid #000000");
  EXPECT_EQ(GetStockObject(StockObject::NullBrush)->Describe(), "Brush Null");
  EXPECT_EQ(GetStockObject(StockObject::BlackPen)->Describe(), "Pen Solid 0 #000000");
  EXPECT_EQ(GetStockObject(StockObject::WhitePen)->Describe(), "Pen Solid 0 #FFFFFF");
  // The null pen still reports width 0 and black.
  EXPECT_EQ(GetStockObject(StockObject::NullPen)->Describe(), "Pen Null 0 #000000");
  EXPECT_EQ(GetStockObject(StockObject::DeviceDefaultFont)->Describe(), "Font 0 0 0 0 400 0 0 0 0 0 0 0 0 \"Sans\"");
  EXPECT_EQ(GetStockObject(StockObject::DefaultPalette)->Describe(), "Palette 20");
}

TEST(StockObjects, AreSharedUncountedAndNeverDeleted) {
  const int live = GdiObject::LiveCount();
  HGDIOBJ pen = GetStockObject(StockObject::BlackPen);
  EXPECT_EQ(pen, GetStockObject(StockObject::BlackPen));
  EXPECT_TRUE(pen->IsStock());
  // DeleteObject reports success on a stock object, but the object stays usable and the count does
  // not change.
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_EQ(pen->Describe(), "Pen Solid 0 #000000");  // still alive after the "delete"
  EXPECT_EQ(GdiObject::LiveCount(), live);
}

TEST(LiveCount, FollowsCreationAndDeletionOfEveryKind) {
  const int live = GdiObject::LiveCount();
  // This creates eight objects, one from each creation function except CreatePatternBrush, which
  // is why the count rises by 8.
  const HGDIOBJ created[] = {CreatePen(PenStyle::Dot, 0, 0),       CreateSolidBrush(0),
                             CreateHatchBrush(HatchStyle::Cross, 0), CreateFontIndirect(LogFont{}),
                             CreateRectRgn(0, 0, 1, 1),            CreateEllipticRgn(0, 0, 1, 1),
                             CreatePalette({RGB(1, 1, 1)}),        CreateBitmap(8, 8, nullptr)};
  EXPECT_EQ(GdiObject::LiveCount(), live + 8);
  for (HGDIOBJ object : created) EXPECT_TRUE(DeleteObject(object));
  EXPECT_EQ(GdiObject::LiveCount(), live);
  // A null handle is refused.
  EXPECT_FALSE(DeleteObject(nullptr));
}

TEST(DeleteObject, RefusesAnObjectSelectedInAContextUntilItIsDeselected) {
  testing::RecordingCanvas canvas;
  const int live = GdiObject::LiveCount();
  HPEN pen = CreatePen(PenStyle::Solid, 0, RGB(255, 0, 0));
  HGDIOBJ previous = canvas.Dc()->SelectObject(pen);
  // While the pen is selected, deletion fails and the pen is still counted. Selecting `previous`
  // back (the handle SelectObject returned) releases the pen so it can be deleted.
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_EQ(GdiObject::LiveCount(), live + 1);
  EXPECT_EQ(canvas.Dc()->State().pen, pen);
  canvas.Dc()->SelectObject(previous);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_EQ(GdiObject::LiveCount(), live);
}

TEST(CreateObjects, NormaliseMalformedArguments) {
  // The unknown style 99 falls back to Solid, and the negative width -5 becomes 0.
  const Owned pen(CreatePen(static_cast<PenStyle>(99), -5, 0));
  EXPECT_EQ(pen->Describe(), "Pen Solid 0 #000000");
  // The out-of-range hatch -1 falls back to Horizontal.
  const Owned hatch(CreateHatchBrush(static_cast<HatchStyle>(-1), 0));
  EXPECT_EQ(hatch->Describe(), "Brush Hatch Horizontal #000000");
  const Owned region(CreateRectRgn(200, 100, 10, 10));
  // Reversed corners are swapped: (200,100,10,10) becomes {10,10,200,100}.
  EXPECT_EQ(static_cast<Region*>(region.get())->box, (RECT{10, 10, 200, 100}));

  LogFont huge;
  huge.Height = INT_MIN;
  huge.Width = -12;
  const Owned font(CreateFontIndirect(huge));
  const LogFont& made = static_cast<Font*>(font.get())->log;
  // INT_MIN is clamped to -32767, and its sign is kept.
  EXPECT_EQ(made.Height, -32767);
  // The negative width -12 is made positive.
  EXPECT_EQ(made.Width, 12);
}

TEST(CreateObjects, RefuseWhatCannotBeMade) {
  const int live = GdiObject::LiveCount();
  EXPECT_EQ(CreateBitmap(0, 8, nullptr), nullptr);
  EXPECT_EQ(CreateBitmap(8, -1, nullptr), nullptr);
  // The size of INT_MAX by INT_MAX is refused, just as zero and negative sizes are. None of the
  // failed calls counts an object.
  EXPECT_EQ(CreateBitmap(INT_MAX, INT_MAX, nullptr), nullptr);
  EXPECT_EQ(CreatePatternBrush(nullptr), nullptr);
  EXPECT_EQ(CreatePalette({}), nullptr);
  EXPECT_EQ(GdiObject::LiveCount(), live);
}

TEST(CreatePatternBrush, ReadsPaddedRowsAndOutlivesItsBitmap) {
  // Only the even bytes are rows, so the pattern reads 81 42 24 18 18 24 42 81, and no 0xEE
  // padding byte appears in it.
  const std::uint8_t bits[16] = {0x81, 0xEE, 0x42, 0xEE, 0x24, 0xEE, 0x18, 0xEE,
                                 0x18, 0xEE, 0x24, 0xEE, 0x42, 0xEE, 0x81, 0xEE};  // pad bytes must be skipped
  HBITMAP bitmap = CreateBitmap(8, 8, bits);
  const Owned brush(CreatePatternBrush(bitmap));
  DeleteObject(bitmap);
  EXPECT_EQ(brush->Describe(), "Brush Pattern 8142241818244281");
}

TEST(CreatePatternBrush, RepeatsASmallBitmapAcrossTheEightByEightCell) {
  // Bytes 0 and 2 are the rows, and only their top two bits matter. Tiling "10" gives 10101010
  // (0xAA), tiling "01" gives 0x55, and the two rows alternate down all eight rows.
  const std::uint8_t bits[4] = {0x80, 0x00, 0x40, 0x00};  // 2x2: "10" over "01"
  HBITMAP bitmap = CreateBitmap(2, 2, bits);
  const Owned brush(CreatePatternBrush(bitmap));
  DeleteObject(bitmap);
  EXPECT_EQ(brush->Describe(), "Brush Pattern AA55AA55AA55AA55");
}

TEST(CreateBitmap, WithoutBitsIsBlank) {
  const Owned bitmap(CreateBitmap(17, 2, nullptr));
  const auto& rows = static_cast<Bitmap*>(bitmap.get())->rows;
  // With no bits given, every byte is zero, and two rows of 4 bytes make 8 bytes.
  EXPECT_EQ(rows, std::vector<std::uint8_t>(8, 0));  // 17 pixels pad to 32 bits: 4 bytes a row
}

}  // namespace
}  // namespace quorl
