#pragma once
// Pens as lines: the dash rhythm of each pen style, for the pixel writer and
// for Cairo strokes alike.

#include "raster_line_p.h"

#include <quorl/platform/backend.h>

#include <cairo.h>

namespace quorl::cairo_backend {

// Device units per pixel of a style run: styles keep their look on a
// high-resolution device instead of shrinking to a grey blur.
int StyleScale(const DeviceCaps& caps);

// True when the pen draws at all.
bool Draws(const Pen* pen);

// The pen for the pixel writer (one-pixel pens on image memory).
PixelPen MakePixelPen(const Pen& pen, const DrawState& state, int styleScale);

// Strokes (and clears) the current path with the pen; `phase` is how far into
// its style the path starts, in device units. In opaque background mode the
// gaps of a styled pen are painted in the background colour first.
void StrokeWithPen(cairo_t* cr, const Pen& pen, const DrawState& state, int styleScale, double phase);

// Length of one style period in device units (0 for a solid pen).
double StylePeriod(const Pen& pen, int styleScale);

}  // namespace quorl::cairo_backend
