#pragma once
// One-pixel lines written straight into 32-bit pixel memory. Cairo strokes
// long or many paths far too slowly for a graph of a million points, and its
// rasteriser does not give the classic line pixels anyway; this does both:
// exactly the Bresenham pixels from the start up to but excluding the end,
// clipped to a pixel clip before stepping so only visible pixels cost time.

#include "pixel_clip_p.h"

#include <cstdint>
#include <vector>

namespace quorl::cairo_backend {

// A point in device pixels. 64 bits wide so that points computed from far-away
// geometry (an arc of a huge ellipse) never overflow on their way in.
struct PixelPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// Writable 32-bit pixels (Cairo's ARGB32 or RGB24 layout, one word per pixel).
// Device point (x, y) lives at pixel (x + originX, y + originY) of the memory.
struct PixelMemory {
  unsigned char* data = nullptr;
  int stride = 0;  // bytes per row
  int originX = 0;
  int originY = 0;
};

// What the pen puts down along its line: `on` pixels in the pen colour, and in
// opaque background mode the gaps of a styled pen in the background colour.
struct PixelPen {
  std::uint32_t color = 0;
  std::uint32_t gapColor = 0;
  bool paintGaps = false;
  // On/off flags of one period of the style, one entry per pixel; empty = solid.
  std::vector<bool> style;
};

// Draws connected one-pixel lines and carries the style position from one line
// to the next, so a dashed polyline keeps its rhythm across its vertices.
class PixelLineWriter {
 public:
  PixelLineWriter(const PixelMemory& memory, const PixelClip& clip, const PixelPen& pen, std::int64_t stylePhase)
      : memory_(memory), clip_(clip), pen_(pen), phase_(stylePhase) {}

  // The Bresenham pixels from `from` up to but excluding `to`.
  void Line(PixelPoint from, PixelPoint to);
  // A single pixel in the pen colour (no style), if the clip lets it through.
  void Dot(PixelPoint at);
  // Style position after the lines drawn so far.
  std::int64_t Phase() const { return phase_; }

 private:
  void Put(std::int64_t x, std::int64_t y, std::int64_t styleIndex);
  unsigned char* Address(std::int64_t x, std::int64_t y) const {
    return memory_.data + (y + memory_.originY) * memory_.stride + (x + memory_.originX) * 4;
  }

  PixelMemory memory_;
  const PixelClip& clip_;
  const PixelPen& pen_;
  std::int64_t phase_;
};

}  // namespace quorl::cairo_backend
