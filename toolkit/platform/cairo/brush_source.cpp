/*
 * Turns a brush into the source of a Cairo context. A solid brush sets a plain colour. Hatch and
 * pattern brushes are expanded into an 8x8 grid of pixel values, which SetCellSource uploads into
 * an image surface that repeats from the device origin. HatchLines gives a hatch style's bit rows,
 * and BitAt reads them with the most significant bit as the leftmost column. The gap and pattern
 * colours are taken from the DrawState, so the source depends on the background mode and colours
 * at the time of the call.
 */
#include "brush_source_p.h"

#include "colour_p.h"

#include <cstdint>
#include <cstring>

namespace quorl::cairo_backend {
namespace {

constexpr int kCell = 8;
constexpr std::uint32_t kClear = 0;  // premultiplied transparent

bool BitAt(const Pattern8x8& rows, int x, int y) {
  // Column x is bit 7-x, so x=0 reads 0x80 and a row of 0x10 is set only at x=3.
  return (rows[static_cast<std::size_t>(y)] >> (kCell - 1 - x) & 1u) != 0;
}

// Repeats an 8x8 cell of pixels from the device origin, each cell pixel
// `cellScale` units wide, sampled without smoothing.
void SetCellSource(cairo_t* cr, const std::uint32_t (&cell)[kCell][kCell], int cellScale) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCell, kCell);
  // Cairo needs a flush before its image data is touched directly and mark_dirty afterwards; if
  // creation failed and data is null, no rows are copied.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  if (data != nullptr) {
    // Rows are copied one at a time because the stride can exceed the 32 bytes of a cell row.
    for (int y = 0; y < kCell; ++y) std::memcpy(data + y * stride, cell[y], sizeof cell[y]);
  }
  cairo_surface_mark_dirty(surface);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
  cairo_surface_destroy(surface);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_matrix_t matrix;
  // The pattern matrix maps user space to pattern space, so a cellScale of 2 stretches each cell
  // pixel to 2 units and the whole cell to 16.
  cairo_matrix_init_scale(&matrix, 1.0 / cellScale, 1.0 / cellScale);
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

}  // namespace

Pattern8x8 HatchLines(HatchStyle style) {
  // Lines through the middle of the cell, so that a shape whose edge lies on a
  // multiple of 8 does not hide a hatch line under its frame.
  constexpr int kMiddle = kCell / 2;
  Pattern8x8 rows{};
  const auto set = [&rows](int x, int y) { rows[static_cast<std::size_t>(y)] |= 1u << (kCell - 1 - x); };
  // The style tests do not depend on i; each pass adds one pixel to each line the style has, so
  // Cross sets the middle row and the middle column, and an unlisted style leaves the cell empty.
  for (int i = 0; i < kCell; ++i) {
    const bool horizontal = style == HatchStyle::Horizontal || style == HatchStyle::Cross;
    const bool vertical = style == HatchStyle::Vertical || style == HatchStyle::Cross;
    const bool forward = style == HatchStyle::ForwardDiagonal || style == HatchStyle::DiagonalCross;
    const bool backward = style == HatchStyle::BackwardDiagonal || style == HatchStyle::DiagonalCross;
    if (horizontal) set(i, kMiddle);
    if (vertical) set(kMiddle, i);
    if (forward) set(i, i);                 // "\": down to the right
    if (backward) set(kCell - 1 - i, i);    // "/": up to the right
  }
  return rows;
}

bool SetBrushSource(cairo_t* cr, const Brush& brush, const DrawState& state, int cellScale) {
  // Left unset here: Null and Solid return before it is read, and the hatch and pattern cases
  // write all 64 entries.
  std::uint32_t cell[kCell][kCell];
  switch (brush.style) {
    case BrushStyle::Null: return false;
    case BrushStyle::Solid: SetSourceColour(cr, brush.color); return true;
    case BrushStyle::Hatch: {
      const Pattern8x8 lines = HatchLines(brush.hatch);
      const std::uint32_t gap = state.backMode == BackgroundMode::Opaque ? PixelValue(state.backColor) : kClear;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) cell[y][x] = BitAt(lines, x, y) ? PixelValue(brush.color) : gap;
      }
      break;
    }
    case BrushStyle::Pattern:
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          // Pattern bits are the reverse of hatch bits: a 1 bit takes the background colour and a
          // 0 bit the text colour.
          cell[y][x] = PixelValue(BitAt(brush.pattern, x, y) ? state.backColor : state.textColor);
        }
      }
      break;
  }
  SetCellSource(cr, cell, cellScale);
  return true;
}

}  // namespace quorl::cairo_backend
