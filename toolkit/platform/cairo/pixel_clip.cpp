#include "pixel_clip_p.h"

#include <algorithm>
#include <cmath>

namespace quorl::cairo_backend {
namespace {

RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

}  // namespace

PixelSpan EllipseRowSpan(const RECT& box, int y) {
  // Doubles: the box may reach the ends of the int range, and so may its width.
  const double centreX = (static_cast<double>(box.left) + box.right) / 2.0;
  const double centreY = (static_cast<double>(box.top) + box.bottom) / 2.0;
  const double radiusX = (static_cast<double>(box.right) - box.left) / 2.0;
  const double radiusY = (static_cast<double>(box.bottom) - box.top) / 2.0;
  if (radiusX <= 0.0 || radiusY <= 0.0) return {};
  const double rowOffset = (y + 0.5 - centreY) / radiusY;
  if (std::abs(rowOffset) >= 1.0) return {};
  const double halfWidth = radiusX * std::sqrt(1.0 - rowOffset * rowOffset);
  // Centres strictly inside: begin is the first x above the left edge, end the first x at or past the right.
  const double first = std::floor(centreX - halfWidth - 0.5) + 1.0;
  const double last = std::ceil(centreX + halfWidth - 0.5);
  const auto clamp = [&](double x) {
    return static_cast<int>(std::clamp(x, static_cast<double>(box.left), static_cast<double>(box.right)));
  };
  return PixelSpan{clamp(first), clamp(last)};
}

PixelClip::PixelClip(const RECT& bounds, const Region* region) : box_(bounds) {
  if (region == nullptr) return;
  box_ = Intersect(bounds, region->box);
  if (Empty() || region->shape != RegionShape::Ellipse) return;
  rows_.reserve(static_cast<std::size_t>(box_.bottom - box_.top));
  for (int y = box_.top; y < box_.bottom; ++y) {
    PixelSpan span = EllipseRowSpan(region->box, y);
    span.begin = std::max(span.begin, box_.left);
    span.end = std::max(span.begin, std::min(span.end, box_.right));
    rows_.push_back(span);
  }
}

}  // namespace quorl::cairo_backend
