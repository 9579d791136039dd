#pragma once
// A device for the graph-type tests whose back end keeps what was drawn as
// plain values (polygons with their brush, lines, texts, fills), so that a test
// checks geometry and colours directly, and a descriptor aimed at it and at
// the caller's values.

#include <quorl/core/descriptor.h>
#include <quorl/platform/backend.h>
#include <quorl/platform/device_context.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorl::testing {

struct DrawnPolygon {
  std::vector<POINT> points;
  BrushStyle style = BrushStyle::Null;
  COLORREF color = 0;
};

struct DrawnText {
  POINT at;
  std::string text;
};

struct Drawing {
  std::vector<DrawnPolygon> polygons;
  std::vector<std::pair<POINT, POINT>> lines;
  std::vector<DrawnText> texts;
  int fills = 0;  // FillRect calls (the plain background)
};

class ShapeBackend final : public Backend {
 public:
  static constexpr int kCharWidth = 8;
  static constexpr int kCharHeight = 16;

  explicit ShapeBackend(Drawing& drawing) : drawing_(drawing) {}

  void Line(POINT from, POINT to, const DrawState&) override { drawing_.lines.emplace_back(from, to); }
  void Polygon(std::span<const POINT> points, const DrawState& state) override {
    DrawnPolygon polygon{{points.begin(), points.end()}, BrushStyle::Null, 0};
    if (state.brush != nullptr) {
      polygon.style = state.brush->style;
      polygon.color = state.brush->color;
    }
    drawing_.polygons.push_back(std::move(polygon));
  }
  void Rectangle(const RECT&, const DrawState&) override {}
  void FillRect(const RECT&, const Brush&, const DrawState&) override { ++drawing_.fills; }
  void Arc(const RECT&, POINT, POINT, const DrawState&) override {}
  void SetPixel(POINT, COLORREF, const DrawState&) override {}
  void Text(POINT at, std::string_view text, const DrawState&) override {
    drawing_.texts.push_back({at, std::string(text)});
  }
  TextMetrics Metrics(const Font&) override { return {kCharHeight, 13, 3, kCharWidth}; }
  SIZE Extent(std::string_view text, const Font&) override {
    return {static_cast<int>(text.size()) * kCharWidth, kCharHeight};
  }

 private:
  Drawing& drawing_;
};

// Values and codes that outlive the draw; the descriptor points into them.
struct SeriesData {
  std::vector<double> values;
  std::vector<int> codes;

  void AimAt(GraphDescriptor& d) {
    d.YData = values.data();
    d.PointCodes = codes.data();
    d.NPoints = static_cast<int>(values.size());
  }
};

// The descriptor points at this object's own rectangle and drawing, so it is
// neither copied nor moved. No legend by default: every polygon is then data.
struct ShapeCanvas {
  explicit ShapeCanvas(RECT rect = {0, 0, 1000, 500}, DeviceCaps caps = {1000, 500, 96, 96})
      : dc(std::make_unique<DeviceContext>(std::make_unique<ShapeBackend>(drawing), caps)), window(rect) {
    descriptor.HDC = dc.get();
    descriptor.RWindow = &window;
    descriptor.LegendMode = 2;
  }
  ShapeCanvas(const ShapeCanvas&) = delete;
  ShapeCanvas& operator=(const ShapeCanvas&) = delete;

  // The polygons filled with the given style and colour.
  std::vector<DrawnPolygon> PolygonsIn(COLORREF color) const {
    std::vector<DrawnPolygon> found;
    std::copy_if(drawing.polygons.begin(), drawing.polygons.end(), std::back_inserter(found),
                 [color](const DrawnPolygon& p) { return p.color == color; });
    return found;
  }

  Drawing drawing;
  std::unique_ptr<DeviceContext> dc;
  RECT window;
  GraphDescriptor descriptor;
};

}  // namespace quorl::testing
