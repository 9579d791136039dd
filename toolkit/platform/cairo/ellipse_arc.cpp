#include "ellipse_arc_p.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorl::cairo_backend {
namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
// Farther than any surface reaches, near enough that llround stays defined.
constexpr double kCoordinateLimit = 1e15;

// Centre and radii of the ellipse through the pixel centres, in pixel indices.
struct Ellipse {
  double centreX, centreY, radiusX, radiusY;
};

Ellipse PixelEllipse(const RECT& box) {
  return Ellipse{(static_cast<double>(box.left) + box.right - 1) / 2.0,
                 (static_cast<double>(box.top) + box.bottom - 1) / 2.0,
                 std::max(0.0, (static_cast<double>(box.right) - box.left - 1) / 2.0),
                 std::max(0.0, (static_cast<double>(box.bottom) - box.top - 1) / 2.0)};
}

// The parametric angle at which the ray from the box centre through `point` meets the ellipse.
double RayAngle(const RECT& box, POINT point) {
  const double centreX = (static_cast<double>(box.left) + box.right) / 2.0;
  const double centreY = (static_cast<double>(box.top) + box.bottom) / 2.0;
  // A flat ellipse keeps its other axis's direction meaningful: radius 0 counts as 1.
  const double radiusX = std::max(1.0, (static_cast<double>(box.right) - box.left) / 2.0);
  const double radiusY = std::max(1.0, (static_cast<double>(box.bottom) - box.top) / 2.0);
  return std::atan2((centreY - point.y) / radiusY, (point.x - centreX) / radiusX);
}

// Points at equal angle steps, each step about `chord` units along the curve.
template <typename Emit>
void Sample(const Ellipse& e, const ArcSweep& arc, double chord, Emit emit) {
  const double length = arc.sweep * std::max(e.radiusX, e.radiusY);
  const int steps = static_cast<int>(std::clamp(std::ceil(length / chord), 4.0, 65536.0));
  for (int i = 0; i <= steps; ++i) {
    // A whole ellipse ends exactly where it began, whatever the rounding of the last angle.
    const double angle = i == steps && arc.sweep >= kTurn ? arc.start : arc.start + arc.sweep * i / steps;
    emit(e.centreX + e.radiusX * std::cos(angle), e.centreY - e.radiusY * std::sin(angle));
  }
}

}  // namespace

ArcSweep ArcAngles(const RECT& box, POINT start, POINT end) {
  const double from = RayAngle(box, start);
  double sweep = RayAngle(box, end) - from;
  if (sweep <= 0.0) sweep += kTurn;
  return ArcSweep{from, sweep};
}

std::vector<PixelPoint> ArcPixels(const RECT& box, const ArcSweep& arc) {
  std::vector<PixelPoint> points;
  const auto toPixel = [](double v) { return std::llround(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)); };
  Sample(PixelEllipse(box), arc, 2.0, [&](double x, double y) {
    const PixelPoint point{toPixel(x), toPixel(y)};
    if (points.empty() || points.back().x != point.x || points.back().y != point.y) points.push_back(point);
  });
  return points;
}

std::vector<PathVertex> ArcVertices(const RECT& box, const ArcSweep& arc) {
  std::vector<PathVertex> vertices;
  Sample(PixelEllipse(box), arc, 1.0, [&](double x, double y) { vertices.push_back(PathVertex{x + 0.5, y + 0.5}); });
  return vertices;
}

}  // namespace quorl::cairo_backend
