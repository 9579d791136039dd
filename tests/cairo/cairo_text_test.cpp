// Fonts and text on the Cairo back end: metrics as the classic platform gave
// them (cell height, average character width, the device default scaled with
// the resolution), and text placed by alignment, escapement and background mode.

#include "cairo/pixel_probe.h"

#include <gtest/gtest.h>

#include <string>

namespace quorl {
namespace {

using testing::InkBox;
using testing::kWhite;
using testing::PixelsOfColour;
using testing::Selected;

constexpr COLORREF kYellow = RGB(255, 255, 0);

LogFont Arial(int height, int width = 0) {
  LogFont log;
  log.Height = height;
  log.Width = width;
  log.FaceName = "Arial";
  return log;
}

TEST(CairoFont, DeviceDefaultFontIsSevenBySixteenAt96DpiAndScalesWithResolution) {
  struct Case {
    DeviceCaps caps;
    int height;
    int averageWidth;
  };
  for (const Case& c : {Case{{100, 100, 96, 96}, 16, 7}, Case{{100, 100, 300, 300}, 50, 22},
                        Case{{100, 100, 192, 96}, 16, 14}}) {
    ImageDevice image(100, 100, c.caps);
    const TextMetrics metrics = image.Dc()->GetTextMetrics();
    EXPECT_EQ(metrics.Height, c.height) << c.caps.logPixelsX;
    EXPECT_NEAR(metrics.AveCharWidth, c.averageWidth, 1) << c.caps.logPixelsX;
    EXPECT_EQ(metrics.Ascent + metrics.Descent, metrics.Height);
    EXPECT_GT(metrics.Ascent, 2 * metrics.Descent);
  }
}

TEST(CairoFont, HeightIsTheCellAndWidthTheAverageCharacterWidth) {
  ImageDevice image(10, 10);
  HDC dc = image.Dc();
  const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  struct Case {
    LogFont log;
    int height;        // expected cell height, 0 = larger than -log.Height
    int averageWidth;  // expected, 0 = the face's own
  };
  for (const Case& c : {Case{Arial(30), 30, 0}, Case{Arial(30, 10), 30, 10}, Case{Arial(12, 20), 12, 20},
                        Case{Arial(-20), 0, 0}}) {
    Selected font(dc, CreateFontIndirect(c.log));
    const TextMetrics metrics = dc->GetTextMetrics();
    if (c.height > 0) {
      EXPECT_EQ(metrics.Height, c.height);
    } else {
      EXPECT_GT(metrics.Height, -c.log.Height);  // the character height leaves out the internal leading
      EXPECT_LT(metrics.Height, -c.log.Height * 5 / 4);
    }
    if (c.averageWidth > 0) {
      EXPECT_EQ(metrics.AveCharWidth, c.averageWidth);
    }
    const SIZE extent = dc->GetTextExtent(letters);
    EXPECT_EQ(extent.cy, metrics.Height);
    EXPECT_NEAR(extent.cx / 52.0, metrics.AveCharWidth, 0.5);
  }
}

TEST(CairoFont, WeightAndFaceChooseTheGlyphs) {
  ImageDevice image(10, 10);
  HDC dc = image.Dc();
  const auto width = [dc](const LogFont& log, const std::string& text) {
    Selected font(dc, CreateFontIndirect(log));
    return dc->GetTextExtent(text).cx;
  };
  LogFont bold = Arial(40);
  bold.Weight = 700;
  EXPECT_GT(width(bold, "Quorl"), width(Arial(40), "Quorl"));
  EXPECT_GT(width(Arial(40), "WWWW"), 2 * width(Arial(40), "iiii"));
  EXPECT_EQ(width(Arial(40), ""), 0);
}

// Text drawn at (x, y) with the given alignment and escapement; the image is 200 x 200.
struct Placed {
  RECT ink;
  SIZE extent;
  int ascent;
};

Placed Place(TextAlign align, int escapement, int x = 100, int y = 100) {
  ImageDevice image(200, 200);
  HDC dc = image.Dc();
  LogFont log = Arial(24);
  log.Escapement = escapement;
  Selected font(dc, CreateFontIndirect(log));
  dc->SetBkMode(BackgroundMode::Transparent);
  dc->SetTextAlign(align);
  dc->TextOut(x, y, "HELLO");
  return Placed{InkBox(image), dc->GetTextExtent("HELLO"), dc->GetTextMetrics().Ascent};
}

TEST(CairoText, AlignmentPicksTheReferencePoint) {
  const Placed topLeft = Place({HorizontalAlign::Left, VerticalAlign::Top}, 0);
  EXPECT_NEAR(topLeft.ink.left, 100, 3);
  EXPECT_GE(topLeft.ink.top, 100);
  EXPECT_NEAR(topLeft.ink.bottom, 100 + topLeft.ascent, 1);  // capitals sit on the baseline
  EXPECT_NEAR(topLeft.ink.right, 100 + topLeft.extent.cx, 3);

  const Placed rightBaseline = Place({HorizontalAlign::Right, VerticalAlign::Baseline}, 0);
  EXPECT_NEAR(rightBaseline.ink.right, 100, 3);
  EXPECT_NEAR(rightBaseline.ink.bottom, 100, 1);

  const Placed centre = Place({HorizontalAlign::Center, VerticalAlign::Top}, 0);
  EXPECT_NEAR((centre.ink.left + centre.ink.right) / 2.0, 100, 3);
}

TEST(CairoText, EscapementTurnsTextCounterClockwiseAboutItsReferencePoint) {
  const Placed level = Place({}, 0);
  EXPECT_GT(level.ink.right - level.ink.left, 2 * (level.ink.bottom - level.ink.top));

  // 90 degrees: the text runs upwards from the reference point, its top to the left.
  const Placed upwards = Place({}, 900);
  EXPECT_GT(upwards.ink.bottom - upwards.ink.top, 2 * (upwards.ink.right - upwards.ink.left));
  EXPECT_NEAR(upwards.ink.bottom, 100, 3);
  EXPECT_NEAR(upwards.ink.top, 100 - upwards.extent.cx, 3);
  EXPECT_GE(upwards.ink.left, 100);
  EXPECT_LE(upwards.ink.right, 100 + upwards.ascent + 1);

  // 270 degrees: downwards, its top to the right.
  const Placed downwards = Place({}, 2700);
  EXPECT_NEAR(downwards.ink.top, 100, 3);
  EXPECT_LE(downwards.ink.right, 100);
}

TEST(CairoText, OpaqueModePaintsTheCellInTheBackgroundColour) {
  for (BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
    ImageDevice image(120, 40);
    HDC dc = image.Dc();
    dc->SetBkMode(mode);
    dc->SetBkColor(kYellow);
    dc->TextOut(10, 5, "Mix");
    const SIZE cell = dc->GetTextExtent("Mix");
    const std::size_t yellow = PixelsOfColour(image, kYellow).size();
    if (mode == BackgroundMode::Opaque) {
      EXPECT_EQ(image.Pixel(10, 5), kYellow);
      EXPECT_EQ(image.Pixel(10 + cell.cx - 1, 5 + cell.cy - 1), kYellow);
      EXPECT_EQ(image.Pixel(10 + cell.cx, 5), kWhite);
      EXPECT_EQ(image.Pixel(10, 5 + cell.cy), kWhite);
      EXPECT_GT(yellow, static_cast<std::size_t>(cell.cx * cell.cy / 2));
    } else {
      EXPECT_EQ(yellow, 0u);
      EXPECT_NE(InkBox(image), RECT{});
    }
  }
}

// 8-bit texts (a Windows-1252 degree sign) are drawn as UTF-8 texts are, and
// drawing goes on afterwards.
TEST(CairoText, EightBitTextDrawsAndLeavesTheDeviceWorking) {
  ImageDevice image(100, 30);
  HDC dc = image.Dc();
  dc->SetBkMode(BackgroundMode::Transparent);
  dc->TextOut(2, 2, "25\xB0" "C");
  EXPECT_GT(dc->GetTextExtent("25\xB0" "C").cx, dc->GetTextExtent("25C").cx);
  EXPECT_EQ(dc->GetTextExtent("25\xB0" "C"), dc->GetTextExtent("25\xC2\xB0" "C"));
  EXPECT_NE(InkBox(image), RECT{});
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  dc->FillRect(RECT{98, 28, 100, 30}, brush);  // Cairo still draws
  DeleteObject(brush);
  EXPECT_EQ(image.Pixel(99, 29), RGB(1, 2, 3));
}

}  // namespace
}  // namespace quorl
