// The frame of the plot area (a rectangle in 2-D, an open box with depth in
// 3-D), its grid lines at the divisions chosen by scaling, and the walks that
// place the tick labels along the X and Y axes.
//
// The walks and grids draw at most kMaxDrawnDivisions divisions
// (drawn_divisions_p.h).

#include <quorl/core/drawn_divisions_p.h>
#include <quorl/core/graph.h>
#include <quorl/core/surface.h>

#include <algorithm>
#include <climits>
#include <string>

namespace quorl {
namespace {

// Label positions are offsets from plot edges; near the ends of the int range
// they saturate instead of overflowing.
int ToDevice(long long coordinate) { return static_cast<int>(std::clamp<long long>(coordinate, INT_MIN, INT_MAX)); }

// The back of a 3-D box lies this far to the right of and above its front.
int DepthX(const RECT& window) { return RoundToInt(0.2 * RectWidth(window)); }
int DepthY(const RECT& window) { return RoundToInt(0.25 * RectHeight(window)); }

}  // namespace

void qGraph::DrawAxes() {
  MakePens();
  DrawYLabels();
  DrawXLabels();
  if (ThreeD == 0) DrawRectOutline(RECT{PlotLeft, PlotTop, PlotRight, PlotBottom});
}

void qGraph::DrawFrame() {
  if (ThreeD != 0) {
    DrawFrame3D();
  } else {
    DrawFrame2D();
  }
}

// The lines at i = 0 lie on the frame's left and bottom edges; the frame's
// right and top edges, drawn by DrawAxes, close the last divisions.
void qGraph::DrawFrame2D() {
  if (DrawGrid == 0) return;
  HDC->SelectObject(GridPen);
  const int xDivisions = DrawnDivisions(XDivisions);
  const int yDivisions = DrawnDivisions(YDivisions);
  const double xStep = xDivisions > 0 ? static_cast<double>(PlotWidth) / xDivisions : 0.0;
  const double yStep = yDivisions > 0 ? static_cast<double>(PlotHeight) / yDivisions : 0.0;
  for (int i = 0; i < xDivisions; ++i) {
    const int x = PlotLeft + RoundToInt(i * xStep);
    DrawLine(x, PlotTop, x, PlotBottom);
  }
  for (int i = 0; i < yDivisions; ++i) {
    const int y = PlotBottom - RoundToInt(i * yStep);
    DrawLine(PlotLeft, y, PlotRight, y);
  }
  HDC->SelectObject(AxisPen);
}

// The front face's top and right edges are left open, so the box reads as
// seen from the front, above and to the left.
void qGraph::DrawFrame3D() {
  const int dx = DepthX(RWindow);
  const int dy = DepthY(RWindow);
  const double w3 = PlotRight - 0.2 * RectWidth(RWindow) - PlotLeft;
  const double h3 = PlotBottom - (0.25 * RectHeight(RWindow) + PlotTop);
  PlotWidth = RoundToInt(w3);
  PlotHeight = RoundToInt(h3);
  MakePens();

  MoveTo(PlotLeft, PlotBottom);
  LineTo(PlotRight - dx, PlotBottom);
  LineTo(PlotRight, PlotBottom - dy);
  LineTo(PlotRight, PlotTop);
  LineTo(PlotLeft + dx, PlotTop);
  LineTo(PlotLeft, PlotTop + dy);
  LineTo(PlotLeft, PlotBottom);
  if (DrawGrid == 0) return;

  // The grid pen stays selected afterwards.
  HDC->SelectObject(GridPen);
  const int xDivisions = DrawnDivisions(XDivisions);
  const int yDivisions = DrawnDivisions(YDivisions);
  for (int i = 0; i < xDivisions; ++i) {
    const int x = PlotLeft + RoundToInt(static_cast<double>(i) / xDivisions * w3);
    DrawLine(x, PlotBottom, x + dx, PlotBottom - dy);
  }
  for (int i = 0; i < yDivisions; ++i) {
    const int y = PlotBottom - RoundToInt(static_cast<double>(i) / yDivisions * h3);
    MoveTo(PlotLeft, y);
    LineTo(PlotLeft + dx, y - dy);
    LineTo(PlotRight, y - dy);
  }
  MoveTo(PlotRight, PlotBottom - dy);
  LineTo(PlotLeft + dx, PlotBottom - dy);
  LineTo(PlotLeft + dx, PlotTop);
}

void qGraph::DrawXLabels() {
  XLabelsAlong(PlotLeft, ThreeD != 0 ? PlotRight - DepthX(RWindow) : PlotRight);
}

void qGraph::DrawYLabels() {
  YLabelsAlong(PlotBottom, ThreeD != 0 ? PlotTop + DepthY(RWindow) : PlotTop);
}

void qGraph::XLabelsAlong(int a, int b) {
  if (XLabelMode == 2 || XDivisions < 0) return;
  const int divisions = DrawnDivisions(XDivisions);
  const double valueStep = divisions > 0 ? (XMax - XMin) / divisions : 0.0;
  const double pixelStep = divisions > 0 ? (static_cast<double>(b) - a) / divisions : 0.0;
  const int y = ToDevice(static_cast<long long>(PlotBottom) + 5);
  std::string label;
  for (int i = 0; i <= divisions; ++i) {
    if (XLabelMode == 0) {
      label = (i < 30 && XLabels[i] != nullptr) ? XLabels[i] : "?";
    } else {
      // The last label is XMax itself, not the sum of the steps.
      FormatTickLabel(i == divisions ? XMax : XMin + i * valueStep, label);
    }
    DrawText(ToDevice(static_cast<long long>(a) + RoundToInt(i * pixelStep) - CharWidth), y, label);
  }
}

// The walk goes up in whole pixels from `bottom`, so the number of labels
// follows from it, normally YDivisions + 1. It needs a positive division count
// and a step of at least one pixel, or it would never end; a division count
// that is not positive counts as one division for the single label of an
// empty range, which puts that label on the middle line where its points lie.
void qGraph::YLabelsAlong(int bottom, int top) {
  const int divisions = DrawnDivisions(YDivisions);
  const int stepDivisions = divisions > 0 ? divisions : 1;
  const double valueStep = (YMax - YMin) / stepDivisions;
  const int pixelStep = RoundToInt((static_cast<double>(bottom) - top) / stepDivisions);
  const int x = ToDevice(static_cast<long long>(PlotLeft) - CharWidth);
  std::string label;
  SetTextAlignMode(0);
  if (YMin == YMax) {
    FormatTickLabel(YMin, label);
    DrawText(x, ToDevice(static_cast<long long>(PlotTop) + pixelStep / 2), label);
  } else if (divisions > 0) {
    const int walkStep = std::max(pixelStep, 1);
    const long long last = static_cast<long long>(top) - walkStep / 2;
    long long y = bottom;
    for (int i = 0; y >= last; ++i, y -= walkStep) {
      FormatTickLabel(i < divisions ? YMin + i * valueStep : YMax, label);
      // The first label, and with it every later one, is raised by half a character width.
      if (i == 0) y -= CharWidth / 2;
      DrawText(x, ToDevice(y - 6), label);
    }
  }
  SetTextAlignMode(1);
}

}  // namespace quorl
