#pragma once
// The graph descriptor: the one record through which a caller asks for a graph.
// Zero-fill it, set the fields you need and pass its address to a graph entry
// function. Every field has a meaning when it is 0. The toolkit reads the record
// once and never writes to it; the data and texts it points to stay the caller's.

#include <quorl/platform/device_context.h>
#include <quorl/platform/types.h>

#include <cstddef>
#include <cstdint>

namespace quorl {

// Axis type value for a logarithmic axis.
inline constexpr int qLOG = 1;

struct GraphDescriptor {
  ::quorl::HDC HDC = nullptr;                  // surface the whole graph is drawn on
  const RECT* RWindow = nullptr;       // rectangle the graph fills (device units)
  double* XData = nullptr;             // X value of every point (polar: Cartesian input converted in place)
  double* YData = nullptr;             // Y value of every point (3-D bars reorder it during the call)
  const double* ZData = nullptr;       // Z value of every point; contour grid; Smith input kind
  int* PointCodes = nullptr;           // series key and marker symbol of every point
  std::int32_t NPoints = 0;            // points in each data array
  COLORREF ForeColor = 0;              // axes, frame, labels, titles, legend
  COLORREF BackColor = 0;              // background and text background
  const COLORREF* SeriesColors = nullptr;  // ten series colours; null: colour table 1..10
  std::int32_t FillStyle = 0;          // 1 hatch, 2 pattern, otherwise solid series brushes
  const char* Title = nullptr;         // main title
  const char* XTitle = nullptr;        // X-axis title
  const char* YTitle = nullptr;        // Y-axis title
  const char* Legends[10] = {};        // series names
  std::uint32_t Reserved1 = 0;         // not read
  const char* XLabels[30] = {};        // text labels of X divisions 0..29
  std::uint32_t Reserved2 = 0;         // not read
  std::int32_t LegendMode = 0;         // 0 left, 1 below, 2 none
  std::int32_t XLabelMode = 0;         // 0 text labels, 1 numeric, 2 none
  std::int32_t DrawLines = 0;          // join points of a series
  std::int32_t DrawMarkers = 0;        // marker at every point (pie: percentage labels)
  std::int32_t DrawGrid = 0;           // grid lines (contour: lines only, no fill)
  std::int32_t AutoScale = 0;          // ranges from the data instead of XMin..ZMax
  std::int32_t BarOption = 0;          // bar/area in 3-D: 0 reversed series order, else given order
  std::int32_t ThreeD = 0;             // 3-D presentation
  std::int32_t GradientMode = 0;       // 0 plain; 2 bottom-up, 4 rings, 8 rings rising outwards, else top-down
  std::int32_t GradientColors = 0;     // colour scheme 1..15 of the graded background
  std::int32_t XAxisType = 0;          // qLOG for a logarithmic X axis
  std::int32_t YAxisType = 0;          // qLOG for a logarithmic Y axis
  std::int32_t XDivisions = 0;         // X divisions; 0 means 5; negative asks for nice ones
  std::int32_t YDivisions = 0;         // Y divisions, as XDivisions
  std::int32_t LabelFormat = 0;        // -1 "%-6.0lf", 1 general, 2 fixed, otherwise 2 decimals trimmed
  std::int32_t LabelDigits = 0;        // digits of LabelFormat 1 and 2
  std::int32_t GridStyle = 0;          // 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, otherwise solid
  std::int32_t ShadeShift = 0;         // right shift of each colour byte for 3-D side faces
  double XMin = 0;                     // X range when AutoScale is 0
  double XMax = 0;                     // (contour: grid rows)
  double YMin = 0;                     // Y range
  double YMax = 0;                     // (contour: values per row)
  double ZMin = 0;                     // Z range
  double ZMax = 0;
  std::int32_t SurfaceFlags = 0;       // surface: 1 coarse, 2 fine, 4 bands; contour: fill colours
  char* FormulaText = nullptr;         // F(X,Y) of the surface graph; upper-cased on success
  std::uint8_t Reserved3[128] = {};    // not read
};

// The record keeps its field order everywhere and, where pointers are 32 bits
// wide, the classic byte offsets and its 480-byte size.
static_assert(offsetof(GraphDescriptor, HDC) == 0);
static_assert(offsetof(GraphDescriptor, RWindow) < offsetof(GraphDescriptor, XData));
static_assert(offsetof(GraphDescriptor, PointCodes) < offsetof(GraphDescriptor, NPoints));
static_assert(offsetof(GraphDescriptor, Legends) < offsetof(GraphDescriptor, Reserved1));
static_assert(offsetof(GraphDescriptor, XLabels) < offsetof(GraphDescriptor, Reserved2));
static_assert(offsetof(GraphDescriptor, LegendMode) < offsetof(GraphDescriptor, ShadeShift));
static_assert(offsetof(GraphDescriptor, XMin) < offsetof(GraphDescriptor, ZMax));
static_assert(offsetof(GraphDescriptor, SurfaceFlags) < offsetof(GraphDescriptor, FormulaText));
static_assert(offsetof(GraphDescriptor, FormulaText) < offsetof(GraphDescriptor, Reserved3));
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(offsetof(GraphDescriptor, NPoints) == 24);
static_assert(offsetof(GraphDescriptor, Legends) == 56);
static_assert(offsetof(GraphDescriptor, XLabels) == 100);
static_assert(offsetof(GraphDescriptor, LegendMode) == 224);
static_assert(offsetof(GraphDescriptor, XMin) == 296);
static_assert(offsetof(GraphDescriptor, SurfaceFlags) == 344);
static_assert(offsetof(GraphDescriptor, FormulaText) == 348);
static_assert(sizeof(GraphDescriptor) == 480);
#endif

}  // namespace quorl
