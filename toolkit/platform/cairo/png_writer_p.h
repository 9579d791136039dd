#pragma once
// Writing an RGB24 image surface as PNG, tuned for speed: a graph is large
// areas of flat colour, which the fastest compression settings already pack
// well, and writing the file is otherwise the slowest step of a render.

#include <cairo.h>

#include <string>

namespace quorl::cairo_backend {

// True when the file was written. The surface must be an RGB24 or ARGB32 image.
bool WritePngFast(cairo_surface_t* image, const std::string& path);

}  // namespace quorl::cairo_backend
