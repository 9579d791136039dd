// Every scene at 800 x 600 with the graded backgrounds on, compared with its
// reference picture in tests/golden. Text may be smoothed differently from one
// machine to the next, so a few pixels may differ a little; a failure writes
// the picture drawn and a difference picture and says where.
//
// To take new reference pictures after a deliberate change, run this test with
// QUORL_UPDATE_GOLDEN=1, look at every picture, and commit them.

#include "cli/command_line.h"
#include "scenes/scenes.h"

#include <quorl/graphs/contour_tracing.h>
#include <quorl/platform/cairo/cairo_device.h>
#include <quorl/platform/cairo/png_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace quorl::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// A pixel differs when one of its channels is off by more than this...
constexpr int kChannelTolerance = 40;
// ...and a picture differs when more than this share of its pixels do.
constexpr double kDifferingShare = 0.001;

fs::path GoldenDirectory() { return fs::path(__FILE__).parent_path().parent_path() / "golden"; }

int ChannelDifference(COLORREF a, COLORREF b) {
  return std::max({std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))});
}

RgbImage DrawScene(int id) {
  auto state = std::make_unique<demo::DemoState>();
  ImageDevice image(kWidth, kHeight);
  demo::PaintChosenScene(*state, id, image.Dc(), kWidth, kHeight);
  return CopyPixels(image);
}

// Differing pixels in red over a faded copy of the reference.
RgbImage DifferenceImage(const RgbImage& expected, const RgbImage& actual, int& differing) {
  RgbImage difference(expected.width, expected.height);
  differing = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      const COLORREF e = expected.At(x, y);
      if (ChannelDifference(e, actual.At(x, y)) > kChannelTolerance) {
        difference.At(x, y) = RGB(255, 0, 0);
        ++differing;
      } else {
        const int grey = 192 + (RedOf(e) + GreenOf(e) + BlueOf(e)) / 12;
        difference.At(x, y) = RGB(grey, grey, grey);
      }
    }
  }
  return difference;
}

class GoldenScene : public ::testing::TestWithParam<int> {};

TEST_P(GoldenScene, MatchesItsReferencePicture) {
  const int id = GetParam();
  // A contour graph labels every eleventh contour point counted since the
  // program started, so its reference picture holds for the first contour
  // graph of a process only. ctest runs every case in a process of its own.
  if ((id == 910 || id == 911) && ContourLabelCount() != 0) {
    GTEST_SKIP() << "another contour graph was drawn before in this process; run this case on its own";
  }
  const std::string name = "scene-" + std::to_string(id) + ".png";
  const RgbImage actual = DrawScene(id);
  const fs::path goldenPath = GoldenDirectory() / name;

  if (const char* update = std::getenv("QUORL_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
    ASSERT_TRUE(WritePng(actual, goldenPath.string()));
    GTEST_SKIP() << "wrote " << goldenPath;
  }
  const auto expected = ReadPng(goldenPath.string());
  ASSERT_TRUE(expected) << "cannot read " << goldenPath;
  ASSERT_EQ(expected->width, kWidth);
  ASSERT_EQ(expected->height, kHeight);

  int differing = 0;
  const RgbImage difference = DifferenceImage(*expected, actual, differing);
  const int allowed = static_cast<int>(kDifferingShare * kWidth * kHeight);
  if (differing <= allowed) return;

  const fs::path out = fs::path(::testing::TempDir()) / "quorl_golden";
  fs::create_directories(out);
  const fs::path actualPath = out / ("actual-" + name);
  const fs::path differencePath = out / ("difference-" + name);
  WritePng(actual, actualPath.string());
  WritePng(difference, differencePath.string());
  ADD_FAILURE() << differing << " pixels differ from " << goldenPath << " (at most " << allowed
                << " may); the picture drawn is " << actualPath << ", the differences in red are in "
                << differencePath;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, GoldenScene, ::testing::ValuesIn(demo::kSceneIds),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace quorl::testing
