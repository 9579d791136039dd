#pragma once
// A graph descriptor aimed at a recording canvas, and small helpers to spell
// the log lines the core tests expect.

#include "support/test_support.h"

#include <quorl/core/descriptor.h>
#include <quorl/core/graph.h>

#include <initializer_list>
#include <string>

namespace quorl::testing {

// The descriptor points at this object's own rectangle, so it is neither copied nor moved.
struct GraphOnCanvas {
  explicit GraphOnCanvas(RECT rect = {0, 0, 1000, 500}, const RecordingOptions& options = {})
      : canvas(options), window(rect) {
    descriptor.HDC = canvas.Dc();
    descriptor.RWindow = &window;
  }
  GraphOnCanvas(const GraphOnCanvas&) = delete;
  GraphOnCanvas& operator=(const GraphOnCanvas&) = delete;

  RecordingCanvas canvas;
  RECT window;
  GraphDescriptor descriptor;
};

// "Polygon x1 y1 x2 y2 ..." as the recording log writes it.
inline std::string PolygonLine(std::initializer_list<POINT> points) {
  std::string line = "Polygon";
  for (const POINT& p : points) line += " " + std::to_string(p.x) + " " + std::to_string(p.y);
  return line;
}

inline std::string SelectLine(const GdiObject* object) { return "SelectObject " + object->Describe(); }

}  // namespace quorl::testing
