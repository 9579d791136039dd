#pragma once
// Brushes as Cairo sources. Hatch and pattern brushes repeat an 8x8 cell that
// is aligned to the device origin, so neighbouring shapes continue one texture.

#include <quorl/platform/backend.h>

#include <cairo.h>

namespace quorl::cairo_backend {

// The pixels of a hatch style's lines in one 8x8 cell (rows top down, most
// significant bit leftmost).
Pattern8x8 HatchLines(HatchStyle style);

// Sets the brush as the source of `cr`; returns false for a null brush, which
// fills nothing. Hatch gaps take the background colour in opaque mode and stay
// clear in transparent mode; pattern brushes paint 0 bits in the text colour
// and 1 bits in the background colour. Each cell pixel covers `cellScale`
// device units square.
bool SetBrushSource(cairo_t* cr, const Brush& brush, const DrawState& state, int cellScale);

}  // namespace quorl::cairo_backend
