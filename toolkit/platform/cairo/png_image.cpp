/*
 * Converts between PNG files, Cairo image surfaces and RgbImage arrays of COLORREF. ReadPng lets
 * Cairo decode the file, flattens it onto a white RGB24 surface and translates each 32-bit word
 * with ColourOfPixel; WritePng does the reverse with PixelValue and lets Cairo encode the surface.
 * CopyPixels reads an ImageDevice pixel by pixel into the same array form.
 */
#include <quorl/platform/cairo/png_image.h>

#include <quorl/platform/cairo/cairo_device.h>

#include "colour_p.h"

#include <cstring>

namespace quorl {
namespace {

// Cairo image surfaces keep each pixel as one native 32-bit word.
std::uint32_t WordAt(const unsigned char* row, int x) {
  std::uint32_t word = 0;
  // Copying with memcpy reads the word without assuming the row pointer is aligned for uint32_t.
  std::memcpy(&word, row + static_cast<std::size_t>(x) * 4, sizeof word);
  return word;
}

}  // namespace

std::optional<RgbImage> ReadPng(const std::string& path) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    return std::nullopt;
  }
  const int width = cairo_image_surface_get_width(png);
  const int height = cairo_image_surface_get_height(png);
  // Painting onto an opaque surface turns every pixel format into plain RGB.
  cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(rgb);
  // White goes down first, so transparent parts of the PNG come out white instead of the black a
  // new RGB24 surface starts with.
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, png, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(rgb);

  RgbImage image(width, height);
  const unsigned char* data = cairo_image_surface_get_data(rgb);
  const int stride = cairo_image_surface_get_stride(rgb);
  // A surface in an error state, such as one of zero size, has no data; the image is then left all
  // white.
  for (int y = 0; y < height && data != nullptr; ++y) {
    for (int x = 0; x < width; ++x) image.At(x, y) = cairo_backend::ColourOfPixel(WordAt(data + y * stride, x));
  }
  cairo_surface_destroy(rgb);
  cairo_surface_destroy(png);
  return image;
}

bool WritePng(const RgbImage& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  // Flushing before touching the memory and marking it dirty afterwards makes Cairo encode the
  // pixels written here.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t word = cairo_backend::PixelValue(image.At(x, y));
      std::memcpy(data + y * stride + static_cast<std::size_t>(x) * 4, &word, sizeof word);
    }
  }
  cairo_surface_mark_dirty(surface);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

RgbImage CopyPixels(const ImageDevice& device) {
  RgbImage image(device.Width(), device.Height());
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.At(x, y) = device.Pixel(x, y);
  }
  return image;
}

}  // namespace quorl
