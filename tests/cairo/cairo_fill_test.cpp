// Solid fills on image memory, which the drawing layer writes into the pixels
// itself, against Cairo's own fill of the same shape set up as the back end
// sets Cairo up: pixel for pixel, over a few hundred random polygons and a
// table of awkward ones, with no clip, a rectangular and an elliptic one.

#include "cairo/pixel_probe.h"

// The reference takes the back end's way through Cairo: the same guard box for
// far-away vertices and the same pixel clip.
#include <quorl/platform/cairo/path_guard_p.h>
#include <quorl/platform/cairo/pixel_clip_p.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace quorl {
namespace {

using cairo_backend::ClampToGuard;
using cairo_backend::GuardPolygon;
using cairo_backend::PathVertex;
using cairo_backend::PixelClip;
using testing::Selected;

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr COLORREF kFill = RGB(200, 30, 90);

enum class ClipKind { None, Rectangle, Ellipse };

struct Clip {
  ClipKind kind = ClipKind::None;
  RECT box;
};

// One picture: what to draw and where. `shift` moves device point (x, y) to
// pixel (x + shift.x, y + shift.y), as a translated context does.
struct Setting {
  Clip clip;
  PolyFillMode mode = PolyFillMode::Alternate;
  POINT shift;
};

std::string Describe(const std::vector<POINT>& points, const Setting& setting) {
  std::ostringstream text;
  text << "points";
  for (const POINT& p : points) text << " (" << p.x << ", " << p.y << ")";
  const RECT& box = setting.clip.box;
  text << "; clip " << static_cast<int>(setting.clip.kind) << " " << box.left << " " << box.top << " " << box.right
       << " " << box.bottom << "; rule " << (setting.mode == PolyFillMode::Winding ? "winding" : "alternate")
       << "; shift " << setting.shift.x << " " << setting.shift.y;
  return text.str();
}

HRGN CreateRegion(const Clip& clip) {
  const RECT& b = clip.box;
  if (clip.kind == ClipKind::None) return nullptr;
  return clip.kind == ClipKind::Rectangle ? CreateRectRgn(b.left, b.top, b.right, b.bottom)
                                          : CreateEllipticRgn(b.left, b.top, b.right, b.bottom);
}

// A white RGB24 image, as ImageDevice makes it, under a context shifted by `shift`.
class Canvas {
 public:
  explicit Canvas(POINT shift)
      : shift_(shift),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight)),
        cr_(cairo_create(surface_)) {
    cairo_set_source_rgb(cr_, 1.0, 1.0, 1.0);
    cairo_paint(cr_);
    cairo_translate(cr_, shift.x, shift.y);
  }
  ~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  RECT DeviceBounds() const { return RECT{-shift_.x, -shift_.y, kWidth - shift_.x, kHeight - shift_.y}; }

  // Every pixel's colour, row by row.
  std::vector<std::uint32_t> Pixels() const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
      std::memcpy(&pixels[static_cast<std::size_t>(y) * kWidth], data + y * cairo_image_surface_get_stride(surface_),
                  kWidth * sizeof(std::uint32_t));
    }
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFFu;  // RGB24 leaves the top byte undefined
    return pixels;
  }

 private:
  POINT shift_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// What the drawing layer paints: `draw` on a device context over the canvas,
// with a solid brush of kFill, no pen, and the setting's clip and fill rule.
std::vector<std::uint32_t> ThroughDc(const Setting& setting, const std::function<void(HDC)>& draw) {
  Canvas canvas(setting.shift);
  const auto dc = CreateCairoDC(canvas.Cr(), DeviceCaps{kWidth, kHeight, 96, 96});
  dc->SelectObject(GetStockObject(StockObject::NullPen));
  dc->SetPolyFillMode(setting.mode);
  if (HRGN region = CreateRegion(setting.clip)) {
    dc->SelectClipRgn(region);
    DeleteObject(region);
  }
  {
    Selected brush(dc.get(), CreateSolidBrush(kFill));
    draw(dc.get());
  }
  dc->Flush();
  return canvas.Pixels();
}

// What Cairo paints: the path `addPath` makes, filled without smoothing in the
// setting's clip, given to Cairo as the back end gives it: row by row for an
// elliptic region.
std::vector<std::uint32_t> ThroughCairo(const Setting& setting, const std::function<void(cairo_t*)>& addPath) {
  Canvas canvas(setting.shift);
  cairo_t* cr = canvas.Cr();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  HRGN region = CreateRegion(setting.clip);
  const PixelClip clip(canvas.DeviceBounds(), region);
  if (region != nullptr) DeleteObject(region);
  const RECT& box = clip.Box();
  if (clip.Empty()) {
    cairo_rectangle(cr, 0, 0, 0, 0);
  } else if (!clip.HasRows()) {
    cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
  } else {
    for (int y = box.top; y < box.bottom; ++y) {
      const cairo_backend::PixelSpan& span = clip.Row(y);
      if (span.end > span.begin) cairo_rectangle(cr, span.begin, y, span.end - span.begin, 1);
    }
  }
  cairo_clip(cr);
  cairo_set_source_rgb(cr, RedOf(kFill) / 255.0, GreenOf(kFill) / 255.0, BlueOf(kFill) / 255.0);
  addPath(cr);
  cairo_set_fill_rule(cr, setting.mode == PolyFillMode::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  return canvas.Pixels();
}

// The pixels where the two pictures differ, as "x,y" for a message; empty when none.
std::string Differences(const std::vector<std::uint32_t>& actual, const std::vector<std::uint32_t>& expected) {
  std::ostringstream text;
  int count = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] == expected[i]) continue;
    if (count++ < 5) text << " " << i % kWidth << "," << i / kWidth;
  }
  if (count > 0) text << " (" << count << " pixels)";
  return text.str();
}

std::string PolygonDifferences(const std::vector<POINT>& points, const Setting& setting) {
  const auto actual = ThroughDc(setting, [&](HDC dc) { dc->Polygon(points); });
  const auto expected = ThroughCairo(setting, [&](cairo_t* cr) {
    std::vector<PathVertex> polygon;
    for (const POINT& p : points) polygon.push_back(PathVertex{static_cast<double>(p.x), static_cast<double>(p.y)});
    cairo_new_sub_path(cr);
    for (const PathVertex& v : GuardPolygon(polygon)) cairo_line_to(cr, v.x, v.y);
    cairo_close_path(cr);
  });
  return Differences(actual, expected);
}

// The three kinds of clip, each cutting into the surface.
std::vector<Clip> Clips() {
  return {Clip{ClipKind::None, RECT{}}, Clip{ClipKind::Rectangle, RECT{7, 5, 41, 33}},
          Clip{ClipKind::Ellipse, RECT{3, 2, 50, 41}}};
}

// Shifts of the surface: a plain one, and one that puts the right side of the
// guard box through the middle of the surface, where Cairo draws nothing.
constexpr POINT kShifts[] = {{3, -2}, {30 - 2097152, 5}};

// Where a point given on the surface lies in device coordinates, kept in the int range.
int Moved(int v, int shift) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{v} - shift, INT_MIN, INT_MAX));
}
POINT Moved(POINT p, POINT shift) { return POINT{Moved(p.x, shift.x), Moved(p.y, shift.y)}; }
RECT Moved(const RECT& r, POINT shift) {
  return RECT{Moved(r.left, shift.x), Moved(r.top, shift.y), Moved(r.right, shift.x), Moved(r.bottom, shift.y)};
}

// Random figures, drawn with `random() % n` so that they are the same with
// every standard library.
class RandomPolygons {
 public:
  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint32_t>(high - low + 1));
  }
  int AnyInt() { return static_cast<std::int32_t>(random_()); }

  // Case i: near the surface; with long shallow edges past its sides; with
  // vertices anywhere in the int range (beyond the guard box); or of only
  // horizontal and vertical edges.
  std::vector<POINT> Polygon(int i) {
    std::vector<POINT> points;
    const int kind = i % 5;
    if (kind == 4) {
      const int corners = 2 * Between(2, 6);
      POINT p{Between(-4, kWidth + 4), Between(-4, kHeight + 4)};
      const int firstX = p.x;
      for (int k = 0; k < corners; k += 2) {
        points.push_back(p);
        p.x = k + 2 == corners ? firstX : Between(-4, kWidth + 4);
        points.push_back(p);
        p.y = Between(-4, kHeight + 4);
      }
      return points;
    }
    const int count = Between(3, 12);
    for (int k = 0; k < count; ++k) {
      POINT p{Between(-8, kWidth + 8), Between(-8, kHeight + 8)};
      if (kind == 2) p.x = Between(-3000, 3000);
      if (kind == 3 && k % 3 == 0) p = POINT{AnyInt(), AnyInt()};
      points.push_back(p);
    }
    return points;
  }

  Setting Choose(int i) {
    Setting setting;
    setting.clip.kind = static_cast<ClipKind>(i / 5 % 3);
    const int left = Between(-6, 40);
    const int top = Between(-6, 30);
    setting.clip.box = RECT{left, top, left + Between(0, 40), top + Between(0, 30)};
    setting.mode = i / 15 % 2 == 0 ? PolyFillMode::Alternate : PolyFillMode::Winding;
    if (i % 7 == 0) setting.shift = POINT{Between(-9, 9), Between(-9, 9)};
    return setting;
  }

 private:
  std::mt19937 random_{20240611u};
};

TEST(CairoSolidFill, RandomPolygonsMatchCairosFillPixelForPixel) {
  RandomPolygons random;
  for (int i = 0; i < 600; ++i) {
    const std::vector<POINT> points = random.Polygon(i);
    const Setting setting = random.Choose(i);
    EXPECT_EQ(PolygonDifferences(points, setting), "") << "case " << i << ": " << Describe(points, setting);
  }
}

TEST(CairoSolidFill, AwkwardPolygonsMatchCairosFill) {
  const std::vector<POINT> kPolygons[] = {
      {{8, 0}, {16, 8}, {8, 16}, {0, 8}},                   // edges run through pixel centres
      {{0, 1}, {40, 21}, {0, 21}},                          // a centre on the edge every other pixel
      {{10, 5}, {30, 5}, {40, 20}, {2, 20}},                // horizontal top and bottom
      {{5, 5}, {40, 30}, {40, 5}, {5, 30}},                 // a bow tie, crossing itself
      {{32, 2}, {44, 40}, {12, 16}, {52, 16}, {20, 40}},    // a pentagram: winding 2 in the middle
      {{2, 2}, {10, 2}, {10, 20}, {11, 20}, {11, 2}, {20, 2}, {20, 22}, {2, 23}},  // arms one pixel apart
      {{2, 2}, {10, 2}, {10, 20}, {11, 20}, {11, 2}, {20, 2}, {20, 23}, {2, 23}},  // the same, square
      {{1, 1}, {20, 10}, {40, 19}},                         // all on one line
      {{3, 3}, {30, 20}},                                   // two points
      {{7, 7}},                                             // one point
      {{5, 5}, {5, 5}, {30, 5}, {30, 20}, {45, 20}, {30, 20}, {5, 20}},  // a repeated vertex and a spike
      {{-2000, 10}, {3000, 14}, {2500, 40}, {-1500, 30}},  // shallow edges past both sides
      {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}},     // the whole int range
      {{10, 10}, {5000000, 20}, {12, 40}},                  // one vertex beyond the guard box
      {{-2097152, 5}, {2097152, 9}, {2097153, 40}, {-2097153, 30}},  // at the guard box and just beyond
  };
  for (const std::vector<POINT>& polygon : kPolygons) {
    for (const POINT shift : kShifts) {
      std::vector<POINT> points;
      for (const POINT& p : polygon) points.push_back(Moved(p, shift));
      for (const Clip& clip : Clips()) {
        for (const PolyFillMode mode : {PolyFillMode::Alternate, PolyFillMode::Winding}) {
          const Setting setting{Clip{clip.kind, Moved(clip.box, shift)}, mode, shift};
          EXPECT_EQ(PolygonDifferences(points, setting), "") << Describe(points, setting);
        }
      }
    }
  }
}

TEST(CairoSolidFill, RectanglesAndFillRectMatchCairosFill) {
  const RECT kBoxes[] = {{2, 3, 30, 20},   {-10, -10, 100, 100}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                         {20, 10, 21, 11}, {-5000000, 10, 30, 12}, {40, 30, 40, 35}};
  for (const RECT& onSurface : kBoxes) {
    for (const POINT shift : kShifts) {
      const RECT box = Moved(onSurface, shift);
      for (const Clip& clip : Clips()) {
        const Setting setting{Clip{clip.kind, Moved(clip.box, shift)}, PolyFillMode::Alternate, shift};
        const auto expected = ThroughCairo(setting, [&](cairo_t* cr) {
          const double left = ClampToGuard(box.left);
          const double top = ClampToGuard(box.top);
          cairo_rectangle(cr, left, top, ClampToGuard(box.right) - left, ClampToGuard(box.bottom) - top);
        });
        const auto filled = ThroughDc(setting, [&](HDC dc) {
          HBRUSH brush = CreateSolidBrush(kFill);
          dc->FillRect(box, brush);
          DeleteObject(brush);
        });
        const auto framed =
            ThroughDc(setting, [&](HDC dc) { dc->Rectangle(box.left, box.top, box.right, box.bottom); });
        const std::string where = Describe({{box.left, box.top}, {box.right, box.bottom}}, setting);
        EXPECT_EQ(Differences(filled, expected), "") << "FillRect " << where;
        EXPECT_EQ(Differences(framed, expected), "") << "Rectangle " << where;
      }
    }
  }
}

}  // namespace
}  // namespace quorl
