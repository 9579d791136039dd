#pragma once
// Pictures as plain pixel arrays, read from and written to PNG files, so that
// a drawing can be compared with a reference picture and the differences
// saved for a person to look at.

#include <quorl/platform/types.h>

#include <optional>
#include <string>
#include <vector>

namespace quorl {

class ImageDevice;

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // row after row, top row first

  RgbImage() = default;
  RgbImage(int w, int h, COLORREF fill = RGB(255, 255, 255))
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

  COLORREF& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The picture in a PNG file (any colour type; transparency is dropped), or
// nothing when the file cannot be read as PNG.
std::optional<RgbImage> ReadPng(const std::string& path);

// Writes `image` as a PNG file; false when it could not be written.
bool WritePng(const RgbImage& image, const std::string& path);

// Everything drawn on `device` so far.
RgbImage CopyPixels(const ImageDevice& device);

}  // namespace quorl
