// The Create* functions and the stock objects. Arguments are checked and
// normalised here, once, so that no back end ever sees a malformed object.

#include <quorl/platform/objects.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace quorl {
namespace {

// Bitmaps larger than this are refused: the toolkit only makes 8x8 patterns,
// and the limit keeps a wild size from asking for gigabytes.
constexpr int kMaxBitmapSide = 4096;
// Font sizes beyond this are clamped, as larger glyphs have no use on any device
// and the limit keeps every metric computed from them far from int overflow.
constexpr int kMaxFontSize = 32767;

constexpr Pattern8x8 kNoPattern{};

PenStyle KnownOr(PenStyle style, PenStyle fallback) {
  return style >= PenStyle::Solid && style <= PenStyle::Null ? style : fallback;
}

HatchStyle KnownOr(HatchStyle style, HatchStyle fallback) {
  return style >= HatchStyle::Horizontal && style <= HatchStyle::DiagonalCross ? style : fallback;
}

RECT Normalised(int left, int top, int right, int bottom) {
  return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

int RowBytes(int width) { return (width + 15) / 16 * 2; }

bool BitAt(const Bitmap& bitmap, int x, int y) {
  const std::uint8_t byte = bitmap.rows[static_cast<std::size_t>(y * RowBytes(bitmap.width) + x / 8)];
  return ((byte >> (7 - x % 8)) & 1) != 0;
}

int ClampedFontSize(int size) { return std::clamp(size, -kMaxFontSize, kMaxFontSize); }

// The twenty static colours every palette device reserves.
std::vector<COLORREF> DefaultPaletteEntries() {
  return {RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
          RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
          RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
          RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
}

LogFont DeviceDefaultLogFont() {
  LogFont log;
  log.FaceName = "Sans";  // Height 0: the device's default size
  return log;
}

}  // namespace

HGDIOBJ GetStockObject(StockObject which) {
  static Brush whiteBrush(BrushStyle::Solid, RGB(255, 255, 255), HatchStyle::Horizontal, kNoPattern, true);
  static Brush blackBrush(BrushStyle::Solid, RGB(0, 0, 0), HatchStyle::Horizontal, kNoPattern, true);
  static Brush nullBrush(BrushStyle::Null, RGB(0, 0, 0), HatchStyle::Horizontal, kNoPattern, true);
  static Pen blackPen(PenStyle::Solid, 0, RGB(0, 0, 0), true);
  static Pen whitePen(PenStyle::Solid, 0, RGB(255, 255, 255), true);
  static Pen nullPen(PenStyle::Null, 0, RGB(0, 0, 0), true);
  static Font deviceDefaultFont(DeviceDefaultLogFont(), true);
  static Palette defaultPalette(DefaultPaletteEntries(), true);
  switch (which) {
    case StockObject::WhiteBrush: return &whiteBrush;
    case StockObject::BlackBrush: return &blackBrush;
    case StockObject::NullBrush: return &nullBrush;
    case StockObject::BlackPen: return &blackPen;
    case StockObject::WhitePen: return &whitePen;
    case StockObject::NullPen: return &nullPen;
    case StockObject::DeviceDefaultFont: return &deviceDefaultFont;
    case StockObject::DefaultPalette: return &defaultPalette;
  }
  return nullptr;
}

HPEN CreatePen(PenStyle style, int width, COLORREF color) {
  return new Pen(KnownOr(style, PenStyle::Solid), std::max(width, 0), color);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  return new Brush(BrushStyle::Solid, color, HatchStyle::Horizontal, kNoPattern);
}

HBRUSH CreateHatchBrush(HatchStyle style, COLORREF color) {
  return new Brush(BrushStyle::Hatch, color, KnownOr(style, HatchStyle::Horizontal), kNoPattern);
}

HBITMAP CreateBitmap(int width, int height, const void* bits) {
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return nullptr;
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(RowBytes(width) * height));
  // No bits: a blank (all 0) bitmap, as a caller that only wants the size expects.
  if (bits != nullptr) {
    const auto* bytes = static_cast<const std::uint8_t*>(bits);
    std::copy(bytes, bytes + rows.size(), rows.begin());
  }
  return new Bitmap(width, height, std::move(rows));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  if (bitmap == nullptr || bitmap->width <= 0 || bitmap->height <= 0 ||
      bitmap->rows.size() < static_cast<std::size_t>(RowBytes(bitmap->width) * bitmap->height)) {
    return nullptr;
  }
  // A bitmap smaller than 8x8 is repeated to fill the pattern, as it would tile the surface.
  Pattern8x8 pattern{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (BitAt(*bitmap, x % bitmap->width, y % bitmap->height)) {
        pattern[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
      }
    }
  }
  return new Brush(BrushStyle::Pattern, RGB(0, 0, 0), HatchStyle::Horizontal, pattern);
}

HFONT CreateFontIndirect(const LogFont& log) {
  LogFont checked = log;
  checked.Height = ClampedFontSize(log.Height);
  // A negative width has no meaning of its own; its size is what was asked for.
  checked.Width = std::abs(ClampedFontSize(log.Width));
  return new Font(checked);
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return new Region(RegionShape::Rectangle, Normalised(left, top, right, bottom));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return new Region(RegionShape::Ellipse, Normalised(left, top, right, bottom));
}

HPALETTE CreatePalette(std::vector<COLORREF> entries) {
  // A palette without entries cannot be realised; the caller sees the failure.
  if (entries.empty()) return nullptr;
  return new Palette(std::move(entries));
}

}  // namespace quorl
