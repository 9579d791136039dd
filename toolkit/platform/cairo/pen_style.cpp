#include "pen_style_p.h"

#include "colour_p.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

namespace quorl::cairo_backend {
namespace {

// On/off run lengths of one period, in pixels of a 96-dpi screen; the classic
// screen rhythms of the styles. Empty for a solid (or null) pen.
std::span<const int> StyleRuns(PenStyle style) {
  static constexpr int kDash[] = {18, 6};
  static constexpr int kDot[] = {3, 3};
  static constexpr int kDashDot[] = {9, 6, 3, 6};
  static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case PenStyle::Dash: return kDash;
    case PenStyle::Dot: return kDot;
    case PenStyle::DashDot: return kDashDot;
    case PenStyle::DashDotDot: return kDashDotDot;
    case PenStyle::Solid:
    case PenStyle::Null: break;
  }
  return {};
}

// A wide pen stretches its rhythm with its width, as a thin one does with the resolution.
double RunScale(const Pen& pen, int styleScale) { return std::max(styleScale, pen.width); }

}  // namespace

int StyleScale(const DeviceCaps& caps) { return std::max(1, static_cast<int>(std::lround(caps.logPixelsY / 96.0))); }

bool Draws(const Pen* pen) { return pen != nullptr && pen->style != PenStyle::Null; }

double StylePeriod(const Pen& pen, int styleScale) {
  const std::span<const int> runs = StyleRuns(pen.style);
  return std::accumulate(runs.begin(), runs.end(), 0) * RunScale(pen, styleScale);
}

PixelPen MakePixelPen(const Pen& pen, const DrawState& state, int styleScale) {
  PixelPen pixelPen;
  pixelPen.color = PixelValue(pen.color);
  pixelPen.gapColor = PixelValue(state.backColor);
  pixelPen.paintGaps = state.backMode == BackgroundMode::Opaque;
  bool on = true;
  for (int run : StyleRuns(pen.style)) {
    pixelPen.style.insert(pixelPen.style.end(), static_cast<std::size_t>(run * styleScale), on);
    on = !on;
  }
  return pixelPen;
}

void StrokeWithPen(cairo_t* cr, const Pen& pen, const DrawState& state, int styleScale, double phase) {
  const std::span<const int> runs = StyleRuns(pen.style);
  cairo_set_line_width(cr, std::max(1, pen.width));
  // A thin line ends where its pixels end; a wide one is rounded like a brush stroke.
  const bool thin = pen.width <= 1;
  cairo_set_line_cap(cr, thin || !runs.empty() ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, thin ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
  if (!runs.empty()) {
    if (state.backMode == BackgroundMode::Opaque) {
      SetSourceColour(cr, state.backColor);
      cairo_stroke_preserve(cr);
    }
    const double scale = RunScale(pen, styleScale);
    std::vector<double> dashes;
    for (int run : runs) dashes.push_back(run * scale);
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), phase);
  }
  SetSourceColour(cr, pen.color);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0.0);
}

}  // namespace quorl::cairo_backend
