/*
 * Encodes a Cairo RGB24 or ARGB32 image surface to a PNG file through libpng's simplified write
 * API with its fast flag. Pixels are first unpacked into a tightly packed R, G, B byte buffer,
 * because the surface's native-endian words and row padding match no PNG layout.
 */
#include "png_writer_p.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace quorl::cairo_backend {

bool WritePngFast(cairo_surface_t* image, const std::string& path) {
  cairo_surface_flush(image);
  const cairo_format_t format = cairo_image_surface_get_format(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  if (data == nullptr || width <= 0 || height <= 0 ||
      (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)) {
    return false;
  }

  // Cairo keeps each pixel as a native-endian 0xXXRRGGBB word; the PNG wants
  // R, G, B bytes. Alpha is dropped: our images are painted opaque.
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  unsigned char* out = rgb.data();
  for (int y = 0; y < height; ++y) {
    // Rows are stride bytes apart, which may exceed width * 4; the ptrdiff_t cast keeps y * stride
    // out of int arithmetic on tall images.
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, row + x * 4, sizeof pixel);
      *out++ = static_cast<unsigned char>(pixel >> 16);
      *out++ = static_cast<unsigned char>(pixel >> 8);
      *out++ = static_cast<unsigned char>(pixel);
    }
  }

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGB;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // The row stride of width * 3 matches the packed buffer, and no colormap is passed because the
  // RGB format has none.
  const bool written = png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), width * 3, nullptr) != 0;
  png_image_free(&png);
  return written;
}

}  // namespace quorl::cairo_backend
