#pragma once
// The interface a drawing back end implements. The device context checks and
// normalises every call and keeps all state; a back end only turns resolved
// primitives into pixels (Cairo) or into nothing (recording).

#include <quorl/platform/objects.h>
#include <quorl/platform/types.h>

#include <span>
#include <string_view>

namespace quorl {

// Everything a primitive needs to know about the context it is drawn in.
struct DrawState {
  const Pen* pen = nullptr;
  const Brush* brush = nullptr;
  const Font* font = nullptr;
  COLORREF textColor = 0;
  COLORREF backColor = RGB(255, 255, 255);
  BackgroundMode backMode = BackgroundMode::Opaque;
  TextAlign textAlign;
  PolyFillMode fillMode = PolyFillMode::Alternate;
  // The clip region, or null when the whole surface may be painted.
  const Region* clip = nullptr;
  const Palette* palette = nullptr;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // A line with the pen from `from` to `to`; the last pixel is left out.
  virtual void Line(POINT from, POINT to, const DrawState& state) = 0;
  // A closed polygon filled with the brush (fill mode of the state) and framed with the pen.
  virtual void Polygon(std::span<const POINT> points, const DrawState& state) = 0;
  // Brush inside, pen frame; covers box.left..box.right-1 and box.top..box.bottom-1.
  // The box is normalised.
  virtual void Rectangle(const RECT& box, const DrawState& state) = 0;
  // Paints box.left..right-1, top..bottom-1 with the brush and no frame. Normalised.
  virtual void FillRect(const RECT& box, const Brush& brush, const DrawState& state) = 0;
  // The counter-clockwise elliptic arc of the normalised box from the ray through
  // `start` to the ray through `end`; equal rays give the whole ellipse.
  virtual void Arc(const RECT& box, POINT start, POINT end, const DrawState& state) = 0;
  virtual void SetPixel(POINT at, COLORREF color, const DrawState& state) = 0;
  // Text at the reference point chosen by the state's alignment, in the state's
  // font (turned by its escapement) and text colour.
  virtual void Text(POINT at, std::string_view text, const DrawState& state) = 0;

  virtual TextMetrics Metrics(const Font& font) = 0;
  virtual SIZE Extent(std::string_view text, const Font& font) = 0;

  // Makes everything drawn so far visible in the target (file, window).
  virtual void Flush() {}
};

}  // namespace quorl
