#pragma once
// Reading drawn pixels back from an image device: the pixels of one colour,
// the box around everything not of the background, and a scope that selects a
// created object and deletes it afterwards.

#include <quorl/platform/cairo/cairo_device.h>
#include <quorl/platform/objects.h>

#include <algorithm>
#include <vector>

namespace quorl::testing {

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);

// Every pixel of exactly `colour`, row by row.
inline std::vector<POINT> PixelsOfColour(const ImageDevice& image, COLORREF colour) {
  std::vector<POINT> pixels;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.Pixel(x, y) == colour) pixels.push_back(POINT{x, y});
    }
  }
  return pixels;
}

// The box (right and bottom exclusive) around every pixel that is not `background`;
// all zero when there is none.
inline RECT InkBox(const ImageDevice& image, COLORREF background = kWhite) {
  RECT box{image.Width(), image.Height(), 0, 0};
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.Pixel(x, y) == background) continue;
      box = RECT{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
  }
  return box.right == 0 ? RECT{} : box;
}

// Selects a created object into `dc` for the life of the scope, then puts the
// previous one back and deletes it.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), previous_(dc->SelectObject(object)) {}
  ~Selected() {
    dc_->SelectObject(previous_);
    DeleteObject(object_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ previous_;
};

}  // namespace quorl::testing

// Fontconfig keeps what it parsed from its configuration for the whole process
// and never frees some of it: not ours to fix, so the leak checker of the
// sanitizer build is told to ignore it. Weak, so that a project-wide list wins.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
