#pragma once
// The edges of a polygon as Cairo's rasteriser receives them, for the solid
// fill that writes pixels itself (raster_fill_p.h). Cairo keeps coordinates in
// 24.8 fixed point, and when a polygon reaches beyond the box it may draw in,
// cuts every edge to that box, the parts beside the box becoming vertical
// edges on its sides. Those stand-ins decide some pixels on the box's sides,
// so the cut is made here just as Cairo makes it, rounding included.

#include <quorl/platform/types.h>

#include <cstdint>
#include <span>
#include <vector>

namespace quorl::cairo_backend {

inline constexpr std::int64_t kFixedOne = 256;  // fixed-point units in a device unit

// A point in fixed point.
struct FixedPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// A box in fixed point; right and bottom are exclusive.
struct FixedBox {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
};

// `value` device units in fixed point, rounded as Cairo rounds it: to the
// nearest unit, halves to even.
std::int64_t ToFixed(double value);

// The pixel box `box` in fixed point.
FixedBox ToFixed(const RECT& box);

// The part of a line between `top` and `bottom` (top < bottom). The line runs
// from p1 down to p2 (p1.y < p2.y); `dir` is +1 when the polygon runs down
// along it and -1 when it runs up.
struct FixedEdge {
  FixedPoint p1;
  FixedPoint p2;
  std::int64_t top = 0;
  std::int64_t bottom = 0;
  int dir = 1;
};

// Appends the edges of the closed polygon to `edges`, horizontal ones left
// out. With a `limit`, each edge is cut to it as Cairo cuts edges to the box
// it may draw in; without, edges are taken whole.
void AppendEdges(std::span<const FixedPoint> polygon, const FixedBox* limit, std::vector<FixedEdge>& edges);

}  // namespace quorl::cairo_backend
