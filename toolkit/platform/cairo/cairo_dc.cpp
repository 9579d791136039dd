/*
 * Wraps a cairo_t in a Cairo drawing backend and hands that backend, with the same caps, to a new
 * device context.
 */
#include <quorl/platform/cairo/cairo_device.h>

#include "cairo_backend_p.h"

namespace quorl {

std::unique_ptr<DeviceContext> CreateCairoDC(cairo_t* cr, const DeviceCaps& caps) {
  return std::make_unique<DeviceContext>(std::make_unique<cairo_backend::CairoBackend>(cr, caps), caps);
}

}  // namespace quorl
