// The Smith chart's pipeline, its geometry and the mapping of impedances and
// reflection coefficients to device coordinates. The grid and the wavelength
// ring are drawn in smith_grid.cpp.

#include <quorl/graphs/smith_graph.h>

#include <quorl/core/surface.h>
#include <quorl/graphs/pixel_offset_p.h>
#include <quorl/graphs/series_codes_p.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>

namespace quorl {
namespace {

// (z - 1) / (z + 1), written as 1 - 2 / (z + 1) so that a huge impedance
// tends to 1 instead of overflowing into inf / inf. The complex division
// scales its operands, and for z = -1 (the pole) gives an infinite result:
// that point has no place on the chart.
std::complex<double> ImpedanceToReflection(double resistance, double reactance) {
  return 1.0 - 2.0 / (std::complex<double>(resistance, reactance) + 1.0);
}

}  // namespace

qSmithGraph::qSmithGraph(const GraphDescriptor* descriptor) : qGraph(descriptor) {}

// The base destructor can only run the base release: the wait cursor and the
// reflection arrays are this class's to release.
qSmithGraph::~qSmithGraph() { qSmithGraph::EndDraw(); }

int qSmithGraph::PrepareData() {
  qGraph::PrepareData();
  return AcceptSeriesCount(SeriesCount);
}

// A failed ScaleData leaves the points out, but the ring, legend and titles
// are still drawn around the grid.
void qSmithGraph::Draw() {
  if (PrepareData() == 0) return;
  if (BeginDraw() != 0) {
    DrawFrame();
    ScaleData();
    DrawWavelengthScale();
    PlotData();
    DrawLegend();
    DrawTitles();
  }
  EndDraw();
}

int qSmithGraph::BeginDraw() {
  WaitCursor(1);
  WaitCursorShown = true;
  const int result = qGraph::BeginDraw();
  ChartRadius = std::min(RectWidth(PlotRect), RectHeight(PlotRect)) / 2;
  const int perInchX = HDC != nullptr ? HDC->GetDeviceCaps(DeviceCap::LogPixelsX) : 0;
  const int perInchY = HDC != nullptr ? HDC->GetDeviceCaps(DeviceCap::LogPixelsY) : 0;
  // A device that reports no resolution is taken to have square pixels.
  PixelAspect = perInchX > 0 && perInchY > 0 ? static_cast<double>(perInchX) / perInchY : 1.0;
  const POINT centre = RectCenter(PlotRect);
  ChartCenterX = centre.x;
  ChartCenterY = centre.y;
  return result;
}

// The wait cursor is restored once, however often EndDraw runs, and only when
// BeginDraw showed it, so the calls always come in pairs.
void qSmithGraph::EndDraw() {
  delete[] ReflectionReal;
  delete[] ReflectionImag;
  ReflectionReal = ReflectionImag = nullptr;
  qGraph::EndDraw();
  if (WaitCursorShown) {
    WaitCursorShown = false;
    WaitCursor(0);
  }
}

int qSmithGraph::ScaleData() {
  delete[] XPixels;
  delete[] YPixels;
  delete[] ReflectionReal;
  delete[] ReflectionImag;
  const std::size_t count = static_cast<std::size_t>(NPoints) + 1;
  XPixels = new (std::nothrow) int[count];
  YPixels = new (std::nothrow) int[count];
  ReflectionReal = new (std::nothrow) double[count];
  ReflectionImag = new (std::nothrow) double[count];
  if (XPixels == nullptr || YPixels == nullptr || ReflectionReal == nullptr || ReflectionImag == nullptr) {
    ReportError("Insufficient Memory--Smith Graph");
    return 0;
  }
  constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
  const double radius = ChartRadius;
  for (int i = 0; i < NPoints; ++i) {
    const double a = XData != nullptr ? XData[i] : kNoValue;
    const double b = YData != nullptr ? YData[i] : kNoValue;
    std::complex<double> gamma;
    if (ZData != nullptr && ZData[i] < 0) {
      gamma = ImpedanceToReflection(a, b);
    } else {
      gamma = {a * std::cos(b), a * std::sin(b)};
    }
    ReflectionReal[i] = gamma.real();
    ReflectionImag[i] = gamma.imag();
    XPixels[i] = RoundedOffset(ChartCenterX, 1, radius * gamma.real());
    YPixels[i] = RoundedOffset(ChartCenterY, -1, radius * PixelAspect * gamma.imag());
  }
  return 1;
}

// The base plotter leaves out points whose values are not finite. Here the
// values that decide are the reflection coefficients, not the caller's r and
// x (z = -1 has finite parts but no place), so the plotter is shown those for
// the length of the call.
void qSmithGraph::PlotData() {
  AutoScale = 1;  // the points are not clipped to the plot area
  double* const givenX = XData;
  double* const givenY = YData;
  if (ReflectionReal != nullptr && ReflectionImag != nullptr) {
    XData = ReflectionReal;
    YData = ReflectionImag;
  }
  qGraph::PlotData();
  XData = givenX;
  YData = givenY;
}

void DrawSmithGraph(const GraphDescriptor* descriptor) {
  const auto graph = std::make_unique<qSmithGraph>(descriptor);
  graph->Draw();
}

}  // namespace quorl
