// The polylines of the contour graph: a finished trace is drawn and stored in
// device coordinates, an open one closed along the border of the grid; the
// fill pass paints the stored polylines, the largest first.

#include <quorl/graphs/contour_graph.h>

#include <quorl/core/surface.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace quorl {
namespace {

// Traced points kept of each polyline before it is closed.
constexpr int kTracedPointsKept = kContourPolylinePoints - 1;

enum class Side {
  None,    // inside the unit square
  Left,    // u < 0.001
  Right,   // u > 0.999
  Top,     // v < 0.001
  Bottom,  // v > 0.999
};

bool IsLeft(UnitPoint p) { return p.u < 0.001; }
bool IsRight(UnitPoint p) { return p.u > 0.999; }
bool IsTop(UnitPoint p) { return p.v < 0.001; }
bool IsBottom(UnitPoint p) { return p.v > 0.999; }

// A point near a corner belongs to the first side tested.
Side SideOf(UnitPoint p) {
  if (IsLeft(p)) return Side::Left;
  if (IsRight(p)) return Side::Right;
  if (IsTop(p)) return Side::Top;
  if (IsBottom(p)) return Side::Bottom;
  return Side::None;
}

BorderPath Path(UnitPoint last, std::initializer_list<UnitPoint> corners, UnitPoint first) {
  BorderPath path;
  path.Points[path.Count++] = last;
  for (const UnitPoint& corner : corners) path.Points[path.Count++] = corner;
  path.Points[path.Count++] = first;
  return path;
}

// Distances, measured along the two sides, of L and F from the side at 0
// (near) and from the side at 1 (far); the shorter way round is taken.
double Near(double l, double f) { return std::fabs(l) + std::fabs(f); }
double Far(double l, double f) { return std::fabs(1 - l) + std::fabs(1 - f); }

std::string FormatLevel(const char* format, double level) {
  const int length = std::snprintf(nullptr, 0, format, level);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, level);
  text.pop_back();
  return text;
}

double ShoelaceArea(const ContourPolyline& polyline) {
  const POINT* p = polyline.Points;
  const int n = polyline.PointCount;
  double twice = 0;
  for (int k = 0; k + 1 < n; ++k) {
    twice += static_cast<double>(p[k].x) * p[k + 1].y - static_cast<double>(p[k + 1].x) * p[k].y;
  }
  if (n > 0) twice += static_cast<double>(p[n - 1].x) * p[0].y - static_cast<double>(p[0].x) * p[n - 1].y;
  return std::fabs(twice) / 2;
}

}  // namespace

POINT qContourGraph::UnitToDevice(UnitPoint point) const {
  const double width = std::abs(PlotRight - PlotLeft);
  const double height = std::abs(PlotTop - PlotBottom);
  return {TruncToInt(width * point.u + PlotLeft), TruncToInt(height * point.v + PlotTop)};
}

BorderPath qContourGraph::CloseAlongBorder(UnitPoint first, UnitPoint last) {
  const UnitPoint F = first;
  const UnitPoint L = last;
  switch (SideOf(L)) {
    case Side::Left:
      if (IsLeft(F)) return Path(L, {}, F);
      if (IsRight(F)) {
        return Near(L.v, F.v) < Far(L.v, F.v) ? Path(L, {{0, 0}, {1, 0}}, F) : Path(L, {{0, 1}, {1, 1}}, F);
      }
      if (IsTop(F)) return Path(L, {{0, 0}}, F);
      if (IsBottom(F)) return Path(L, {{0, 1}}, F);
      return {};
    case Side::Right:
      if (IsRight(F)) return Path(L, {}, F);
      if (IsLeft(F)) {
        return Near(L.v, F.v) <= Far(L.v, F.v) ? Path(L, {{1, 0}, {0, 0}}, F) : Path(L, {{1, 1}, {0, 1}}, F);
      }
      if (IsTop(F)) return Path(L, {{1, 0}}, F);
      return Path(L, {{1, 1}}, F);
    case Side::Top:
      if (IsTop(F)) return Path(L, {}, F);
      if (IsBottom(F)) {
        return Near(L.u, F.u) <= Far(L.u, F.u) ? Path(L, {{0, 0}, {0, 1}}, F) : Path(L, {{1, 0}, {1, 1}}, F);
      }
      if (IsRight(F)) return Path(L, {{1, 0}}, F);
      if (IsLeft(F)) return Path(L, {{0, 0}}, F);
      return {};
    case Side::Bottom:
      if (IsBottom(F)) return Path(L, {}, F);
      if (IsTop(F)) {
        return Near(L.u, F.u) < Far(L.u, F.u) ? Path(L, {{0, 1}, {0, 0}}, F) : Path(L, {{1, 1}, {1, 0}}, F);
      }
      if (IsRight(F)) return Path(L, {{1, 1}}, F);
      if (IsLeft(F)) return Path(L, {{0, 1}}, F);
      return {};
    case Side::None:
      break;
  }
  return {};
}

void qContourGraph::FlushPolyline(const UnitPoint* points, int count, double level) {
  if (points == nullptr || count < 2) return;
  const bool open = SideOf(points[0]) != Side::None;
  // The store holds the first kContourStoreSize polylines of a pass; later
  // ones are still drawn, in the spare record, but not kept for filling.
  const bool stored = PolylineStore != nullptr && PolylineCount < kContourStoreSize;
  ContourPolyline& record = stored ? PolylineStore[static_cast<std::size_t>(PolylineCount)] : OverflowPolyline;

  POINT p = UnitToDevice(points[0]);
  MoveTo(p.x, p.y);
  record.Points[0] = p;
  if (DrawContourLines) MakePens();

  // A long trace is drawn and kept up to its kTracedPointsKept-th point.
  int i = 1;
  for (; i < count && i < kTracedPointsKept; ++i) {
    p = UnitToDevice(points[i]);
    if (DrawContourLines) LineTo(p.x, p.y);
    record.Points[i] = p;
  }
  if (open) {
    const BorderPath path = CloseAlongBorder(points[0], points[i - 1]);
    for (int k = 0; k < path.Count && i < kTracedPointsKept; ++k) record.Points[i++] = UnitToDevice(path.Points[k]);
  } else {
    record.Points[i++] = record.Points[0];
  }
  record.PointCount = i;
  record.Level = level;
  if (stored) ++PolylineCount;
}

void qContourGraph::DrawLevelLabel(UnitPoint point, double level) {
  if (DrawContourLines != 1 || Work == nullptr) return;
  const POINT at = UnitToDevice(point);
  DrawText(at.x, at.y, FormatLevel(Work->LevelLabelFormat, level));
}

void qContourGraph::FillContourRegions() {
  DrawContourLines = 0;
  TraceAllLevels();
  if (Work == nullptr) return;

  for (int k = 0; k < PolylineCount; ++k) {
    ContourPolyline& polyline = PolylineStore[static_cast<std::size_t>(k)];
    polyline.Filled = 0;
    polyline.Area = ShoelaceArea(polyline);
  }
  const double range = Work->MaxValue - Work->MinValue;
  for (int n = 0; n < PolylineCount; ++n) {
    // The earliest of equal areas wins; an empty polygon is never painted.
    ContourPolyline* largest = nullptr;
    double best = 0.0;
    for (int k = 0; k < PolylineCount; ++k) {
      ContourPolyline& candidate = PolylineStore[static_cast<std::size_t>(k)];
      if (candidate.Filled == 0 && candidate.Area > best) {
        best = candidate.Area;
        largest = &candidate;
      }
    }
    if (largest == nullptr) break;
    const int shade = RoundToInt((largest->Level - Work->MinValue) / range * LevelCount - 0.5);
    // Every traced level lies between the smallest and largest value; the
    // clamp only keeps the brush index defined.
    const int brush = std::clamp(shade, 0, LevelCount - 1);
    DrawPolygon(largest->Points, largest->PointCount, SeriesBrushes[brush], AxisPen);
    largest->Filled = 1;
  }
}

}  // namespace quorl
