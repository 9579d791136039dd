/*
 * Decides whether a cairo_t can be drawn on by writing its image memory directly, and wraps that
 * memory for the pixel writer. Find accepts only an ARGB32 or RGB24 image surface whose
 * transformation is the identity plus a whole-pixel shift and whose clip is at most one
 * whole-pixel rectangle; in every other case it gives nothing and drawing goes through Cairo.
 * Writes must be bracketed: BeginWrites flushes Cairo's pending drawing once, and EndWrites marks
 * the surface dirty so that Cairo rereads the memory before it draws again.
 */
#include "pixel_target_p.h"

#include <algorithm>
#include <cmath>

namespace quorl::cairo_backend {
namespace {

// `value` as an int when it is one, exactly and well inside the int range.
std::optional<int> WholeNumber(double value) {
  // The negated test also rejects NaN; 2.5 or 1e10 give nothing, while -3.0 gives -3.
  if (!(std::abs(value) < 1e9) || value != std::floor(value)) return std::nullopt;
  return static_cast<int>(value);
}

// The context's clip as one rectangle in user space; nothing when it is some other shape.
std::optional<RECT> ClipRectangle(cairo_t* cr) {
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  std::optional<RECT> clip;
  // A failed copy, meaning the clip is not a list of rectangles, or several rectangles leave the
  // result empty, so the caller falls back to Cairo.
  if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles <= 1) {
    clip = RECT{};  // no rectangle at all: nothing may be drawn
    if (list->num_rectangles == 1) {
      const cairo_rectangle_t& r = list->rectangles[0];
      const auto left = WholeNumber(r.x), top = WholeNumber(r.y);
      const auto right = WholeNumber(r.x + r.width), bottom = WholeNumber(r.y + r.height);
      if (left && top && right && bottom) {
        clip = RECT{*left, *top, *right, *bottom};
      } else {
        // A rectangle with fractional edges cannot be matched pixel by pixel, so this clip counts
        // as some other shape.
        clip.reset();
      }
    }
  }
  cairo_rectangle_list_destroy(list);
  return clip;
}

}  // namespace

std::optional<PixelTarget> PixelTarget::Find(cairo_t* cr) {
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  cairo_surface_t* surface = cairo_get_target(cr);
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return std::nullopt;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return std::nullopt;
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  if (data == nullptr) return std::nullopt;

  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  double offsetX = 0.0, offsetY = 0.0;
  cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
  const auto shiftX = WholeNumber(matrix.x0 + offsetX);
  const auto shiftY = WholeNumber(matrix.y0 + offsetY);
  if (matrix.xx != 1.0 || matrix.yy != 1.0 || matrix.xy != 0.0 || matrix.yx != 0.0 || !shiftX || !shiftY) {
    return std::nullopt;
  }
  const std::optional<RECT> clip = ClipRectangle(cr);
  if (!clip) return std::nullopt;

  // The memory origin is the shift: user point (x, y) lands at memory pixel (x + shiftX, y +
  // shiftY), so with shiftX 10 column 0 holds x = -10, which is why the surface box starts at
  // minus the shift.
  const PixelMemory memory{data, cairo_image_surface_get_stride(surface), *shiftX, *shiftY};
  // The surface in device coordinates, cut by the clip.
  const RECT surfaceBox{-*shiftX, -*shiftY, cairo_image_surface_get_width(surface) - *shiftX,
                        cairo_image_surface_get_height(surface) - *shiftY};
  const RECT bounds{std::max(surfaceBox.left, clip->left), std::max(surfaceBox.top, clip->top),
                    std::min(surfaceBox.right, clip->right), std::min(surfaceBox.bottom, clip->bottom)};
  return PixelTarget(surface, memory, bounds);
}

PixelMemory PixelTarget::BeginWrites() {
  if (!writing_) {
    cairo_surface_flush(surface_);
    writing_ = true;
  }
  return memory_;
}

void PixelTarget::EndWrites() {
  if (writing_) {
    cairo_surface_mark_dirty(surface_);
    writing_ = false;
  }
}

}  // namespace quorl::cairo_backend
