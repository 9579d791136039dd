/*
 * Clips paths to a square guard box running from -kGuardLimit to kGuardLimit on both axes.
 * GuardPolygon clips a closed polygon against each of the four sides in turn, feeding each side's
 * output into the next. GuardPolyline clips each segment on its own with the Liang-Barsky
 * parameters, then chains consecutive clipped parts into one piece while they meet end to start
 * unclipped. A piece is broken off wherever a segment lies wholly outside or is cut.
 */
#include "path_guard_p.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quorl::cairo_backend {
namespace {

// One side of the guard box: axis 0 is x, 1 is y; sign +1 keeps v <= limit, -1 keeps v >= -limit.
struct Side {
  int axis;
  double sign;
  // E.g. side {1, -1} keeps points with -y <= kGuardLimit, that is y >= -kGuardLimit.
  bool Keeps(const PathVertex& p) const { return sign * (axis == 0 ? p.x : p.y) <= kGuardLimit; }
  // Only called for a segment whose ends lie on opposite sides of the edge, so the divisor is
  // never zero.
  PathVertex Crossing(const PathVertex& a, const PathVertex& b) const {
    const double edge = sign * kGuardLimit;
    if (axis == 0) {
      const double t = (edge - a.x) / (b.x - a.x);
      return PathVertex{edge, a.y + t * (b.y - a.y)};
    }
    const double t = (edge - a.y) / (b.y - a.y);
    return PathVertex{a.x + t * (b.x - a.x), edge};
  }
};

// The order in which the sides are applied: x at most the limit, x at least minus the limit, then
// the same two for y.
constexpr Side kSides[] = {{0, 1.0}, {0, -1.0}, {1, 1.0}, {1, -1.0}};

// The part of segment a-b inside the guard box (Liang-Barsky), if any.
std::optional<std::pair<PathVertex, PathVertex>> GuardSegment(PathVertex a, PathVertex b) {
  // The part kept runs from parameter enter to parameter leave along a to b, where 0 is a and 1 is
  // b.
  double enter = 0.0;
  double leave = 1.0;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  // Each pair: the change along the segment towards the outside, and the room left before the side.
  const std::pair<double, double> limits[] = {
      {-dx, a.x + kGuardLimit}, {dx, kGuardLimit - a.x}, {-dy, a.y + kGuardLimit}, {dy, kGuardLimit - a.y}};
  for (const auto& [toward, room] : limits) {
    // A segment parallel to a side is wholly outside when its room is negative, and is otherwise
    // unaffected by that side.
    if (toward == 0.0) {
      if (room < 0.0) return std::nullopt;
      continue;
    }
    // E.g. with the limit at 100, a.x at 50 and dx at 100, the right side gives t = 0.5, so leave
    // drops to 0.5.
    const double t = room / toward;
    if (toward < 0.0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  // Crossing parameters in the wrong order mean the segment misses the box entirely.
  if (enter > leave) return std::nullopt;
  return std::pair{PathVertex{a.x + enter * dx, a.y + enter * dy}, PathVertex{a.x + leave * dx, a.y + leave * dy}};
}

}  // namespace

std::vector<PathVertex> GuardPolygon(std::span<const PathVertex> polygon) {
  std::vector<PathVertex> current(polygon.begin(), polygon.end());
  for (const Side& side : kSides) {
    std::vector<PathVertex> kept;
    for (std::size_t i = 0; i < current.size(); ++i) {
      // The first vertex's previous vertex is the last one, so the closing edge is clipped too.
      const PathVertex& from = current[(i + current.size() - 1) % current.size()];
      const PathVertex& to = current[i];
      // An edge going inside adds its crossing and then its end; an edge staying inside adds its
      // end; an edge going outside adds only its crossing.
      if (side.Keeps(to)) {
        if (!side.Keeps(from)) kept.push_back(side.Crossing(from, to));
        kept.push_back(to);
      } else if (side.Keeps(from)) {
        kept.push_back(side.Crossing(from, to));
      }
    }
    // A polygon lying wholly outside one side becomes empty, and the sides after it then add
    // nothing.
    current = std::move(kept);
  }
  return current;
}

std::vector<std::vector<PathVertex>> GuardPolyline(std::span<const PathVertex> points, bool closed) {
  std::vector<std::vector<PathVertex>> pieces;
  // A closed polyline has one more segment, the one from the last point back to the first.
  const std::size_t segments = points.size() < 2 ? 0 : closed ? points.size() : points.size() - 1;
  bool joined = false;  // whether the last segment reached its end unclipped
  for (std::size_t i = 0; i < segments; ++i) {
    const PathVertex& a = points[i];
    const PathVertex& b = points[(i + 1) % points.size()];
    const auto part = GuardSegment(a, b);
    if (!part) {
      joined = false;
      continue;
    }
    const bool startsAtA = part->first.x == a.x && part->first.y == a.y;
    // A new piece starts unless the previous segment reached its end and this one starts exactly
    // there.
    if (!(joined && startsAtA)) pieces.push_back({part->first});
    pieces.back().push_back(part->second);
    // Exact equality holds only when the segment's end was not clipped, since leave then stayed at
    // 1.
    joined = part->second.x == b.x && part->second.y == b.y;
  }
  return pieces;
}

}  // namespace quorl::cairo_backend
