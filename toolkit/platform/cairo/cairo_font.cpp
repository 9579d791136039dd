/*
 * Turns logical fonts into Cairo font selections whose size and metrics are in device units.
 * Realise first looks in a short list of recent fonts. On a miss, Measure measures the face at a
 * 100-unit em on a private 1x1 A8 context, then scales ascent, descent and average letter width
 * linearly to the requested size. UseFont puts a realised font on any drawing context with the
 * same unhinted options it was measured with, so drawn widths match measured ones. Advance reuses
 * the private context and restores its state after each measurement.
 */
#include "cairo_font_p.h"

#include "text_encoding_p.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorl::cairo_backend {
namespace {

// Faces are measured at this em size and scaled: unhinted metrics are linear.
constexpr double kReferenceSize = 100.0;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Must equal the number of characters in kLetters, since the whole string's advance is divided by
// it.
constexpr double kLetterCount = 52.0;
// The device-default font at 96 dpi: cell height and average width.
constexpr double kDefaultCellHeight = 16.0;
constexpr double kDefaultAverageWidth = 7.0;
constexpr const char* kDefaultFamily = "Sans";
// Cairo stops drawing for good after a singular font matrix, and renders each
// glyph of a huge font as a huge mask: sizes are kept in a range that is sound.
constexpr double kSmallestSize = 0.01;
// A 4096-unit em is the largest accepted; a 0.01-unit em is the smallest, which keeps the font
// matrix from becoming singular.
constexpr double kLargestSize = 4096.0;
constexpr double kMostStretch = 100.0;
// How many realised fonts are remembered before the oldest is dropped.
constexpr std::size_t kRecentFonts = 8;

// With hinting off, advances scale exactly with size, so metrics taken at the reference size can
// be multiplied out.
void UseUnhintedMetrics(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

FontBook::FontBook(const DeviceCaps& caps)
    : caps_(caps),
      scratch_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)),
      measure_(cairo_create(scratch_)) {
  UseUnhintedMetrics(measure_);
}

FontBook::~FontBook() {
  cairo_destroy(measure_);
  cairo_surface_destroy(scratch_);
}

RealisedFont FontBook::Realise(const LogFont& log) {
  // A linear search comparing whole LogFonts; the list holds at most kRecentFonts entries.
  const auto known = std::find_if(recent_.begin(), recent_.end(), [&](const auto& entry) { return entry.first == log; });
  if (known != recent_.end()) return known->second;
  // When the list is full, the entry at the front is evicted. A hit does not move its entry, so
  // eviction goes by age of insertion, not by last use.
  if (recent_.size() == kRecentFonts) recent_.erase(recent_.begin());
  recent_.emplace_back(log, Measure(log));
  return recent_.back().second;
}

RealisedFont FontBook::Measure(const LogFont& log) {
  RealisedFont font;
  font.family = log.FaceName.empty() ? kDefaultFamily : ToUtf8(log.FaceName);
  font.slant = log.Italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL;
  // Only two weights are chosen between: 600 and above is bold, anything lighter is normal.
  font.weight = log.Weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL;
  // Escapement is in tenths of a degree, e.g. 900 becomes 90 degrees, or pi/2 radians.
  font.angle = log.Escapement / 10.0 * std::numbers::pi / 180.0;

  // Save and restore keep this face and size from lingering on the measuring context.
  cairo_save(measure_);
  cairo_select_font_face(measure_, font.family.c_str(), font.slant, font.weight);
  cairo_set_font_size(measure_, kReferenceSize);
  cairo_font_extents_t face{};
  cairo_font_extents(measure_, &face);
  cairo_text_extents_t letters{};
  cairo_text_extents(measure_, kLetters, &letters);
  cairo_restore(measure_);

  // Per unit of em size; a face that reports no height is taken as one em tall.
  const double cellPerEm = face.ascent + face.descent > 0.0 ? (face.ascent + face.descent) / kReferenceSize : 1.0;
  // E.g. 52 letters advancing 2600 units at the 100-unit em give 0.5 em per letter.
  const double averagePerEm = letters.x_advance / kLetterCount / kReferenceSize;
  double size = 0.0;
  // Cell height 20 with cellPerEm 1.25 gives an em of 16; a Height of -12 gives an em of 12
  // directly; 0 at 120 dpi gives round(20) / 1.25, which is 16.
  if (log.Height > 0) {
    size = log.Height / cellPerEm;
  } else if (log.Height < 0) {
    size = -static_cast<double>(log.Height);
  } else {
    size = std::round(kDefaultCellHeight * caps_.logPixelsY / 96.0) / cellPerEm;
  }
  size = std::clamp(size, kSmallestSize, kLargestSize);

  double width = log.Width > 0 ? log.Width : 0.0;
  // The default width applies only when both height and width are zero; a given height with no
  // width keeps the face's natural width.
  if (log.Height == 0 && log.Width == 0) width = std::round(kDefaultAverageWidth * caps_.logPixelsX / 96.0);
  double stretch = 1.0;
  // E.g. width 10, averagePerEm 0.5 and size 16 give a natural 8 units, so stretch is 1.25, held
  // within 1/100 to 100.
  if (width > 0.0 && averagePerEm > 0.0) stretch = std::clamp(width / (averagePerEm * size), 1.0 / kMostStretch, kMostStretch);

  // The matrix carries both the em size and the horizontal stretch, so no separate font size is
  // set.
  cairo_matrix_init_scale(&font.matrix, size * stretch, size);
  font.ascent = face.ascent / kReferenceSize * size;
  font.descent = face.descent / kReferenceSize * size;
  font.metrics.Height = static_cast<int>(std::lround(font.ascent + font.descent));
  font.metrics.Ascent = static_cast<int>(std::lround(font.ascent));
  // Descent is taken as the difference so that Ascent plus Descent always equals the rounded
  // Height.
  font.metrics.Descent = font.metrics.Height - font.metrics.Ascent;
  font.metrics.AveCharWidth = static_cast<int>(std::lround(averagePerEm * size * stretch));
  return font;
}

// Measures on the private context, so the result does not depend on the target surface's transform
// or options.
double FontBook::Advance(const RealisedFont& font, const std::string& utf8) {
  cairo_save(measure_);
  UseFont(measure_, font);
  cairo_text_extents_t extents{};
  cairo_text_extents(measure_, utf8.c_str(), &extents);
  cairo_restore(measure_);
  return extents.x_advance;
}

// Angle is not applied here; callers rotate the context themselves.
void UseFont(cairo_t* cr, const RealisedFont& font) {
  cairo_select_font_face(cr, font.family.c_str(), font.slant, font.weight);
  cairo_set_font_matrix(cr, &font.matrix);
  UseUnhintedMetrics(cr);
}

}  // namespace quorl::cairo_backend
