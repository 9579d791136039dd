#include "ellipse_arc_p.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorl::cairo_backend {
namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
// Up to this size (rx + ry) the outline is found pixel by pixel; a larger
// ellipse, mostly far outside the surface, is sampled at this many points a quarter.
constexpr double kExactLimit = 16384.0;
constexpr double kQuarterSamples = 16384.0;

// Centre and radii of the ellipse through the pixel centres, in pixel indices;
// centre and radii are whole or half numbers.
struct Ellipse {
  double centreX, centreY, radiusX, radiusY;
};

Ellipse PixelEllipse(const RECT& box) {
  return Ellipse{(static_cast<double>(box.left) + box.right - 1) / 2.0,
                 (static_cast<double>(box.top) + box.bottom - 1) / 2.0,
                 std::max(0.0, (static_cast<double>(box.right) - box.left - 1) / 2.0),
                 std::max(0.0, (static_cast<double>(box.bottom) - box.top - 1) / 2.0)};
}

// Half-way values round outwards from the centre in the first quarter.
std::int64_t Round(double v) { return static_cast<std::int64_t>(std::floor(v + 0.5)); }

double Unit(double offset, double radius) { return radius > 0.0 ? offset / radius : 0.0; }

double Depth(double unit) { return std::sqrt(std::max(0.0, 1.0 - unit * unit)); }

void Append(std::vector<PixelPoint>& points, PixelPoint point) {
  if (points.empty() || points.back().x != point.x || points.back().y != point.y) points.push_back(point);
}

// The first quarter, from the rightmost point up to the top, neighbour after
// neighbour: one pixel a row where the curve is steep, then one a column.
std::vector<PixelPoint> QuarterPixels(const Ellipse& e) {
  std::vector<PixelPoint> points;
  const double diagonal = std::hypot(e.radiusX, e.radiusY);
  if (e.radiusX + e.radiusY > kExactLimit) {
    for (double j = 0; j <= kQuarterSamples; ++j) {
      const double angle = std::numbers::pi / 2.0 * j / kQuarterSamples;
      Append(points, {Round(e.centreX + e.radiusX * std::cos(angle)), Round(e.centreY - e.radiusY * std::sin(angle))});
    }
    return points;
  }
  // The slope is 1 at this distance from each axis.
  const double steepRows = diagonal > 0.0 ? e.radiusY * e.radiusY / diagonal : 0.0;
  const double flatColumns = diagonal > 0.0 ? e.radiusX * e.radiusX / diagonal : 0.0;
  for (double y = std::floor(e.centreY); e.centreY - y <= steepRows; --y) {
    Append(points, {Round(e.centreX + e.radiusX * Depth(Unit(e.centreY - y, e.radiusY))), static_cast<std::int64_t>(y)});
  }
  for (double x = std::floor(e.centreX + flatColumns); x >= std::ceil(e.centreX); --x) {
    Append(points, {static_cast<std::int64_t>(x), Round(e.centreY - e.radiusY * Depth(Unit(x - e.centreX, e.radiusX)))});
  }
  return points;
}

// The whole outline counter-clockwise from angle 0: the first quarter and its
// mirror images, so that the outline is symmetric about both axes.
std::vector<PixelPoint> OutlinePixels(const RECT& box) {
  const Ellipse e = PixelEllipse(box);
  const std::vector<PixelPoint> quarter = QuarterPixels(e);
  const std::int64_t mirrorX = static_cast<std::int64_t>(box.left) + box.right - 1;  // x' = mirrorX - x
  const std::int64_t mirrorY = static_cast<std::int64_t>(box.top) + box.bottom - 1;
  std::vector<PixelPoint> outline;
  outline.reserve(quarter.size() * 4);
  for (const PixelPoint& p : quarter) Append(outline, p);
  for (auto p = quarter.rbegin(); p != quarter.rend(); ++p) Append(outline, {mirrorX - p->x, p->y});
  for (const PixelPoint& p : quarter) Append(outline, {mirrorX - p.x, mirrorY - p.y});
  for (auto p = quarter.rbegin(); p != quarter.rend(); ++p) Append(outline, {p->x, mirrorY - p->y});
  if (outline.size() > 1 && outline.back().x == outline.front().x && outline.back().y == outline.front().y) {
    outline.pop_back();
  }
  return outline;
}

// Radii for angles: a flat ellipse keeps its other axis's direction meaningful.
double AngleRadius(int low, int high) { return std::max(1.0, (static_cast<double>(high) - low) / 2.0); }

// The parametric angle of a device point seen from the box's centre, in [0, 2 pi).
double AngleOf(const RECT& box, double x, double y) {
  const double centreX = (static_cast<double>(box.left) + box.right) / 2.0;
  const double centreY = (static_cast<double>(box.top) + box.bottom) / 2.0;
  const double angle = std::atan2((centreY - y) / AngleRadius(box.top, box.bottom),
                                  (x - centreX) / AngleRadius(box.left, box.right));
  return angle < 0.0 ? angle + kTurn : angle;
}

double SinceStart(const ArcSweep& arc, double angle) {
  const double since = std::fmod(angle - arc.start, kTurn);
  return since < 0.0 ? since + kTurn : since;
}

}  // namespace

ArcSweep ArcAngles(const RECT& box, POINT start, POINT end) {
  const double from = AngleOf(box, start.x, start.y);
  double sweep = AngleOf(box, end.x, end.y) - from;
  if (sweep <= 0.0) sweep += kTurn;
  return ArcSweep{from, sweep};
}

std::vector<PixelPoint> ArcPixels(const RECT& box, const ArcSweep& arc) {
  const std::vector<PixelPoint> outline = OutlinePixels(box);
  if (outline.empty()) return {};
  // A pixel's angle is that of its centre.
  const auto since = [&](const PixelPoint& p) {
    return SinceStart(arc, AngleOf(box, static_cast<double>(p.x) + 0.5, static_cast<double>(p.y) + 0.5));
  };
  // Start at the pixel that follows the start ray most closely.
  std::size_t first = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (since(outline[i]) < since(outline[first])) first = i;
  }
  std::vector<PixelPoint> points;
  const bool whole = arc.sweep >= kTurn;
  double previous = 0.0;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const PixelPoint& p = outline[(first + k) % outline.size()];
    const double angle = since(p);
    if (!whole && (angle > arc.sweep || angle < previous)) break;  // past the end ray
    points.push_back(p);
    previous = angle;
  }
  // A whole ellipse returns to its first pixel, which the last line then leaves out.
  if (whole) points.push_back(points.front());
  return points;
}

std::vector<PathVertex> ArcVertices(const RECT& box, const ArcSweep& arc) {
  const Ellipse e = PixelEllipse(box);
  // Points about one unit apart along the curve.
  const double length = arc.sweep * std::max(e.radiusX, e.radiusY);
  const int steps = static_cast<int>(std::clamp(std::ceil(length), 4.0, 65536.0));
  std::vector<PathVertex> vertices;
  vertices.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    const double angle = arc.start + arc.sweep * i / steps;
    vertices.push_back(PathVertex{e.centreX + e.radiusX * std::cos(angle) + 0.5,
                                  e.centreY - e.radiusY * std::sin(angle) + 0.5});
  }
  return vertices;
}

}  // namespace quorl::cairo_backend
