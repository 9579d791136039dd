#pragma once
// Comparing what the window shows with the picture the command line draws:
// equal sizes, and few pixels off by more than a small amount. A mismatch is
// saved as the two pictures and a difference picture for a person to look at.

#include <quorl/platform/cairo/png_image.h>
#include <quorl/platform/types.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace quorl::gui_testing {

// A pixel differs when one of its channels is off by more than this...
inline constexpr int kChannelTolerance = 40;
// ...and a picture differs when more than this share of its pixels do.
inline constexpr double kDifferingShare = 0.002;

inline int ChannelDifference(COLORREF a, COLORREF b) {
  return std::max({std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))});
}

// The part of `image` inside `area` (which must lie within it).
inline RgbImage Crop(const RgbImage& image, const RECT& area) {
  RgbImage part(area.right - area.left, area.bottom - area.top);
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) part.At(x, y) = image.At(area.left + x, area.top + y);
  }
  return part;
}

struct PictureMatch {
  bool sameSize = false;
  long differing = 0;  // pixels off by more than kChannelTolerance
  long total = 0;

  bool Matches() const { return sameSize && differing <= static_cast<long>(kDifferingShare * total); }
  std::string Describe() const {
    std::ostringstream text;
    if (!sameSize) return "the pictures differ in size";
    text << differing << " of " << total << " pixels differ";
    return text.str();
  }
};

inline PictureMatch ComparePictures(const RgbImage& expected, const RgbImage& actual) {
  PictureMatch match;
  match.sameSize = expected.width == actual.width && expected.height == actual.height;
  if (!match.sameSize) return match;
  match.total = static_cast<long>(expected.width) * expected.height;
  for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
    if (ChannelDifference(expected.pixels[i], actual.pixels[i]) > kChannelTolerance) ++match.differing;
  }
  return match;
}

// The smallest rectangle holding every pixel that differs (empty when none).
inline RECT DifferingArea(const RgbImage& a, const RgbImage& b) {
  RECT area{a.width, a.height, 0, 0};
  for (int y = 0; y < std::min(a.height, b.height); ++y) {
    for (int x = 0; x < std::min(a.width, b.width); ++x) {
      if (ChannelDifference(a.At(x, y), b.At(x, y)) == 0) continue;
      area = RECT{std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
                  std::max(area.bottom, y + 1)};
    }
  }
  return area.right > area.left ? area : RECT{};
}

// Whether the two pictures are the same to the last pixel.
inline bool SamePicture(const RgbImage& a, const RgbImage& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Saves `name`-expected.png, `name`-actual.png and `name`-difference.png
// (differing pixels red over a faded copy of the expected picture) in `directory`.
inline void SaveMismatch(const std::filesystem::path& directory, const std::string& name, const RgbImage& expected,
                         const RgbImage& actual) {
  WritePng(expected, (directory / (name + "-expected.png")).string());
  WritePng(actual, (directory / (name + "-actual.png")).string());
  if (expected.width != actual.width || expected.height != actual.height) return;
  RgbImage difference(expected.width, expected.height);
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      const COLORREF e = expected.At(x, y);
      const int grey = 192 + (RedOf(e) + GreenOf(e) + BlueOf(e)) / 12;
      difference.At(x, y) =
          ChannelDifference(e, actual.At(x, y)) > kChannelTolerance ? RGB(255, 0, 0) : RGB(grey, grey, grey);
    }
  }
  WritePng(difference, (directory / (name + "-difference.png")).string());
}

}  // namespace quorl::gui_testing
