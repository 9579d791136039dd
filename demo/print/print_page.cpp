#include "print/print_page.h"

#include <quorl/platform/cairo/cairo_device.h>

#include <algorithm>
#include <cmath>

namespace quorl::demo {
namespace {

// A context that reports no resolution is taken at PDF points.
double UsableDpi(double dpi) { return dpi > 0 ? dpi : 72.0; }

}  // namespace

std::unique_ptr<DeviceContext> CreatePrintPageDC(GtkPrintContext* context) {
  cairo_t* cr = gtk_print_context_get_cairo_context(context);
  const double dpiX = UsableDpi(gtk_print_context_get_dpi_x(context));
  const double dpiY = UsableDpi(gtk_print_context_get_dpi_y(context));
  // Device units per unit of the context, per axis (pixels may be oblong).
  const double scaleX = std::max(1.0, kLeastPrintDpi / dpiX);
  const double scaleY = std::max(1.0, kLeastPrintDpi / dpiY);
  cairo_scale(cr, 1.0 / scaleX, 1.0 / scaleY);

  DeviceCaps caps;
  caps.horzRes = static_cast<int>(std::lround(gtk_print_context_get_width(context) * scaleX));
  caps.vertRes = static_cast<int>(std::lround(gtk_print_context_get_height(context) * scaleY));
  caps.logPixelsX = static_cast<int>(std::lround(dpiX * scaleX));
  caps.logPixelsY = static_cast<int>(std::lround(dpiY * scaleY));
  return CreateCairoDC(cr, caps);
}

}  // namespace quorl::demo
