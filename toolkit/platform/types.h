#pragma once
// Plain value types of the drawing layer: colours, points, rectangles and the
// enumerations that describe pens, brushes, fonts and text placement.

#include <array>
#include <cstdint>
#include <string>

namespace quorl {

// A colour as 0x00BBGGRR: red in the low byte, then green, then blue. The top
// byte is 0, or kPaletteRelative for a colour matched against the selected palette.
using COLORREF = std::uint32_t;

inline constexpr COLORREF kPaletteRelative = 0x02000000u;

constexpr COLORREF RGB(int red, int green, int blue) {
  return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr COLORREF PaletteRGB(int red, int green, int blue) { return kPaletteRelative | RGB(red, green, blue); }
constexpr int RedOf(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

struct POINT {
  int x = 0;
  int y = 0;
  friend bool operator==(const POINT&, const POINT&) = default;
};

// left, top, right, bottom in device units; y grows downwards.
struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const RECT&, const RECT&) = default;
};

struct SIZE {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const SIZE&, const SIZE&) = default;
};

enum class PenStyle {
  Solid,       // continuous line
  Dash,        // -------
  Dot,         // .......
  DashDot,     // _._._._
  DashDotDot,  // _.._.._
  Null,        // draws nothing
};

enum class BrushStyle {
  Solid,    // one colour everywhere
  Hatch,    // lines of HatchStyle in the brush colour
  Pattern,  // 8x8 monochrome pattern: 0 bits in the text colour, 1 bits in the background colour
  Null,     // fills nothing
};

enum class HatchStyle {
  Horizontal,        // -----
  Vertical,          // |||||
  ForwardDiagonal,   // \\\\\ (top left to bottom right)
  BackwardDiagonal,  // ///// (bottom left to top right)
  Cross,             // +++++
  DiagonalCross,     // xxxxx
};

enum class BackgroundMode {
  Transparent,  // hatch gaps and text cells keep what lies beneath
  Opaque,       // hatch gaps and text cells are painted in the background colour
};

enum class PolyFillMode {
  Alternate,  // even-odd rule
  Winding,    // non-zero winding rule
};

enum class HorizontalAlign {
  Left,    // reference point at the left edge of the text
  Right,   // reference point at the right edge
  Center,  // reference point in the middle
};

enum class VerticalAlign {
  Top,       // reference point at the top of the character cell
  Baseline,  // reference point on the baseline
};

struct TextAlign {
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  friend bool operator==(const TextAlign&, const TextAlign&) = default;
};

// The device capabilities a graph may ask for; the values are the classic indexes.
enum class DeviceCap {
  HorzRes = 8,      // width of the drawable area in device units
  VertRes = 10,     // height of the drawable area in device units
  LogPixelsX = 88,  // device units per inch across
  LogPixelsY = 90,  // device units per inch down
};

struct DeviceCaps {
  int horzRes = 0;
  int vertRes = 0;
  int logPixelsX = 96;
  int logPixelsY = 96;
};

// A logical font request. A positive Height is the cell height (ascent plus
// descent); Width 0 keeps the face's own proportions; Escapement turns the text
// counter-clockwise in tenths of a degree about its reference point.
struct LogFont {
  int Height = 0;
  int Width = 0;
  int Escapement = 0;
  int Orientation = 0;
  int Weight = 400;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  std::uint8_t CharSet = 0;
  std::uint8_t OutPrecision = 0;
  std::uint8_t ClipPrecision = 0;
  std::uint8_t Quality = 0;
  std::uint8_t PitchAndFamily = 0;
  std::string FaceName;
  friend bool operator==(const LogFont&, const LogFont&) = default;
};

struct TextMetrics {
  int Height = 0;        // cell height: ascent plus descent
  int Ascent = 0;        // baseline below the top of the cell
  int Descent = 0;
  int AveCharWidth = 0;  // average character width
};

// The eight rows of a monochrome 8x8 pattern, most significant bit leftmost.
using Pattern8x8 = std::array<std::uint8_t, 8>;

}  // namespace quorl
