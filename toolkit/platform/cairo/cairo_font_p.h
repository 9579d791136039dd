#pragma once
// Logical fonts realised with Cairo's font selection (fontconfig underneath:
// "Arial" finds Liberation Sans). Sizes are device units, as the classic
// platform measured them: a positive height is the cell height (ascent plus
// descent), a negative one the character (em) height, 0 the device's default
// of 16 units at 96 dpi; a width is the average character width, taken as the
// mean advance of the 52 letters a-z and A-Z.

#include <quorl/platform/types.h>

#include <cairo.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorl::cairo_backend {

struct RealisedFont {
  std::string family;
  cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL;
  cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_NORMAL;
  cairo_matrix_t matrix{};  // em size, stretched across to the requested width
  double ascent = 0.0;      // device units
  double descent = 0.0;
  double angle = 0.0;       // escapement in radians, counter-clockwise
  TextMetrics metrics;
};

// Realises and measures fonts for one device. Measuring runs on a private
// context with unhinted metrics, so the numbers are the same on every surface
// and grow in proportion to the size.
class FontBook {
 public:
  explicit FontBook(const DeviceCaps& caps);
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  RealisedFont Realise(const LogFont& log);
  // Advance width of UTF-8 text, unrotated, in device units.
  double Advance(const RealisedFont& font, const std::string& utf8);

 private:
  RealisedFont Measure(const LogFont& log);

  DeviceCaps caps_;
  cairo_surface_t* scratch_;
  cairo_t* measure_;
  std::vector<std::pair<LogFont, RealisedFont>> recent_;  // the last few fonts, newest last
};

// Makes `font` the font of `cr`, with the same unhinted metrics it was measured with.
void UseFont(cairo_t* cr, const RealisedFont& font);

}  // namespace quorl::cairo_backend
