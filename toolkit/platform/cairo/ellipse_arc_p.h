#pragma once
// Elliptic arcs by bounding box. An arc of the box l..r, t..b runs on the
// ellipse through the centres of the pixels l..r-1 and t..b-1 (so a whole
// ellipse covers the same pixels as a rectangle of that box), counter-clockwise
// on the screen from the ray through the start point to the ray through the end
// point; equal rays give the whole ellipse.

#include "raster_line_p.h"

#include <quorl/platform/types.h>

#include <vector>

namespace quorl::cairo_backend {

struct ArcSweep {
  double start = 0.0;  // parametric angle, radians, counter-clockwise from 3 o'clock
  double sweep = 0.0;  // in (0, 2 pi]
};

ArcSweep ArcAngles(const RECT& box, POINT start, POINT end);

// The arc as a polyline of pixel indices (pixel i, j), fine enough that
// one-pixel lines between them trace the curve; consecutive points differ.
std::vector<PixelPoint> ArcPixels(const RECT& box, const ArcSweep& arc);

// The arc as a polyline in Cairo coordinates (pixel i's centre at i + 0.5).
struct PathVertex {
  double x = 0.0;
  double y = 0.0;
};
std::vector<PathVertex> ArcVertices(const RECT& box, const ArcSweep& arc);

}  // namespace quorl::cairo_backend
