#pragma once
// Shapes filled with one colour straight into 32-bit pixel memory. A surface
// graph fills tens of thousands of small polygons, and a Cairo path costs far
// more per polygon than the few pixels it covers. These fills give exactly the
// pixels Cairo gives without smoothing, quirks included, so a picture does not
// change with the way it was drawn.

#include "fill_edges_p.h"
#include "pixel_clip_p.h"
#include "raster_line_p.h"

#include <quorl/platform/types.h>

#include <cstdint>
#include <span>
#include <vector>

namespace quorl::cairo_backend {

class SolidFill {
 public:
  // Whether Polygon fills `polygon` (memory coordinates, fixed point) within
  // `clip` exactly as Cairo would. Not so for a slanted polygon in an elliptic
  // clip: Cairo intersects the two by a sweep whose rounded crossings may move
  // a pixel on the clip's border. Nor for coordinates so far out that Cairo's
  // own 32-bit fixed-point sums overflow.
  static bool Handles(std::span<const FixedPoint> polygon, const PixelClip& clip);

  // Fills the closed polygon with the fill rule of `mode`; only pixels in the
  // clip change. `polygon` is in memory coordinates (device plus the memory's
  // origin), in fixed point; the clip is in device coordinates.
  void Polygon(std::span<const FixedPoint> polygon, PolyFillMode mode, const PixelMemory& memory,
               const PixelClip& clip, std::uint32_t colour);

 private:
  // An edge crossing rows firstRow .. endRow - 1 of the clip; x is its crossing
  // on the current row as a floor and remainder (see raster_fill.cpp).
  struct ActiveEdge {
    std::int64_t x = 0;
    std::int64_t remainder = 0;  // minus dy: in -dy .. -1
    std::int64_t stepX = 0;      // floor(256 dx / dy) and its remainder: x from row to row
    std::int64_t stepRemainder = 0;
    std::int64_t dy = 0;
    std::int64_t firstRow = 0;
    std::int64_t endRow = 0;
    int dir = 1;
  };

  // The edge with its crossing on its first row.
  static ActiveEdge Start(const FixedEdge& edge, std::int64_t firstRow, std::int64_t endRow);
  // Paints the runs of `row` between the active edges.
  void PaintRow(const PixelMemory& memory, const PixelClip& clip, std::int64_t row, unsigned windingMask,
                std::int64_t gapFilled, std::uint32_t colour) const;
  // Moves the active edges on to the next row, drops those that end and keeps them sorted.
  void StepActive(std::int64_t row);

  // Reused from polygon to polygon, so that a fill allocates nothing once warm.
  std::vector<FixedEdge> edges_;
  std::vector<ActiveEdge> waiting_;  // by first row
  std::vector<ActiveEdge> active_;   // by crossing
};

// Paints `box` (device pixels, right and bottom exclusive) within the clip
// and the guard box, as Cairo fills a rectangle.
void FillPixelBox(const PixelMemory& memory, const PixelClip& clip, const RECT& box, std::uint32_t colour);

}  // namespace quorl::cairo_backend
