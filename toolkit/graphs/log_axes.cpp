// The log graph's grid and tick labels. A logarithmic axis is labelled once per
// decade (the decade base, 10 times it, 100 times it, ...) and gridded at 2..10
// times the start of every decade; a linear axis as the base graph does, but
// spanning exactly its minimum to its maximum.

#include <quorl/graphs/log_graph.h>

#include <quorl/core/surface.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace quorl {

void qLogGraph::FormatLabel(double value) {
  std::string text;
  FormatTickLabel(value, text);
  // Fixed-point labels of huge values run to hundreds of digits: keep what fits.
  const std::size_t length = std::min(text.size(), sizeof LabelBuffer - 1);
  text.copy(LabelBuffer, length);
  LabelBuffer[length] = '\0';
}

// The grid is drawn flat whatever ThreeD says, in the pen DrawAxes left selected.
void qLogGraph::DrawFrame() {
  if (DrawGrid == 0) return;
  const double cellWidth = static_cast<double>(PlotWidth) / XDivisions;
  for (int i = 0; i < XDivisions; ++i) {
    const int x = PlotLeft + RoundToInt(cellWidth * i);
    if (!IsLogX() || i == 0) DrawLine(x, PlotTop, x, PlotBottom);
    if (!IsLogX()) continue;
    for (int k = 2; k <= 10; ++k) {
      const int xk = x + RoundToInt(std::log10(k) * cellWidth);
      DrawLine(xk, PlotTop, xk, PlotBottom);
    }
  }
  const double cellHeight = static_cast<double>(PlotHeight) / YDivisions;
  for (int j = 0; j < YDivisions; ++j) {
    const int y = PlotBottom - RoundToInt(cellHeight * j);
    if (!IsLogY() || j == 0) DrawLine(PlotLeft, y, PlotRight, y);
    if (!IsLogY()) continue;
    for (int k = 2; k <= 10; ++k) {
      const int yk = y - RoundToInt(std::log10(k) * cellHeight);
      DrawLine(PlotLeft, yk, PlotRight, yk);
    }
  }
}

void qLogGraph::DrawXLabels() {
  const double valueStep = (XMax - XMin) / XDivisions;
  const int pixelStep = RoundToInt(static_cast<double>(PlotRight - PlotLeft) / XDivisions);
  double value = std::pow(10.0, XMin);  // a tenth of the decade base
  int x = PlotLeft - CharWidth;
  for (int i = 0; i <= XDivisions; ++i) {
    if (IsLogX()) {
      value *= 10.0;
    } else {
      value = i == XDivisions ? XMax : i * valueStep + XMin;
    }
    FormatLabel(value);
    DrawText(x, PlotBottom + 5, LabelBuffer);
    x += pixelStep;
  }
}

void qLogGraph::DrawYLabels() {
  const int pixelStep = RoundToInt(static_cast<double>(PlotBottom - PlotTop) / YDivisions);
  const double valueStep = (YMax - YMin) / YDivisions;
  SetTextAlignMode(0);
  if (YMin == YMax) {
    FormatLabel(YMin);
    DrawText(PlotLeft - CharWidth, PlotTop + (PlotBottom - PlotTop) / 2, LabelBuffer);
    SetTextAlignMode(1);
    return;
  }
  double value = std::pow(10.0, YMin);
  // The walk is counted in 64 bits: a degenerate step may be huge.
  const long long lastY = static_cast<long long>(PlotTop) - pixelStep / 2;
  long long y = PlotBottom;
  for (int i = 0; y >= lastY; ++i) {
    if (IsLogY()) {
      value *= 10.0;
    } else {
      value = i >= YDivisions ? YMax : i * valueStep + YMin;
    }
    FormatLabel(value);
    if (i == 0) y -= CharWidth / 2;
    DrawText(PlotLeft - CharWidth, static_cast<int>(y - 6), LabelBuffer);
    // A plot lower than half its division count leaves no room to step: one
    // label then, instead of a walk that never ends.
    if (pixelStep <= 0) break;
    y -= pixelStep;
  }
  SetTextAlignMode(1);
}

}  // namespace quorl
