#pragma once
// The Cairo back end: resolved primitives of a device context drawn onto a
// cairo_t whose user space is the device's units. Shapes are not smoothed
// (text may be); one-pixel pens and solid fills on image memory are written
// into the pixels directly.

#include "cairo_font_p.h"
#include "ellipse_arc_p.h"
#include "pixel_clip_p.h"
#include "pixel_target_p.h"
#include "raster_fill_p.h"

#include <quorl/platform/backend.h>

#include <cairo.h>

#include <optional>
#include <vector>

namespace quorl::cairo_backend {

class CairoBackend final : public Backend {
 public:
  // Keeps its own reference to `cr` for as long as it lives.
  CairoBackend(cairo_t* cr, const DeviceCaps& caps);
  ~CairoBackend() override;
  CairoBackend(const CairoBackend&) = delete;
  CairoBackend& operator=(const CairoBackend&) = delete;

  void Line(POINT from, POINT to, const DrawState& state) override;
  void Polygon(std::span<const POINT> points, const DrawState& state) override;
  void Rectangle(const RECT& box, const DrawState& state) override;
  void FillRect(const RECT& box, const Brush& brush, const DrawState& state) override;
  void Arc(const RECT& box, POINT start, POINT end, const DrawState& state) override;
  void SetPixel(POINT at, COLORREF color, const DrawState& state) override;
  void Text(POINT at, std::string_view text, const DrawState& state) override;
  TextMetrics Metrics(const Font& font) override;
  SIZE Extent(std::string_view text, const Font& font) override;
  void Flush() override;

 private:
  class CairoScope;

  // True when the pen's lines go through the pixel writer.
  bool WritesPixels(const Pen& pen) const { return pixels_.has_value() && pen.width <= 1; }
  // The pixels the state's clip lets through (image memory only).
  const PixelClip& ClipFor(const DrawState& state);
  // Pen lines through `points` (closed: back to the first), the pen's style
  // starting `phase` device units in; each returns the phase at the end.
  // WritePixels puts one-pixel lines into image memory; points are pixels.
  double WritePixels(std::span<const PixelPoint> points, bool closed, const DrawState& state, double phase);
  // StrokePath goes through Cairo; vertices are Cairo coordinates.
  double StrokePath(std::span<const PathVertex> vertices, bool closed, const DrawState& state, double phase);
  // Either of the two, as the pen and the target allow.
  double Polyline(std::span<const PixelPoint> points, bool closed, const DrawState& state, double phase);
  // Fills `box` (right and bottom exclusive) with the brush.
  void FillBox(const RECT& box, const Brush& brush, const DrawState& state);
  // Fills the polygon with a solid brush straight into image memory; false
  // when Cairo has to fill it.
  bool WriteSolidFill(std::span<const POINT> points, const DrawState& state);

  cairo_t* cr_;
  DeviceCaps caps_;
  int styleScale_;
  std::optional<PixelTarget> pixels_;
  FontBook fonts_;

  // The pixel clip of the last clip region seen (compared by value).
  struct ClipKey {
    bool clipped = false;
    RegionShape shape = RegionShape::Rectangle;
    RECT box;
    friend bool operator==(const ClipKey&, const ClipKey&) = default;
  };
  std::optional<ClipKey> clipKey_;
  PixelClip pixelClip_;

  SolidFill solidFill_;
  std::vector<FixedPoint> fillPolygon_;  // reused by WriteSolidFill

  // Where the last line ended and how far into its pen style, so a dashed
  // polyline drawn line by line keeps its rhythm.
  POINT lastLineEnd_{};
  const Pen* lastLinePen_ = nullptr;
  double linePhase_ = 0.0;
};

}  // namespace quorl::cairo_backend
