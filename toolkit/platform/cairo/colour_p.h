#pragma once
// Colours of the drawing layer as Cairo and the pixel writer take them.
// Palette-relative colours are drawn as the RGB they carry: every surface here
// shows true colour, so matching against the palette would change nothing.

#include <quorl/platform/types.h>

#include <cairo.h>

#include <cstdint>

namespace quorl::cairo_backend {

inline void SetSourceColour(cairo_t* cr, COLORREF colour) {
  cairo_set_source_rgb(cr, RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0);
}

// One opaque pixel in Cairo's 32-bit layout (0xAARRGGBB in a native word).
inline std::uint32_t PixelValue(COLORREF colour) {
  return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(colour)) << 16) |
         (static_cast<std::uint32_t>(GreenOf(colour)) << 8) | static_cast<std::uint32_t>(BlueOf(colour));
}

inline COLORREF ColourOfPixel(std::uint32_t pixel) {
  return RGB(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
             static_cast<int>(pixel & 0xFF));
}

}  // namespace quorl::cairo_backend
