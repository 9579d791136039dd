// The polar graph: conversion of Cartesian input, the circle grid, the mapping
// of radius and angle to device coordinates and the radius labels. The curves
// themselves are drawn by the base point plotter.

#include <quorl/graphs/polar_graph.h>

#include <quorl/core/drawn_divisions_p.h>
#include <quorl/core/surface.h>
#include <quorl/graphs/pixel_offset_p.h>
#include <quorl/graphs/series_codes_p.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <string>

namespace quorl {
namespace {

// Radius labels are held in 100 characters (99 and the terminator): longer
// fixed-point texts of huge radii are cut to that.
constexpr std::size_t kRadiusLabelChars = 99;

}  // namespace

qPolarGraph::qPolarGraph(const GraphDescriptor* descriptor) : qGraph(descriptor) {
  // The circles need a count; there is no automatic choice for them, so an
  // automatic (negative) count means the default five.
  if (YDivisions < 0) YDivisions = 5;
  YDivisions = DrawnDivisions(YDivisions);
}

// The base destructor can only run the base release: converting the caller's
// arrays back must happen here.
qPolarGraph::~qPolarGraph() { qPolarGraph::EndDraw(); }

bool qPolarGraph::IsCartesian() const { return XAxisType == kPolarCartesian || YAxisType == kPolarCartesian; }

int qPolarGraph::PrepareData() {
  qGraph::PrepareData();
  return AcceptSeriesCount(SeriesCount);
}

void qPolarGraph::Draw() {
  if (PrepareData() == 0) return;
  if (BeginDraw() != 0) {
    DrawFrame();
    if (ScaleData() != 0) {
      DrawYLabels();
      PlotData();
      DrawLegend();
      DrawTitles();
    }
  }
  EndDraw();
}

int qPolarGraph::BeginDraw() {
  if (qGraph::BeginDraw() == 0) return 0;
  MaxRadius = 0;
  if (IsCartesian()) {
    ConvertToPolar();
  } else if (XData != nullptr) {
    for (int i = 0; i < NPoints; ++i) MaxRadius = std::max(MaxRadius, XData[i]);
  }
  FullScaleRadius = MaxRadius;
  if (FullScaleRadius == 0 && XData != nullptr) {
    for (int i = 0; i < NPoints; ++i) {
      if (std::isfinite(XData[i])) FullScaleRadius = std::max(FullScaleRadius, std::fabs(XData[i]));
    }
  }
  PolarRadius = std::min(RectWidth(PlotRect), RectHeight(PlotRect)) / 2;
  const int perInchX = HDC->GetDeviceCaps(DeviceCap::LogPixelsX);
  const int perInchY = HDC->GetDeviceCaps(DeviceCap::LogPixelsY);
  // A device that reports no resolution is taken to have square pixels.
  PolarAspect = perInchX > 0 && perInchY > 0 ? static_cast<double>(perInchX) / perInchY : 1.0;
  return 1;
}

// hypot avoids the overflow of squaring large coordinates.
void qPolarGraph::ConvertToPolar() {
  if (XData == nullptr || YData == nullptr) return;
  for (int i = 0; i < NPoints; ++i) {
    const double radius = std::hypot(XData[i], YData[i]);
    const double angle = std::atan2(YData[i], XData[i]);  // 0 at the origin
    MaxRadius = std::max(MaxRadius, radius);
    XData[i] = radius;
    YData[i] = angle;
  }
  Converted = true;
}

void qPolarGraph::ConvertToCartesian() {
  if (!Converted) return;
  for (int i = 0; i < NPoints; ++i) {
    const double radius = XData[i];
    const double angle = YData[i];
    XData[i] = radius * std::cos(angle);
    YData[i] = radius * std::sin(angle);
  }
  Converted = false;
}

void qPolarGraph::DrawFrame() {
  const POINT center = RectCenter(PlotRect);
  PolarCenterX = center.x;
  PolarCenterY = center.y;
  MakePens();
  if (DrawGrid == 0) return;
  for (int k = 1; k <= YDivisions; ++k) {
    DrawEllipse(PolarCenterX, PolarCenterY, RoundToInt(static_cast<double>(PolarRadius) * k / YDivisions),
                PolarAspect);
  }
  DrawLine(PolarCenterX, PlotTop, PolarCenterX, PlotBottom);
  DrawLine(PlotLeft, PolarCenterY, PlotRight, PolarCenterY);
}

int qPolarGraph::ScaleData() {
  delete[] XPixels;
  delete[] YPixels;
  XPixels = new (std::nothrow) int[static_cast<std::size_t>(NPoints) + 1];
  YPixels = new (std::nothrow) int[static_cast<std::size_t>(NPoints) + 1];
  if (XPixels == nullptr || YPixels == nullptr) {
    ReportError("Insufficient Memory--Polar Graph");
    return 0;
  }
  for (int i = 0; i < NPoints; ++i) {
    const double radius = XData != nullptr ? XData[i] : 0.0;
    const double angle = YData != nullptr ? YData[i] : 0.0;
    // With every radius 0 there is nothing to scale by: all points lie at the centre.
    const double rho = FullScaleRadius > 0 ? radius / FullScaleRadius * PolarRadius : 0.0;
    XPixels[i] = RoundedOffset(PolarCenterX, 1, std::cos(angle) * rho);
    YPixels[i] = RoundedOffset(PolarCenterY, -1, std::sin(angle) * PolarAspect * rho);
  }
  return 1;
}

void qPolarGraph::DrawYLabels() {
  const double valueStep = FullScaleRadius / YDivisions;
  const int pixelStep = RoundToInt(static_cast<double>(PlotBottom - PlotTop) / YDivisions * 0.5);
  SetTextAlignMode(0);
  std::string label;
  for (long long i = 0; i <= 2LL * YDivisions; ++i) {
    // Counted from the middle, so that the middle label is exactly 0 rather
    // than a rounding residue printed as "-0".
    FormatTickLabel(static_cast<double>(i - YDivisions) * valueStep, label);
    label.resize(std::min(label.size(), kRadiusLabelChars));
    const long long y = PlotBottom - i * pixelStep - CharWidth;
    DrawText(PlotLeft - CharWidth, static_cast<int>(y), label);
  }
  SetTextAlignMode(1);
}

void qPolarGraph::EndDraw() {
  ConvertToCartesian();
  qGraph::EndDraw();
}

void DrawPolarGraph(const GraphDescriptor* descriptor) {
  const auto graph = std::make_unique<qPolarGraph>(descriptor);
  graph->Draw();
}

}  // namespace quorl
