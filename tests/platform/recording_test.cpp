/*
 * Tests the recording device context: the text metrics it derives from its options and the
 * selected font, its text extents, its device capabilities and its clip box, and the
 * RecordingCanvas helpers that split, filter and clear its call log. Each test draws through
 * canvas.Dc() and then inspects either the returned values or the logged lines.
 */
#include <quorl/platform/objects.h>
#include <quorl/platform/recording/recording.h>

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace quorl {
namespace {

using testing::RecordingCanvas;

struct MetricsCase {
  const char* name;
  RecordingOptions options;
  // The height is 0 for the device default and negative for a size given directly; the cases below
  // show both give the same metrics as the positive size.
  int height;  // LogFont Height
  int width;   // LogFont Width
  TextMetrics expected;
};

class RecordingMetrics : public ::testing::TestWithParam<MetricsCase> {};

TEST_P(RecordingMetrics, FollowTheOptionsAndTheFont) {
  RecordingCanvas canvas(GetParam().options);
  LogFont log;
  log.Height = GetParam().height;
  log.Width = GetParam().width;
  // The font is selected directly, as CreateFontIndirect would clamp the extreme sizes.
  Font font(log);
  // The previous object is selected back before `font` leaves scope, because the context would
  // otherwise keep the address of a destroyed object.
  HGDIOBJ previous = canvas.Dc()->SelectObject(&font);
  const TextMetrics metrics = canvas.Dc()->GetTextMetrics();
  canvas.Dc()->SelectObject(previous);
  const TextMetrics& expected = GetParam().expected;
  EXPECT_EQ(metrics.Height, expected.Height);
  EXPECT_EQ(metrics.Ascent, expected.Ascent);
  EXPECT_EQ(metrics.Descent, expected.Descent);
  EXPECT_EQ(metrics.AveCharWidth, expected.AveCharWidth);
}

RecordingOptions Sized(int averageCharWidth, int charHeight) {
  RecordingOptions options;
  options.averageCharWidth = averageCharWidth;
  options.charHeight = charHeight;
  return options;
}

// In every case Ascent is Height × 0.8 rounded and Descent is the rest. For example, 20 gives 16
// and 4, and 16 gives 12.8, rounded to 13, and 3. The width scales the option's average width by
// Height / charHeight: 8 × 20 / 16 = 10, and 7 × 30 / 16 = 13.125, which gives 13. In the extreme
// case everything saturates at INT_MAX, and 0.8 × INT_MAX rounds to 1717986918.
INSTANTIATE_TEST_SUITE_P(
    Fonts, RecordingMetrics,
    ::testing::Values(
        // TextMetrics: Height, Ascent, Descent, AveCharWidth
        MetricsCase{"DeviceDefault", {}, 0, 0, {16, 13, 3, 8}},
        MetricsCase{"SizedScalesTheWidth", {}, 20, 0, {20, 16, 4, 10}},
        MetricsCase{"NegativeHeightIsTheSize", {}, -24, 0, {24, 19, 5, 12}},
        MetricsCase{"WidenedKeepsItsWidth", {}, 20, 13, {20, 16, 4, 13}},
        MetricsCase{"WidthRoundsHalfUp", Sized(7, 16), 30, 0, {30, 24, 6, 13}},
        MetricsCase{"ChosenDefault", Sized(6, 12), 0, 0, {12, 10, 2, 6}},
        MetricsCase{"ZeroDefaultHeightIsOne", Sized(8, 0), 0, 0, {1, 1, 0, 8}},
        MetricsCase{"ExtremeSizesSaturate", Sized(40, 1), INT_MIN, 0, {INT_MAX, 1717986918, 429496729, INT_MAX}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingExtent, IsLengthTimesAverageWidthByCellHeight) {
  RecordingCanvas canvas;
  // The width is 5 characters × the default average width of 8 = 40, and the cell height is 16.
  // The empty string keeps that height.
  EXPECT_EQ(canvas.Dc()->GetTextExtent("Hello"), (SIZE{40, 16}));
  EXPECT_EQ(canvas.Dc()->GetTextExtent(""), (SIZE{0, 16}));

  LogFont log;
  log.Height = 30;
  log.Width = 11;
  HFONT font = CreateFontIndirect(log);
  HGDIOBJ previous = canvas.Dc()->SelectObject(font);
  // 3 characters × the font's width of 11 gives 33, and the height follows the font's height of
  // 30.
  EXPECT_EQ(canvas.Dc()->GetTextExtent("abc"), (SIZE{33, 30}));
  canvas.Dc()->SelectObject(previous);
  DeleteObject(font);
}

TEST(RecordingDevice, HasTheChosenCapabilities) {
  RecordingOptions options;
  options.caps = DeviceCaps{1000, 700, 300, 150};
  RecordingCanvas canvas(options);
  EXPECT_EQ(canvas.Dc()->GetDeviceCaps(DeviceCap::HorzRes), 1000);
  EXPECT_EQ(canvas.Dc()->GetDeviceCaps(DeviceCap::VertRes), 700);
  EXPECT_EQ(canvas.Dc()->GetDeviceCaps(DeviceCap::LogPixelsX), 300);
  EXPECT_EQ(canvas.Dc()->GetDeviceCaps(DeviceCap::LogPixelsY), 150);
  // The clip box spans the whole device as given by HorzRes and VertRes.
  EXPECT_EQ(canvas.Dc()->GetClipBox(), (RECT{0, 0, 1000, 700}));
}

TEST(RecordingCanvas, SplitsFiltersAndClearsItsLog) {
  RecordingCanvas canvas;
  HDC dc = canvas.Dc();
  dc->MoveTo(1, 2);
  dc->LineTo(3, 4);
  dc->TextOut(0, 0, "LineTo here");
  dc->LineTo(5, 6);
  EXPECT_EQ(canvas.Lines(),
            (std::vector<std::string>{"MoveTo 1 2", "LineTo 3 4", "TextOut 0 0 \"LineTo here\"", "LineTo 5 6"}));
  // The TextOut line contains "LineTo" but is left out, because only its first word is compared.
  EXPECT_EQ(canvas.Calls("LineTo"), (std::vector<std::string>{"LineTo 3 4", "LineTo 5 6"}));
  EXPECT_TRUE(canvas.Calls("Line").empty());  // a whole first word, not a prefix
  canvas.Clear();
  EXPECT_TRUE(canvas.Lines().empty());
  dc->RealizePalette();
  // After Clear, new calls are logged again from an empty log.
  EXPECT_EQ(canvas.Lines(), std::vector<std::string>{"RealizePalette"});
}

}  // namespace
}  // namespace quorl
