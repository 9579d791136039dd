#pragma once
// A graph descriptor aimed at a recording canvas, with the point arrays it
// reads, and small helpers to spell and read the log lines the tests expect.

#include "support/test_support.h"

#include <quorl/core/descriptor.h>
#include <quorl/core/graph.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quorl::testing {

// The descriptor points at this object's own rectangle and arrays, so it is
// neither copied nor moved.
struct GraphOnCanvas {
  explicit GraphOnCanvas(RECT rect = {0, 0, 1000, 500}, const RecordingOptions& options = {})
      : canvas(options), window(rect) {
    descriptor.HDC = canvas.Dc();
    descriptor.RWindow = &window;
  }
  GraphOnCanvas(const GraphOnCanvas&) = delete;
  GraphOnCanvas& operator=(const GraphOnCanvas&) = delete;

  // Keeps the point arrays here and aims the descriptor at them. An empty
  // array is passed as none; NPoints is the length of the longest.
  void SetPoints(std::vector<double> x, std::vector<double> y, std::vector<double> z, std::vector<int> pointCodes) {
    xs = std::move(x);
    ys = std::move(y);
    zs = std::move(z);
    codes = std::move(pointCodes);
    descriptor.XData = xs.empty() ? nullptr : xs.data();
    descriptor.YData = ys.empty() ? nullptr : ys.data();
    descriptor.ZData = zs.empty() ? nullptr : zs.data();
    descriptor.PointCodes = codes.empty() ? nullptr : codes.data();
    descriptor.NPoints = static_cast<int>(std::max({xs.size(), ys.size(), zs.size(), codes.size()}));
  }

  // A graph of type G made from the descriptor and laid out by BeginDraw; the
  // log is cleared, so that a test sees only the steps it runs next.
  template <typename G>
  std::unique_ptr<G> LaidOut() {
    auto graph = std::make_unique<G>(&descriptor);
    graph->BeginDraw();
    canvas.Clear();
    return graph;
  }

  RecordingCanvas canvas;
  RECT window;
  GraphDescriptor descriptor;
  std::vector<double> xs, ys, zs;
  std::vector<int> codes;
};

// Series colours whose red byte names the slot: slot i is RGB(i + 1, 0, 0).
constexpr COLORREF SlotColour(int slot) { return RGB(slot + 1, 0, 0); }
inline constexpr std::array<COLORREF, 10> kSlotColours = {SlotColour(0), SlotColour(1), SlotColour(2), SlotColour(3),
                                                          SlotColour(4), SlotColour(5), SlotColour(6), SlotColour(7),
                                                          SlotColour(8), SlotColour(9)};

// The colour of slot i as the log writes it.
inline std::string SlotText(int slot) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X0000", slot + 1);
  return text;
}

// The words of a log line, split at spaces.
inline std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "Polygon x1 y1 x2 y2 ..." as the recording log writes it.
inline std::string PolygonLine(std::initializer_list<POINT> points) {
  std::string line = "Polygon";
  for (const POINT& p : points) line += " " + std::to_string(p.x) + " " + std::to_string(p.y);
  return line;
}

inline std::string SelectLine(const GdiObject* object) { return "SelectObject " + object->Describe(); }

}  // namespace quorl::testing
