#pragma once
// Direct access to the pixels behind a cairo_t, for the one-pixel pen work
// that the pixel writer does much faster than Cairo. Only a plain 32-bit image
// qualifies, reached from user space by a whole-pixel shift and clipped (if at
// all) to one rectangle; anything else is drawn through Cairo.

#include "raster_line_p.h"

#include <quorl/platform/types.h>

#include <cairo.h>

#include <optional>

namespace quorl::cairo_backend {

class PixelTarget {
 public:
  // The pixels behind `cr`, or nothing when they cannot be written directly.
  static std::optional<PixelTarget> Find(cairo_t* cr);

  // The device pixels that may be written (surface and the context's clip).
  const RECT& Bounds() const { return bounds_; }

  // The memory to write, once Cairo's own drawing has landed in it.
  PixelMemory BeginWrites();
  // Tells Cairo that the pixels changed; due before it draws or reads again.
  void EndWrites();

 private:
  PixelTarget(cairo_surface_t* surface, const PixelMemory& memory, const RECT& bounds)
      : surface_(surface), memory_(memory), bounds_(bounds) {}

  cairo_surface_t* surface_;
  PixelMemory memory_;
  RECT bounds_;
  bool writing_ = false;
};

}  // namespace quorl::cairo_backend
