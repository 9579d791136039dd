/*
 * Makes a one-page PDF, SVG or PostScript document that the toolkit draws on in device units.
 * Create checks the sizes, converts device units to points at 72 per inch and opens the surface
 * for the format. The constructor scales the context to device units, paints the page white and
 * wraps the context in a device context. Finish flushes pending drawing, emits the page and
 * finishes the surface only once, keeping the result. The destructor finishes first, then releases
 * the device context, the cairo_t and the surface in that order.
 */
#include <quorl/platform/cairo/cairo_device.h>

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>

namespace quorl {
namespace {

cairo_surface_t* CreateDocumentSurface(DocumentFormat format, const std::string& path, double widthPoints,
                                       double heightPoints) {
  switch (format) {
    case DocumentFormat::Pdf: return cairo_pdf_surface_create(path.c_str(), widthPoints, heightPoints);
    case DocumentFormat::Svg: return cairo_svg_surface_create(path.c_str(), widthPoints, heightPoints);
    case DocumentFormat::PostScript: return cairo_ps_surface_create(path.c_str(), widthPoints, heightPoints);
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<DocumentDevice> DocumentDevice::Create(DocumentFormat format, const std::string& path,
                                                       int widthUnits, int heightUnits, int dpi) {
  if (widthUnits <= 0 || heightUnits <= 0 || dpi <= 0) return nullptr;
  // E.g. at 96 dpi a unit is 0.75 points, so 800 units become a 600-point page.
  const double pointsPerUnit = 72.0 / dpi;
  cairo_surface_t* surface =
      CreateDocumentSurface(format, path, widthUnits * pointsPerUnit, heightUnits * pointsPerUnit);
  if (surface == nullptr) return nullptr;
  // Cairo reports a failed open as an error status on the surface it returns, not as null.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {  // the file could not be opened
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return std::unique_ptr<DocumentDevice>(new DocumentDevice(surface, DeviceCaps{widthUnits, heightUnits, dpi, dpi}));
}

DocumentDevice::DocumentDevice(cairo_surface_t* surface, const DeviceCaps& caps)
    : surface_(surface), cr_(cairo_create(surface)) {
  // The toolkit draws in device units; the document measures in points.
  cairo_scale(cr_, 72.0 / caps.logPixelsX, 72.0 / caps.logPixelsY);
  cairo_set_source_rgb(cr_, 1.0, 1.0, 1.0);
  cairo_rectangle(cr_, 0, 0, caps.horzRes, caps.vertRes);
  cairo_fill(cr_);
  dc_ = CreateCairoDC(cr_, caps);
}

DocumentDevice::~DocumentDevice() {
  Finish();
  // The device context goes first because it holds its own reference to cr_.
  dc_.reset();
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

bool DocumentDevice::Finish() {
  if (!finished_) {
    dc_->Flush();
    cairo_show_page(cr_);
    cairo_surface_finish(surface_);
    // Storing the result makes every later call, including the destructor's, return it without
    // touching the finished surface.
    finished_ = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
  }
  return *finished_;
}

}  // namespace quorl
