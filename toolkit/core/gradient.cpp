// The graded background: 64 bands of one hue, from full to low intensity (or
// the reverse), painted over the window rectangle instead of the plain
// background colour. A 64-entry palette of exactly these shades is realised
// while the bands are painted, so that palette devices can show every shade.

#include <quorl/core/graph.h>
#include <quorl/core/surface.h>

#include <algorithm>
#include <new>
#include <vector>

namespace quorl {

namespace {

constexpr int kBands = 64;
constexpr int kIntensityStep = 4;
constexpr double kBandFraction = 1.0 / kBands;  // 0.015625

// GradientMode values with their own band geometry; every other mode paints
// horizontal bands from the top.
constexpr int kFromBottom = 2;
constexpr int kRings = 4;
constexpr int kRingsRisingOutwards = 8;

}  // namespace

COLORREF qGraph::SchemeColor(int intensity) const {
  const int a = intensity & 0xFF;
  switch (GradientColors) {
    case 1: return RGB(0, 0, a);          // black to blue
    case 2: return RGB(0, a, 0);          // black to green
    case 3: return RGB(0, a, a);          // black to cyan
    case 4: return RGB(a, 0, 0);          // black to red
    case 5: return RGB(a, 0, a);          // black to magenta
    case 6: return RGB(a, a, 0);          // black to yellow
    case 7: return RGB(255, 0, a);        // red to magenta
    case 8: return RGB(a, 0, 255);        // blue to magenta
    case 9: return RGB(0, a, 255);        // blue to cyan
    case 10: return RGB(0, 255, a);       // green to cyan
    case 11: return RGB(a, 255, 0);       // green to yellow
    case 12: return RGB(255, a, 0);       // red to yellow
    case 13: return RGB(a, 0, 255 - a);   // blue to red
    case 14: return RGB(0, 255 - a, a);   // green to blue
    case 15: return RGB(255 - a, a, 0);   // red to green
    default: return RGB(a, a, a);         // black to white
  }
}

HPALETTE qGraph::MakeGradientPalette() {
  HPALETTE palette = nullptr;
  // Only the palette description and the palette itself allocate here; running
  // out of memory for them is reported by the caller like any other failure.
  try {
    std::vector<COLORREF> entries(kBands);
    for (int k = 0; k < kBands; ++k) entries[k] = SchemeColor(255 - kIntensityStep * k);
    palette = CreatePalette(std::move(entries));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  if (palette == nullptr) return nullptr;
  HDC->SelectPalette(palette, false);
  HDC->RealizePalette();
  // The bands are rectangles without an outline.
  HDC->SelectObject(GetStockObject(StockObject::NullPen));
  return palette;
}

void qGraph::DrawGradedBackground() {
  HPALETTE palette = MakeGradientPalette();
  if (palette == nullptr) {
    ReportError("Unable to Create Graded Color Palette!");
    return;
  }

  const RECT& w = RWindow;
  const double stepX = RectWidth(w) * kBandFraction;
  const double stepY = RectHeight(w) * kBandFraction;
  const bool rising = GradientMode == kRingsRisingOutwards;
  const auto clampY = [&w](int y) { return std::clamp(y, w.top, w.bottom); };
  const POINT centre{w.left + RectWidth(w) / 2, w.top + RectHeight(w) / 2};

  int a = rising ? 0 : 255;
  for (int k = 0; k < kBands; ++k) {
    const COLORREF c = SchemeColor(a);
    const int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
    if (GradientMode == kFromBottom) {
      const int y1 = clampY(w.bottom - RoundToInt((k + 1) * stepY) - 1);
      const int y2 = clampY(w.bottom - RoundToInt(k * stepY) + 1);
      FillRectRGB(w.left, y1, w.right, y2, r, g, b);
    } else if (GradientMode == kRings || rising) {
      // One ring is four overlapping strips between the outer box and the inner one.
      const int ix = RoundToInt(0.5 * k * stepX), iy = RoundToInt(0.5 * k * stepY);
      const int ox = RoundToInt(0.5 * (k + 1) * stepX), oy = RoundToInt(0.5 * (k + 1) * stepY);
      const int left = centre.x - ox - 1, top = centre.y - oy - 1;
      const int right = centre.x + ox + 1, bottom = centre.y + oy + 1;
      FillRectRGB(left, top, centre.x - ix + 1, bottom, r, g, b);
      FillRectRGB(left, top, right, centre.y - iy + 1, r, g, b);
      FillRectRGB(centre.x + ix - 1, top, right, bottom, r, g, b);
      FillRectRGB(left, centre.y + iy - 1, right, bottom, r, g, b);
    } else {
      const int y1 = clampY(w.top + RoundToInt(k * stepY) - 1);
      const int y2 = clampY(w.top + RoundToInt((k + 1) * stepY) + 1);
      FillRectRGB(w.left, y1, w.right, y2, r, g, b);
    }
    a = (rising ? a + kIntensityStep : a - kIntensityStep) & 0xFF;
  }

  HDC->SelectPalette(static_cast<HPALETTE>(GetStockObject(StockObject::DefaultPalette)), true);
  HDC->RealizePalette();
  DeleteObject(palette);
}

}  // namespace quorl
