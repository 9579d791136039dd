// Marker symbols of data points. Six codes are small polygons hanging below the
// point; every other code is drawn as the character with that code, standing
// above the point. s is the average character width; divisions truncate.

#include <quorl/core/graph.h>
#include <quorl/core/surface.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>

namespace quorl {
namespace {

// The points of a polygon marker, without a heap allocation per point drawn.
struct MarkerShape {
  MarkerShape() = default;
  MarkerShape(std::initializer_list<POINT> list) : count(std::min(list.size(), points.size())) {
    std::copy_n(list.begin(), count, points.begin());
  }
  std::span<const POINT> Points() const { return {points.data(), count}; }
  std::array<POINT, 12> points{};
  std::size_t count = 0;
};

MarkerShape MarkerPolygon(int x, int y, int code, int s) {
  const int q = s / 4;           // half the bar of the plus sign, half an octagon side
  const int wide = (3 * s) / 5;  // outer half-width of plus sign and octagon
  const int third = s / 3;
  const int twoThirds = (2 * s) / 3;
  const int half = s / 2;
  switch (code) {
    case 1:
      return {{x - q, y},             {x + q, y},
              {x + q, y + third},     {x + wide, y + third},
              {x + wide, y + twoThirds}, {x + q, y + twoThirds},
              {x + q, y + s},         {x - q, y + s},
              {x - q, y + twoThirds}, {x - wide, y + twoThirds},
              {x - wide, y + third},  {x - q, y + third}};
    case 2:
      return {{x - q, y},             {x + q, y},
              {x + wide, y + third},  {x + wide, y + twoThirds},
              {x + q, y + s},         {x - q, y + s},
              {x - wide, y + twoThirds}, {x - wide, y + third}};
    case 4: {
      const int d = RoundToInt(0.6 * s);
      return {{x, y}, {x - d, y + d}, {x, y + RoundToInt(1.2 * s)}, {x + d, y + d}};
    }
    case 30:
      return {{x, y}, {x - half, y + s}, {x + half, y + s}};
    case 31:
      return {{x - half, y}, {x + half, y}, {x, y + s}};
    case 254:
      return {{x - half + 1, y + 1}, {x + half - 1, y + 1}, {x + half - 1, y + s - 1}, {x - half + 1, y + s - 1}};
    default:
      return {};
  }
}

}  // namespace

// Polygons are outlined with the selected pen and filled with the selected brush.
void qGraph::DrawMarker(int x, int y, int code) {
  // No device is anywhere near 2^28 units wide, so pulling a far-off point in
  // to that bound changes no pixel and keeps the shape arithmetic from overflowing.
  constexpr int kFarAway = 1 << 28;
  x = std::clamp(x, -kFarAway, kFarAway);
  y = std::clamp(y, -kFarAway, kFarAway);
  const int s = std::clamp(CharWidth, 0, 1 << 16);
  HGDIOBJ previousFont = HDC->SelectObject(GetStockObject(StockObject::DeviceDefaultFont));
  HDC->SetPolyFillMode(PolyFillMode::Alternate);

  const MarkerShape polygon = MarkerPolygon(x, y, code, s);
  if (polygon.count > 0) {
    HDC->Polygon(polygon.Points());
  } else {
    const std::string symbol(1, static_cast<char>(code & 0xFF));
    HDC->TextOut(x - s / 2, y - s, symbol);
  }

  HDC->SelectObject(previousFont);
}

}  // namespace quorl
