#pragma once
// The set of device pixels that drawing may touch: the drawable bounds, cut by
// the clip region. An elliptic region is kept as one span of pixels per row, so
// lines written pixel by pixel and Cairo fills (clipped to the same spans) agree
// exactly on which pixels lie inside.

#include <quorl/platform/objects.h>
#include <quorl/platform/types.h>

#include <cstdint>
#include <vector>

namespace quorl::cairo_backend {

struct PixelSpan {
  int begin = 0;  // first pixel inside
  int end = 0;    // one past the last pixel inside
};

class PixelClip {
 public:
  PixelClip() = default;
  // `bounds` are the drawable pixels; `region` (may be null) cuts them down.
  PixelClip(const RECT& bounds, const Region* region);

  // The bounding box of the pixels inside; right and bottom are exclusive.
  const RECT& Box() const { return box_; }
  bool Empty() const { return box_.left >= box_.right || box_.top >= box_.bottom; }
  // True when some rows hold fewer pixels than the box is wide.
  bool HasRows() const { return !rows_.empty(); }
  // The span of row `y`; only meaningful when HasRows() and y lies in the box.
  const PixelSpan& Row(std::int64_t y) const { return rows_[static_cast<std::size_t>(y - box_.top)]; }

  bool Contains(std::int64_t x, std::int64_t y) const {
    if (x < box_.left || x >= box_.right || y < box_.top || y >= box_.bottom) return false;
    if (rows_.empty()) return true;
    const PixelSpan& span = Row(y);
    return x >= span.begin && x < span.end;
  }

 private:
  RECT box_;
  std::vector<PixelSpan> rows_;  // one per row of box_, from its top, when not empty
};

// Pixel (x, y) belongs to the ellipse inscribed in `box` when its centre
// (x + 0.5, y + 0.5) lies strictly inside; this gives the span of row y.
PixelSpan EllipseRowSpan(const RECT& box, int y);

}  // namespace quorl::cairo_backend
