#pragma once
// Drawing objects: pens, brushes, fonts, regions, palettes and bitmaps.
// Objects are created by the free Create* functions, selected into device
// contexts, and released with DeleteObject. Every created object is counted
// while it lives, so a caller can check that a drawing left nothing behind.
// Stock objects exist once per process and are never deleted.

#include <quorl/platform/types.h>

#include <string>
#include <vector>

namespace quorl {

enum class ObjectKind { Pen, Brush, Font, Region, Palette, Bitmap };

class GdiObject {
 public:
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  virtual ~GdiObject();

  ObjectKind Kind() const { return kind_; }
  bool IsStock() const { return stock_; }
  // How many device contexts hold this object selected right now.
  int Selections() const { return selections_; }

  // One line describing the object, as the recording log prints it.
  virtual std::string Describe() const = 0;

  // Number of created (non-stock) objects alive in the process.
  static int LiveCount();

 protected:
  GdiObject(ObjectKind kind, bool stock);
  // An object kept inside another (a device context's own clip copy): not
  // stock, yet not counted, since its owner's lifetime already covers it.
  struct Uncounted {};
  GdiObject(ObjectKind kind, Uncounted);

 private:
  friend class DeviceContext;
  ObjectKind kind_;
  bool stock_;
  int selections_ = 0;
  bool counted_;
};

class Pen final : public GdiObject {
 public:
  Pen(PenStyle style, int width, COLORREF color, bool stock = false);
  std::string Describe() const override;
  PenStyle style;
  int width;  // 0 = one device pixel whatever the resolution
  COLORREF color;
};

class Brush final : public GdiObject {
 public:
  Brush(BrushStyle style, COLORREF color, HatchStyle hatch, const Pattern8x8& pattern, bool stock = false);
  std::string Describe() const override;
  BrushStyle style;
  COLORREF color;      // Solid and Hatch
  HatchStyle hatch;    // Hatch
  Pattern8x8 pattern;  // Pattern
};

class Font final : public GdiObject {
 public:
  explicit Font(const LogFont& log, bool stock = false);
  std::string Describe() const override;
  LogFont log;  // Height 0 asks for the device's default size
};

enum class RegionShape { Rectangle, Ellipse };

class Region final : public GdiObject {
 public:
  Region(RegionShape shape, const RECT& box);
  // A device context's own copy of a clip region; not counted as a live object.
  struct ClipCopy {};
  Region(ClipCopy, const Region& source);
  std::string Describe() const override;
  RegionShape shape;
  RECT box;  // normalised: left <= right, top <= bottom; right and bottom are exclusive
};

class Palette final : public GdiObject {
 public:
  explicit Palette(std::vector<COLORREF> entries, bool stock = false);
  std::string Describe() const override;
  std::vector<COLORREF> entries;
};

class Bitmap final : public GdiObject {
 public:
  Bitmap(int width, int height, std::vector<std::uint8_t> rows);
  std::string Describe() const override;
  int width;
  int height;
  std::vector<std::uint8_t> rows;  // one bit per pixel, each row padded to 16 bits
};

using HGDIOBJ = GdiObject*;
using HPEN = Pen*;
using HBRUSH = Brush*;
using HFONT = Font*;
using HRGN = Region*;
using HPALETTE = Palette*;
using HBITMAP = Bitmap*;

enum class StockObject {
  WhiteBrush,
  BlackBrush,
  NullBrush,
  BlackPen,
  WhitePen,
  NullPen,
  DeviceDefaultFont,
  DefaultPalette,
};

HGDIOBJ GetStockObject(StockObject which);

HPEN CreatePen(PenStyle style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(HatchStyle style, COLORREF color);
// A monochrome bitmap from rows of bits, each row padded to 16 bits (so an 8x8
// bitmap takes 16 bytes, the pattern byte then a pad byte on every row).
HBITMAP CreateBitmap(int width, int height, const void* bits);
// The top-left 8x8 pixels of the bitmap become the pattern; the bitmap may be
// deleted right after.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HFONT CreateFontIndirect(const LogFont& log);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HPALETTE CreatePalette(std::vector<COLORREF> entries);

// Deletes a created object. Stock objects are left alone (returns true). An
// object still selected in a device context is not deleted (returns false), so
// that no context ever holds a dangling object; the live count then shows it.
bool DeleteObject(HGDIOBJ object);

}  // namespace quorl
