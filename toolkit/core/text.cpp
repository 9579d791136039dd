// Text on the graph's device context: plain output, alignment modes, and text
// centred in a rectangle in a font fitted to it.

#include <quorl/core/graph.h>
#include <quorl/core/surface.h>

#include <cstdint>

namespace quorl {
namespace {

// Classic logical-font field values the fitted font asks for.
constexpr std::uint8_t kAnsiCharset = 0;
constexpr std::uint8_t kTrueTypePrecision = 4;
constexpr std::uint8_t kDefaultClipPrecision = 0;
constexpr std::uint8_t kProofQuality = 2;
constexpr std::uint8_t kFittedPitchAndFamily = 4;

constexpr TextAlign kDefaultAlign{HorizontalAlign::Left, VerticalAlign::Top};

}  // namespace

void qGraph::DrawText(int x, int y, std::string_view text) { HDC->TextOut(x, y, text); }

void qGraph::SetTextAlignMode(int mode) {
  switch (mode) {
    case 0: HDC->SetTextAlign({HorizontalAlign::Right, VerticalAlign::Top}); break;
    case 1: HDC->SetTextAlign(kDefaultAlign); break;
    case 2: HDC->SetTextAlign({HorizontalAlign::Center, VerticalAlign::Baseline}); break;
    default: break;
  }
}

void qGraph::DrawTextInRect(std::string_view measureText, std::string_view text, const RECT& rect, int capHeight,
                            int forceFit, int bold, COLORREF colour) {
  MakePens();
  HDC->SetTextColor(colour != 0 ? colour : ForeColor);
  SetTextAlignMode(2);

  const SIZE extent = HDC->GetTextExtent(measureText);
  const int height = RectHeight(rect);
  const bool fitted = forceFit != 0 || height <= extent.cy || RectWidth(rect) <= extent.cx;
  HFONT previous = fitted ? MakeFittedFont(rect, measureText, bold, capHeight) : nullptr;

  const POINT centre = RectCenter(rect);
  HDC->TextOut(centre.x, centre.y + RoundToInt(0.2 * height), text);

  if (fitted) {
    // A DC that had no font gets the device default back, so the fitted one is free to go.
    HGDIOBJ restore = previous != nullptr ? previous : GetStockObject(StockObject::DeviceDefaultFont);
    DeleteObject(HDC->SelectObject(restore));
  }
  SetTextAlignMode(1);
}

HFONT qGraph::MakeFittedFont(const RECT& rect, std::string_view text, int bold, int capHeight) {
  int h = RectHeight(rect);
  int w = text.empty() ? 1 : static_cast<int>(RectWidth(rect) / static_cast<long long>(text.size()));
  // Deliberately compares the character width, not the height, with the
  // rectangle height: a capped text in a box taller than one character width
  // gets the DC's own cell height.
  if (capHeight != 0 && CharWidth < h) h = CharHeight;
  if (RoundToInt(0.6 * h) < w) w = RoundToInt(0.6 * h);

  LogFont log;
  log.Height = h;
  log.Width = w;
  log.Weight = bold == 1 ? 700 : 400;
  log.CharSet = kAnsiCharset;
  log.OutPrecision = kTrueTypePrecision;
  log.ClipPrecision = kDefaultClipPrecision;
  log.Quality = kProofQuality;
  log.PitchAndFamily = kFittedPitchAndFamily;
  log.FaceName = "Arial";
  return static_cast<HFONT>(HDC->SelectObject(CreateFontIndirect(log)));
}

}  // namespace quorl
