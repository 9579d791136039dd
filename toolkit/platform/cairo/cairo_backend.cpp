/*
 * Draws the Backend primitives on a cairo_t along two paths. When PixelTarget finds image memory
 * behind the context, pens of width 1 or less, solid box fills, solid polygons that SolidFill
 * accepts, and single pixels are written straight into memory, using the cached PixelClip.
 * Everything else goes through Cairo inside a CairoScope. The scope ends pending direct writes
 * first, so both kinds of drawing land in call order. Coordinates beyond the guard are clamped, or
 * cut by GuardPolygon and GuardPolyline. Consecutive Line calls share a style phase through
 * lastLineEnd_, lastLinePen_ and linePhase_.
 */
#include "cairo_backend_p.h"

#include "brush_source_p.h"
#include "colour_p.h"
#include "path_guard_p.h"
#include "pen_style_p.h"
#include "text_encoding_p.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quorl::cairo_backend {
namespace {

std::vector<PixelPoint> ToPixels(std::span<const POINT> points) {
  std::vector<PixelPoint> pixels;
  pixels.reserve(points.size());
  for (const POINT& p : points) pixels.push_back(PixelPoint{p.x, p.y});
  return pixels;
}

// Pixel centres, where a one-pixel Cairo stroke covers exactly its pixels.
std::vector<PathVertex> PixelCentres(std::span<const PixelPoint> points) {
  std::vector<PathVertex> vertices;
  vertices.reserve(points.size());
  for (const PixelPoint& p : points) {
    // Adding 0.5 moves pixel (3,4) to (3.5,4.5), so a one-unit stroke through it covers only that
    // pixel.
    vertices.push_back(PathVertex{static_cast<double>(p.x) + 0.5, static_cast<double>(p.y) + 0.5});
  }
  return vertices;
}

void AddPolygon(cairo_t* cr, std::span<const PathVertex> polygon) {
  // A new sub-path keeps the first vertex from being joined to an earlier current point;
  // close_path adds the edge back to the first vertex.
  cairo_new_sub_path(cr);
  for (const PathVertex& v : polygon) cairo_line_to(cr, v.x, v.y);
  cairo_close_path(cr);
}

// The ellipse inscribed in `box` as a path; one beyond the guard as a fine polygon cut to it.
void AddEllipse(cairo_t* cr, const RECT& box) {
  const double width = static_cast<double>(box.right) - box.left;
  const double height = static_cast<double>(box.bottom) - box.top;
  // An empty or inverted box adds no path, so ClipToRegion then clips everything away.
  if (width <= 0.0 || height <= 0.0) return;
  const double centreX = box.left + width / 2.0;
  const double centreY = box.top + height / 2.0;
  if (InsideGuard(box.left, box.top) && InsideGuard(box.right, box.bottom)) {
    // The unit circle is scaled inside save/restore; Cairo transforms path points as they are
    // added, so the ellipse keeps its shape after restore brings back the matrix.
    cairo_save(cr);
    cairo_translate(cr, centreX, centreY);
    cairo_scale(cr, width / 2.0, height / 2.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
    return;
  }
  // Beyond the guard the ellipse becomes 65536 vertices, one every 2π/65536 radians, before
  // GuardPolygon cuts it.
  constexpr int kSteps = 65536;
  std::vector<PathVertex> polygon;
  polygon.reserve(kSteps);
  for (int i = 0; i < kSteps; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / kSteps;
    polygon.push_back(PathVertex{centreX + width / 2.0 * std::cos(angle), centreY + height / 2.0 * std::sin(angle)});
  }
  AddPolygon(cr, GuardPolygon(polygon));
}

// `box` (right and bottom exclusive) as a path, cut to the guard.
void AddBox(cairo_t* cr, const RECT& box) {
  const double left = ClampToGuard(box.left);
  const double top = ClampToGuard(box.top);
  // Width and height are measured between the clamped edges, so a box that lies wholly beyond one
  // side of the guard ends up with no area.
  cairo_rectangle(cr, left, top, ClampToGuard(box.right) - left, ClampToGuard(box.bottom) - top);
}

}  // namespace

// One primitive's Cairo work: the caller's context state is saved and given
// back, shapes are not smoothed, and the clip region applies. On image memory
// the clip is the very pixel clip the pixel writer uses.
class CairoBackend::CairoScope {
 public:
  CairoScope(CairoBackend& backend, const DrawState& state) : cr_(backend.cr_) {
    // Pending direct writes are ended before Cairo draws, so that Cairo paints over them and not
    // under them.
    if (backend.pixels_) backend.pixels_->EndWrites();
    cairo_save(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    if (backend.pixels_) {
      // On image memory the pixel clip applies even when state.clip is null, because ClipFor then
      // clips to the memory's bounds.
      ClipToPixels(backend.ClipFor(state));
    } else if (state.clip != nullptr) {
      ClipToRegion(*state.clip);
    }
  }
  ~CairoScope() { cairo_restore(cr_); }
  CairoScope(const CairoScope&) = delete;
  CairoScope& operator=(const CairoScope&) = delete;

  cairo_t* Cr() const { return cr_; }

 private:
  void ClipToPixels(const PixelClip& clip) {
    const RECT& box = clip.Box();
    // An empty clip becomes a zero-size rectangle, which clips everything away. A clip without
    // rows is its box. Otherwise each row span becomes a one-pixel-high rectangle; a span of
    // 10..14 at y=3 becomes (10,3,4,1).
    if (clip.Empty()) {
      cairo_rectangle(cr_, 0, 0, 0, 0);
    } else if (!clip.HasRows()) {
      cairo_rectangle(cr_, box.left, box.top, box.right - box.left, box.bottom - box.top);
    } else {
      for (int y = box.top; y < box.bottom; ++y) {
        const PixelSpan& span = clip.Row(y);
        if (span.end > span.begin) cairo_rectangle(cr_, span.begin, y, span.end - span.begin, 1);
      }
    }
    // cairo_clip intersects the path with the current clip and clears the path, so the primitive's
    // own path starts empty.
    cairo_clip(cr_);
  }

  void ClipToRegion(const Region& region) {
    const RECT& box = region.box;
    // Any shape other than Ellipse is clipped as its box.
    if (region.shape == RegionShape::Ellipse) {
      AddEllipse(cr_, box);
    } else {
      AddBox(cr_, box);
    }
    cairo_clip(cr_);  // an empty path clips everything away
  }

  cairo_t* cr_;
};

// The reference taken here is released by cairo_destroy in the destructor.
CairoBackend::CairoBackend(cairo_t* cr, const DeviceCaps& caps)
    : cr_(cairo_reference(cr)), caps_(caps), styleScale_(StyleScale(caps)), pixels_(PixelTarget::Find(cr)),
      fonts_(caps) {}

CairoBackend::~CairoBackend() {
  if (pixels_) pixels_->EndWrites();
  cairo_destroy(cr_);
}

const PixelClip& CairoBackend::ClipFor(const DrawState& state) {
  ClipKey key;
  // A null clip keeps the default key, with clipped false. The PixelClip is rebuilt only when the
  // key's shape or box change, so equal regions held at different addresses share one clip; the
  // first call always builds it.
  if (state.clip != nullptr) key = ClipKey{true, state.clip->shape, state.clip->box};
  if (clipKey_ != key) {
    pixelClip_ = PixelClip(pixels_->Bounds(), state.clip);
    clipKey_ = key;
  }
  return pixelClip_;
}

double CairoBackend::WritePixels(std::span<const PixelPoint> points, bool closed, const DrawState& state,
                                 double phase) {
  const PixelPen pen = MakePixelPen(*state.pen, state, styleScale_);
  const auto period = static_cast<std::int64_t>(pen.style.size());
  // Dividing the phase by the style length wraps it: with 6 style entries, a phase of 14 starts at
  // entry 2.
  const std::int64_t startPhase = period > 0 ? static_cast<std::int64_t>(phase) % period : 0;
  PixelLineWriter writer(pixels_->BeginWrites(), ClipFor(state), pen, startPhase);
  for (std::size_t i = 1; i < points.size(); ++i) writer.Line(points[i - 1], points[i]);
  // The closing segment is added only when there are at least two points.
  if (closed && points.size() > 1) writer.Line(points.back(), points.front());
  return static_cast<double>(writer.Phase());
}

double CairoBackend::StrokePath(std::span<const PathVertex> vertices, bool closed, const DrawState& state,
                                double phase) {
  // With no vertices nothing is stroked and the phase passes through unchanged.
  if (vertices.empty()) return phase;
  CairoScope scope(*this, state);
  cairo_t* cr = scope.Cr();
  cairo_new_path(cr);
  // When every vertex lies inside the guard, the path is built directly. Otherwise GuardPolyline
  // yields separate pieces, and each piece starts with its own move_to.
  if (std::all_of(vertices.begin(), vertices.end(), [](const PathVertex& v) { return InsideGuard(v.x, v.y); })) {
    for (const PathVertex& v : vertices) cairo_line_to(cr, v.x, v.y);
    if (closed) cairo_close_path(cr);
  } else {
    for (const std::vector<PathVertex>& piece : GuardPolyline(vertices, closed)) {
      cairo_move_to(cr, piece.front().x, piece.front().y);
      for (const PathVertex& v : piece) cairo_line_to(cr, v.x, v.y);
    }
  }
  double length = 0.0;
  // The length sums the uncut segments between consecutive vertices, and the closing edge is not
  // counted.
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    length += std::hypot(vertices[i].x - vertices[i - 1].x, vertices[i].y - vertices[i - 1].y);
  }
  StrokeWithPen(cr, *state.pen, state, styleScale_, phase);
  const double period = StylePeriod(*state.pen, styleScale_);
  // With a period of 12, a phase of 5 and a length of 30, this returns 11. A pen with no style
  // period returns 0.
  return period > 0.0 ? std::fmod(phase + length, period) : 0.0;
}

double CairoBackend::Polyline(std::span<const PixelPoint> points, bool closed, const DrawState& state,
                              double phase) {
  // Width 1 or less on image memory uses the pixel writer; every other pen is stroked through the
  // pixel centres.
  if (WritesPixels(*state.pen)) return WritePixels(points, closed, state, phase);
  return StrokePath(PixelCentres(points), closed, state, phase);
}

void CairoBackend::FillBox(const RECT& box, const Brush& brush, const DrawState& state) {
  if (box.right <= box.left || box.bottom <= box.top || brush.style == BrushStyle::Null) return;
  // A solid brush on image memory is written directly through the cached clip. Hatch and pattern
  // brushes need Cairo's repeating source, scaled by styleScale_.
  if (pixels_ && brush.style == BrushStyle::Solid) {
    FillPixelBox(pixels_->BeginWrites(), ClipFor(state), box, PixelValue(brush.color));
    return;
  }
  CairoScope scope(*this, state);
  cairo_t* cr = scope.Cr();
  if (!SetBrushSource(cr, brush, state, styleScale_)) return;
  AddBox(cr, box);
  cairo_fill(cr);
}

bool CairoBackend::WriteSolidFill(std::span<const POINT> points, const DrawState& state) {
  // The caller must pass a non-null brush. Returning false leaves the fill to Cairo.
  if (!pixels_ || state.brush->style != BrushStyle::Solid) return false;
  const PixelMemory memory = pixels_->BeginWrites();
  // The vertices as Cairo stores them: in the memory's coordinates, in fixed
  // point, cut to the guard box first when they reach beyond it. (Cairo adds
  // the context's shift and the surface's offset one after the other; the one
  // sum rounds a cut vertex alike while either is zero, as on every image here.)
  fillPolygon_.clear();
  // Vertices inside the guard are shifted by the memory's origin and scaled exactly; the others
  // are cut first and then converted with ToFixed.
  if (std::all_of(points.begin(), points.end(), [](const POINT& p) { return InsideGuard(p.x, p.y); })) {
    for (const POINT& p : points) {
      fillPolygon_.push_back(FixedPoint{(std::int64_t{p.x} + memory.originX) * kFixedOne,
                                        (std::int64_t{p.y} + memory.originY) * kFixedOne});
    }
  } else {
    std::vector<PathVertex> polygon;
    polygon.reserve(points.size());
    for (const POINT& p : points) polygon.push_back(PathVertex{static_cast<double>(p.x), static_cast<double>(p.y)});
    for (const PathVertex& v : GuardPolygon(polygon)) {
      fillPolygon_.push_back(FixedPoint{ToFixed(v.x + memory.originX), ToFixed(v.y + memory.originY)});
    }
  }
  const PixelClip& clip = ClipFor(state);
  // When SolidFill cannot handle the polygon, the caller falls back to Cairo, and fillPolygon_ is
  // simply refilled on the next call.
  if (!SolidFill::Handles(fillPolygon_, clip)) return false;
  solidFill_.Polygon(fillPolygon_, state.fillMode, memory, clip, PixelValue(state.brush->color));
  return true;
}

void CairoBackend::Line(POINT from, POINT to, const DrawState& state) {
  if (!Draws(state.pen)) return;
  // Pens are compared by address. Lines (0,0)-(10,0) and then (10,0)-(10,5) with one pen keep the
  // dash rhythm, while an equal pen at another address restarts it. Lines whose pen draws nothing
  // return early and leave this state untouched.
  const bool continues = lastLinePen_ == state.pen && lastLineEnd_ == from;
  const PixelPoint points[] = {{from.x, from.y}, {to.x, to.y}};
  linePhase_ = Polyline(points, false, state, continues ? linePhase_ : 0.0);
  lastLinePen_ = state.pen;
  lastLineEnd_ = to;
}

void CairoBackend::Polygon(std::span<const POINT> points, const DrawState& state) {
  if (points.empty()) return;
  // The fill comes first, so the frame drawn below covers its edge.
  if (state.brush != nullptr && state.brush->style != BrushStyle::Null && !WriteSolidFill(points, state)) {
    CairoScope scope(*this, state);
    cairo_t* cr = scope.Cr();
    if (SetBrushSource(cr, *state.brush, state, styleScale_)) {
      // Vertices on pixel corners: a pixel is inside when its centre is.
      std::vector<PathVertex> polygon;
      polygon.reserve(points.size());
      for (const POINT& p : points) polygon.push_back(PathVertex{static_cast<double>(p.x), static_cast<double>(p.y)});
      AddPolygon(cr, GuardPolygon(polygon));
      // Alternate maps to even-odd and every other mode to winding.
      cairo_set_fill_rule(cr, state.fillMode == PolyFillMode::Alternate ? CAIRO_FILL_RULE_EVEN_ODD
                                                                        : CAIRO_FILL_RULE_WINDING);
      cairo_fill(cr);
    }
  }
  // The frame joins the exact vertex pixels, back to the first one, starting at phase 0.
  if (Draws(state.pen)) Polyline(ToPixels(points), true, state, 0.0);
}

void CairoBackend::Rectangle(const RECT& box, const DrawState& state) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  // FillBox itself skips a null-style brush.
  if (state.brush != nullptr) FillBox(box, *state.brush, state);
  if (!Draws(state.pen)) return;
  // The frame runs on the outermost pixels of the box.
  const std::int64_t right = static_cast<std::int64_t>(box.right) - 1;
  const std::int64_t bottom = static_cast<std::int64_t>(box.bottom) - 1;
  // For box (0,0,10,5) the frame runs through (0,0), (9,0), (9,4) and (0,4).
  const PixelPoint corners[] = {{box.left, box.top}, {right, box.top}, {right, bottom}, {box.left, bottom}};
  Polyline(corners, true, state, 0.0);
}

void CairoBackend::FillRect(const RECT& box, const Brush& brush, const DrawState& state) {
  FillBox(box, brush, state);
}

void CairoBackend::Arc(const RECT& box, POINT start, POINT end, const DrawState& state) {
  if (!Draws(state.pen) || box.right <= box.left || box.bottom <= box.top) return;
  const ArcSweep arc = ArcAngles(box, start, end);
  if (WritesPixels(*state.pen)) {
    WritePixels(ArcPixels(box, arc), false, state, 0.0);
  } else {
    // The Cairo path is closed only when the sweep covers the whole ellipse; the pixel path is
    // always left open.
    StrokePath(ArcVertices(box, arc), arc.sweep >= 2.0 * std::numbers::pi, state, 0.0);
  }
}

void CairoBackend::SetPixel(POINT at, COLORREF color, const DrawState& state) {
  if (pixels_) {
    const PixelPen pen{PixelValue(color), 0, false, {}};
    // Without a pen width or style, Dot writes the single pixel through the cached clip.
    PixelLineWriter(pixels_->BeginWrites(), ClipFor(state), pen, 0).Dot(PixelPoint{at.x, at.y});
    return;
  }
  if (!InsideGuard(at.x, at.y)) return;  // beyond any surface
  CairoScope scope(*this, state);
  SetSourceColour(scope.Cr(), color);
  cairo_rectangle(scope.Cr(), at.x, at.y, 1, 1);
  cairo_fill(scope.Cr());
}

void CairoBackend::Text(POINT at, std::string_view text, const DrawState& state) {
  const std::string utf8 = ToUtf8(text);
  // Text is also skipped when it turns out empty after conversion.
  if (utf8.empty() || !InsideGuard(at.x, at.y)) return;  // text that starts beyond the guard never shows
  // A null font uses a default-constructed LogFont.
  const RealisedFont font = fonts_.Realise(state.font != nullptr ? state.font->log : LogFont{});
  // Whole units, as the extent reports them, so aligned text lands on pixels.
  const double width = std::round(fonts_.Advance(font, utf8));
  double left = 0.0;
  if (state.textAlign.horizontal == HorizontalAlign::Right) left = -width;
  // Centring rounds half away from zero, so a width of 41 gives a left edge of -21.
  if (state.textAlign.horizontal == HorizontalAlign::Center) left = -std::round(width / 2.0);
  // Top alignment moves the baseline down by the ascent; any other vertical alignment draws with
  // the baseline at the reference point.
  const double baseline = state.textAlign.vertical == VerticalAlign::Top ? font.metrics.Ascent : 0.0;

  CairoScope scope(*this, state);
  cairo_t* cr = scope.Cr();
  // Translating before rotating turns the text about its reference point.
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, -font.angle);  // Cairo turns clockwise on the screen
  if (state.backMode == BackgroundMode::Opaque) {
    SetSourceColour(cr, state.backColor);
    // The background box covers the advance width and the full font height, starting at the top of
    // the ascent, in the turned coordinates.
    cairo_rectangle(cr, left, baseline - font.metrics.Ascent, width, font.metrics.Height);
    cairo_fill(cr);
  }
  UseFont(cr, font);
  SetSourceColour(cr, state.textColor);
  cairo_move_to(cr, left, baseline);
  cairo_show_text(cr, utf8.c_str());
}

TextMetrics CairoBackend::Metrics(const Font& font) { return fonts_.Realise(font.log).metrics; }

SIZE CairoBackend::Extent(std::string_view text, const Font& font) {
  const RealisedFont realised = fonts_.Realise(font.log);
  const std::string utf8 = ToUtf8(text);
  // Empty text still reports the font's height, with zero width.
  const double width = utf8.empty() ? 0.0 : fonts_.Advance(realised, utf8);
  // A text wider than any int says it reaches as far as an int can.
  const double widest = std::numeric_limits<int>::max();
  return SIZE{static_cast<int>(std::lround(std::min(width, widest))), realised.metrics.Height};
}

void CairoBackend::Flush() {
  // Pending direct writes are ended before the target surface is flushed, so they are part of what
  // becomes visible.
  if (pixels_) pixels_->EndWrites();
  cairo_surface_flush(cairo_get_target(cr_));
}

}  // namespace quorl::cairo_backend
