/*
 * Holds an opaque RGB24 image in memory, painted white and wrapped in a device context. Pixel and
 * WritePng flush the context first, so that drawing still pending reaches the surface before it is
 * read.
 */
#include <quorl/platform/cairo/cairo_device.h>

#include "colour_p.h"
#include "png_writer_p.h"

#include <algorithm>
#include <cstring>

namespace quorl {

// Caps default to the image size at 96 dpi on both axes.
ImageDevice::ImageDevice(int width, int height) : ImageDevice(width, height, DeviceCaps{width, height, 96, 96}) {}

ImageDevice::ImageDevice(int width, int height, const DeviceCaps& caps)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      // RGB24: the image is opaque, and its PNG carries no alpha channel.
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_)),
      cr_(cairo_create(surface_)) {
  cairo_set_source_rgb(cr_, 1.0, 1.0, 1.0);
  cairo_paint(cr_);
  // Leaves the source black once the background is painted, before the device context is made on
  // cr_.
  cairo_set_source_rgb(cr_, 0.0, 0.0, 0.0);
  dc_ = CreateCairoDC(cr_, caps);
}

ImageDevice::~ImageDevice() {
  dc_.reset();
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

COLORREF ImageDevice::Pixel(int x, int y) const {
  // Out-of-range coordinates return kNoPixel before any flush happens.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNoPixel;
  dc_->Flush();
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  // There is no pixel data when the surface could not be created.
  if (data == nullptr) return kNoPixel;
  std::uint32_t pixel = 0;
  // Each RGB24 pixel takes one 32-bit word; rows are stride bytes apart, which may be more than
  // width times 4.
  std::memcpy(&pixel, data + y * cairo_image_surface_get_stride(surface_) + x * 4, sizeof pixel);
  return cairo_backend::ColourOfPixel(pixel);
}

bool ImageDevice::WritePng(const std::string& path) const {
  dc_->Flush();
  return cairo_backend::WritePngFast(surface_, path);
}

}  // namespace quorl
