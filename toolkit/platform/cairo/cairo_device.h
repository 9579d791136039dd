#pragma once
// Device contexts drawn by Cairo: an image in memory (written as PNG), a
// one-page PDF, SVG or PostScript document, or any cairo_t handed in (a
// window, a print page). All draw with the classic pixel rules: no smoothing
// of lines and shapes, a line leaves out its last pixel, rectangles cover
// left..right-1 and top..bottom-1.

#include <quorl/platform/device_context.h>

#include <cairo.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorl {

// A device context drawing onto `cr`, whose user space is taken as device
// units. The context keeps its own reference to `cr` while it lives.
std::unique_ptr<DeviceContext> CreateCairoDC(cairo_t* cr, const DeviceCaps& caps);

// What Pixel reads outside the image.
inline constexpr COLORREF kNoPixel = 0xFFFFFFFFu;

// An image in memory, white to begin with, 96 dpi unless told otherwise.
class ImageDevice {
 public:
  ImageDevice(int width, int height);
  ImageDevice(int width, int height, const DeviceCaps& caps);
  ~ImageDevice();
  ImageDevice(const ImageDevice&) = delete;
  ImageDevice& operator=(const ImageDevice&) = delete;

  HDC Dc() const { return dc_.get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The colour at (x, y), with everything drawn so far; kNoPixel outside.
  COLORREF Pixel(int x, int y) const;
  bool WritePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  std::unique_ptr<DeviceContext> dc_;
};

enum class DocumentFormat {
  Pdf,         // Portable Document Format
  Svg,         // Scalable Vector Graphics
  PostScript,  // PostScript
};

// A one-page document whose page is widthUnits x heightUnits device units at
// `dpi` device units per inch; the page is white.
class DocumentDevice {
 public:
  // Null when the file cannot be written or a size is not positive.
  static std::unique_ptr<DocumentDevice> Create(DocumentFormat format, const std::string& path, int widthUnits,
                                                int heightUnits, int dpi);
  ~DocumentDevice();
  DocumentDevice(const DocumentDevice&) = delete;
  DocumentDevice& operator=(const DocumentDevice&) = delete;

  HDC Dc() const { return dc_.get(); }
  // Ends the page and writes the file; true when it was written. Drawing after
  // this changes nothing. The destructor finishes a document not yet finished.
  bool Finish();

 private:
  DocumentDevice(cairo_surface_t* surface, const DeviceCaps& caps);

  cairo_surface_t* surface_;
  cairo_t* cr_;
  std::unique_ptr<DeviceContext> dc_;
  std::optional<bool> finished_;  // the result of Finish once it ran
};

enum class OutputFormat {
  Png,         // image
  Pdf,         // document
  Svg,         // document
  PostScript,  // document
};

// The format a file name asks for by its extension (.png, .pdf, .svg, .ps; any
// case), or nothing for another extension.
std::optional<OutputFormat> FormatFromPath(std::string_view path);

// Draws with `draw` onto a device of width x height units at `dpi` and writes
// it to `path` in the format of its extension. False for an unknown extension
// or a file that could not be written.
bool RenderToFile(const std::string& path, int width, int height, int dpi, const std::function<void(HDC)>& draw);

}  // namespace quorl
