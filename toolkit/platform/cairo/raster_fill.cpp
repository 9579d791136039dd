#include "raster_fill_p.h"

#include "path_guard_p.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

// How Cairo fills without smoothing, which this file repeats. Coordinates are
// in fixed point, 256 units a pixel, in memory coordinates; pixel i spans
// 256 i .. 256 i + 256 and has its centre at 256 i + 128.
//
// Rows. An edge crosses row y when top <= 256 y + 128 < bottom. With
// index(v) = floor((v + 127) / 256), that is index(top) <= y < index(bottom).
//
// Crossings. On row y an edge from p1 down to p2 is taken at the height one
// unit above the centres:
//     x(y) = p1.x + floor((256 y + 127 - p1.y) dx / dy),
// kept exactly from row to row as a quotient and remainder. Pixel i lies right
// of the crossing when x(y) <= 256 i + 128, that is when i >= index(x(y)).
//
// Runs. The crossings of a row, sorted, are walked from the left with the
// winding number (summed edge directions; the even-odd rule looks at its lowest
// bit only). Pixels index(a) .. index(b) - 1 are painted when a is the crossing
// where the winding leaves zero and b the one where it returns. For a slanted
// polygon Cairo's rasteriser joins two runs when only one pixel lies between
// them, and paints that pixel too; a polygon of only horizontal and vertical
// edges goes through Cairo's box path instead, which joins nothing.
//
// Edges beyond the box. When the polygon's pixel box is not inside the box it
// may paint, Cairo cuts its edges to that box first (fill_edges_p.h).

namespace quorl::cairo_backend {
namespace {

// Beyond this (fixed point) Cairo's 32-bit sums of coordinates overflow.
constexpr std::int64_t kFixedRange = std::int64_t{1} << 30;

std::int64_t PixelIndex(std::int64_t fixed) { return (fixed + kFixedOne / 2 - 1) >> 8; }

struct Division {
  std::int64_t quotient;
  std::int64_t remainder;  // 0 <= remainder < divisor
};

Division FloorDivide(std::int64_t dividend, std::int64_t divisor) {  // divisor > 0
  Division d{dividend / divisor, dividend % divisor};
  if (d.remainder < 0) {
    --d.quotient;
    d.remainder += divisor;
  }
  return d;
}

// Only horizontal and vertical edges, the closing one included.
bool Rectilinear(std::span<const FixedPoint> polygon) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const FixedPoint& a = polygon[i];
    const FixedPoint& b = polygon[(i + 1) % polygon.size()];
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

FixedBox VertexBox(std::span<const FixedPoint> polygon) {
  FixedBox box{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
  for (const FixedPoint& p : polygon) {
    box = FixedBox{std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                   std::max(box.bottom, p.y)};
  }
  return box;
}

// The box rounded out to whole pixels.
FixedBox PixelsAround(const FixedBox& box) {
  const auto floor = [](std::int64_t v) { return (v >> 8) * kFixedOne; };
  const auto ceil = [&](std::int64_t v) { return floor(v + kFixedOne - 1); };
  return FixedBox{floor(box.left), floor(box.top), ceil(box.right), ceil(box.bottom)};
}

bool Inside(const FixedBox& inner, const FixedBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

FixedBox Intersect(const FixedBox& a, const FixedBox& b) {
  return FixedBox{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
}

RECT Shifted(const RECT& box, int x, int y) { return RECT{box.left + x, box.top + y, box.right + x, box.bottom + y}; }

// Paints pixels begin..end-1 of memory row `y`, cut to the clip (device coordinates).
void PaintRun(const PixelMemory& memory, const PixelClip& clip, std::int64_t y, std::int64_t begin, std::int64_t end,
              std::uint32_t colour) {
  const PixelSpan span = clip.HasRows() ? clip.Row(y - memory.originY) : PixelSpan{clip.Box().left, clip.Box().right};
  begin = std::max(begin, std::int64_t{span.begin} + memory.originX);
  end = std::min(end, std::int64_t{span.end} + memory.originX);
  if (begin >= end) return;
  auto* row = reinterpret_cast<std::uint32_t*>(memory.data + y * memory.stride);
  std::fill(row + begin, row + end, colour);
}

}  // namespace

bool SolidFill::Handles(std::span<const FixedPoint> polygon, const PixelClip& clip) {
  for (const FixedPoint& p : polygon) {
    if (std::abs(p.x) >= kFixedRange || std::abs(p.y) >= kFixedRange) return false;
  }
  return !clip.HasRows() || Rectilinear(polygon);
}

void SolidFill::Polygon(std::span<const FixedPoint> polygon, PolyFillMode mode, const PixelMemory& memory,
                        const PixelClip& clip, std::uint32_t colour) {
  if (polygon.size() < 2 || clip.Empty()) return;
  const FixedBox vertices = VertexBox(polygon);
  if (vertices.left >= vertices.right || vertices.top >= vertices.bottom) return;  // Cairo fills no flat path

  const FixedBox drawable = ToFixed(Shifted(clip.Box(), memory.originX, memory.originY));
  const FixedBox pixels = PixelsAround(vertices);
  const bool rectilinear = Rectilinear(polygon);
  const bool cut = !rectilinear && !Inside(pixels, drawable);
  const FixedBox limit = Intersect(drawable, pixels);
  edges_.clear();
  AppendEdges(polygon, cut ? &limit : nullptr, edges_);
  waiting_.clear();
  for (const FixedEdge& edge : edges_) {
    const std::int64_t first = std::max(PixelIndex(edge.top), drawable.top / kFixedOne);
    const std::int64_t end = std::min(PixelIndex(edge.bottom), drawable.bottom / kFixedOne);
    if (first < end) waiting_.push_back(Start(edge, first, end));
  }
  std::sort(waiting_.begin(), waiting_.end(),
            [](const ActiveEdge& a, const ActiveEdge& b) { return a.firstRow < b.firstRow; });

  const unsigned windingMask = mode == PolyFillMode::Alternate ? 1u : ~0u;
  const std::int64_t gapFilled = rectilinear ? 0 : 1;
  active_.clear();
  std::size_t next = 0;
  std::int64_t row = 0;
  while (next < waiting_.size() || !active_.empty()) {
    if (active_.empty()) row = waiting_[next].firstRow;
    for (; next < waiting_.size() && waiting_[next].firstRow == row; ++next) {
      auto at = active_.end();
      while (at != active_.begin() && (at - 1)->x > waiting_[next].x) --at;
      active_.insert(at, waiting_[next]);
    }
    PaintRow(memory, clip, row, windingMask, gapFilled, colour);
    StepActive(row);
    ++row;
  }
}

SolidFill::ActiveEdge SolidFill::Start(const FixedEdge& edge, std::int64_t firstRow, std::int64_t endRow) {
  ActiveEdge a;
  a.dir = edge.dir;
  a.firstRow = firstRow;
  a.endRow = endRow;
  const std::int64_t dx = edge.p2.x - edge.p1.x;
  a.dy = edge.p2.y - edge.p1.y;
  a.x = edge.p1.x;
  a.remainder = -1;  // with no step, never reaches zero: a vertical edge stays put
  if (dx != 0) {
    const Division at = FloorDivide((firstRow * kFixedOne + kFixedOne / 2 - 1 - edge.p1.y) * dx, a.dy);
    a.x += at.quotient;
    a.remainder = at.remainder - a.dy;
    const Division step = FloorDivide(dx * kFixedOne, a.dy);
    a.stepX = step.quotient;
    a.stepRemainder = step.remainder;
  }
  return a;
}

void SolidFill::PaintRow(const PixelMemory& memory, const PixelClip& clip, std::int64_t row, unsigned windingMask,
                         std::int64_t gapFilled, std::uint32_t colour) const {
  constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
  int winding = 0;
  std::int64_t start = kNone;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const std::int64_t end = PixelIndex(active_[i].x);
    winding += active_[i].dir;
    if ((static_cast<unsigned>(winding) & windingMask) != 0) {
      if (start == kNone) start = end;
      continue;
    }
    const std::int64_t nextStart =
        i + 1 < active_.size() ? PixelIndex(active_[i + 1].x) : std::numeric_limits<std::int64_t>::max();
    if (nextStart > end + gapFilled) {
      PaintRun(memory, clip, row, start, end, colour);
      start = kNone;
    }
  }
}

void SolidFill::StepActive(std::int64_t row) {
  bool ending = false;
  for (ActiveEdge& a : active_) {
    if (a.endRow == row + 1) {
      ending = true;
      continue;
    }
    a.x += a.stepX;
    a.remainder += a.stepRemainder;
    if (a.remainder >= 0) {
      ++a.x;
      a.remainder -= a.dy;
    }
  }
  if (ending) std::erase_if(active_, [row](const ActiveEdge& a) { return a.endRow == row + 1; });
  // Crossing edges change places; the list stays nearly sorted, so insertion sort.
  for (std::size_t i = 1; i < active_.size(); ++i) {
    if (active_[i - 1].x <= active_[i].x) continue;
    const ActiveEdge a = active_[i];
    std::size_t j = i;
    for (; j > 0 && active_[j - 1].x > a.x; --j) active_[j] = active_[j - 1];
    active_[j] = a;
  }
}

void FillPixelBox(const PixelMemory& memory, const PixelClip& clip, const RECT& box, std::uint32_t colour) {
  if (clip.Empty()) return;
  // Cairo is handed the box cut to the guard box.
  const auto guard = static_cast<std::int64_t>(kGuardLimit);
  const RECT& drawable = clip.Box();
  const std::int64_t left = std::max({std::int64_t{box.left}, -guard, std::int64_t{drawable.left}});
  const std::int64_t right = std::min({std::int64_t{box.right}, guard, std::int64_t{drawable.right}});
  const std::int64_t top = std::max({std::int64_t{box.top}, -guard, std::int64_t{drawable.top}});
  const std::int64_t bottom = std::min({std::int64_t{box.bottom}, guard, std::int64_t{drawable.bottom}});
  if (left >= right) return;
  for (std::int64_t y = top; y < bottom; ++y) {
    PaintRun(memory, clip, y + memory.originY, left + memory.originX, right + memory.originX, colour);
  }
}

}  // namespace quorl::cairo_backend
