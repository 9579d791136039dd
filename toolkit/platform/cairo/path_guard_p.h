#pragma once
// Cairo keeps path coordinates in 24.8 fixed point, which wraps around beyond
// about 8 million device units, so far-away geometry (a bar clamped to the end
// of the int range) would come out as garbage. Everything is cut to a guard
// box first: far outside any surface, well inside what Cairo can hold.

#include "ellipse_arc_p.h"

#include <span>
#include <vector>

namespace quorl::cairo_backend {

inline constexpr double kGuardLimit = 2097152.0;  // 2^21 units either side of the origin

inline bool InsideGuard(double x, double y) {
  return x >= -kGuardLimit && x <= kGuardLimit && y >= -kGuardLimit && y <= kGuardLimit;
}

inline double ClampToGuard(double v) { return v < -kGuardLimit ? -kGuardLimit : v > kGuardLimit ? kGuardLimit : v; }

// The closed polygon cut to the guard box. Cutting a polygon by a convex box
// keeps the winding number of every point inside the box, so both fill rules
// fill the same pixels as with the whole polygon.
std::vector<PathVertex> GuardPolygon(std::span<const PathVertex> polygon);

// The parts of the polyline (closed: back to its first vertex) inside the guard box.
std::vector<std::vector<PathVertex>> GuardPolyline(std::span<const PathVertex> points, bool closed);

}  // namespace quorl::cairo_backend
