// The drawing tools of a graph: series pens and brushes made once per drawing,
// the stock tools selected for its length, and the font measures of the DC.

#include <quorl/core/graph.h>
#include <quorl/core/surface.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace quorl {
namespace {

// One monochrome pattern per series for FillStyle 2, most significant bit leftmost.
constexpr std::array<Pattern8x8, 10> kFillPatterns = {{
    {0xF7, 0xFB, 0xFD, 0xFE, 0x7F, 0xBF, 0xDF, 0xEF},
    {0xFF, 0x99, 0x99, 0xFF, 0xFF, 0x99, 0x99, 0xFF},
    {0xFF, 0xFF, 0xFF, 0xE7, 0xE7, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xBD, 0xE7, 0xFF, 0xBD, 0xE7, 0xBD, 0xFF},
    {0xFF, 0xFF, 0xC7, 0xC7, 0xC7, 0xFF, 0xFF, 0xFF},
    {0xEF, 0xDF, 0xBF, 0x7F, 0xFE, 0xFD, 0xFB, 0xF7},
    {0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33},
    {0xFF, 0xFF, 0xC3, 0xDB, 0xDB, 0xC3, 0xFF, 0xFF},
    {0xE7, 0xDB, 0xBD, 0x7E, 0x7E, 0xBD, 0xDB, 0xE7},
    {0xDB, 0xDB, 0x00, 0xDB, 0xDB, 0x00, 0xDB, 0xDB},
}};

constexpr int kSeriesSlots = 10;
constexpr int kHatchStyles = 6;

PenStyle GridPenStyle(int gridStyle) {
  switch (gridStyle) {
    case 1: return PenStyle::Dash;
    case 2: return PenStyle::Dot;
    case 3: return PenStyle::DashDot;
    case 4: return PenStyle::DashDotDot;
    default: return PenStyle::Solid;
  }
}

// A bitmap wants its rows padded to 16 bits: the pattern byte, then a pad byte.
HBITMAP MakePatternBitmap(const Pattern8x8& pattern) {
  std::array<std::uint8_t, 16> bits{};
  for (std::size_t row = 0; row < pattern.size(); ++row) bits[2 * row] = pattern[row];
  return CreateBitmap(8, 8, bits.data());
}

}  // namespace

void qGraph::MakePens() {
  if (!PensMade) {
    GridPen = CreatePen(GridPenStyle(GridStyle), 0, ForeColor);
    AxisPen = CreatePen(PenStyle::Solid, 0, ForeColor);
    for (int i = 0; i < kSeriesSlots; ++i) SeriesPens[i] = CreatePen(PenStyle::Solid, 0, SeriesColors[i]);
  }
  HDC->SetTextColor(ForeColor);
  HDC->SelectObject(AxisPen);
  PensMade = 1;
}

void qGraph::MakeBrushes() {
  if (BrushesMade) return;
  for (int i = 0; i < kSeriesSlots; ++i) {
    if (FillStyle == 1) {
      SeriesBrushes[i] = CreateHatchBrush(static_cast<HatchStyle>(i % kHatchStyles), SeriesColors[i]);
    } else if (FillStyle == 2) {
      PatternBitmaps[i] = MakePatternBitmap(kFillPatterns[static_cast<std::size_t>(i)]);
      SeriesBrushes[i] = CreatePatternBrush(PatternBitmaps[i]);
      DeleteObject(PatternBitmaps[i]);
      PatternBitmaps[i] = nullptr;
    } else {
      SeriesBrushes[i] = CreateSolidBrush(SeriesColors[i]);
    }
  }
  BrushesMade = 1;
}

// The flags are cleared with the handles, so a second call deletes nothing twice.
void qGraph::DeletePens() {
  if (!PensMade) return;
  DeleteObject(AxisPen);
  DeleteObject(GridPen);
  AxisPen = GridPen = nullptr;
  for (HPEN& pen : SeriesPens) {
    DeleteObject(pen);
    pen = nullptr;
  }
  PensMade = 0;
}

void qGraph::DeleteBrushes() {
  if (!BrushesMade) return;
  for (HBRUSH& brush : SeriesBrushes) {
    DeleteObject(brush);
    brush = nullptr;
  }
  BrushesMade = 0;
}

void qGraph::SelectStockTools() {
  SavedBrush = HDC->SelectObject(GetStockObject(StockObject::WhiteBrush));
  SavedPen = HDC->SelectObject(GetStockObject(StockObject::BlackPen));
}

// Before SelectStockTools has run there is nothing to give back.
void qGraph::RestoreTools() {
  if (SavedBrush != nullptr) HDC->SelectObject(SavedBrush);
  if (SavedPen != nullptr) HDC->SelectObject(SavedPen);
}

void qGraph::ReadTextMetrics() {
  const TextMetrics metrics = HDC->GetTextMetrics();
  CharWidth = metrics.AveCharWidth;
  CharHeight = metrics.Height;
}

// Shifts of 8 bits or more clear a byte anyway; clamping keeps the shift defined
// for any ShadeShift, and 0 or less leaves the colour as it is.
HBRUSH qGraph::MakeShadedBrush(COLORREF color) const {
  const int shift = std::clamp(ShadeShift, 0, 8);
  return CreateSolidBrush(RGB(RedOf(color) >> shift, GreenOf(color) >> shift, BlueOf(color) >> shift));
}

}  // namespace quorl
