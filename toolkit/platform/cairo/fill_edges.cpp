#include "fill_edges_p.h"

#include <algorithm>
#include <cmath>

namespace quorl::cairo_backend {
namespace {

// Where the line through p1 and p2 meets x (or y): the offset from p1 is
// truncated towards zero, which is how Cairo computes it.
std::int64_t YForX(const FixedPoint& p1, const FixedPoint& p2, std::int64_t x) {
  if (x == p1.x) return p1.y;
  if (x == p2.x) return p2.y;
  const std::int64_t dx = p2.x - p1.x;
  return dx == 0 ? p1.y : p1.y + (x - p1.x) * (p2.y - p1.y) / dx;
}

std::int64_t XForY(const FixedPoint& p1, const FixedPoint& p2, std::int64_t y) {
  if (y == p1.y) return p1.x;
  if (y == p2.y) return p2.x;
  const std::int64_t dy = p2.y - p1.y;
  return dy == 0 ? p1.x : p1.x + (y - p1.y) * (p2.x - p1.x) / dy;
}

class EdgeCutter {
 public:
  EdgeCutter(const FixedBox& limit, std::vector<FixedEdge>& edges) : box_(limit), edges_(edges) {}

  // The edge p1 (top) to p2 (bottom), its rows top..bottom, cut to the box.
  void Add(const FixedPoint& p1, const FixedPoint& p2, int dir) {
    if (p2.y <= box_.top || p1.y >= box_.bottom) return;
    std::int64_t top = std::max(p1.y, box_.top);
    std::int64_t bottom = std::min(p2.y, box_.bottom);
    const std::int64_t left = std::min(p1.x, p2.x);
    const std::int64_t right = std::max(p1.x, p2.x);
    if (box_.left <= left && right <= box_.right) {
      Push(p1, p2, top, bottom, dir);
    } else if (right <= box_.left) {
      Push(TopLeft(), BottomLeft(), top, bottom, dir);
    } else if (box_.right <= left) {
      Push(TopRight(), BottomRight(), top, bottom, dir);
    } else if ((p1.x <= p2.x) == (p1.y <= p2.y)) {
      // Down to the right: beside the left side first, then beside the right side.
      std::int64_t leftY = top;
      if (left < box_.left) {
        leftY = YForX(p1, p2, box_.left);
        if (XForY(p1, p2, leftY) < box_.left) ++leftY;
      }
      leftY = std::min(leftY, bottom);
      if (top < leftY) {
        Push(TopLeft(), BottomLeft(), top, leftY, dir);
        top = leftY;
      }
      std::int64_t rightY = bottom;
      if (right > box_.right) {
        rightY = YForX(p1, p2, box_.right);
        if (XForY(p1, p2, rightY) > box_.right) --rightY;
      }
      rightY = std::max(rightY, top);
      if (bottom > rightY) {
        Push(TopRight(), BottomRight(), rightY, bottom, dir);
        bottom = rightY;
      }
      if (top != bottom) Push(p1, p2, top, bottom, dir);
    } else {
      // Down to the left: beside the right side first, then beside the left side.
      std::int64_t rightY = top;
      if (right > box_.right) {
        rightY = YForX(p1, p2, box_.right);
        if (XForY(p1, p2, rightY) > box_.right) ++rightY;
      }
      rightY = std::min(rightY, bottom);
      if (top < rightY) {
        Push(TopRight(), BottomRight(), top, rightY, dir);
        top = rightY;
      }
      std::int64_t leftY = bottom;
      if (left < box_.left) {
        leftY = YForX(p1, p2, box_.left);
        if (XForY(p1, p2, leftY) < box_.left) --leftY;
      }
      leftY = std::max(leftY, top);
      if (bottom > leftY) {
        Push(TopLeft(), BottomLeft(), leftY, bottom, dir);
        bottom = leftY;
      }
      if (top != bottom) Push(p1, p2, top, bottom, dir);
    }
  }

 private:
  FixedPoint TopLeft() const { return {box_.left, box_.top}; }
  FixedPoint BottomLeft() const { return {box_.left, box_.bottom}; }
  FixedPoint TopRight() const { return {box_.right, box_.top}; }
  FixedPoint BottomRight() const { return {box_.right, box_.bottom}; }
  void Push(const FixedPoint& p1, const FixedPoint& p2, std::int64_t top, std::int64_t bottom, int dir) {
    edges_.push_back(FixedEdge{p1, p2, top, bottom, dir});
  }

  FixedBox box_;
  std::vector<FixedEdge>& edges_;
};

}  // namespace

std::int64_t ToFixed(double value) {
  // Cairo adds a magic number so that the sum's last mantissa bit is 1/256:
  // round to nearest in the default rounding mode, which nearbyint uses too.
  return static_cast<std::int64_t>(std::nearbyint(value * static_cast<double>(kFixedOne)));
}

FixedBox ToFixed(const RECT& box) {
  return FixedBox{box.left * kFixedOne, box.top * kFixedOne, box.right * kFixedOne, box.bottom * kFixedOne};
}

void AppendEdges(std::span<const FixedPoint> polygon, const FixedBox* limit, std::vector<FixedEdge>& edges) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    FixedPoint p1 = polygon[i];
    FixedPoint p2 = polygon[(i + 1) % polygon.size()];
    if (p1.y == p2.y) continue;
    int dir = 1;
    if (p1.y > p2.y) {
      std::swap(p1, p2);
      dir = -1;
    }
    if (limit != nullptr) {
      EdgeCutter(*limit, edges).Add(p1, p2, dir);
    } else {
      edges.push_back(FixedEdge{p1, p2, p1.y, p2.y, dir});
    }
  }
}

}  // namespace quorl::cairo_backend
